#pragma once
#include "speech/AudioOutput.h"

#include <memory>

namespace horavox {

class HeldInput;

// Plays through another output on a worker thread while the calling (UI)
// thread waits in a local loop that keeps the window painting but holds back
// user input, so a sentence behaves as if played synchronously without the
// window being flagged as not responding. The held input is handed on, in
// order, once nothing plays; a close request is not held, so that closing
// can cut a long sentence short.
class UiPlayback : public AudioOutput {
public:
    explicit UiPlayback(AudioOutput& inner);
    ~UiPlayback() override;

    bool play(const std::string& path) override;
    bool playSamples(const float* samples, size_t frames, unsigned rate, unsigned channels) override;
    void finish() override;
    void stop() override { inner_.stop(); }
    bool busy() const { return busy_; }

private:
    template <typename F> auto waitFor(F&& work);
    void releaseHeldInput();

    AudioOutput& inner_;
    bool busy_ = false;
    std::unique_ptr<HeldInput> held_;
};

} // namespace horavox
