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
    std::set<std::string> existing;    // folders there are
    std::vector<std::string> dataDirs; // nearest first
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const FolderCase& c)
{
    return os << c.label;
}

const std::vector<std::string> kDirs{"/opt/hv/bin/../share", "/home/u/.local/share", "/usr/share"};

const FolderCase kFolderCases[] = {
    {"DefaultNameFindsInstalledVoice", "Path1", {"/usr/share/horavox/voice"}, kDirs, "/usr/share/horavox/voice"},
    {"EveryDefaultNameFindsIt", "Path3", {"/usr/share/horavox/voice"}, kDirs, "/usr/share/horavox/voice"},
    {"NearestInstallationWins",
     "Path2",
     {"/opt/hv/bin/../share/horavox/voice", "/usr/share/horavox/voice"},
     kDirs,
     "/opt/hv/bin/../share/horavox/voice"},
    {"UserDataBeforeSystem",
     "Path1",
     {"/home/u/.local/share/horavox/voice", "/usr/share/horavox/voice"},
     kDirs,
     "/home/u/.local/share/horavox/voice"},
    {"FolderBelowWorkingDirectoryWins", "Path1", {"Path1", "/usr/share/horavox/voice"}, kDirs, "Path1"},
    {"UserFolderAlwaysWins", "/home/u/voices/one", {"/usr/share/horavox/voice"}, kDirs, "/home/u/voices/one"},
    {"MissingUserFolderIsKept", "/home/u/gone", {"/usr/share/horavox/voice"}, kDirs, "/home/u/gone"},
    {"OtherRelativeNameIsKept", "voices", {"/usr/share/horavox/voice"}, kDirs, "voices"},
    {"NameDiffersInCase", "path1", {"/usr/share/horavox/voice"}, kDirs, "path1"},
    {"NameWithSlashIsTheUsers", "Path1/", {"/usr/share/horavox/voice"}, kDirs, "Path1/"},
    {"NoVoiceInstalled", "Path1", {"/usr/share/horavox"}, kDirs, "Path1"},
    {"NoDataDirs", "Path1", {"/usr/share/horavox/voice"}, {}, "Path1"},
    {"EmptyDataDirSkipped",
     "Path1",
     {"/horavox/voice", "/usr/share/horavox/voice"},
     {"", "/usr/share"},
     "/usr/share/horavox/voice"},
};

class VoiceFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(VoiceFolder, Resolves)
{
    const FolderCase& c = GetParam();
    const FakeFolders probe(c.existing);
    EXPECT_EQ(voiceFolder(c.folder, c.dataDirs, probe), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, VoiceFolder, testing::ValuesIn(kFolderCases),
                         [](const auto& test) { return std::string(test.param.label); });

} // namespace
