/*
 * Tests findRecording in three ways: on real folder entries including pipes, sockets and links,
 * under two locales, and on an in-memory folder wrapped in a ProbeSpy that logs the file tests and
 * listings. The tables feed parameterised suites whose rows carry both the setup and the expected
 * result. The last test goes through Speech with an output that refuses the file, to keep "exists"
 * apart from "can be played".
 */
#include "ProbeSpy.h"
#include "VoiceFixture.h"
#include "speech/Speech.h"
#include "support/FakeOutput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <fstream>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace horavox;
using namespace horavox::test;
using namespace speechtest;

namespace {

// Opening the stream creates the file, provided its folder exists. A failure is not reported here
// and would show up later as a failed look-up.
void touch(const fs::path& p)
{
    std::ofstream(p).flush();
}

// bind() creates the entry in the file system and closing the descriptor does not remove it, so a
// socket is left in the folder with nothing listening. A failed ASSERT returns from this function
// alone; the caller has to ask HasFatalFailure().
void makeSocket(const fs::path& p)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string s = p.string();
    // Strictly less, because copy() writes no terminating zero: the last byte must remain from the
    // zeroed addr.
    ASSERT_LT(s.size(), sizeof addr.sun_path);
    s.copy(addr.sun_path, s.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
}

// How the folder is written when passed to the look-up; the files are put in the same place in all
// three cases.
enum class FolderText { Plain, TrailingSlash, Missing };

struct LookupCase {
    const char* label;
    std::function<void(const fs::path&)> setup; // fills the voice folder
    FolderText folderText;
    const char* name;
    // The spelling on disk, which may differ in case from the name asked for.
    const char* found; // file name expected in the folder, or nullptr for none
};

std::ostream& operator<<(std::ostream& os, const LookupCase& c)
{
    return os << c.label;
}

// An entry of the right name but the wrong kind must not end the search or be opened: opening a
// pipe that has no writer would block the test.
const LookupCase kLookups[] = {
    {"ExactName", [](const fs::path& d) { touch(d / "kuku.WAV"); }, FolderText::Plain, "kuku", "kuku.WAV"},
    {"LowerCase", [](const fs::path& d) { touch(d / "kuku.wav"); }, FolderText::Plain, "kuku", "kuku.wav"},
    {"UpperCase", [](const fs::path& d) { touch(d / "KUKU.WAV"); }, FolderText::Plain, "kuku", "KUKU.WAV"},
    {"MixedCase", [](const fs::path& d) { touch(d / "Kuku.Wav"); }, FolderText::Plain, "kuku", "Kuku.Wav"},
    {"NameUpperFileLower", [](const fs::path& d) { touch(d / "ispred.wav"); }, FolderText::Plain, "ISPRED",
     "ispred.wav"},
    {"TrailingSlash", [](const fs::path& d) { touch(d / "kuku.WAV"); }, FolderText::TrailingSlash, "kuku", "kuku.WAV"},
    {"TrailingSlashCaseBlind", [](const fs::path& d) { touch(d / "Kuku.wav"); }, FolderText::TrailingSlash, "kuku",
     "Kuku.wav"},
    {"OtherNamesOnly",
     [](const fs::path& d) {
         // These five differ from "kuku.WAV" by more than letter case: a longer name, a longer
         // ending, a shorter one, none, and a letter in front.
         touch(d / "kuku2.WAV");
         touch(d / "kuku.WAVE");
         touch(d / "kuku.wa");
         touch(d / "kuku");
         touch(d / "xkuku.WAV");
     },
     FolderText::Plain, "kuku", nullptr},
    {"DirectoryNamedLikeRecording", [](const fs::path& d) { fs::create_directory(d / "5.WAV"); }, FolderText::Plain,
     "5", nullptr},
    {"DirectoryExactFileOtherCase",
     [](const fs::path& d) {
         // The directory takes the exact name, so the first test fails and the search has to go on
         // to "5.wav". Both entries can exist side by side only on a case-sensitive file system.
         fs::create_directory(d / "5.WAV");
         touch(d / "5.wav");
     },
     FolderText::Plain, "5", "5.wav"},
    {"Fifo", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "5.WAV").c_str(), 0600), 0); }, FolderText::Plain, "5",
     nullptr},
    {"FifoOtherCase", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "5.wav").c_str(), 0600), 0); }, FolderText::Plain,
     "5", nullptr},
    {"Socket", [](const fs::path& d) { makeSocket(d / "5.WAV"); }, FolderText::Plain, "5", nullptr},
    {"DanglingSymlink", [](const fs::path& d) { fs::create_symlink(d / "gone.bin", d / "5.WAV"); }, FolderText::Plain,
     "5", nullptr},
    {"SymlinkToFile",
     [](const fs::path& d) {
         // The target cannot match "5" by itself, so a hit must come through the link, and the
         // path expected is the link's own. The relative target is resolved from the folder the
         // link is in.
         touch(d / "take3.bin");
         fs::create_symlink("take3.bin", d / "5.WAV");
     },
     FolderText::Plain, "5", "5.WAV"},
    {"SymlinkOtherCaseToFile",
     [](const fs::path& d) {
         touch(d / "take3.bin");
         fs::create_symlink("take3.bin", d / "5.Wav");
     },
     FolderText::Plain, "5", "5.Wav"},
    {"SymlinkToDirectory",
     [](const fs::path& d) {
         // The link matches by name, but following it leads to a directory, so it does not count.
         fs::create_directory(d / "sub");
         fs::create_directory_symlink("sub", d / "5.wav");
     },
     FolderText::Plain, "5", nullptr},
    {"MissingFolder", [](const fs::path&) {}, FolderText::Missing, "kuku", nullptr},
    {"EmptyFolder", [](const fs::path&) {}, FolderText::Plain, "kuku", nullptr},
};

