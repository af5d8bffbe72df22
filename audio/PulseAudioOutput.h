#pragma once
#include "speech/AudioOutput.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace horavox {

// Plays recordings on the sound server's default output (PulseAudio, or
// PipeWire's PulseAudio service). The recordings of one sentence share one
// stream so that they follow each other without a gap; finish() hears the
// sentence out and closes the connection.
//
// No wait on the server is unbounded: when the server makes no progress for a
// few seconds (it hangs, e.g. stopped), the sentence gives up, the rest of it
// fails at once, and the next sentence connects afresh. Destroying the object
// drops whatever is still queued without waiting; call finish() first to hear
// it.
//
// Not thread-safe: call it from one thread at a time (any thread will do, e.g.
// a worker the window waits for). Several objects are independent.
class PulseAudioOutput : public AudioOutput {
public:
    PulseAudioOutput();
    ~PulseAudioOutput() override;
    PulseAudioOutput(const PulseAudioOutput&) = delete;
    PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

    // False, silently and without touching the server, when the file is not a
    // readable regular file with audio in it; false when the server fails or
    // stops answering.
    bool play(const std::string& path) override;
    // False without touching the server when there is nothing to play.
    bool playSamples(const float* samples, size_t frames, unsigned rate, unsigned channels) override;
    void finish() override;
    void stop() override;

private:
    class Connection;

    // Hands over the next block of interleaved frames; 0 at the end.
    using NextBlock = std::function<size_t(const float*& block)>;
    // The one way sound reaches the server, from a file or from memory.
    bool playBlocks(unsigned rate, unsigned channels, const NextBlock& next);
    bool ensureStream(unsigned rate, unsigned channels);
    // Drops the connection after a failure; a hang also ends the sentence.
    void fail(bool serverHung);

    std::unique_ptr<Connection> connection_;
    bool sentenceAbandoned_ = false;
    std::atomic<bool> stopped_{false};
    std::chrono::steady_clock::time_point lastUse_{};
};

} // namespace horavox
