#pragma once
#include "AudioOutput.h"

#include <chrono>
#include <cstdint>
#include <string>

struct pa_simple;

namespace horavox {

// Plays recordings on the sound server's default output (PulseAudio, or
// PipeWire's PulseAudio service). The recordings of one sentence share one
// stream so that they follow each other without a gap; finish() hears the
// sentence out and closes the stream.
//
// Not thread-safe: call it from one thread at a time (any thread will do, e.g.
// a worker the window waits for). Several objects are independent.
class PulseAudioOutput : public AudioOutput {
public:
    PulseAudioOutput() = default;
    ~PulseAudioOutput() override;
    PulseAudioOutput(const PulseAudioOutput&) = delete;
    PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

    // False, silently and without touching the server, when the file is not a
    // readable regular file with audio in it; false when the server fails.
    bool play(const std::string& path) override;
    void finish() override;

private:
    bool ensureStream(uint32_t rate, uint8_t channels);
    void closeStream(bool drain);
    bool waitUntilNearlyPlayed(uint64_t fileUsec);

    pa_simple* stream_ = nullptr;
    uint32_t rate_ = 0;
    uint8_t channels_ = 0;
    std::chrono::steady_clock::time_point lastUse_{};
};

} // namespace horavox
