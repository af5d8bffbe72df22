/*
 * Runs SettingsStore and the free functions that write settings against real files in a temporary
 * folder, with a FakeHost in place of the window. A typical test writes bytes to rivadado.ini,
 * lets restoreSettings carry them into the host, changes the host as a user would, saves, and
 * compares the file byte for byte. The order of calls matters: a save without a restore before it
 * writes nothing, a completed save makes the destroy-time save do nothing, and a file that could
 * not be read at the start is not written at all. Apply and the voice hand-over touch just the
 * lines they change.
 */
#include "FakeHost.h"
#include "FileSizeLimit.h"
#include "WithoutCapability.h"
#include "settings/QuietSettings.h"
#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sys/stat.h>

using namespace horavox;
using namespace horavox::test;

namespace {

// Ends every line with \r\n, the last one included, so that comparing whole files checks the line
// ends too. An empty list gives an empty string.
std::string crlf(std::initializer_list<std::string> lines)
{
    std::string out;
    for (const auto& line : lines)
        out += line + "\r\n";
    return out;
}

// What the first run writes at its close when the user changed nothing and the
// slider had the focus.
const std::string kFirstRunFile = crlf({
    "[Riva, dado]",
    "Flags=0",
    "ShowCmd=1",
    "PixelsPerInch=96",
    "MinMaxPos(1024x768)=-1,-1,-4,-4",
    "MinMaxPos=-1,-1,-4,-4",
    "NormPos(1024x768)=381,201,601,351",
    "NormPos=381,201,601,351",
    "ActiveControl=Int",
    "Visible=0",
    "Path1_Caption=Path1",
    "Path2_Caption=Path2",
    "Path3_Caption=Path3",
    "Sat_FontCharset=0",
    "Sat_FontColor=-2147483640",
    "Sat_FontHeight=-40",
    "Sat_FontName=Comic Sans MS",
    "Sat_FontPitch=fpDefault",
    "Sat_FontSize=30",
    "Sat_FontStyle=[]",
    "Next_Caption=3",
    "Int_Value=1",
    "cb1_Checked=True",
    "cb2_Checked=False",
    "cb3_Checked=False",
    "Analogni_Checked=True",
    "Auto_Checked=True",
    "FontSata_Enabled=True",
    "Sat_ShowMode=scAnalog",
});

// The same file after the user wrote the first two voice folders into it.
std::string handEditedFirstRunFile()
{
    // Works on a copy, because other tests compare against kFirstRunFile itself.
    std::string file = kFirstRunFile;
    // 19 is the length of "Path1_Caption=Path1". The searched text must stand in kFirstRunFile
    // exactly as written here: a failed find returns npos, and replace or erase at npos throws
    // std::out_of_range. The other edits of this content in the tests below rest on the same rule,
    // so a change to the constant means checking their texts and lengths.
    file.replace(file.find("Path1_Caption=Path1"), 19, "Path1_Caption=C:\\Voices\\One");
    file.replace(file.find("Path2_Caption=Path2"), 19, "Path2_Caption=C:\\Voices\\Two");
    return file;
}

// The second run's file: voice 2 checked and current, 30 minutes, digital face.
const std::string kSecondRunFile = crlf({
    "[Riva, dado]",
    "Flags=0",
    "ShowCmd=1",
    "PixelsPerInch=96",
    "MinMaxPos(1024x768)=-1,-1,-4,-4",
    "MinMaxPos=-1,-1,-4,-4",
    "NormPos(1024x768)=381,201,601,351",
    "NormPos=381,201,601,351",
    "ActiveControl=Int",
    "Visible=0",
    "Path1_Caption=C:\\Voices\\One",
    "Path2_Caption=C:\\Voices\\Two",
    "Path3_Caption=Path3",
    "Sat_FontCharset=0",
    "Sat_FontColor=-2147483640",
    "Sat_FontHeight=-40",
    "Sat_FontName=Comic Sans MS",
    "Sat_FontPitch=fpDefault",
    "Sat_FontSize=30",
    "Sat_FontStyle=[]",
    "Next_Caption=2",
    "Int_Value=2",
    "cb1_Checked=True",
    "cb2_Checked=True",
    "cb3_Checked=False",
    "Analogni_Checked=False",
    "Auto_Checked=True",
    "FontSata_Enabled=True",
    "Sat_ShowMode=scDigital",
});

// Gives each test its own folder, host and store over a file that does not exist yet. The order of
// the members matters: path is built from dir, and store from host and path, so both must be
// complete before it. Destruction runs the other way, so the store goes before its host and the
// folder goes last.
class StoreTest : public testing::Test {
protected:
    TempFolder dir;
    std::string path = dir.file("rivadado.ini");
    FakeHost host;
    SettingsStore store{host, QString::fromStdString(path)};

