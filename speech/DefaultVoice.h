#pragma once
#include "speech/Recordings.h"

#include <string>
#include <vector>

namespace horavox {

// The voice folder a fresh settings file names for voice 1..3: "Path1".."Path3".
bool isDefaultFolderName(const std::string& folder);

// Where the recordings of a voice folder are looked for. A folder the user
// set is taken as it is. A default name is taken relative to the working
// directory when a folder of that name is there; otherwise the installed
// default voice in `language` (a code, see defaultVoiceLanguage()) is used:
// the first of dataDirs + "/horavox/voices/" + language that is a folder,
// else the same for English. With none of them, the name itself (nothing will
// be found).
std::string voiceFolder(const std::string& folder, const std::vector<std::string>& dataDirs,
                        const std::string& language, const FileProbe& probe = systemFileProbe());

} // namespace horavox
