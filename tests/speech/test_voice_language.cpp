/*
 * Checks two ways of settling on a voice's language: from the text or folder entry of a voice.ini,
 * and from the desktop's locale variables. Table rows drive the parameterized tests, while plain
 * tests cover exact messages, the round trip through the writer and the file system cases. The
 * reading functions return a result whose source tells how the language was reached, with Croatian
 * as the fallback. The desktop choice gets its environment and its set of spoken languages as
 * callbacks, so those tests leave the process environment alone.
 */
#include "speech/VoiceLanguage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>

using namespace horavox;
using Source = VoiceLanguage::Source;

namespace {

// ---- voice.ini as text ------------------------------------------------------

struct TextCase {
    // Becomes the last part of the test name, so it must be unique within the table and hold
    // nothing but letters and digits.
    const char* label;
    // A std::string, because one row starts with a NUL byte: that row passes its length, 7, since
    // a bare literal would end at the first byte.
    std::string text;
    Source source;
    std::string named; // the code as the file writes it
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a parameter; without
// it a failure would show the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const TextCase& c)
{
    return os << c.label;
}

// Croatian is the one language spoken before every table is written, so it
// stands for "a language the clock speaks"; the source tells a named
// Croatian from the fallback.
const TextCase kTextCases[] = {
    {"Plain", "[Voice]\nLanguage=hr\n", Source::File, "hr"},
    {"AnyLetterCaseAndBlanks", "[voice]\n  language = HR \r\n", Source::File, "HR"},
    {"ByteOrderMarkAndLocaleName", "\xEF\xBB\xBF[Voice]\nLanguage=hr_HR.UTF-8", Source::File, "hr_HR.UTF-8"},
    {"Quoted", "[Voice]\nLanguage=\"hr\"\n", Source::File, "hr"},
    {"CommentsSkipped", "; made by hand\n[Voice]\n# Language=xx\n;Language=xx\nLanguage=hr\n", Source::File, "hr"},
    {"LastLineCounts", "[Voice]\nLanguage=xx\nLanguage=hr\n", Source::File, "hr"},
    {"OtherKeysAndSections", "[Other]\nLanguage=xx\n[Voice]\nName=Ana\nLanguage=hr\n[Later]\nLanguage=xx\n",
     Source::File, "hr"},
    {"UnknownCode", "[Voice]\nLanguage=xx\n", Source::Unknown, "xx"},
    {"UnknownWord", "[Voice]\nLanguage=Klingon\n", Source::Unknown, "Klingon"},
    {"NoSection", "Language=hr\n", Source::NoLanguage, ""},
    {"OtherSection", "[Sound]\nLanguage=hr\n", Source::NoLanguage, ""},
    {"EmptyValue", "[Voice]\nLanguage=\n", Source::NoLanguage, ""},
    {"EmptyFile", "", Source::NoLanguage, ""},
    {"NotText", std::string("\0\xff\xfe[\x01=\x02", 7), Source::NoLanguage, ""},
    {"UnclosedSection", "[Voice\nLanguage=hr\n", Source::File, "hr"},
    {"LoneCarriageReturns", "[Voice]\rLanguage=hr\r", Source::File, "hr"},
};

class VoiceFileText : public testing::TestWithParam<TextCase> {};

TEST_P(VoiceFileText, Reads)
{
    const TextCase& c = GetParam();
    const VoiceLanguage read = voiceLanguageFromText(c.text);
    EXPECT_EQ(read.source, c.source);
    EXPECT_EQ(read.named, c.named);
    // Whatever the file says, the voice speaks a language the clock has.
    ASSERT_NE(read.language, nullptr);
    // Holds for every row because the fallback is Croatian as well: "Language=xx" gives source
    // Unknown and named "xx", yet the language is still "hr".
    EXPECT_EQ(read.language->code, "hr");
    // A file without a usable language has a problem to tell, not just one with an unknown code.
    // The streamed text shows the message when the two sides disagree.
    EXPECT_EQ(read.problem().empty(), c.source == Source::File) << read.problem();
}

// Registers the rows as Table/VoiceFileText, for example Table/VoiceFileText.Reads/Quoted, so the
// plain tests named VoiceFileText below form a suite of their own.
INSTANTIATE_TEST_SUITE_P(Table, VoiceFileText, testing::ValuesIn(kTextCases),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(VoiceFileText, ProblemNamesTheCodeAndWhatIsDone)
{
    // The second argument is the file name to show, and it comes back in the letter case it was
    // given.
    EXPECT_EQ(voiceLanguageFromText("[Voice]\nLanguage=xx\n", "Voice.INI").problem(),
              "Voice.INI names the language \"xx\", which Horavox does not know; the voice is taken as Croatian");
}

// What the file says is shown with its control characters spelled out: the
// problem goes to a terminal too.
TEST(VoiceFileText, ProblemShowsControlCharactersEscaped)
{
    // The file name is escaped just like the code. A hex escape in a literal takes in every hex
    // digit after it, so the characters following \x1b and \x01 here must not be 0-9 or a-f.
    EXPECT_EQ(voiceLanguageFromText("[Voice]\nLanguage=x\x1b[2J\x01y\n", "voice\x1b.ini").problem(),
              "voice\\x1b.ini names the language \"x\\x1b[2J\\x01y\", which Horavox does not know; the voice is "
              "taken as Croatian");
}

TEST(VoiceFileText, WhatTheRecorderWritesReadsBack)
{
    const VoiceLanguage read = voiceLanguageFromText(voiceFileText(croatian()));
    EXPECT_EQ(read.source, Source::File);
    // Compares addresses, not contents: the result must point at the very object croatian()
    // returns.
    EXPECT_EQ(read.language, &croatian());
}

// ---- voice.ini in a folder --------------------------------------------------

TEST(VoiceFileInFolder, FoundInAnyLetterCase)
{
    test::TempFolder dir;
    test::writeBytes(dir.file("VOICE.Ini"), "[Voice]\nLanguage=hr\n");
    const VoiceLanguage read = readVoiceLanguage(dir.path().string());
    EXPECT_EQ(read.source, Source::File);
    // The name is kept as the folder spells it, so a message can name the entry the user will find
    // there.
    EXPECT_EQ(read.file, "VOICE.Ini");
}

TEST(VoiceFileInFolder, NoneIsCroatianWithNothingToTell)
{
    test::TempFolder dir;
    // A directory named voice.ini counts as no file at all, unlike the FIFO, device and link loop
    // below, which are reported as Unreadable.
    std::filesystem::create_directory(dir.path() / "voice.ini");
    // The second folder is never created, so a missing folder must give the same silent result as
    // one without a voice.ini file.
    for (const std::string& folder : {dir.path().string(), dir.file("gone")}) {
        const VoiceLanguage read = readVoiceLanguage(folder);
        EXPECT_EQ(read.source, Source::NoFile) << folder;
        EXPECT_EQ(read.language, &croatian()) << folder;
        EXPECT_EQ(read.problem(), "") << folder;
    }
}

// An entry named voice.ini that is no file is told, and read without
// waiting: a FIFO must not hold the clock until something writes to it.
struct OddEntryCase {
    const char* label;
    // Returns void because ASSERT_EQ may be used only in such functions. A failed assertion leaves
    // just the callable, and the test body goes on.
    std::function<void(const std::filesystem::path& entry)> make;
    // Only the middle of the message: "a FIFO" becomes "voice.ini is a FIFO, not a file; the voice
    // is taken as Croatian".
    std::string problem;
};

class VoiceFileNotAFile : public testing::TestWithParam<OddEntryCase> {};

TEST_P(VoiceFileNotAFile, IsToldAndTakenAsCroatian)
{
    const OddEntryCase& c = GetParam();
    test::TempFolder dir;
    c.make(dir.path() / "voice.ini");
    const VoiceLanguage read = readVoiceLanguage(dir.path().string());
    EXPECT_EQ(read.source, Source::Unreadable);
    EXPECT_EQ(read.language, &croatian());
    EXPECT_EQ(read.problem(), "voice.ini is " + c.problem + ", not a file; the voice is taken as Croatian");
}

// The loop's target is the bare file name, which resolves relative to the link's own folder, so
// voice.ini leads back to itself.
const OddEntryCase kOddEntries[] = {
    {"Fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
    {"LinkToADevice", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, "a device"},
    {"LinkLoop", [](const auto& p) { std::filesystem::create_symlink(p.filename(), p); }, "a loop of links"},
};

// The file swapped for a FIFO between the look and the open: the probe still
// saw a regular file.
TEST(VoiceFileInFolder, AFifoSwappedInAfterTheLookDoesNotBlock)
{
    // Claims that every path is a regular file but lists the real folder, so the entry is found
    // and passes the look; only what happens at the open can then tell that it is a FIFO.
    struct SawAFile : FileProbe {
        bool isRegularFile(const std::string&) const override { return true; }
        std::optional<std::vector<std::string>> listFolder(const std::string& folder) const override
        {
            return systemFileProbe().listFolder(folder);
        }
    } probe;
    test::TempFolder dir;
    ASSERT_EQ(::mkfifo(dir.file("voice.ini").c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
    // blocking open would show as a hanging test rather than a failed check.
    const VoiceLanguage read = readVoiceLanguage(dir.path().string(), probe);
    EXPECT_EQ(read.source, Source::Unreadable);
    EXPECT_EQ(read.why, "a FIFO");
}

INSTANTIATE_TEST_SUITE_P(Entries, VoiceFileNotAFile, testing::ValuesIn(kOddEntries),
                         [](const auto& test) { return std::string(test.param.label); });

// ---- the desktop's language ---------------------------------------------------

struct DesktopCase {
    const char* label;
    // A variable missing here is unset, while one mapped to "" is set but empty; the rows cover
    // both.
    std::map<std::string, std::string> env;
    std::set<std::string> spoken;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const DesktopCase& c)
{
    return os << c.label;
}

// Must stay above the table: the rows copy this set during initialization, which runs in order of
// definition within a file.
const std::set<std::string> kSpoken{"hr", "en", "de", "sr"};

const DesktopCase kDesktopCases[] = {
    {"Lang", {{"LANG", "de_DE.UTF-8"}}, kSpoken, "de"},
    {"JustTheCode", {{"LANG", "de"}}, kSpoken, "de"},
    {"Modifier", {{"LANG", "sr_RS@latin"}}, kSpoken, "sr"},
    {"LcAllFirst", {{"LC_ALL", "hr_HR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "de_DE"}}, kSpoken, "hr"},
    {"MessagesBeforeLang", {{"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "hr_HR"}}, kSpoken, "de"},
    {"EmptyIsSkipped", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_CH"}}, kSpoken, "de"},
    {"FirstSetDecidesEvenWhenNotSpoken", {{"LC_ALL", "fi_FI"}, {"LANG", "de_DE"}}, kSpoken, "en"},
    {"NotSpokenIsEnglish", {{"LANG", "fr_FR.UTF-8"}}, kSpoken, "en"},
    {"CLocale", {{"LANG", "C"}}, kSpoken, "en"},
    {"CUtf8", {{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE"}}, kSpoken, "en"},
    {"Posix", {{"LANG", "POSIX"}}, kSpoken, "en"},
    {"NothingSet", {}, kSpoken, "en"},
    {"OtherVariablesIgnored", {{"LANGUAGE", "de"}, {"LC_TIME", "de_DE"}}, kSpoken, "en"},
    {"WithoutEnglishCroatian", {{"LANG", "fr_FR"}}, {"hr"}, "hr"},
};

class DesktopLanguage : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopLanguage, Chooses)
{
    const DesktopCase& c = GetParam();
    // Answers like getenv, with nullptr for an unset name. The returned pointer belongs to the
    // case's map, which outlives the call.
    const auto env = [&c](const char* name) -> const char* {
        const auto it = c.env.find(name);
        return it == c.env.end() ? nullptr : it->second.c_str();
    };
    const auto speaks = [&c](const std::string& code) { return c.spoken.count(code) > 0; };
    // The first non-empty variable of LC_ALL, LC_MESSAGES and LANG decides alone: with
    // LC_ALL=fi_FI and LANG=de_DE, "fi" is not spoken, so the result is "en" and not "de". If "en"
    // is not spoken either, it is "hr".
    EXPECT_EQ(defaultVoiceLanguage(env, speaks), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DesktopLanguage, testing::ValuesIn(kDesktopCases),
                         [](const auto& test) { return std::string(test.param.label); });

} // namespace