// Real files through the real file probe: these kinds of entry are what it must
// tell apart without blocking.
class FindRecording : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindRecording, FindsOnlyARegularFileOfThatName)
{
    const LookupCase& c = GetParam();
    TempFolder dir;
    const fs::path voice = dir.path() / "voice";
    fs::create_directory(voice);
    c.setup(voice);
    // A failed ASSERT inside setup leaves only setup; without this the test would go on with a
    // half-filled folder.
    if (HasFatalFailure())
        return;

    std::string folder = voice.string();
    if (c.folderText == FolderText::TrailingSlash)
        folder += "/";
    else if (c.folderText == FolderText::Missing)
        folder = (dir.path() / "no-such-voice").string();

    const auto result = findRecording(folder, c.name);

    if (!c.found) {
        // The message dereferences result, which is safe as it is evaluated only when the check
        // fails, and then there is a value.
        EXPECT_FALSE(result.has_value()) << *result;
        return;
    }
    ASSERT_TRUE(result.has_value());
    // Folder text and file name are joined without tidying, so with a trailing slash the expected
    // path holds "//".
    EXPECT_EQ(*result, folder + "/" + c.found);
    // Compares the files themselves, through a path built without the folder text under test.
    EXPECT_TRUE(fs::equivalent(*result, voice / c.found));
}

INSTANTIATE_TEST_SUITE_P(Table, FindRecording, ::testing::ValuesIn(kLookups),
                         [](const auto& test) { return std::string(test.param.label); });

// Letter case is matched the same way whatever the locale: a Turkish locale
// lower-cases "I" to a dotless i, which would hide ISPRED.WAV from "ispred".
struct LocaleCase {
    const char* label;
    const char* file; // the one file in the folder
    const char* name;
    bool found;
};

std::ostream& operator<<(std::ostream& os, const LocaleCase& c)
{
    return os << c.label;
}

// In the escaped rows the letter after the escape must not be a hex digit, or it would become part
// of the escape. The two bytes in the last row differ by 0x20, just as "I" and "i" do, yet must
// not be folded together.
const LocaleCase kLocaleCases[] = {
    {"UpperIspred", "ISPRED.WAV", "ispred", true},
    {"UpperSati", "SATI.WAV", "sati", true},
    {"UpperMinut", "MINUT.WAV", "minut", true},
    {"LowerFileUpperName", "minut.wav", "MINUT", true},
    {"MixedI", "iSpReD.wAv", "IsPrEd", true},
    // Bytes past ASCII are compared as they are: no dotted or dotless i stands for "i".
    {"DottedCapitalI", "\xc4\xb0SPRED.WAV", "ispred", false},
    {"DotlessSmallI", "\xc4\xb1spred.wav", "ispred", false},
    {"LatinOneCapitalI", "\xcdSPRED.WAV", "\xedspred", false},
};

