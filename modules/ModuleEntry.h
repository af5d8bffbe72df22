#pragma once
#include "speech/AudioOutput.h"
#include "startup/CommandLine.h"

#include <atomic>
#include <string>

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

// horavox-voice.so: the voice check of a folder for the settings window, in
// one line and as the whole report, and its exit status (0: every minute is
// spoken right). Safe to call from a worker thread; it ends soon after
// `cancelled` turns true, its verdict then of no use.
struct VoiceVerdict {
    int status = 2;
    std::string line; // in English
    std::string report;
    // The line's parts, for the window to say in the user's language; Text:
    // only the line is known.
    enum class Kind { Text, Unreadable, Correct, Missing, Wrong };
    Kind kind = Kind::Text;
    long count = 0;         // recordings missing, or minutes spoken wrongly
    std::string time = {};  // the first wrong minute, "01:30"
    std::string heard = {}; // what is heard then, in the voice's words; empty: nothing
};
using VoiceVerdictFunction = void (*)(const std::string& folder, const std::atomic<bool>& cancelled,
                                      VoiceVerdict& verdict);
constexpr const char* kVoiceVerdictSymbol = "horavox_voice_verdict";

} // namespace horavox
