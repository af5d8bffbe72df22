/*
 * Checks how voiceFolder turns the folder named in the settings into the one to speak from.
 * FakeFolders answers from a set of names, so a row of kFolderCases decides which folders exist
 * without touching the disk. The test hands the row's setting, data directories and language to
 * voiceFolder and compares the returned text.
 */
#include "speech/DefaultVoice.h"

#include <gtest/gtest.h>

#include <set>

using namespace horavox;

namespace {

// Folders that exist only in memory.
class FakeFolders : public FileProbe {
public:
    explicit FakeFolders(std::set<std::string> folders) : folders_(std::move(folders)) {}
    bool isRegularFile(const std::string&) const override { return false; }
    std::optional<std::vector<std::string>> listFolder(const std::string& folder) const override
    {
        // nullopt stands for a folder that is not there, an empty list for one that is. The match
        // is by exact text, so a path with ".." must be listed just as the look-up composes it.
        if (!folders_.count(folder))
            return std::nullopt;
        return std::vector<std::string>{};
    }

private:
    std::set<std::string> folders_;
};

struct FolderCase {
    const char* label;
    std::string folder;                // as the settings file names it
    std::string language;              // the desktop's, as defaultVoiceLanguage() gives it
    std::set<std::string> existing;    // folders there are
    std::vector<std::string> dataDirs; // nearest first
    // The same text as folder wherever the setting has to be kept.
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const FolderCase& c)
{
    return os << c.label;
}

// The order matters: the first directory that has the voice wins.
const std::vector<std::string> kDirs{"/opt/hv/bin/../share", "/home/u/.local/share", "/usr/share"};
const std::string kDe = "/usr/share/horavox/voices/de";
const std::string kEn = "/usr/share/horavox/voices/en";

// A default name such as "Path1" gives way to an installed voice, unless a folder of that name
// exists. "path1" and "Path1/" are spelt differently and so are kept. The wanted language is
// sought in all data directories before English is: LanguageBeforeNearness passes over the nearer
// "en" for "de" in /usr/share. With neither installed the setting comes back unchanged.
const FolderCase kFolderCases[] = {
    {"DefaultNameFindsInstalledVoice", "Path1", "de", {kDe, kEn}, kDirs, kDe},
    {"EveryDefaultNameFindsIt", "Path3", "de", {kDe}, kDirs, kDe},
    {"NearestInstallationWins",
     "Path2",
     "de",
     {"/opt/hv/bin/../share/horavox/voices/de", kDe},
     kDirs,
     "/opt/hv/bin/../share/horavox/voices/de"},
    {"UserDataBeforeSystem",
     "Path1",
     "de",
     {"/home/u/.local/share/horavox/voices/de", kDe},
     kDirs,
     "/home/u/.local/share/horavox/voices/de"},
    {"LanguageBeforeNearness", "Path1", "de", {"/opt/hv/bin/../share/horavox/voices/en", kDe}, kDirs, kDe},
    {"LanguageNotInstalledSpeaksEnglish", "Path1", "fr", {kDe, kEn}, kDirs, kEn},
    {"NeitherInstalled", "Path1", "fr", {kDe}, kDirs, "Path1"},
    {"CodeIsNoPath", "Path1", "../voices/de", {kDe, kEn}, kDirs, kEn},
    {"OldSingleVoiceFolderIsNotUsed", "Path1", "hr", {"/usr/share/horavox/voice"}, kDirs, "Path1"},
    {"FolderBelowWorkingDirectoryWins", "Path1", "de", {"Path1", kDe}, kDirs, "Path1"},
    {"UserFolderAlwaysWins", "/home/u/voices/one", "de", {kDe}, kDirs, "/home/u/voices/one"},
    {"MissingUserFolderIsKept", "/home/u/gone", "de", {kDe}, kDirs, "/home/u/gone"},
    {"OtherRelativeNameIsKept", "voices", "de", {kDe}, kDirs, "voices"},
    {"NameDiffersInCase", "path1", "de", {kDe}, kDirs, "path1"},
    {"NameWithSlashIsTheUsers", "Path1/", "de", {kDe}, kDirs, "Path1/"},
    {"NoVoiceInstalled", "Path1", "de", {"/usr/share/horavox/voices"}, kDirs, "Path1"},
    {"NoDataDirs", "Path1", "de", {kDe}, {}, "Path1"},
    {"EmptyDataDirSkipped", "Path1", "de", {"/horavox/voices/de", kDe}, {"", "/usr/share"}, kDe},
};

class VoiceFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(VoiceFolder, Resolves)
{
    const FolderCase& c = GetParam();
    const FakeFolders probe(c.existing);
    EXPECT_EQ(voiceFolder(c.folder, c.dataDirs, c.language, probe), c.expected);
}

// Labels become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, VoiceFolder, testing::ValuesIn(kFolderCases),
                         [](const auto& test) { return std::string(test.param.label); });

} // namespace
