#pragma once
#include "AudioInput.h"
#include "AudioOutput.h"

// What horavox-sound.so offers the program that loads it.
namespace horavox {

// A new PulseAudioOutput, owned by the caller.
using NewAudioOutputFunction = AudioOutput* (*)();
constexpr const char* kNewAudioOutputSymbol = "horavox_new_audio_output";

// A new PulseAudioInput, owned by the caller (the recorder).
using NewAudioInputFunction = AudioInput* (*)();
constexpr const char* kNewAudioInputSymbol = "horavox_new_audio_input";

} // namespace horavox
