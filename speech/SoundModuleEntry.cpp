#include "SoundModuleEntry.h"
#include "PulseAudioInput.h"
#include "PulseAudioOutput.h"

extern "C" __attribute__((visibility("default"))) horavox::AudioOutput* horavox_new_audio_output()
{
    return new horavox::PulseAudioOutput;
}

extern "C" __attribute__((visibility("default"))) horavox::AudioInput* horavox_new_audio_input()
{
    return new horavox::PulseAudioInput;
}
