#pragma once
#include "speech/AudioOutput.h"
#include "startup/CommandLine.h"

// What the modules offer the program that loads them.
namespace horavox {

// horavox-sound.so: a new PulseAudioOutput, owned by the caller.
using NewAudioOutputFunction = AudioOutput* (*)();
constexpr const char* kNewAudioOutputSymbol = "horavox_new_audio_output";

// horavox-voice.so: `horavox --check-voice` and `--record-voice`, given
// main()'s arguments (for the window's application object) and the command
// line main() parsed; returns the exit status.
using VoiceToolFunction = int (*)(int, char**, const CommandLine&);
constexpr const char* kVoiceToolSymbol = "horavox_voice_tool";

} // namespace horavox
