/*
 * Lists a language's sound names and checks a comma-separated selection against them.
 * parseOnlyList() stops at the first bad item and returns an error with no names, so a caller
 * never gets half a list.
 */
#include "speech/SoundNames.h"
#include "languages/Language.h"
#include "speech/Recordings.h"

#include <algorithm>
#include <set>

namespace horavox {

std::vector<SoundName> soundNames(const Language& language)
{
    std::vector<SoundName> names;
    for (const Sound& sound : language.sounds)
        names.push_back({sound.name, sound.required});
    return names;
}

OnlyList parseOnlyList(const std::string& text, const Language& language)
{
    OnlyList list;
    const std::vector<SoundName> names = soundNames(language);
    std::set<std::string> seen;
    size_t start = 0;
    while (true) {
        // Without a further comma this is text.size(), which marks the last item below. For "30,"
        // the second pass starts at 3, the size, and yields an empty item, hence an error.
        const size_t comma = std::min(text.find(',', start), text.size());
        std::string item = text.substr(start, comma - start);
        const auto notSpace = [](char c) { return c != ' ' && c != '\t'; };
        item.erase(item.begin(), std::find_if(item.begin(), item.end(), notSpace));
        item.erase(std::find_if(item.rbegin(), item.rend(), notSpace).base(), item.end());
        if (item.empty()) {
            list.names.clear();
            list.error = "An empty name in the list \"" + text + "\"";
            return list;
        }
        const auto it = std::find_if(names.begin(), names.end(),
                                     [&](const SoundName& n) { return sameNameIgnoringCase(n.name, item); });
        if (it == names.end()) {
            list.names.clear();
            list.error = "\"" + item + "\" is not a sound name";
            return list;
        }
        // The table's spelling is stored, so "5H,5h" gives one entry, at its first position.
        if (seen.insert(it->name).second)
            list.names.push_back(it->name);
        if (comma == text.size())
            return list;
        start = comma + 1;
    }
}

} // namespace horavox
