#pragma once
#include <cstddef>
#include <string>

namespace horavox {

// Where recordings are heard. Implementations play one file to its end before
// play() returns and stay silent when they cannot.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool play(const std::string& path) = 0;
    // Plays samples held in memory (a take not yet written), interleaved
    // floats, like play(); false where the output cannot.
    virtual bool playSamples(const float* samples, size_t frames, unsigned rate, unsigned channels)
    {
        (void)samples, (void)frames, (void)rate, (void)channels;
        return false;
    }
    // End of a sentence: anything still queued is heard out before this returns,
    // unless stop() was called: then it is dropped.
    virtual void finish() {}
    // From any thread: a play() in progress ends soon, and every play() after
    // it fails at once, until finish(). The program is closing.
    virtual void stop() {}
};

} // namespace horavox
