#pragma once
#include <string>
#include <vector>

// Sees every file test and folder scan made in this process while it is on.
// The test binary is linked with --wrap for stat and opendir, so the lookup
// code's calls pass through here before reaching the C library.
namespace probespy {

struct Probes {
    std::vector<std::string> stats;   // paths given to stat(), in call order
    std::vector<std::string> scans;   // folders given to opendir(), in call order
};

void start();
Probes stop();

// The sound names looked up in `folder`, in order: every lookup begins with a
// file test of folder + "/" + name + ".WAV", and case-blind scan hits are
// never upper-case ".WAV" in the fixtures that use this.
std::vector<std::string> triedNames(const Probes& probes, const std::string& folder);

} // namespace probespy