class FindRecordingInLocale : public ::testing::TestWithParam<std::tuple<LocaleCase, std::string>> {
protected:
    // setlocale changes the whole process, so without this later tests would run in the Turkish
    // locale. It runs after a skipped test too.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(FindRecordingInLocale, FoldsOnlyAsciiLetters)
{
    const auto& [c, locale] = GetParam();
    // setlocale returns null and changes nothing when the locale is missing. Skipping says so,
    // where going on would pass without having tried that locale.
    if (!std::setlocale(LC_ALL, locale.c_str()))
        GTEST_SKIP() << "locale " << locale << " is not installed (tools/install-deps.sh test makes it)";
    TempFolder dir;
    touch(dir.path() / c.file);

    const auto result = findRecording(dir.path().string(), c.name);

    if (c.found)
        EXPECT_EQ(result, dir.path().string() + "/" + c.file);
    else
        EXPECT_EQ(result, std::nullopt);
}

// Combine pairs the eight file cases with both locales, which makes sixteen tests.
INSTANTIATE_TEST_SUITE_P(Table, FindRecordingInLocale,
                         ::testing::Combine(::testing::ValuesIn(kLocaleCases),
                                            ::testing::Values(std::string("C"), std::string("tr_TR.UTF-8"))),
                         [](const auto& test) {
                             // Test names may not contain "." or "-", so "tr_TR.UTF-8" is cut down
                             // to "trTRUTF8", giving names like "UpperIspred_trTRUTF8".
                             std::string locale = std::get<1>(test.param);
                             locale.erase(std::remove_if(locale.begin(), locale.end(),
                                                         [](unsigned char ch) { return !std::isalnum(ch); }),
                                          locale.end());
                             return std::string(std::get<0>(test.param).label) + "_" + locale;
                         });

// An empty folder text is not special: the recording is looked for in "/".
TEST(FindRecordingEmptyFolder, LooksInTheRoot)
{
    // The spy passes its questions to the real file system here, so the name has to be one that no
    // root folder is likely to hold.
    const std::string name = "horavox-no-such-sound-7f3e1c";
    probespy::ProbeSpy spy;
    const auto result = findRecording("", name, spy);
    const auto probes = spy.take();

    EXPECT_FALSE(result.has_value());
    // Calling front() on an empty list is undefined, so the test must stop here if nothing was
    // asked.
    ASSERT_FALSE(probes.stats.empty());
    EXPECT_EQ(probes.stats.front(), "/" + name + ".WAV");
    EXPECT_EQ(probes.scans, std::vector<std::string>{"/"});
}

// One folder that exists only in memory, its entries in a fixed order, so the
// order of the checks and which match wins can be seen.
class FakeFolder : public FileProbe {
public:
    // Entries and regular files are given separately: an entry whose full path is not in regular
    // plays the part of a directory or other special file.
    FakeFolder(std::string folder, std::vector<std::string> entries, std::set<std::string> regular)
        : folder_(std::move(folder)), entries_(std::move(entries)), regular_(std::move(regular))
    {
    }
    bool isRegularFile(const std::string& path) const override { return regular_.count(path) > 0; }
    std::optional<std::vector<std::string>> listFolder(const std::string& folder) const override
    {
        // Compared as text, so "v" and "v/" are different folders here and a row must list the
        // spelling it expects to be asked for.
        if (folder != folder_)
            return std::nullopt;
        return entries_;
    }

private:
    std::string folder_;
    std::vector<std::string> entries_;
    std::set<std::string> regular_;
};

struct OrderCase {
    const char* label;
    const char* listed;               // the one folder that can be listed
    std::vector<std::string> entries; // its entries, in listing order
    std::set<std::string> regular;    // paths that are regular files
    const char* folder;               // folder text given to the look-up
    const char* name;
    const char* found;              // expected path, or nullptr for none
    std::vector<std::string> stats; // expected file tests, in order
    std::vector<std::string> scans; // expected folder listings, in order
};

std::ostream& operator<<(std::ostream& os, const OrderCase& c)
{
    return os << c.label;
}

// In NonRegularMatchesPassedOver the exact path "v/5.WAV" is tested and fails, then the folder is
// listed. "5.wav" fails, "5.WAV" matches by name and is tested a second time, "5.wAv" is regular
// and ends the search, and "5.waV" is not reached. In OnlyWholeNamesMatch the entries are turned
// down by name alone, so the exact path remains the single file test. An exact hit needs no
// listing at all.
const OrderCase kOrderCases[] = {
    {"ExactNameNeedsNoListing", "v", {"5.wav", "5.WAV"}, {"v/5.wav", "v/5.WAV"}, "v", "5", "v/5.WAV", {"v/5.WAV"}, {}},
    {"FirstRegularMatchInListingOrder",
     "v",
     {"a.WAV", "5.Wav", "5.wav"},
     {"v/5.Wav", "v/5.wav"},
     "v",
     "5",
     "v/5.Wav",
     {"v/5.WAV", "v/5.Wav"},
     {"v"}},
    {"NonRegularMatchesPassedOver",
     "v",
     {"5.wav", "5.WAV", "5.wAv", "5.waV"},
     {"v/5.wAv", "v/5.waV"},
     "v",
     "5",
     "v/5.wAv",
     {"v/5.WAV", "v/5.wav", "v/5.WAV", "v/5.wAv"},
     {"v"}},
    {"NoRegularMatch", "v", {"x.WAV", "5.wav"}, {"v/x.WAV"}, "v", "5", nullptr, {"v/5.WAV", "v/5.wav"}, {"v"}},
    {"OnlyWholeNamesMatch",
     "v",
     {"15.wav", "5.wav.bak", "5.wave", "5", "5.wa"},
     {"v/15.wav", "v/5.wav.bak", "v/5.wave", "v/5", "v/5.wa"},
     "v",
     "5",
     nullptr,
     {"v/5.WAV"},
     {"v"}},
    {"NameCaseIgnoredToo",
     "v",
     {"kUKU.wav"},
     {"v/kUKU.wav"},
     "v",
     "Kuku",
     "v/kUKU.wav",
     {"v/Kuku.WAV", "v/kUKU.wav"},
     {"v"}},
    {"UnreadableFolder", "v", {"5.wav"}, {"gone/5.wav"}, "gone", "5", nullptr, {"gone/5.WAV"}, {"gone"}},
    {"TrailingSlashKeptInPaths",
     "v/",
     {"5.wav"},
     {"v//5.wav"},
     "v/",
     "5",
     "v//5.wav",
     {"v//5.WAV", "v//5.wav"},
     {"v/"}},
    {"EmptyFolderTextListsTheRoot", "/", {"5.wav"}, {"/5.wav"}, "", "5", "/5.wav", {"/5.WAV", "/5.wav"}, {"/"}},
};

class FindRecordingOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(FindRecordingOrder, ChecksInOrderAndTakesTheFirstRegularMatch)
{
    const OrderCase& c = GetParam();
    const FakeFolder files(c.listed, c.entries, c.regular);
    // The spy holds a reference to files, which therefore has to be declared first and outlive it.
    probespy::ProbeSpy spy(files);