    // A later run of the program over the same file.
    struct Run {
        // Stands before store, which is constructed with it. A fresh host carries nothing over
        // from the first run, so whatever differs from the defaults after a restore came through
        // the file.
        FakeHost host;
        SettingsStore store;
        explicit Run(const std::string& path) : store(host, QString::fromStdString(path)) {}
    };
};

TEST_F(StoreTest, FirstRunWritesEveryKeyInTableOrder)
{
    // Needed even though there is no file to read: a store that has not restored saves nothing.
    // With no file, the host keeps its defaults, and these are the values kFirstRunFile lists.
    store.restoreSettings();
    // A save with no focused control leaves out the ActiveControl line, and kFirstRunFile has one.
    host.focused = "Int";
    store.saveSettings(false);
    EXPECT_EQ(readBytes(path), kFirstRunFile);
}

TEST_F(StoreTest, WithoutFocusActiveControlIsMissingUntilALaterSaveAppendsIt)
{
    store.restoreSettings();
    store.saveSettings(false);
    std::string expected = kFirstRunFile;
    // 17 characters and \r\n make the 19 bytes of the line.
    expected.erase(expected.find("ActiveControl=Int\r\n"), 19);
    EXPECT_EQ(readBytes(path), expected);

    Run second(path);
    second.store.restoreSettings();
    second.host.focused = "cb2";
    second.store.saveSettings(false);
    // Keys that already have a line keep their place, and a missing one is added after them
    // instead of at its place in the table. Here the section is the last one, so the new line ends
    // the file.
    EXPECT_EQ(readBytes(path), expected + "ActiveControl=cb2\r\n");
}

TEST_F(StoreTest, SecondRunWritesTheCompleteFileOfTheExample)
{
    writeBytes(path, handEditedFirstRunFile());
    store.restoreSettings();
    EXPECT_EQ(host.caption(Caption::Folder1), "C:\\Voices\\One");
    EXPECT_EQ(host.caption(Caption::Folder2), "C:\\Voices\\Two");
    // The focus comes from ActiveControl=Int in the file; the test has not set it so far.
    EXPECT_EQ(host.focused, "Int");
    EXPECT_EQ(host.windowPlacement.maxPosition, QPoint(-4, -4));

    // What the user does in the second run.
    host.setToggle(Toggle::Voice2TakesPart, true);
    // The store is not told about any of these changes. The save takes what the host holds at that
    // moment, and the result differs from the file read above in five lines: Next_Caption,
    // Int_Value, cb2_Checked, Analogni_Checked and Sat_ShowMode. The font toggle and the focus are
    // set to what they already were.
    host.setSliderValue(2);
    host.setToggle(Toggle::FontEnabled, true);
    host.setToggle(Toggle::Analog, false);
    host.setShowMode(ShowMode::Digital);
    host.setCaption(Caption::NextVoice, "2");
    host.focused = "Int";

    store.saveSettings(false);
    EXPECT_EQ(readBytes(path), kSecondRunFile);
    // This flag is what later keeps a destroy-time save from writing a second time.
    EXPECT_TRUE(store.saveCompleted());
}

// Folder names are bytes; one that is not UTF-8 must reach the window and come
// back to the file unchanged.
TEST_F(StoreTest, FolderThatIsNotUtf8SurvivesEverySave)
{
    std::string file = kFirstRunFile;
    // In UTF-8, \xE8 opens a sequence of three bytes, and "k" cannot continue it. In the next line
    // \xC5 is followed by \xFF, which no UTF-8 text contains. A trip through QString would turn
    // such bytes into replacement characters, so the value has to stay bytes the whole way.
    file.replace(file.find("Path1_Caption=Path1"), 19, "Path1_Caption=/srv/glasovi/mu\xE8ki");
    file.replace(file.find("Path3_Caption=Path3"), 19, "Path3_Caption=/mnt/glas\xC5\xFF\xFE");
    writeBytes(path, file);
    store.restoreSettings();
    EXPECT_EQ(host.caption(Caption::Folder1), "/srv/glasovi/mu\xE8ki");
    host.focused = "Int";
    store.saveSettings(false);
    EXPECT_EQ(readBytes(path), file);

    Run second(path);
    second.store.restoreSettings();
    second.host.focused = "Int";
    // The destroy-time kind of save, which writes here because this second store has completed
    // none yet. It records Visible=1 where the ordinary close records Visible=0, and nothing else
    // may differ from the first file.
    second.store.saveSettings(true);
    std::string closed = file;
    closed.replace(closed.find("Visible=0"), 9, "Visible=1");
    EXPECT_EQ(readBytes(path), closed);
}

// A voice folder deep in the tree, of exactly that many bytes: letters of
// more than one byte on both sides of every power of two.
std::string deepFolder(std::size_t length)
{
    std::string path = "/home/me/";
    // Adds pieces of 12 bytes in turn until the path is long enough. The literal "glas\xC5\xBE" is
    // closed before "enski/" because "e" is a hexadecimal digit and would otherwise be read as
    // part of the escape.
    for (int i = 0; path.size() < length; ++i)
        path += i % 2 ? "glas\xC5\xBE"
                        "enski/"
                      : "Sprecher \xC3\xBC/";
    // Cuts to one byte less than asked and ends with "z", so the last byte is neither a blank nor
    // a slash. The length must be at least 1, as the subtraction is unsigned. The cut counts
    // bytes, not letters: for 1100 it keeps 1099 bytes, the last of them the first half of a
    // two-byte letter, so that folder is not valid UTF-8.
    path.resize(length - 1);
    return path + "z";
}

// Built on TestWithParam and not on StoreTest, so the test body makes its own folder, host and
// store. The other suites with parameters in these tests do the same.
class LongFolder : public testing::TestWithParam<std::size_t> {};

TEST_P(LongFolder, IsReadAndWrittenWhole)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    const std::string folder = deepFolder(GetParam());
    // Guards the helper: a folder of the wrong length would still pass the round trip but leave
    // the intended length untested.
    ASSERT_EQ(folder.size(), GetParam());
    std::string file = kFirstRunFile;
    file.replace(file.find("Path1_Caption=Path1"), 19, "Path1_Caption=" + folder);
    writeBytes(path, file);

    FakeHost host;
    SettingsStore store(host, QString::fromStdString(path));
    store.restoreSettings();
    EXPECT_EQ(host.caption(Caption::Folder1), folder);
    host.focused = "Int";
    store.saveSettings(false);
    EXPECT_EQ(readBytes(path), file);
}

// 1023 and 1024 lie on the two sides of filling 1024 bytes, 4096 and 4097 do the same for 4096,
// and 1100 and 10000 lie well beyond. A read or write through a buffer of such a size would lose
// or split bytes at one of them.
INSTANTIATE_TEST_SUITE_P(Lengths, LongFolder, testing::Values(1023, 1024, 1100, 4096, 4097, 10000));

// A font name is bytes as folder names are: one that is not UTF-8 comes back
// to the file unchanged.
TEST_F(StoreTest, FontNameThatIsNotUtf8SurvivesTheSave)
{
    std::string file = kFirstRunFile;
    // 26 is the length of the replaced text. The new name has 11 bytes, well below the 31
    // characters at which a font name is cut, so nothing but the odd bytes is under test.
    file.replace(file.find("Sat_FontName=Comic Sans MS"), 26, "Sat_FontName=Mu\xE8ki Sans\xFF");
    writeBytes(path, file);
    store.restoreSettings();
    host.focused = "Int";
    store.saveSettings(false);
    EXPECT_EQ(readBytes(path), file);
}

// Only a line feed ends a line, so a carriage return inside a value reads back
// whole; it must not make every later save fail.
TEST_F(StoreTest, CarriageReturnInsideAFolderNameDoesNotStopTheSave)
{
    std::string file = kFirstRunFile;
    file.replace(file.find("Path2_Caption=Path2"), 19, "Path2_Caption=/srv/a\rb");
    writeBytes(path, file);
    store.restoreSettings();
    EXPECT_EQ(host.caption(Caption::Folder2), "/srv/a\rb");
    host.focused = "Int";
    // ASSERT stops here on an error, with the store's own account of the failure; the comparison
    // below would say less.
    ASSERT_NO_THROW(store.saveSettings(false)) << store.lastSaveFailure();
    EXPECT_EQ(readBytes(path), file);
}

// Some editors put a UTF-8 byte-order mark before the first line.
TEST_F(StoreTest, ByteOrderMarkHidesNoKeyAndIsKept)
{
    // The mark stands directly before "[Riva, dado]". Read as part of that line, it would hide the
    // section header, and with it all the keys below.
    const std::string file = "\xEF\xBB\xBF" + handEditedFirstRunFile();
    writeBytes(path, file);
    store.restoreSettings();
    EXPECT_EQ(host.caption(Caption::Folder1), "C:\\Voices\\One");
    EXPECT_EQ(host.caption(Caption::Folder2), "C:\\Voices\\Two");
    EXPECT_EQ(host.focused, "Int");
    // The focus was restored from the file and no value was changed, so the save has to give back
    // the same bytes, the mark included.
    store.saveSettings(false);
    EXPECT_EQ(readBytes(path), file);
}

TEST_F(StoreTest, HandWrittenKeysOfANewSectionAreReplacedWhereTheyStand)
{
    writeBytes(path, "[Riva, dado]\r\nPath2_Caption=C:\\Voices\\Two\r\nPath1_Caption=C:\\Voices\\One\r\n");
    store.restoreSettings();
    store.saveSettings(false);
    // Builds the expected file from the complete one: the two folder lines are taken out of their
    // table places, then put back right after the header in the order the user wrote them, 2
    // before 1. The remaining keys follow in table order. ActiveControl goes too, because the file
    // names no control and nothing gets the focus.
    std::string expected = handEditedFirstRunFile();
    const std::string p1 = "Path1_Caption=C:\\Voices\\One\r\n";
    const std::string p2 = "Path2_Caption=C:\\Voices\\Two\r\n";
    expected.erase(expected.find(p1), p1.size());
    expected.erase(expected.find(p2), p2.size());
    expected.erase(expected.find("ActiveControl=Int\r\n"), 19);
    expected.insert(std::string("[Riva, dado]\r\n").size(), p2 + p1);
    EXPECT_EQ(readBytes(path), expected);
}

// --- restoring single values ---

struct RestoreCase {
    const char* name;
    // Each string brings its own line ends, so a row can use plain \n after the \r\n of the
    // header.
    std::string lines; // the section's content
    // Sets up the host before the restore. May be empty, which the test checks first, because
    // calling an empty std::function throws std::bad_function_call.
    std::function<void(FakeHost&)> before;
    std::function<void(const FakeHost&)> check;
};

