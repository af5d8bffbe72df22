/*
 * Logs a question in noted_ before asking the wrapped probe, so the log keeps call order whatever
 * the answer; triedNames then turns the logged file tests back into sound names.
 */
#include "ProbeSpy.h"

#include <utility>

namespace probespy {

bool ProbeSpy::isRegularFile(const std::string& path) const
{
    noted_.stats.push_back(path);
    return inner_.isRegularFile(path);
}

std::optional<std::vector<std::string>> ProbeSpy::listFolder(const std::string& folder) const
{
    noted_.scans.push_back(folder);
    return inner_.listFolder(folder);
}

Probes ProbeSpy::take()
{
    return std::exchange(noted_, Probes{});
}

std::vector<std::string> triedNames(const Probes& probes, const std::string& folder)
{
    const std::string prefix = folder + "/";
    const std::string ext = ".WAV";
    std::vector<std::string> names;
    for (const std::string& p : probes.stats) {
        // The length test comes first: it keeps the suffix offset from wrapping below zero and
        // prefix and ending from overlapping. "v/.WAV" just fits folder "v" and gives an empty
        // name.
        if (p.size() >= prefix.size() + ext.size() && p.compare(0, prefix.size(), prefix) == 0
            && p.compare(p.size() - ext.size(), ext.size(), ext) == 0)
            names.push_back(p.substr(prefix.size(), p.size() - prefix.size() - ext.size()));
    }
    return names;
}

} // namespace probespy
