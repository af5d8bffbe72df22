#pragma once
#include "languages/Language.h"

#include <string>
#include <vector>

namespace horavox {

// Every sound name a sentence can use, in the order a report lists them, and
// whether a voice needs it.
struct SoundName {
    std::string name;
    bool required;
};
std::vector<SoundName> soundNames(const Language& language);

// "30,sati, 5h" -> {"30", "sati", "5h"}: known sound names only, letter case
// as the table writes them, no repeats. An unknown or empty name is an error
// (the message names it).
struct OnlyList {
    std::vector<std::string> names;
    std::string error; // empty when valid
};
OnlyList parseOnlyList(const std::string& text, const Language& language);

} // namespace horavox