// googletest finds this by argument type and prints the row's name on failure, where it would
// otherwise dump the bytes of the object.
void PrintTo(const RestoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class RestoredValue : public testing::TestWithParam<RestoreCase> {};

TEST_P(RestoredValue, ReachesTheControl)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, "[Riva, dado]\r\n" + GetParam().lines);
    FakeHost host;
    if (GetParam().before)
        GetParam().before(host);
    // Comes after the row's preparation, so frame, font and forced failures are in place before
    // the store does anything with the host.
    SettingsStore store(host, QString::fromStdString(path));
    store.restoreSettings();
    GetParam().check(host);
}

bool on(const FakeHost& h, Toggle t)
{
    return h.toggle(t);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoredValue,
    testing::Values(
        RestoreCase{"cb2_one_leaves_it_unchecked",
                    crlf({"cb2_Checked=1"}),
                    {},
                    [](const FakeHost& h) {
                        EXPECT_FALSE(on(h, Toggle::Voice2TakesPart));
                        // Only the words True and False count, in any letter case. "1" is neither,
                        // so the box is not touched and no click is counted.
                        EXPECT_EQ(h.checkBoxClicks[1], 0);
                    }},
        RestoreCase{"cb2_true_checks_it",
                    crlf({"cb2_Checked=true"}),
                    {},
                    [](const FakeHost& h) {
                        EXPECT_TRUE(on(h, Toggle::Voice2TakesPart));
                        // Checking the box through the restore counts as a click, just as if the
                        // user had done it.
                        EXPECT_EQ(h.checkBoxClicks[1], 1);
                    }},
        RestoreCase{"int_7_gives_3",
                    crlf({"Int_Value=7"}),
                    {},
                    [](const FakeHost& h) {
                        // The store hands over 7 as read. The limit is the slider's own, which
                        // stops at 3, and the move from 1 to 3 gives one change event.
                        EXPECT_EQ(h.sliderValuesPassed, std::vector<int>{7});
                        EXPECT_EQ(h.slider, 3);
                        EXPECT_EQ(h.sliderChangeEvents, 1);
                    }},
        RestoreCase{"int_abc_gives_0",
                    crlf({"Int_Value=abc"}),
                    {},
                    [](const FakeHost& h) {
                        // Text that is no number is passed on as 0. It does not leave the slider
                        // at its start value of 1.
                        EXPECT_EQ(h.sliderValuesPassed, std::vector<int>{0});
                        EXPECT_EQ(h.slider, 0);
                        EXPECT_EQ(h.sliderChangeEvents, 1);
                    }},
        RestoreCase{"int_empty_gives_0",
                    crlf({"Int_Value="}),
                    {},
                    [](const FakeHost& h) {
                        EXPECT_EQ(h.slider, 0);
                        EXPECT_EQ(h.sliderChangeEvents, 1);
                    }},
        RestoreCase{"int_1_changes_nothing",
                    crlf({"Int_Value=1"}),
                    {},
                    [](const FakeHost& h) {
                        EXPECT_EQ(h.sliderValuesPassed, std::vector<int>{1});
                        EXPECT_EQ(h.slider, 1);
                        // The slider already stands at 1, so the value is passed but no change
                        // event follows.
                        EXPECT_EQ(h.sliderChangeEvents, 0);
                    }},
        RestoreCase{"cb1_false_ends_checked",
                    crlf({"cb1_Checked=False"}),
                    {},
                    [](const FakeHost& h) {
                        EXPECT_TRUE(on(h, Toggle::Voice1TakesPart));
                        // The box starts checked. False unchecks it, which is the first click, and
                        // it is checked again, which is the second. The event count shows that the
                        // value was applied and not skipped.
                        EXPECT_EQ(h.checkBoxClicks[0], 2);
                    }},
        RestoreCase{"menu_marks_by_name_only",
                    crlf({"Analogni_Checked=0", "Auto_Checked=FALSE", "FontSata_Enabled=no"}),
                    {},
                    [](const FakeHost& h) {
                        // "0" and "no" are not the words False or True, so Analog and FontEnabled
                        // keep their start value, which is on. FALSE is the one value of the three
                        // that takes effect.
                        EXPECT_TRUE(on(h, Toggle::Analog));
                        EXPECT_FALSE(on(h, Toggle::Automatic));
                        EXPECT_TRUE(on(h, Toggle::FontEnabled));
                    }},
        RestoreCase{"show_mode_any_case",
                    crlf({"Sat_ShowMode=SCDIGITAL"}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.mode, ShowMode::Digital); }},
        RestoreCase{"show_mode_number_ignored",
                    crlf({"Sat_ShowMode=0"}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.mode, ShowMode::Analog); }},
        RestoreCase{"font_size_wins_over_height",
                    crlf({"Sat_FontHeight=-20", "Sat_FontSize=30"}),
                    {},
                    [](const FakeHost& h) {
                        // The size is applied after the height and sets it anew: 30 points at 96
                        // pixels per inch give 30 * 96 / 72 = 40, written as -40. The -20 from the
                        // file does not last.
                        EXPECT_EQ(h.font.height, -40);
                        EXPECT_EQ(h.font.size, 30);
                    }},
        RestoreCase{"font_style_words", crlf({"Sat_FontStyle=[fsBold, fsitalic]"}),
                    [](FakeHost& h) { h.font.style = FontStyle::Underline; },
                    [](const FakeHost& h) { EXPECT_EQ(h.font.style, FontStyle::Bold | FontStyle::Italic); }},
        RestoreCase{"font_style_unknown_word_gives_plain", crlf({"Sat_FontStyle=[fsHeavy]"}),
                    [](FakeHost& h) { h.font.style = FontStyle::Underline; },
                    [](const FakeHost& h) { EXPECT_EQ(h.font.style, 0u); }},
        RestoreCase{"font_numbers",
                    crlf({"Sat_FontCharset=238", "Sat_FontColor=$FF", "Sat_FontPitch=fpfixed"}),
                    {},
                    [](const FakeHost& h) {
                        // Charset is read as a decimal number, $FF as a hexadecimal one with the
                        // value 255, and the pitch word in any letter case.
                        EXPECT_EQ(h.font.charset, 238);
                        EXPECT_EQ(h.font.color, 255);
                        EXPECT_EQ(h.font.pitch, FontPitch::Fixed);
                    }},
        RestoreCase{"empty_font_name_keeps_typeface",
                    crlf({"Sat_FontName="}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.font.name, "Comic Sans MS"); }},
        RestoreCase{"font_name_at_most_31_characters",
                    crlf({"Sat_FontName=" + std::string(40, 'F')}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.font.name, std::string(31, 'F')); }},
        RestoreCase{"long_value_read_whole",
                    crlf({"Path3_Caption=" + std::string(2000, 'p')}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.caption(Caption::Folder3), std::string(2000, 'p')); }},
        RestoreCase{"quoted_folder_without_quotes",
                    crlf({"Path1_Caption=\"C:\\Voices\\One\""}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.caption(Caption::Folder1), "C:\\Voices\\One"); }},
        RestoreCase{"utf8_folder",
                    crlf({"Path2_Caption=/home/ana/Glasovi/Ženski "}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.caption(Caption::Folder2), "/home/ana/Glasovi/Ženski"); }},
        RestoreCase{"next_taken_unchanged",
                    crlf({"Next_Caption=7"}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.caption(Caption::NextVoice), "7"); }},
        RestoreCase{"active_control_any_case",
                    crlf({"ActiveControl=dugme"}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.focused, "Dugme"); }},
        RestoreCase{"active_control_not_focusable",
                    crlf({"ActiveControl=Status"}),
                    {},
                    [](const FakeHost& h) { EXPECT_EQ(h.focused, ""); }},
        RestoreCase{"lf_only_file",
                    "Int_Value=3\nNext_Caption=1\ncb3_Checked=True\n",
                    {},
                    [](const FakeHost& h) {
                        // The header ends with \r\n and the keys with \n alone, so both line ends
                        // must work within one file.
                        EXPECT_EQ(h.slider, 3);
                        EXPECT_EQ(h.caption(Caption::NextVoice), "1");
                        EXPECT_TRUE(on(h, Toggle::Voice3TakesPart));
                    }},
        RestoreCase{"names_in_other_case",
                    crlf({"INT_VALUE=2", "path1_CAPTION=X"}),
                    {},
                    [](const FakeHost& h) {
                        // Key names are matched without regard to letter case, while the value X
                        // keeps its own.
                        EXPECT_EQ(h.slider, 2);
                        EXPECT_EQ(h.caption(Caption::Folder1), "X");
                    }},
        RestoreCase{"one_failing_property_skipped", crlf({"Path1_Caption=A", "Sat_FontHeight=-20", "Int_Value=0"}),
                    [](FakeHost& h) { h.throwOnSetter = "setFontHeight"; },
                    [](const FakeHost& h) {
                        // The folder comes before the failing height in the file and the slider
                        // after it, and both are applied: an exception from one property costs
                        // that property alone. Compare FailureOutsideThePropertiesEndsTheRestore,
                        // where a failure in the placement stops everything.
                        EXPECT_EQ(h.caption(Caption::Folder1), "A");
                        EXPECT_EQ(h.slider, 0);
                        // The file has no ActiveControl line, so the focus stays empty.
                        EXPECT_EQ(h.focused, "");
                    }},
        RestoreCase{"maximized_position_from_frame", "", [](FakeHost& h) { h.frame = QSize(8, 6); },
                    [](const FakeHost& h) { EXPECT_EQ(h.windowPlacement.maxPosition, QPoint(-8, -6)); }}));

