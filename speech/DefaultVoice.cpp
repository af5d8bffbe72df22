/*
 * Maps a voice's folder text to the folder to search, asking the probe which candidates exist; a
 * default name without a folder of its own is exchanged for an installed voice.
 */
#include "speech/DefaultVoice.h"

#include <algorithm>
#include <array>

namespace horavox {

bool isDefaultFolderName(const std::string& folder)
{
    static const std::array<std::string, 3> names{"Path1", "Path2", "Path3"};
    return std::find(names.begin(), names.end(), folder) != names.end();
}

std::string voiceFolder(const std::string& folder, const std::vector<std::string>& dataDirs,
                        const std::string& language, const FileProbe& probe)
{
    if (!isDefaultFolderName(folder) || probe.isFolder(folder))
        return folder;
    // Language is the outer loop: for "de" and dataDirs {"/a", "/b"}, /b/horavox/voices/de wins
    // over /a/horavox/voices/en.
    for (const std::string& code : {language, std::string("en")}) {
        // A code is one path component, never a way out of the voices folder.
        if (code.empty() || code.find('/') != std::string::npos || code == "." || code == "..")
            continue;
        for (const std::string& dir : dataDirs) {
            // An empty entry would yield the absolute path "/horavox/voices/...".
            if (dir.empty())
                continue;
            std::string candidate = dir + "/horavox/voices/" + code;
            if (probe.isFolder(candidate))
                return candidate;
        }
    }
    return folder;
}

} // namespace horavox
