#pragma once
#include "speech/Recordings.h"

#include <optional>
#include <string>
#include <vector>

// A file probe that notes every question a recording look-up asks and passes
// it on, to the real file system unless given another probe. The tests give
// it to the look-up to see which recordings were looked up and in what order.
namespace probespy {

struct Probes {
    std::vector<std::string> stats; // paths tested for a regular file, in call order
    std::vector<std::string> scans; // folders listed, in call order
};

class ProbeSpy : public horavox::FileProbe {
public:
    explicit ProbeSpy(const horavox::FileProbe& inner = horavox::systemFileProbe()) : inner_(inner) {}

    bool isRegularFile(const std::string& path) const override;
    std::optional<std::vector<std::string>> listFolder(const std::string& folder) const override;

    // Everything noted since the last take().
    Probes take();

private:
    const horavox::FileProbe& inner_;
    mutable Probes noted_;
};

// The sound names looked up in `folder`, in order: every lookup begins with a
// file test of folder + "/" + name + ".WAV", and case-blind scan hits are
// never upper-case ".WAV" in the fixtures that use this.
std::vector<std::string> triedNames(const Probes& probes, const std::string& folder);

} // namespace probespy