// --- placement ---

struct PlacementCase {
    const char* name;
    std::string lines;
    // Whether the store handed a placement to the host at all. This is separate from rect, since a
    // placement can be applied and still leave the rectangle as it was, as in min_max_only.
    bool applied;
    EdgeRect rect; // the window's rectangle after the restore
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class RestoredPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(RestoredPlacement, AppliesOnlyFoundAndSensibleRectangles)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, "[Riva, dado]\r\n" + GetParam().lines);
    FakeHost host;
    SettingsStore store(host, QString::fromStdString(path));
    store.restoreSettings();
    // Counts calls, so a placement applied twice fails as well as one applied when it should not
    // be.
    EXPECT_EQ(host.placementsApplied, GetParam().applied ? 1 : 0);
    EXPECT_EQ(host.windowPlacement.normalRect, GetParam().rect);
}

// Left, top, right and bottom edges of the window before any restore, so 601 - 381 = 220 wide and
// 351 - 201 = 150 high. Rows that apply nothing, or no rectangle of their own, expect it
// unchanged.
const EdgeRect kDesign{381, 201, 601, 351};

// The key with the current screen size, 1024x768, wins over the plain one wherever it stands, and
// a key for another size is passed over. Words missing or not numeric come from the window: "10,x"
// gives 10 and then 201, 601, 351. A right edge must lie beyond the left one, so 300 and 300 apply
// nothing. PixelsPerInch has to match the screen: 0x60 is 96 and passes, 120 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, RestoredPlacement,
    testing::Values(
        PlacementCase{"none", "", false, kDesign},
        PlacementCase{"plain", crlf({"NormPos=10,20,310,220"}), true, {10, 20, 310, 220}},
        PlacementCase{"sized_before_plain",
                      crlf({"NormPos=10,20,310,220", "NormPos(1024x768)=1,2,301,202"}),
                      true,
                      {1, 2, 301, 202}},
        PlacementCase{"other_size_ignored",
                      crlf({"NormPos(800x600)=1,2,301,202", "NormPos=10,20,310,220"}),
                      true,
                      {10, 20, 310, 220}},
        PlacementCase{"missing_words_from_window", crlf({"NormPos=10,x"}), true, {10, 201, 601, 351}},
        PlacementCase{"right_not_beyond_left", crlf({"NormPos=300,20,300,220"}), false, kDesign},
        PlacementCase{
            "same_pixels_per_inch", crlf({"PixelsPerInch=0x60", "NormPos=10,20,310,220"}), true, {10, 20, 310, 220}},
        PlacementCase{"other_pixels_per_inch", crlf({"PixelsPerInch=120", "NormPos=10,20,310,220"}), false, kDesign},
        PlacementCase{"min_max_only", crlf({"MinMaxPos=-1,-1,-4,-4"}), true, kDesign}));

TEST_F(StoreTest, FlagsAndPositionsReachTheWindow)
{
    // "$2" is a hexadecimal 2. In the positions a blank separates numbers as a comma does, so "5
    // 6,x" gives 5 and 6 for the minimized position, and x gives no number.
    writeBytes(path, crlf({"[Riva, dado]", "Flags=$2", "MinMaxPos=5 6,x"}));
    host.frame = QSize(3, 3);
    store.restoreSettings();
    EXPECT_EQ(host.windowPlacement.flags, 2);
    EXPECT_EQ(host.windowPlacement.minPosition, QPoint(5, 6));
    // Minus the frame's width and height, whatever the file says, so that a maximized window has
    // its frame outside the screen.
    EXPECT_EQ(host.windowPlacement.maxPosition, QPoint(-3, -3)); // set after the placement
}

TEST_F(StoreTest, MinMaxPosOfTheScreenSizeComesBeforeThePlainOne)
{
    writeBytes(
        path, crlf({"[Riva, dado]", "MinMaxPos=5,6,0,0", "MinMaxPos(1024x768)=7,8,0,0", "MinMaxPos(800x600)=9,9,0,0"}));
    store.restoreSettings();
    // The plain line stands first in the file and the 800x600 line last, so neither the first nor
    // the last match would give 7, 8.
    EXPECT_EQ(host.windowPlacement.minPosition, QPoint(7, 8));
}

// Pairs the text after "ShowCmd=" with the state the window must get. The text is kept as a string
// to allow hexadecimal forms and words that are no number.
struct ShowCmdCase {
    const char* value;
    WindowState state;
};

class RestoredState : public testing::TestWithParam<ShowCmdCase> {};

TEST_P(RestoredState, FollowsShowCmdEvenWithOtherPixelsPerInch)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    // 144 pixels per inch differ from the host's 96, which rules out NormPos, so the test shows
    // that the state is restored separately from the rectangle.
    writeBytes(path, crlf({"[Riva, dado]", "PixelsPerInch=144", std::string("ShowCmd=") + GetParam().value,
                           "NormPos=10,20,310,220"}));
    FakeHost host;
    SettingsStore store(host, QString::fromStdString(path));
    store.restoreSettings();
    // ASSERT, because the next line reads element 0. Normal is set explicitly as well, so even the
    // rows that end as Normal expect exactly one call.
    ASSERT_EQ(host.statesSet.size(), 1u);
    EXPECT_EQ(host.statesSet[0], GetParam().state);
    EXPECT_EQ(host.placementsApplied, 0);
}

// 2, 6 and 7 mean minimized and 3 means maximized; every other row, including 0, 9 and the word
// "max", gives a normal window. 0x3 and $2 show that both hexadecimal forms are understood.
INSTANTIATE_TEST_SUITE_P(
    Table, RestoredState,
    testing::Values(ShowCmdCase{"1", WindowState::Normal}, ShowCmdCase{"2", WindowState::Minimized},
                    ShowCmdCase{"3", WindowState::Maximized}, ShowCmdCase{"5", WindowState::Normal},
                    ShowCmdCase{"6", WindowState::Minimized}, ShowCmdCase{"7", WindowState::Minimized},
                    ShowCmdCase{"9", WindowState::Normal}, ShowCmdCase{"0", WindowState::Normal},
                    ShowCmdCase{"4", WindowState::Normal}, ShowCmdCase{"0x3", WindowState::Maximized},
                    ShowCmdCase{"$2", WindowState::Minimized}, ShowCmdCase{"max", WindowState::Normal}));

