/*
 * Builds folders of empty files for look-up tests and the sets of sound names to fill them with.
 * makeVoiceFolder notes the file name it chose for each sound, and pathOf joins that to the folder
 * text, so a test can tell the expected path in either style.
 */
#include "VoiceFixture.h"

#include <cctype>
#include <fstream>

namespace speechtest {

std::string VoiceFolder::pathOf(const std::string& name) const
{
    // at() throws for a name the folder was not made with.
    return folder + "/" + fileOf.at(name);
}

namespace {

// Three spellings in turn, so lower, capitalised and upper-case names all occur.
std::string mixedCaseFileName(const std::string& name, size_t turn)
{
    std::string stem = name;
    switch (turn % 3) {
    case 0: return stem + ".wav";
    case 1: stem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(stem[0]))); return stem + ".Wav";
    default:
        for (char& c : stem)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return stem + ".wav";
    }
}

} // namespace

VoiceFolder makeVoiceFolder(const fs::path& where, const std::set<std::string>& names, NameStyle style)
{
    fs::create_directories(where);
    VoiceFolder voice{where.string(), {}};
    size_t turn = 0;
    for (const std::string& name : names) {
        // The set is walked in sorted order, so the spellings are repeatable: kuku, minut, sat
        // become "kuku.wav", "Minut.Wav", "SAT.wav".
        const std::string file = style == NameStyle::Exact ? name + ".WAV" : mixedCaseFileName(name, turn++);
        std::ofstream(where / file).flush();
        voice.fileOf[name] = file;
    }
    return voice;
}

std::set<std::string> minimalVoice()
{
    std::set<std::string> names{"30", "40", "50", "sat", "sata", "sati", "minut", "minuta"};
    for (int i = 0; i <= 20; ++i)
        names.insert(std::to_string(i));
    return names;
}

std::set<std::string> with(std::set<std::string> names, std::initializer_list<const char*> add,
                           std::initializer_list<const char*> remove)
{
    for (const char* n : add)
        names.insert(n);
    // Removing comes last, so a name in both lists ends up absent.
    for (const char* n : remove)
        names.erase(n);
    return names;
}

} // namespace speechtest
