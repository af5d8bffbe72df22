#pragma once
#include <string>

namespace horavox {

// Where recordings are heard. Implementations play one file to its end before
// play() returns and stay silent when they cannot.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool play(const std::string& path) = 0;
    // End of a sentence: anything still queued is heard out before this returns.
    virtual void finish() {}
};

} // namespace horavox