TEST_F(StoreTest, ClosedMinimizedOrMaximizedStartsThatWay)
{
    for (const auto& [setup, state] : std::vector<std::pair<std::function<void(FakeHost&)>, WindowState>>{
             {[](FakeHost& h) { h.minimizedApp = true; }, WindowState::Minimized},
             {[](FakeHost& h) { h.state = WindowState::Maximized; }, WindowState::Maximized}}) {
        // Each pass starts without a file, so the second state cannot come from the first pass. On
        // the first pass there is nothing to remove, which is no error.
        std::filesystem::remove(path);
        Run first(path);
        first.store.restoreSettings();
        // Applied after the restore, since the restore sets the window state itself and would undo
        // it.
        setup(first.host);
        first.store.saveSettings(false);
        Run second(path);
        second.store.restoreSettings();
        EXPECT_EQ(second.host.state, state) << readBytes(path);
    }
}

TEST_F(StoreTest, AnotherScreenSizeAddsItsKeysAndKeepsTheOldOnes)
{
    std::string old = kFirstRunFile;
    // Makes the plain keys differ from those for 1024x768, so the test can tell which of the two
    // was read and which was rewritten.
    old.replace(old.find("MinMaxPos=-1,-1,-4,-4"), 21, "MinMaxPos=-1,-1,-8,-8");
    old.replace(old.find("NormPos=381,201,601,351"), 23, "NormPos=100,100,400,300");
    writeBytes(path, old);
    // Set before the restore, which looks for keys of the current screen size. None exist for
    // 1280x1024, so the plain NormPos applies.
    host.screen = QSize(1280, 1024);
    host.frame = QSize(5, 5);
    store.restoreSettings();
    EXPECT_EQ(host.windowPlacement.normalRect, (EdgeRect{100, 100, 400, 300}));
    store.saveSettings(false);

    std::string expected = old;
    // The plain MinMaxPos follows the new frame of 5 by 5, giving -5,-5. The two 1024x768 lines
    // stay as they were, ready for a return to that screen, and the new size gets its own pair at
    // the end of the section.
    expected.replace(expected.find("MinMaxPos=-1,-1,-8,-8"), 21, "MinMaxPos=-1,-1,-5,-5");
    expected += "MinMaxPos(1280x1024)=-1,-1,-5,-5\r\nNormPos(1280x1024)=100,100,400,300\r\n";
    EXPECT_EQ(readBytes(path), expected);
}

TEST_F(StoreTest, OtherLetterCaseIsUpdatedInPlace)
{
    writeBytes(path, crlf({"; voices", "[riva, DADO]", "path1_caption=X", "INT_VALUE=2", "[other]", "k=v"}));
    store.restoreSettings();
    host.setCaption(Caption::Folder1, "Y");
    store.saveSettings(false);
    const std::string file = readBytes(path);
    // Position 0 means that the file starts with exactly these lines. The comment and both
    // spellings are kept, Path1 has its new value in place, and Flags=0, the first missing key in
    // table order, follows the existing ones.
    EXPECT_EQ(file.find(crlf({"; voices", "[riva, DADO]", "path1_caption=Y", "INT_VALUE=2", "Flags=0"})), 0u) << file;
    // A second section or key in the usual spelling would mean that the existing one was not
    // recognised.
    EXPECT_EQ(file.find("[Riva, dado]"), std::string::npos);
    EXPECT_EQ(file.find("Path1_Caption"), std::string::npos);
    const std::string tail = crlf({"[other]", "k=v"});
    // New keys go to the end of their own section, so the foreign section still closes the file.
    EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
}

TEST_F(StoreTest, QuotedFolderIsWrittenBackWithoutQuotes)
{
    writeBytes(path, crlf({"[Riva, dado]", "Path1_Caption=\"C:\\Voices\\One\""}));
    store.restoreSettings();
    store.saveSettings(false);
    // The quotes are taken off when the value is read and are not needed to write this one, so the
    // line changes even though the user changed nothing.
    EXPECT_EQ(readBytes(path).find(crlf({"[Riva, dado]", "Path1_Caption=C:\\Voices\\One", "Flags=0"})), 0u);
}

TEST_F(StoreTest, ApostropheQuotedTextIsWrittenInDoubleQuotesAndReadsBack)
{
    store.restoreSettings();
    host.setCaption(Caption::Folder3, "'x'");
    store.saveSettings(false);
    // The added double quotes protect the apostrophes: reading takes off the outer pair only, and
    // 'x' comes back with its own quotes, as the next run shows.
    EXPECT_NE(readBytes(path).find("\r\nPath3_Caption=\"'x'\"\r\n"), std::string::npos);
    Run next(path);
    next.store.restoreSettings();
    EXPECT_EQ(next.host.caption(Caption::Folder3), "'x'");
}

TEST_F(StoreTest, UncheckedVoice1BoxIsWrittenAsTrue)
{
    writeBytes(path, crlf({"[Riva, dado]", "cb1_Checked=False"}));
    store.restoreSettings();
    store.saveSettings(false);
    // "[Riva, dado]" and \r\n take 14 bytes, so the line is still the first one of the section. It
    // reads True because the restore itself ends with the box checked.
    EXPECT_EQ(readBytes(path).find("cb1_Checked=True\r\n"), 14u);
}

TEST_F(StoreTest, EmptyTextIsWrittenAsEmptyValue)
{
    store.restoreSettings();
    host.setCaption(Caption::Folder2, "  ");
    store.saveSettings(false);
    // Blanks alone count as no text. The key still gets its line, with nothing after the equals
    // sign.
    EXPECT_NE(readBytes(path).find("\r\nPath2_Caption=\r\n"), std::string::npos);
}

TEST_F(StoreTest, OtherLinesEditedWhileRunningSurvive)
{
    writeBytes(path, kFirstRunFile);
    store.restoreSettings();
    std::string edited = kFirstRunFile;
    // Stands for an edit of a key the store itself writes. The host still holds Path1, and its
    // value wins over "lost".
    edited.replace(edited.find("Path1_Caption=Path1"), 19, "Path1_Caption=lost");
    // The other two edits are lines the store knows nothing about, one before the section and one
    // at its end. They survive only if the save reads the file again and merges into it, instead
    // of writing out what was read at the start.
    writeBytes(path, "; added meanwhile\r\n" + edited + "Custom=kept\r\n");
    host.focused = "Int";
    store.saveSettings(false);
    EXPECT_EQ(readBytes(path), "; added meanwhile\r\n" + kFirstRunFile + "Custom=kept\r\n");
}

// Quiet hours set from the command line before the first run: the first
// close fills the empty clock section, and the program's own section stays
// after it as it was.
TEST_F(StoreTest, QuietHoursSetBeforeTheFirstRunStayAfterTheClocksSection)
{
    writeQuietRequest(QString::fromStdString(path), {false, QTime(22, 0), QTime(7, 0)});
    store.restoreSettings();
    host.focused = "Int";
    store.saveSettings(false);
    EXPECT_EQ(readBytes(path), kFirstRunFile + "[Horavox]\r\nQuietFrom=22:00\r\nQuietTo=07:00\r\n");
}

