/*
 * Pins down the helpers between stored user settings and what a person sees or types: folder names
 * turned into field text and back, the list of settings that differ, the state of a folder on
 * disk, and the refusal of names the profile file would alter. Most checks are tables of cases run
 * through one test body, so a new case is a new row. Folder names are compared as raw bytes,
 * because a path need not be valid UTF-8. The folder state test works on real entries inside a
 * temporary folder.
 */
#include "settings/ProfileFile.h"
#include "settings/UserSettings.h"
#include "settings/ValueCodec.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace horavox;
using namespace horavox::test;

namespace {

// A field's text back to the folder the file keeps.
struct FieldCase {
    // Becomes part of the generated test name, so it may hold only letters, digits and
    // underscores, without duplicates in the table.
    const char* name;
    // The bytes stored before the edit; they decide the result when the field is empty or its text
    // is unchanged.
    std::string current;
    // Counted from 1: an empty field for voice 2 can give Path2.
    int voice;
    QString text;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure would dump the struct's raw bytes.
void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.name;
}

class FolderFromField : public testing::TestWithParam<FieldCase> {};

TEST_P(FolderFromField, GivesTheStoredBytes)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(folderFromField(c.text, c.current, c.voice), c.expected);
}

// An empty field replaces a custom folder by the voice's own default name, but a default name
// already stored stays, even another voice's: Path1 remains for voice 3. The byte E9 is not valid
// UTF-8 here and shows as U+FFFD; text equal to that display must return the old bytes, or merely
// applying the form would rename the folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderFromField,
    testing::Values(FieldCase{"EmptyIsTheInstalledVoice", "/home/u/v", 2, QString(), "Path2"},
                    FieldCase{"EmptyKeepsAnotherDefaultName", "Path1", 3, QString(), "Path1"},
                    FieldCase{"AbsoluteAsTyped", "Path1", 1, QStringLiteral("/media/disk/voice"), "/media/disk/voice"},
                    FieldCase{"RelativeKeptRelative", "Path1", 1, QStringLiteral("voices/ana"), "voices/ana"},
                    FieldCase{"UnchangedNonUtf8NameKeepsItsBytes", "/v/\xE9t\xE9", 1,
                              QString::fromUtf8("/v/\xEF\xBF\xBDt\xEF\xBF\xBD"), "/v/\xE9t\xE9"},
                    FieldCase{"TextUtf8", "Path1", 1, QString::fromUtf8("/v/\xC3\xA9t\xC3\xA9"),
                              "/v/\xC3\xA9t\xC3\xA9"}),
    [](const auto& test) { return std::string(test.param.name); });

// Path4 is shown as it stands because it is not treated as a default name; hiding it would make a
// custom folder look like the installed voice.
TEST(FolderField, DefaultNamesShowEmptyOthersAsTheyAre)
{
    EXPECT_TRUE(folderField("Path1").isEmpty());
    EXPECT_TRUE(folderField("Path3").isEmpty());
    EXPECT_EQ(folderField("Path4"), QStringLiteral("Path4"));
    EXPECT_EQ(folderField("voices/ana"), QStringLiteral("voices/ana"));
}

// What Apply has to change; unset quiet hours are equal whatever their ends.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*edit)(UserSettings&);
    // Members left out of the braces are false, so a row spells out just the flags up to the last
    // one it needs.
    SettingsChanges expected;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class Changes : public testing::TestWithParam<ChangeCase> {};

TEST_P(Changes, NameWhatDiffers)
{
    // The quiet hours start out set, 22:00 to 7:00, because moving one end of unset hours would
    // not count as a change.
    UserSettings before;
    before.quiet.from = QTime(22, 0);
    before.quiet.to = QTime(7, 0);
    UserSettings after = before;
    GetParam().edit(after);
    const SettingsChanges c = changesBetween(before, after);
    const SettingsChanges& e = GetParam().expected;
    EXPECT_EQ(c.folder, e.folder);
    EXPECT_EQ(c.takesPart, e.takesPart);
    EXPECT_EQ(c.automatic, e.automatic);
    EXPECT_EQ(c.quiet, e.quiet);
    EXPECT_EQ(c.any(), e.any());
}

