/*
 * Exports an unmangled factory, so a loader finds it by name.
 */
#include "SoundModuleEntry.h"
#include "PulseAudioOutput.h"

extern "C" __attribute__((visibility("default"))) horavox::AudioOutput* horavox_new_audio_output()
{
    return new horavox::PulseAudioOutput;
}