TEST_F(StoreTest, SaveKeepsTheQuietSectionAsItWasAndAddsNone)
{
    // Uses \n, blanks around an equals sign, a time without a leading zero and an unknown key, so
    // any rewriting of this section would show in the bytes.
    const std::string quiet = "[Horavox]\nQuietFrom = 22:00\nQuietTo=7:00\nRespectDoNotDisturb=no\nLater=1\n";
    writeBytes(path, kFirstRunFile + quiet);
    store.restoreSettings();
    host.focused = "Int";
    store.saveSettings(false);
    EXPECT_EQ(readBytes(path), kFirstRunFile + quiet);

    // Changed from the command line while the clock runs: the close keeps it.
    writeQuietRequest(QString::fromStdString(path), {true, {}, {}});
    store.saveSettings(false);
    // The request with true and two null times empties both time lines, and these get \r\n as they
    // are replaced. RespectDoNotDisturb and Later are not part of the request and keep their
    // bytes, as does the header.
    EXPECT_EQ(readBytes(path),
              kFirstRunFile + "[Horavox]\nQuietFrom=\r\nQuietTo=\r\nRespectDoNotDisturb=no\nLater=1\n");
}

// --- when saves happen ---

TEST_F(StoreTest, NothingIsSavedBeforeARestore)
{
    store.saveSettings(false);
    store.saveSettings(true);
    // Neither kind of save may even create the file. Otherwise a window closed before its settings
    // were read would leave its defaults in place of the user's values.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(StoreTest, DestroyTimeSaveOnlyWhenNoSaveCompleted)
{
    store.restoreSettings();
    store.saveSettings(false);
    const std::string saved = readBytes(path);
    // A change made after the completed save. The destroy-time save must not write it, which the
    // unchanged bytes show.
    host.setSliderValue(3);
    store.saveSettings(true);
    EXPECT_EQ(readBytes(path), saved);

    Run next(path);
    next.store.restoreSettings();
    // This store has completed no save, so here the destroy-time one does write and leaves
    // Visible=1.
    next.store.saveSettings(true);
    EXPECT_NE(readBytes(path).find("\r\nVisible=1\r\n"), std::string::npos);
}

class WriteFailure : public StoreTest {
protected:
    // Expects a save to fail with the message shown to the user, which names the file without its
    // folder. The details are left to lastSaveFailure. The save must not count as completed,
    // because that would keep the destroy-time save from trying again.
    void expectWriteError(bool destroying)
    {
        try {
            store.saveSettings(destroying);
            ADD_FAILURE() << "no error reported";
        } catch (const SettingsError& e) {
            EXPECT_STREQ(e.what(), "Unable to write to rivadado.ini");
        }
        EXPECT_FALSE(store.saveCompleted());
        EXPECT_FALSE(store.lastSaveFailure().empty());
    }
};

TEST_F(WriteFailure, ReadOnlyFileKeepsItsContentAndTheDestroySaveTriesAgain)
{
    const std::string old = handEditedFirstRunFile();
    writeBytes(path, old);
    store.restoreSettings();
    // The folder stays writable, so a new file renamed over this one would get past mode 0444. The
    // test wants the file's own mode respected.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    host.setSliderValue(3);
    expectWriteError(false);
    EXPECT_EQ(readBytes(path), old);
    expectWriteError(true);
    EXPECT_EQ(readBytes(path), old);
    // A single entry means that no temporary file was left beside the settings by either attempt.
    EXPECT_EQ(entryCount(dir.path()), 1u);

    // With the obstacle gone, the same store can still save: the two failures did not use up the
    // destroy-time attempt, and the slider value from before them arrives.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    store.saveSettings(true);
    EXPECT_TRUE(store.saveCompleted());
    EXPECT_NE(readBytes(path).find("\r\nVisible=1\r\n"), std::string::npos);
    EXPECT_NE(readBytes(path).find("\r\nInt_Value=3\r\n"), std::string::npos);
}

TEST_F(WriteFailure, FolderThatCannotExistIsReported)
{
    // A regular file named config stands where a folder is needed, so the folder for the settings
    // cannot be created. The restore treats this as no settings file and does not throw; the save
    // is what reports it.
    writeBytes(dir.file("config"), "not a folder");
    Run run(dir.file("config/rivadado.ini"));
    run.store.restoreSettings();
    EXPECT_THROW(run.store.saveSettings(false), SettingsError);
    EXPECT_EQ(readBytes(dir.file("config")), "not a folder");
}

TEST_F(WriteFailure, FailedWriteLeavesTheOldFileByteForByte)
{
    const std::string old = handEditedFirstRunFile();
    writeBytes(path, old);
    store.restoreSettings();
    host.setCaption(Caption::Folder3, std::string(3000, 'z'));

    {
        // The caption alone needs 3000 bytes, more than the limit of 1024, so the write fails
        // although file and folder are writable. The block keeps the limit from outliving the
        // save.
        const FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.set());
        expectWriteError(false);
    }

    // The old content has to be whole, so the new one may not be written over it directly, where a
    // failure halfway would leave a mixture.
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST_F(StoreTest, BinaryFileGivesDefaultsAndKeepsItsBytes)
{
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 7919) % 256 == '\n' ? 0 : (i * 7919) % 256);
    // The length of 16 is given because the text starts with a zero byte, at which a plain
    // conversion would stop. The loop above replaces line feeds by zero bytes, so this header is
    // never at the start of a line after a line feed and is not a section.
    binary += std::string("\0[Riva, dado]=1\0", 16);
    writeBytes(path, binary);
    store.restoreSettings();
    EXPECT_EQ(host.caption(Caption::Folder1), "Path1");
    EXPECT_EQ(host.slider, 1);
    EXPECT_EQ(host.placementsApplied, 0);
    host.focused = "Int";
    store.saveSettings(false);
    // The binary part has no line end, so \r\n is added before the new section; without it, the
    // header would be glued to the last binary bytes.
    EXPECT_EQ(readBytes(path), binary + "\r\n" + kFirstRunFile);
}