// Array positions count from 0, so Folder2 edits folders[1] and expects the second flag. Rows that
// assign a fixed value rely on the default being the opposite: if automatic were false from the
// start, its row would change nothing and fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, Changes,
    testing::Values(ChangeCase{"Nothing", [](UserSettings&) {}, {}},
                    ChangeCase{"Folder2", [](UserSettings& s) { s.folders[1] = "/v"; }, {{false, true, false}, {}}},
                    ChangeCase{"Box3", [](UserSettings& s) { s.takesPart[2] = true; }, {{}, {false, false, true}}},
                    ChangeCase{"Automatic", [](UserSettings& s) { s.automatic = false; }, {{}, {}, true, false}},
                    ChangeCase{"QuietEnd", [](UserSettings& s) { s.quiet.to = QTime(6, 30); }, {{}, {}, false, true}},
                    ChangeCase{"QuietOff",
                               [](UserSettings& s) {
                                   s.quiet.from = {};
                                   s.quiet.to = {};
                               },
                               {{}, {}, false, true}},
                    ChangeCase{"DoNotDisturb",
                               [](UserSettings& s) { s.quiet.respectDoNotDisturb = false; },
                               {{}, {}, false, true}}),
    [](const auto& test) { return std::string(test.param.name); });

// One side is unset by equal ends, the other has just its start assigned; both mean no quiet
// hours, so there is nothing to apply.
TEST(Changes, UnsetQuietHoursCompareEqualWhateverTheirEnds)
{
    UserSettings a;
    UserSettings b;
    a.quiet.from = QTime(5, 0);
    a.quiet.to = QTime(5, 0); // equal ends: none
    b.quiet.from = QTime(9, 0);
    EXPECT_FALSE(changesBetween(a, b).any());
}

// Uses EXPECT rather than ASSERT throughout, so a failed check still reaches the last line, which
// gives the locked folder its permissions back before the temporary folder goes out of scope.
TEST(FolderStates, AreToldApart)
{
    TempFolder dir;
    const std::string voice = dir.file("voice");
    const std::string file = dir.file("file.wav");
    const std::string locked = dir.file("locked");
    std::filesystem::create_directories(voice);
    std::filesystem::create_directories(locked);
    writeBytes(file, "x");
    ::chmod(locked.c_str(), 0);
    // A default name is recognised by its text; nothing called Path2 is created here.
    EXPECT_EQ(folderState("Path2"), FolderState::Installed);
    EXPECT_EQ(folderState(voice), FolderState::Found);
    EXPECT_EQ(folderState(dir.file("gone")), FolderState::Missing);
    EXPECT_EQ(folderState(""), FolderState::Missing);
    EXPECT_EQ(folderState(file), FolderState::NotAFolder);
    // root reads any folder
    EXPECT_EQ(folderState(locked), ::geteuid() == 0 ? FolderState::Found : FolderState::Unreadable);
    ::chmod(locked.c_str(), 0700);
}

// A folder name is refused exactly when the settings file would give back
// another one (text values lose blanks and control characters at their
// ends; a line feed ends a line) or it holds a carriage return, which this
// file reads back but other profile readers take for a line end.
class FolderNames : public testing::TestWithParam<std::string> {};

TEST_P(FolderNames, AreRefusedWhenTheFileWouldChangeThem)
{
    const std::string& folder = GetParam();
    ProfileFile file;
    const bool written = file.setValue("Riva, dado", "Path1_Caption", encodeText(folder));
    // Parses the written bytes afresh, since damage such as a line cut at a line feed need not
    // show in the object that took the value.
    const std::string back = ProfileFile::fromBytes(file.bytes()).value("Riva, dado", "Path1_Caption", "");
    // With "/v/sp " the encoded text loses its last blank, the comparison fails and a refusal is
    // expected; the tab inside "/v/a\tb" is not at an end, so it is no reason to refuse.
    const bool keptWhole = written && decodeText(back) == folder && folder.find('\r') == std::string::npos;
    EXPECT_EQ(folderNameProblem(folder).isEmpty(), keptWhole) << folderNameProblem(folder).toStdString();
}

// No name generator is given, as paths are not valid test names; the cases are numbered by
// position instead.
INSTANTIATE_TEST_SUITE_P(Names, FolderNames,
                         testing::Values("/home/u/voice", "/home/u/my voice", "relative/v", "/v/\xE9t\xE9", "/v/\"q\"",
                                         "/v/sp ", " /v", "/v/tab\t", "/v\nx", "/v\rx", "/v/x\r", "/v/\x01",
                                         "/v/a\tb"));

} // namespace
