#pragma once
#include <string>
#include <vector>

namespace horavox {

// Where a new recording comes from: the desktop's default input, or a fake in
// tests. Samples are mono floats in [-1, 1].
class AudioInput {
public:
    virtual ~AudioInput() = default;
    // Starts capturing at `rate` frames a second. False, with a reason for
    // people in `error`, when the input cannot be opened.
    virtual bool start(unsigned rate, std::string& error) = 0;
    // Appends what was captured since the last call to `out`; never blocks.
    // False once the input failed (the server went away or stopped answering).
    virtual bool take(std::vector<float>& out) = 0;
    // Stops capturing; what was not taken is dropped. Safe to call twice.
    virtual void stop() = 0;
};

} // namespace horavox
