#pragma once
#include "AudioOutput.h"

// What horavox-sound.so offers the program that loads it.
namespace horavox {

// A new PulseAudioOutput, owned by the caller.
using NewAudioOutputFunction = AudioOutput* (*)();
constexpr const char* kNewAudioOutputSymbol = "horavox_new_audio_output";

// `horavox --check-voice` and `--record-voice`, given main()'s arguments;
// returns the exit status.
using VoiceToolFunction = int (*)(int, char**);
constexpr const char* kVoiceToolSymbol = "horavox_voice_tool";

} // namespace horavox