// Told once, at the start; the close then writes nothing and says nothing.
TEST_F(StoreTest, HugeFileGivesDefaultsAndIsNotOverwritten)
{
    const std::string huge =
        crlf({"[Riva, dado]", "Int_Value=3", "Path1_Caption=C:\\Voices\\One"}) + std::string(5 * 1024 * 1024, 'h');
    writeBytes(path, huge);
    EXPECT_THROW(store.restoreSettings(), SettingsError);
    // The readable first lines say 3 and another folder, yet neither is applied: the file is
    // refused as a whole, not read up to some limit.
    EXPECT_EQ(host.slider, 1);
    EXPECT_EQ(host.caption(Caption::Folder1), "Path1");
    host.setSliderValue(2);
    EXPECT_NO_THROW(store.saveSettings(false));
    EXPECT_NO_THROW(store.saveSettings(true));
    // Compared with EXPECT_TRUE so that a failure does not print two texts of 5 MiB.
    EXPECT_TRUE(readBytes(path) == huge);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

// --- a settings file that is there but cannot be read ---

const std::string kUsersFile = crlf({"[Riva, dado]", "Path1_Caption=/home/me/myvoice", "Int_Value=3"});

// One way for the file to be present but unreadable. The reason is the part of the message that
// differs between the rows, and checkKept proves that the object in the file's place is still what
// make put there.
struct UnreadableCase {
    const char* name;
    std::function<void(const std::string&)> make;         // puts it in the file's place
    std::function<void(const std::string&)> makeReadable; // before the close; may do nothing
    const char* reason;
    std::function<void(const std::string&)> checkKept;
};

void PrintTo(const UnreadableCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnreadableAtStart : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableAtStart, IsToldOnceAndNeverOverwritten)
{
    const UnreadableCase& c = GetParam();
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    c.make(path);
    FakeHost host;
    SettingsStore store(host, QString::fromStdString(path));
    {
        // As an ordinary user: root reads any file whatever its mode.
        const WithoutCapability noOverride(CAP_DAC_OVERRIDE);
        // Either capability is enough on Linux to read a file of mode 0, so both are dropped. They
        // return at the end of this block, before the file is looked at again.
        const WithoutCapability noReadSearch(CAP_DAC_READ_SEARCH);
        // The reason is tested first, and not just to save time: opening the fifo row's path for
        // reading would wait for a writer and hang the test.
        if (std::string_view(c.reason) == "Permission denied" && std::ifstream(path).is_open())
            GTEST_SKIP() << "the file stays readable (the capabilities could not be dropped)";
        try {
            store.restoreSettings();
            ADD_FAILURE() << "nothing told at the start";
        } catch (const SettingsError& e) {
            // The message must tell the user both the cause and the consequence, since the later
            // saves stay silent.
            EXPECT_EQ(std::string(e.what()), std::string("Unable to read rivadado.ini: ") + c.reason
                                                 + ". Your settings are kept as they are; changes made now are not "
                                                   "saved.");
        }
    }
    EXPECT_EQ(host.caption(Caption::Folder1), "Path1");
    EXPECT_EQ(host.slider, 1);

    // Even when the file can be read again by the time of the close, the saves write nothing. The
    // host holds defaults and not the user's values, so a save would replace the settings with
    // them.
    c.makeReadable(path);
    host.setSliderValue(2);
    host.focused = "Int";
    EXPECT_NO_THROW(store.saveSettings(false));
    EXPECT_NO_THROW(store.saveSettings(true));
    c.checkKept(path);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableAtStart,
    testing::Values(
        UnreadableCase{"no_read_permission",
                       [](const std::string& p) {
                           // Written before the mode is taken away, as mode 0 would stop an
                           // ordinary user from writing it.
                           writeBytes(p, kUsersFile);
                           ASSERT_EQ(::chmod(p.c_str(), 0), 0);
                       },
                       [](const std::string& p) { ASSERT_EQ(::chmod(p.c_str(), 0644), 0); }, "Permission denied",
                       [](const std::string& p) { EXPECT_EQ(readBytes(p), kUsersFile); }},
        UnreadableCase{"folder", [](const std::string& p) { std::filesystem::create_directory(p); },
                       [](const std::string&) {}, "Is a directory",
                       [](const std::string& p) {
                           EXPECT_TRUE(std::filesystem::is_directory(p));
                           // An empty folder also shows that no temporary file was put inside it.
                           EXPECT_TRUE(std::filesystem::is_empty(p));
                       }},
        UnreadableCase{"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                       [](const std::string&) {}, "Not a regular file",
                       [](const std::string& p) { EXPECT_TRUE(std::filesystem::is_fifo(p)); }},
        UnreadableCase{
            "too_large", [](const std::string& p) { writeBytes(p, kUsersFile + std::string(5 * 1024 * 1024, ';')); },
            [](const std::string&) {}, "File too large",
            [](const std::string& p) { EXPECT_TRUE(readBytes(p) == kUsersFile + std::string(5 * 1024 * 1024, ';')); }}),
    [](const auto& test) { return std::string(test.param.name); });

// With no home folder to be found there is no settings file: nothing is
// read, nothing is written at the root of the file system.
TEST(NoSettingsPath, IsToldAndNothingIsSaved)
{
    FakeHost host;
    // A null path means that no place for the file was found. The restore reports this once, and
    // both saves then do nothing instead of failing.
    SettingsStore store(host, QString());
    try {
        store.restoreSettings();
        ADD_FAILURE() << "nothing told at the start";
    } catch (const SettingsError& e) {
        EXPECT_STREQ(e.what(), "Unable to find your home folder, so your settings are neither read nor saved.");
    }
    EXPECT_EQ(host.caption(Caption::Folder1), "Path1");
    EXPECT_NO_THROW(store.saveSettings(false));
    EXPECT_NO_THROW(store.saveSettings(true));
}

TEST_F(StoreTest, FailureOutsideThePropertiesEndsTheRestore)
{
    writeBytes(path, crlf({"[Riva, dado]", "NormPos=10,20,310,220", "Int_Value=3"}));
    // The placement comes before the single values, so an exception there leaves the slider at 1
    // although the file says 3. It reaches the caller, and restored() stays false.
    host.throwOnSetter = "setPlacement";
    EXPECT_THROW(store.restoreSettings(), std::runtime_error);
    EXPECT_EQ(host.slider, 1);
    EXPECT_FALSE(store.restored());
}

} // namespace

namespace {

// Apply in the settings window writes at once, and is not taken for the
// close's save: the save when the window is destroyed unclosed still writes.
TEST_F(StoreTest, ApplyWritesAtOnceAndTheLastSaveStillFollows)
{
    writeBytes(path, "[Riva, dado]\r\n; mine\r\n[Other]\r\nKey=1\r\n");
    store.restoreSettings();
    host.captions[Caption::Folder1] = "/voices/new";
    SettingsChanges changed;
    // Marks what the user changed. saveChanges writes the marked parts, here the first folder and
    // the quiet hours, and takes the folder's text from the host.
    changed.folder[0] = true;
    changed.quiet = true;
    store.saveChanges(changed, QuietSettings{}, QuietSettings{QTime(22, 30), QTime(6, 0), false});
    const std::string applied = readBytes(path);
    EXPECT_NE(applied.find("Path1_Caption=/voices/new\r\n"), std::string::npos) << applied;
    // The comment is the section's only line and [Other] follows it; both must survive the new
    // line between them and the new section.
    EXPECT_NE(applied.find("; mine\r\n"), std::string::npos) << applied;
    EXPECT_NE(applied.find("[Other]\r\nKey=1\r\n"), std::string::npos) << applied;
    EXPECT_NE(applied.find("[Horavox]\r\nQuietFrom=22:30\r\nQuietTo=06:00\r\nRespectDoNotDisturb=False\r\n"),
              std::string::npos)
        << applied;
    // Had Apply counted as the close's save, the destroy-time save below would skip writing and
    // "/voices/later" would be lost.
    EXPECT_FALSE(store.saveCompleted());

    host.captions[Caption::Folder1] = "/voices/later";
    store.saveSettings(true);
    const std::string last = readBytes(path);
    EXPECT_NE(last.find("Path1_Caption=/voices/later\r\n"), std::string::npos) << last;
    // The last save rewrites the clock's own section and leaves the quiet hours that Apply wrote.
    EXPECT_NE(last.find("QuietFrom=22:30\r\n"), std::string::npos) << last;
}

// A file saved with carriage returns alone as line ends is read line by
// line, and saved the same way, its section kept once.
TEST_F(StoreTest, AFileOfLoneCarriageReturnsIsReadAndKeptSo)
{
    writeBytes(path, "[Riva, dado]\rInt_Value=3\r");
    store.restoreSettings();
    EXPECT_EQ(host.slider, 3);
    host.slider = 2;
    store.saveSettings(true);
    const std::string saved = readBytes(path);
    // Without any line feed, each line that was added must end with a lone \r as well, so the
    // style of the file was taken over.
    EXPECT_EQ(saved.find('\n'), std::string::npos) << saved;
    // The first and the last occurrence are the same, so the header stands there once. A file
    // taken as one single line would have got a second section.
    EXPECT_EQ(saved.find("[Riva, dado]"), saved.rfind("[Riva, dado]")) << saved;
    EXPECT_NE(saved.find("\rInt_Value=2\r"), std::string::npos) << saved;
}

// Apply and a hand-over write only what the user changed there, into the
// file as it is now: lines edited by hand meanwhile, in either section, stay.
struct ChangeCase {
    const char* name;
    // Changes the host and marks the change, as the settings window does. An unmarked change would
    // not be written.
    std::function<void(FakeHost&, SettingsChanges&)> change;
    QuietSettings before; // what the clock had
    QuietSettings wanted; // what the window shows
    std::string expected;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChangesOnly : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangesOnly, KeepTheLinesEditedByHand)
{
    const ChangeCase& c = GetParam();
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    FakeHost host;
    SettingsStore store(host, QString::fromStdString(path));
    // What the store reads at the start. The file written after the restore differs in Int_Value,
    // QuietFrom and one added line, and the expected texts keep those edits unless the row changes
    // the same key.
    writeBytes(path, crlf({"[Riva, dado]", "Int_Value=1", "cb2_Checked=False", "[Horavox]", "QuietFrom=22:00",
                           "QuietTo=07:00"}));
    store.restoreSettings();
    // Edited by hand while the clock runs.
    writeBytes(path, crlf({"[Riva, dado]", "Int_Value=3", "cb2_Checked=False", "[Horavox]", "QuietFrom=23:30",
                           "QuietTo=07:00", "RespectDoNotDisturb=False"}));
    SettingsChanges changed;
    c.change(host, changed);
    // The store still has 1 for the slider from its restore, but nothing marks it as changed, so
    // the 3 written by hand stays.
    store.saveChanges(changed, c.before, c.wanted);
    EXPECT_EQ(readBytes(path), c.expected);
}

// The quiet hours as the store's file had them at the start. As both before and wanted, it means
// that the user changed none of them.
const QuietSettings kTenToSeven{QTime(22, 0), QTime(7, 0), true};

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangesOnly,
    testing::Values(ChangeCase{"ABox",
                               [](FakeHost& h, SettingsChanges& c) {
                                   // Index 1 is voice 2, as counting starts at 0, so the line to
                                   // change is cb2_Checked.
                                   h.toggles[1] = true;
                                   c.takesPart[1] = true;
                               },
                               kTenToSeven, kTenToSeven,
                               crlf({"[Riva, dado]", "Int_Value=3", "cb2_Checked=True", "[Horavox]", "QuietFrom=23:30",
                                     "QuietTo=07:00", "RespectDoNotDisturb=False"})},
                    ChangeCase{"AFolder",
                               [](FakeHost& h, SettingsChanges& c) {
                                   // Path3_Caption has no line yet and is added at the end of its
                                   // own section, before [Horavox]. The two rows after this one
                                   // mark quiet as a whole, but only fields that differ between
                                   // before and wanted are written: new times leave
                                   // RespectDoNotDisturb=False alone, and a new
                                   // RespectDoNotDisturb leaves the 23:30 alone.
                                   h.captions[Caption::Folder3] = "/v";
                                   c.folder[2] = true;
                               },
                               kTenToSeven, kTenToSeven,
                               crlf({"[Riva, dado]", "Int_Value=3", "cb2_Checked=False", "Path3_Caption=/v",
                                     "[Horavox]", "QuietFrom=23:30", "QuietTo=07:00", "RespectDoNotDisturb=False"})},
                    ChangeCase{"TheQuietHoursOnly", [](FakeHost&, SettingsChanges& c) { c.quiet = true; }, kTenToSeven,
                               QuietSettings{QTime(21, 0), QTime(6, 0), true},
                               crlf({"[Riva, dado]", "Int_Value=3", "cb2_Checked=False", "[Horavox]", "QuietFrom=21:00",
                                     "QuietTo=06:00", "RespectDoNotDisturb=False"})},
                    ChangeCase{"DoNotDisturbOnly", [](FakeHost&, SettingsChanges& c) { c.quiet = true; },
                               QuietSettings{QTime(22, 0), QTime(7, 0), false}, kTenToSeven,
                               crlf({"[Riva, dado]", "Int_Value=3", "cb2_Checked=False", "[Horavox]", "QuietFrom=23:30",
                                     "QuietTo=07:00", "RespectDoNotDisturb=True"})}),
    [](const auto& test) { return std::string(test.param.name); });

