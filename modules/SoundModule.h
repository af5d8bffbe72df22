#pragma once
#include "modules/ModuleEntry.h"
#include "speech/AudioOutput.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace horavox {

// The sound libraries (libpulse, libsndfile and its seven codec libraries)
// are used from modules beside the program in lib/horavox: horavox-sound.so
// plays, horavox-voice.so holds the voice check and the recorder. The clock
// loads the first at its first sentence, so that a start loads, relocates and
// maps none of them before the window shows, and never loads the second.
// (libpulse cannot be unloaded once loaded, so a module then stays.)
class SoundModule {
public:
    // Loads the module from `path`; error() says why when that failed. The
    // module stays loaded to the program's end, also after this object.
    explicit SoundModule(const std::string& path = defaultPath());
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // Why it could not be loaded, for people.
    const std::string& error() const { return error_; }
    // The sound output the module makes; nothing when it is not loaded.
    std::unique_ptr<AudioOutput> newOutput() const;
    // Runs `--check-voice` or `--record-voice` as the command asks and gives
    // the exit status; nothing when the module is not loaded or has no tools.
    std::optional<int> runVoiceTool(int argc, char** argv, const CommandLine& command) const;
    // The voice check for the settings window; nothing when the module is not
    // loaded or has no tools. Safe to call from a worker thread; ends soon
    // after `cancelled` turns true.
    std::optional<VoiceVerdict> voiceVerdict(const std::string& folder, const std::atomic<bool>& cancelled) const;

    // The modules in the program's module folder (paths/Locations.h).
    static std::string defaultPath() { return pathOf("horavox-sound.so"); }
    static std::string voiceToolsPath() { return pathOf("horavox-voice.so"); }
    static std::string pathOf(const std::string& moduleFile);

private:
    NewAudioOutputFunction newOutput_ = nullptr;
    VoiceToolFunction voiceTool_ = nullptr;
    VoiceVerdictFunction voiceVerdict_ = nullptr;
    std::string error_;
};

// Plays through the module, loaded at the first play(). Silent, with one
// warning, when the module cannot be loaded.
class ModuleAudioOutput : public AudioOutput {
public:
    explicit ModuleAudioOutput(std::string modulePath = SoundModule::defaultPath());
    ~ModuleAudioOutput() override;

    bool play(const std::string& path) override;
    bool playSamples(const float* samples, size_t frames, unsigned rate, unsigned channels) override;
    void finish() override;
    void stop() override;

private:
    AudioOutput* output();

    std::string modulePath_;
    std::unique_ptr<SoundModule> module_;
    std::unique_ptr<AudioOutput> output_;
    std::atomic<AudioOutput*> loaded_{nullptr}; // for stop(), from another thread
    bool tried_ = false;
};

} // namespace horavox
