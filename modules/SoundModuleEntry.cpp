/*
 * Makes the sound output under the unmangled name SoundModule resolves.
 */
#include "audio/PulseAudioOutput.h"
#include "modules/ModuleEntry.h"

extern "C" __attribute__((visibility("default"))) horavox::AudioOutput* horavox_new_audio_output()
{
    return new horavox::PulseAudioOutput;
}