// A value that cannot be written as one line costs no other key: the rest of
// the save is written, that key keeps its line, and it is named.
TEST_F(StoreTest, AValueThatCannotBeWrittenKeepsItsLineAlone)
{
    writeBytes(path, crlf({"[Riva, dado]", "Path2_Caption=/old", "Int_Value=1"}));
    store.restoreSettings();
    // The line feed would end the value at "/new" and turn "x" into a line of its own, so this
    // text has no form that reads back.
    host.captions[Caption::Folder2] = "/new\nx";
    host.slider = 3;
    EXPECT_NO_THROW(store.saveSettings(true));
    const std::string saved = readBytes(path);
    EXPECT_NE(saved.find("Path2_Caption=/old\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Int_Value=3\r\n"), std::string::npos) << saved;
    // The save does not throw for this key, so this list is how the caller learns which value was
    // left out.
    EXPECT_EQ(store.unwrittenKeys(), std::vector<std::string>{"Path2_Caption"});
}

// Describes a hand-over from outside a running clock: file content before, voice number from 1 to
// 3, folder as bytes, and file content after.
struct HandOverCase {
    const char* name;
    std::string before;
    int voice;
    std::string folder;
    std::string after;
};

void PrintTo(const HandOverCase& c, std::ostream* out)
{
    *out << c.name;
}

class VoiceHandOver : public testing::TestWithParam<HandOverCase> {};

TEST_P(VoiceHandOver, SetsTheFolderAndTheBoxKeepingEveryOtherLine)
{
    const HandOverCase& c = GetParam();
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    // An empty text stands for no file at all, not for an empty file.
    if (!c.before.empty())
        writeBytes(path, c.before);
    writeVoiceFolder(QString::fromStdString(path), c.voice, c.folder);
    EXPECT_EQ(readBytes(path), c.after);
}

// Without a file, one is made with just the two lines. Existing lines are replaced in place, and
// the folder's bytes are kept even when they are not UTF-8. In the last row "true" already means
// checked, so it is not respelled as "True", and the \n line ends stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceHandOver,
    testing::Values(HandOverCase{"NoFile", "", 2, "/home/u/voice",
                                 crlf({"[Riva, dado]", "Path2_Caption=/home/u/voice", "cb2_Checked=True"})},
                    HandOverCase{"LinesReplacedWhereTheyStand",
                                 crlf({"[Riva, dado]", "Path3_Caption=old", "Int_Value=2", "cb3_Checked=False",
                                       "[Horavox]", "QuietFrom=22:00"}),
                                 3, "/v/\xE9t\xE9",
                                 crlf({"[Riva, dado]", "Path3_Caption=/v/\xE9t\xE9", "Int_Value=2", "cb3_Checked=True",
                                       "[Horavox]", "QuietFrom=22:00"})},
                    HandOverCase{"AlreadySoChangesNoByte", "[Riva, dado]\nPath1_Caption=/v\ncb1_Checked=true\n", 1,
                                 "/v", "[Riva, dado]\nPath1_Caption=/v\ncb1_Checked=true\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// A name the file would give back as another folder is refused, the file
// left as it was.
TEST(VoiceHandOverFile, AFolderNameTheFileCannotKeepIsRefused)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    const std::string before = crlf({"[Riva, dado]", "Path2_Caption=/old"});
    writeBytes(path, before);
    // Blanks at either end are dropped on reading, so "/v/sp " would come back as "/v/sp". A line
    // feed splits the line. A carriage return is refused here too, although a save keeps one that
    // was already in the file.
    for (const std::string folder : {"/v/sp ", " /v", "/v\nx", "/v\rx"}) {
        EXPECT_THROW(writeVoiceFolder(QString::fromStdString(path), 2, folder), SettingsError) << folder;
        EXPECT_EQ(readBytes(path), before) << folder;
    }
}

TEST(VoiceHandOverFile, AFileThatCannotBeWrittenIsTold)
{
    TempFolder dir;
    // A folder takes the file's place, so there is nothing that could be read or replaced as a
    // file. The null path of the second call must end in the same type of exception, so a caller
    // needs one handler for both.
    std::filesystem::create_directories(dir.file("rivadado.ini"));
    EXPECT_THROW(writeVoiceFolder(QString::fromStdString(dir.file("rivadado.ini")), 1, "/v"), SettingsError);
    EXPECT_THROW(writeVoiceFolder(QString(), 1, "/v"), SettingsError);
}

} // namespace
