#include "ProbeSpy.h"

#include <dirent.h>
#include <sys/stat.h>

namespace {
bool active = false;
probespy::Probes recorded;
} // namespace

extern "C" {
int __real_stat(const char* path, struct stat* st);
DIR* __real_opendir(const char* path);

int __wrap_stat(const char* path, struct stat* st)
{
    if (active)
        recorded.stats.emplace_back(path);
    return __real_stat(path, st);
}

DIR* __wrap_opendir(const char* path)
{
    if (active)
        recorded.scans.emplace_back(path);
    return __real_opendir(path);
}
}

namespace probespy {

void start()
{
    recorded = {};
    active = true;
}

Probes stop()
{
    active = false;
    return std::move(recorded);
}

std::vector<std::string> triedNames(const Probes& probes, const std::string& folder)
{
    const std::string prefix = folder + "/";
    const std::string ext = ".WAV";
    std::vector<std::string> names;
    for (const std::string& p : probes.stats) {
        if (p.size() >= prefix.size() + ext.size() && p.compare(0, prefix.size(), prefix) == 0
            && p.compare(p.size() - ext.size(), ext.size(), ext) == 0)
            names.push_back(p.substr(prefix.size(), p.size() - prefix.size() - ext.size()));
    }
    return names;
}

} // namespace probespy
