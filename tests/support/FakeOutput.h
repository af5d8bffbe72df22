#pragma once
#include "speech/AudioOutput.h"

#include <QStringList>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace horavox::test {

// Stands in for the sound output: plays nothing and keeps what it is asked.
// A file whose name (no folder) is in `refused` fails to play. The hooks run
// inside play() and finish() on the thread that plays: while duringPlay runs,
// the caller is in the middle of a sentence.
class FakeOutput : public AudioOutput {
public:
    struct Samples {
        std::size_t frames;
        unsigned rate;
        unsigned channels;
    };

    bool play(const std::string& path) override;
    bool playSamples(const float* samples, std::size_t frames, unsigned rate, unsigned channels) override;
    void finish() override;

    // The files asked for, without their folder: "20.wav", or as sound names, "20".
    QStringList fileNames() const;
    QStringList soundNames() const;

    std::vector<std::string> asked;  // every play() request, in order
    std::vector<std::string> heard;  // the requests that succeeded
    std::vector<std::string> events; // "play <path>" and "finish", in order
    std::vector<Samples> takes;      // every playSamples() request, in order
    std::set<std::string> refused;
    int finishes = 0;
    std::function<void()> duringPlay;
    std::function<void()> onFinish;
};

} // namespace horavox::test
