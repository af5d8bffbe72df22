#include "SoundModuleEntry.h"
#include "PulseAudioOutput.h"
#include "recorder/VoiceTools.h"

extern "C" __attribute__((visibility("default"))) horavox::AudioOutput* horavox_new_audio_output()
{
    return new horavox::PulseAudioOutput;
}

extern "C" __attribute__((visibility("default"))) int horavox_voice_tool(int argc, char** argv)
{
    return horavox::runVoiceTool(argc, argv);
}