    const auto result = findRecording(c.folder, c.name, spy);
    const auto probes = spy.take();

    // The null pointer is turned into nullopt before a string is made, since building a
    // std::string from null is undefined.
    EXPECT_EQ(result, c.found ? std::optional<std::string>(c.found) : std::nullopt);
    EXPECT_EQ(probes.stats, c.stats);
    EXPECT_EQ(probes.scans, c.scans);
}

INSTANTIATE_TEST_SUITE_P(Table, FindRecordingOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& test) { return std::string(test.param.label); });

// The speaking operations see the same files: there is, unplayable or not.
TEST(VoiceFileExists, TrueForAFileThatCannotBePlayed)
{
    TempFolder dir;
    // Lower-case, so it is found through the folder listing and not by the exact name.
    std::ofstream(dir.path() / "13.wav") << "not a recording";
    fs::create_directory(dir.path() / "5.WAV");
    VoiceState state;
    // Voices count from 1 and folders from 0, so voice 3 speaks from folders[2].
    state.current = 3;
    state.folders[2] = dir.path().string();
    VoiceModel voices(state);
    FakeOutput output;
    output.refused = {"13.wav"};
    Speech speech(voices, output, clockAt(QTime(13, 5)));

    EXPECT_TRUE(speech.voiceFileExists("13"));
    // Asking whether the file exists must not reach the output; the attempt to play it below does,
    // once.
    EXPECT_TRUE(output.asked.empty());
    EXPECT_FALSE(speech.playVoiceFile("13"));
    EXPECT_EQ(output.asked.size(), 1u);

    // A directory is no recording, so playing gives up before the output is asked and the count
    // stays at 1.
    EXPECT_FALSE(speech.voiceFileExists("5"));
    EXPECT_FALSE(speech.playVoiceFile("5"));
    EXPECT_EQ(output.asked.size(), 1u);
}

} // namespace
