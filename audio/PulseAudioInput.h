#pragma once
#include "audio/AudioInput.h"

#include <memory>

namespace horavox {

// Captures the sound server's default input (PulseAudio, or PipeWire's
// PulseAudio service) as mono floats, in small pieces so a level meter can
// follow it.
//
// No wait is unbounded: start() gives up on a server that does not answer
// within a few seconds, take() fails once the input has delivered nothing for
// a few seconds, and destruction drops the connection without waiting.
//
// Call it from one thread at a time.
class PulseAudioInput : public AudioInput {
public:
    PulseAudioInput();
    ~PulseAudioInput() override;
    PulseAudioInput(const PulseAudioInput&) = delete;
    PulseAudioInput& operator=(const PulseAudioInput&) = delete;

    bool start(unsigned rate, std::string& error) override;
    bool take(std::vector<float>& out) override;
    void stop() override;

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace horavox
