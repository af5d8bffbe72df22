/*
 * Checks how quiet hours and the do-not-disturb choice are kept in the [Horavox] section of a
 * profile file that also holds the [Riva, dado] section. Tables test the reading of settings from
 * bytes, then the two ways to change them: a request that sets or clears the span, and a complete
 * set of wanted settings. Both edit a ProfileFile in memory and report whether anything changed.
 * The final tests go through a path on disk, where writing also returns a message for the user or
 * throws a SettingsError.
 */
#include "settings/ProfileFile.h"
#include "settings/QuietSettings.h"
#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace horavox;
using namespace horavox::test;

namespace {

// --- reading the [Horavox] section ---

struct ReadCase {
    // The name also becomes the GoogleTest instance name through the lambda at the end of the
    // table, so it may hold only letters, digits and underscores and must be unique there.
    const char* name;
    const char* content;
    // A default QTime is null and equals another null one, so {} in a row stands for an end that
    // is absent or malformed.
    QTime from;
    QTime to;
    bool respect;
    // Listed apart from the two times because having a time is not enough: the result is false
    // when one end is absent or both are equal.
    bool hasQuietHours;
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuietReading : public testing::TestWithParam<ReadCase> {};

TEST_P(QuietReading, MalformedValuesReadAsAbsent)
{
    const ReadCase& c = GetParam();
    const QuietSettings s = readQuietSettings(ProfileFile::fromBytes(c.content));
    EXPECT_EQ(s.from, c.from);
    EXPECT_EQ(s.to, c.to);
    EXPECT_EQ(s.respectDoNotDisturb, c.respect);
    EXPECT_EQ(s.hasQuietHours(), c.hasQuietHours);
}

// Each end is judged alone: with 24:00 and 07:00 the first reads as absent and the second still
// counts. The hour may have one digit but the minute needs two, so 7:00 is accepted and 22:0 is
// not. Do-not-disturb is respected unless the value is the word false in any letter case; an
// absent line or a 0 leaves it on. Keys of the same name under [Riva, dado] are ignored.
INSTANTIATE_TEST_SUITE_P(
    Values, QuietReading,
    testing::Values(
        ReadCase{"NoFile", "", {}, {}, true, false},
        ReadCase{"OnlyTheClocksSection",
                 "[Riva, dado]\r\nInt_Value=2\r\nQuietFrom=22:00\r\nQuietTo=07:00\r\n",
                 {},
                 {},
                 true,
                 false},
        ReadCase{"Both", "[Riva, dado]\r\nInt_Value=2\r\n[Horavox]\r\nQuietFrom=22:00\r\nQuietTo=07:00\r\n",
                 QTime(22, 0), QTime(7, 0), true, true},
        ReadCase{"AnyLetterCaseBlanksQuotesOneDigitHour",
                 "[horavox]\nquietfrom = 7:05 \nQUIETTO=\"23:30\"\nrespectdonotdisturb=false\n", QTime(7, 5),
                 QTime(23, 30), false, true},
        ReadCase{"DoNotDisturbByName", "[Horavox]\r\nRespectDoNotDisturb=True\r\n", {}, {}, true, false},
        ReadCase{"DoNotDisturbNotAName", "[Horavox]\r\nRespectDoNotDisturb=0\r\n", {}, {}, true, false},
        ReadCase{"EmptyValues", "[Horavox]\r\nQuietFrom=\r\nQuietTo=\r\n", {}, {}, true, false},
        ReadCase{"OneEndOnly", "[Horavox]\r\nQuietFrom=22:00\r\n", QTime(22, 0), {}, true, false},
        ReadCase{"EqualEnds", "[Horavox]\r\nQuietFrom=22:00\r\nQuietTo=22:00\r\n", QTime(22, 0), QTime(22, 0), true,
                 false},
        ReadCase{"HourPastTheDay", "[Horavox]\r\nQuietFrom=24:00\r\nQuietTo=07:00\r\n", {}, QTime(7, 0), true, false},
        ReadCase{
            "MinutePastTheHour", "[Horavox]\r\nQuietFrom=22:00\r\nQuietTo=07:60\r\n", QTime(22, 0), {}, true, false},
        ReadCase{"OneDigitMinute", "[Horavox]\r\nQuietFrom=22:0\r\nQuietTo=7:00\r\n", {}, QTime(7, 0), true, false},
        ReadCase{"TwelveHourClock", "[Horavox]\r\nQuietFrom=10:00 PM\r\nQuietTo=7:00 AM\r\n", {}, {}, true, false},
        ReadCase{"Seconds", "[Horavox]\r\nQuietFrom=22:00:00\r\nQuietTo=07:00:00\r\n", {}, {}, true, false},
        ReadCase{"Signs", "[Horavox]\r\nQuietFrom=+2:00\r\nQuietTo=-1:00\r\n", {}, {}, true, false},
        ReadCase{"ThreeDigitHour", "[Horavox]\r\nQuietFrom=022:00\r\nQuietTo=07:00\r\n", {}, QTime(7, 0), true, false}),
    [](const auto& test) { return std::string(test.param.name); });

// --- the option's change to the file ---

struct ApplyCase {
    const char* name;
    std::string before;
    QuietRequest request;
    std::string after;
};

void PrintTo(const ApplyCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuietWriting : public testing::TestWithParam<ApplyCase> {};

TEST_P(QuietWriting, ChangesOnlyItsOwnLines)
{
    const ApplyCase& c = GetParam();
    ProfileFile file = ProfileFile::fromBytes(c.before);
    // The result must be true exactly when the bytes change, so the expected value is derived from
    // the row itself.
    EXPECT_EQ(applyQuietRequest(file, c.request), c.before != c.after);
    EXPECT_EQ(file.bytes(), c.after);
}

// The first member chooses between setting a span (false) and turning quiet hours off (true). This
// span runs past midnight, so its start is later in the day than its end.
const QuietRequest kNight{false, QTime(22, 0), QTime(7, 0)};
const QuietRequest kOff{true, {}, {}};
// Bare line feeds, a comment and a trailing blank line make any rewriting of this section visible
// in the byte comparison.
const std::string kClockSection = "[Riva, dado]\nInt_Value=2\n; by hand\n\n";

// Lines that exist are replaced where they stand, even with QuietTo before QuietFrom, and the hour
// is written with two digits: 1:00 becomes 07:00. Missing keys go to the end of an existing
// [Horavox] section, wherever that is. Turning off empties the values but keeps the lines, and
// adds no line for an end that was not there. Only the lines written get CRLF, so a file of line
// feeds ends up mixed.
INSTANTIATE_TEST_SUITE_P(
    Requests, QuietWriting,
    testing::Values(
        ApplyCase{"NoFileGetsAnEmptyClockSectionFirst", "", kNight,
                  "[Riva, dado]\r\n[Horavox]\r\nQuietFrom=22:00\r\nQuietTo=07:00\r\n"},
        ApplyCase{"AfterTheClocksSectionKeptByteForByte", kClockSection, kNight,
                  kClockSection + "[Horavox]\r\nQuietFrom=22:00\r\nQuietTo=07:00\r\n"},
        ApplyCase{"LinesReplacedWhereTheyStandUnknownKeysKept",
                  "[Riva, dado]\r\nInt_Value=2\r\n[horavox]\r\nquietto=1:00\r\nFuture=yes\r\nQuietFrom=21:00\r\n"
                  "RespectDoNotDisturb=False\r\n",
                  kNight,
                  "[Riva, dado]\r\nInt_Value=2\r\n[horavox]\r\nquietto=07:00\r\nFuture=yes\r\nQuietFrom=22:00\r\n"
                  "RespectDoNotDisturb=False\r\n"},
        ApplyCase{"SectionWrittenFirstByHandStaysFirst",
                  "[Horavox]\nRespectDoNotDisturb=False\n[Riva, dado]\nFlags=0\n", kNight,
                  "[Horavox]\nRespectDoNotDisturb=False\nQuietFrom=22:00\r\nQuietTo=07:00\r\n[Riva, dado]\nFlags=0\n"},
        ApplyCase{"SameSpanChangesNothing", "[Horavox]\nQuietFrom=22:00\nQuietTo=07:00\n", kNight,
                  "[Horavox]\nQuietFrom=22:00\nQuietTo=07:00\n"},
        ApplyCase{"OffEmptiesBothEnds", "[Horavox]\nQuietFrom=22:00\nQuietTo=07:00\nRespectDoNotDisturb=False\n", kOff,
                  "[Horavox]\nQuietFrom=\r\nQuietTo=\r\nRespectDoNotDisturb=False\n"},
        ApplyCase{"OffAddsNoMissingEnd", "[Horavox]\nQuietTo=07:00\n", kOff, "[Horavox]\nQuietTo=\r\n"},
        ApplyCase{"OffWithoutQuietHoursChangesNothing", kClockSection, kOff, kClockSection},
        ApplyCase{"OffWhenAlreadyOffChangesNothing", "[Horavox]\nQuietFrom=\nQuietTo=\n", kOff,
                  "[Horavox]\nQuietFrom=\nQuietTo=\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// The settings window's Apply: only what differs from the file is written.
struct SettingsCase {
    const char* name;
    std::string before;
    QuietSettings wanted;
    std::string after;
};

void PrintTo(const SettingsCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuietSettingsWriting : public testing::TestWithParam<SettingsCase> {};

TEST_P(QuietSettingsWriting, WritesOnlyWhatDiffers)
{
    const SettingsCase& c = GetParam();
    ProfileFile file = ProfileFile::fromBytes(c.before);
    EXPECT_EQ(applyQuietSettings(file, c.wanted), c.before != c.after);
    EXPECT_EQ(file.bytes(), c.after);
    // Reading the result back checks its meaning as well as its bytes. For QuietFrom=22:0 no byte
    // changes, yet the file must still mean no quiet hours, as wanted.
    EXPECT_EQ(readQuietSettings(file).hasQuietHours(), c.wanted.hasQuietHours());
    EXPECT_EQ(readQuietSettings(file).respectDoNotDisturb, c.wanted.respectDoNotDisturb);
}

// The defaults mean no quiet hours and do-not-disturb respected, which is also what a file without
// the section reads as.
const QuietSettings kDefaults{};
const QuietSettings kNightRespected{QTime(22, 0), QTime(7, 0), true};
const QuietSettings kNoneIgnoringDnd{{}, {}, false};

// Settings are compared by what the file means, not by its text: QuietTo=7:00 already equals the
// wanted 07:00 and keeps its spelling. An absent RespectDoNotDisturb already means true, so that
// line is added only to say False. Once it exists, going back to respecting rewrites it as True
// instead of removing it.
INSTANTIATE_TEST_SUITE_P(
    Settings, QuietSettingsWriting,
    testing::Values(SettingsCase{"DefaultsLeaveAFileWithoutTheSectionAlone", kClockSection, kDefaults, kClockSection},
                    SettingsCase{"DefaultsLeaveAnEmptyFileEmpty", "", kDefaults, ""},
                    SettingsCase{"QuietHoursAfterTheClocksSection", kClockSection, kNightRespected,
                                 kClockSection + "[Horavox]\r\nQuietFrom=22:00\r\nQuietTo=07:00\r\n"},
                    SettingsCase{"IgnoringDoNotDisturbIsWritten", kClockSection, kNoneIgnoringDnd,
                                 kClockSection + "[Horavox]\r\nRespectDoNotDisturb=False\r\n"},
                    SettingsCase{"RespectingAgainRewritesTheLine", "[Horavox]\nRespectDoNotDisturb=False\nFuture=1\n",
                                 kDefaults, "[Horavox]\nRespectDoNotDisturb=True\r\nFuture=1\n"},
                    SettingsCase{"NoQuietHoursEmptyTheEnds", "[Horavox]\nQuietFrom=22:00\nQuietTo=07:00\n", kDefaults,
                                 "[Horavox]\nQuietFrom=\r\nQuietTo=\r\n"},
                    SettingsCase{"SameAsTheFileChangesNoByte", "[horavox]\nquietfrom=22:00\nQuietTo=7:00\n",
                                 kNightRespected, "[horavox]\nquietfrom=22:00\nQuietTo=7:00\n"},
                    SettingsCase{"MalformedEndsAlreadyMeanNone", "[Horavox]\nQuietFrom=22:0\n", kDefaults,
                                 "[Horavox]\nQuietFrom=22:0\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(QuietFile, WrittenAtomicallyAndReadBack)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    const QString qpath = QString::fromStdString(path);
    // The file does not exist yet, so this write has to create it, with the empty [Riva, dado]
    // header ahead of the new section.
    EXPECT_EQ(writeQuietRequest(qpath, kNight).toStdString(), "Quiet hours 22:00-07:00");
    EXPECT_EQ(readBytes(path), "[Riva, dado]\r\n[Horavox]\r\nQuietFrom=22:00\r\nQuietTo=07:00\r\n");
    const QuietSettings read = loadQuietSettings(qpath);
    EXPECT_EQ(read.from, QTime(22, 0));
    EXPECT_EQ(read.to, QTime(7, 0));
    EXPECT_EQ(writeQuietRequest(qpath, kOff).toStdString(), "Quiet hours off");
    // The second write works on the file left by the first: both lines stay with empty values,
    // which read back as no quiet hours.
    EXPECT_EQ(readBytes(path), "[Riva, dado]\r\n[Horavox]\r\nQuietFrom=\r\nQuietTo=\r\n");
    EXPECT_FALSE(loadQuietSettings(qpath).hasQuietHours());
}

TEST(QuietFile, OffWithoutAFileCreatesNone)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    // There is nothing to turn off, so no file is made, but the user gets the same message as
    // after a real change.
    EXPECT_EQ(writeQuietRequest(QString::fromStdString(path), kOff).toStdString(), "Quiet hours off");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(QuietFile, AFileThatCannotBeReadWholeIsLeftAlone)
{
    TempFolder dir;
    // A folder where the file should be: it exists but cannot be read.
    const std::string path = dir.file("rivadado.ini");
    // The request has to fail before anything is written, since what stands at this path cannot be
    // taken for an empty profile.
    std::filesystem::create_directory(path);
    try {
        writeQuietRequest(QString::fromStdString(path), kNight);
        // FAIL records the failure and returns from the test, so a call that does not throw cannot
        // pass unnoticed.
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        // The message gives the file's name without its folder, although the call was passed the
        // full path.
        EXPECT_STREQ(e.what(), "Unable to write to rivadado.ini");
    }
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

} // namespace
