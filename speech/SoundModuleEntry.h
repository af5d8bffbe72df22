#pragma once
#include "AudioOutput.h"

// What horavox-sound.so offers the program that loads it.
namespace horavox {

// A new PulseAudioOutput, owned by the caller.
using NewAudioOutputFunction = AudioOutput* (*)();
constexpr const char* kNewAudioOutputSymbol = "horavox_new_audio_output";

} // namespace horavox
