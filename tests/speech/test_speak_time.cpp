#include "ProbeSpy.h"
#include "VoiceFixture.h"
#include "speech/Speech.h"
#include "support/FakeOutput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QTime>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

using namespace horavox;
using namespace horavox::test;
using namespace speechtest;
using Names = std::vector<std::string>;

namespace {

// Folder A: just enough to speak every time; B adds the optional phrases; C and
// D add recordings that carry the hour or minute word.
std::set<std::string> folderContents(char folder)
{
    switch (folder) {
    case 'A': return minimalVoice();
    case 'B': return with(minimalVoice(), {"kuku", "ispred", "iza", "ponoc"});
    case 'C': return with(minimalVoice(), {"21", "1h", "21m"});
    case 'D': return with(minimalVoice(), {"1h"});
    }
    throw std::logic_error("no such folder");
}

// At 00:xx the "ponoc" existence test sits between "ispred" and the hour part.
Names withAfterMidnightTest(Names tried, int hour)
{
    if (hour == 0) {
        auto it = std::find(tried.begin(), tried.end(), "ispred");
        tried.insert(it + 1, "ponoc");
    }
    return tried;
}

struct Sentence {
    FakeOutput output;
    probespy::Probes probes;
};

// Speaks once with voice 1 in `folder` at the given time.
std::unique_ptr<Sentence> speakAt(const std::string& folder, QTime time, bool autoOn = false)
{
    auto s = std::make_unique<Sentence>();
    VoiceState state;
    state.current = 1;
    state.folders[0] = folder;
    state.takesPart = {true, false, false};
    state.automatic = autoOn;
    VoiceModel voices(state);
    probespy::ProbeSpy spy;
    Speech speech(voices, s->output, clockAt(time), spy);
    speech.speakTime();
    s->probes = spy.take();
    return s;
}

Names paths(const VoiceFolder& voice, const Names& names)
{
    Names out;
    for (const auto& n : names)
        out.push_back(voice.pathOf(n));
    return out;
}

// ---------------------------------------------------------------------------

struct WorkedExample {
    int hour, minute;
    char folder;
    Names tried;
    Names heard;
};

std::ostream& operator<<(std::ostream& os, const WorkedExample& e)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", e.hour, e.minute);
    return os << "folder " << e.folder << " at " << buf;
}

const WorkedExample kWorkedExamples[] = {
    {0, 0, 'A', {"kuku", "ispred", "0h", "0", "sata", "ponoc", "iza"}, {"0", "sata"}},
    {0, 15, 'A', {"ispred", "0h", "0", "sata", "15m", "15", "minuta", "ponoc", "iza"}, {"0", "sata", "15", "minuta"}},
    {0, 0, 'B', {"kuku", "ispred", "ponoc", "iza"}, {"kuku", "ispred", "ponoc", "iza"}},
    {0, 15, 'B', {"ispred", "15m", "15", "minuta", "ponoc", "iza"}, {"ispred", "15", "minuta", "ponoc", "iza"}},
    {1, 1, 'A', {"ispred", "1h", "1", "sat", "1m", "1", "minut", "iza"}, {"1", "sat", "1", "minut"}},
    {11, 11, 'A', {"ispred", "11h", "11", "sati", "11m", "11", "minut", "iza"}, {"11", "sati", "11", "minut"}},
    {12, 0, 'B', {"kuku", "ispred", "12h", "12", "sati", "iza"}, {"kuku", "ispred", "12", "sati", "iza"}},
    {13,
     21,
     'A',
     {"ispred", "13h", "13", "sati", "21m", "21", "20", "1m", "1", "minut", "iza"},
     {"13", "sati", "20", "1", "minut"}},
    {21,
     45,
     'A',
     {"ispred", "21h", "21", "20", "1h", "1", "sat", "45m", "45", "40", "5m", "5", "minuta", "iza"},
     {"20", "1", "sat", "40", "5", "minuta"}},
    {22,
     30,
     'A',
     {"ispred", "22h", "22", "20", "2h", "2", "sata", "30m", "30", "minuta", "iza"},
     {"20", "2", "sata", "30", "minuta"}},
    {23,
     59,
     'A',
     {"ispred", "23h", "23", "20", "3h", "3", "sata", "59m", "59", "50", "9m", "9", "minuta", "iza"},
     {"20", "3", "sata", "50", "9", "minuta"}},
    {1, 30, 'C', {"ispred", "1h", "30m", "30", "minuta", "iza"}, {"1h", "30", "minuta"}},
    {21, 5, 'C', {"ispred", "21h", "21", "sat", "5m", "5", "minuta", "iza"}, {"21", "sat", "5", "minuta"}},
    {21, 21, 'C', {"ispred", "21h", "21", "sat", "21m", "iza"}, {"21", "sat", "21m"}},
    {21, 5, 'D', {"ispred", "21h", "21", "20", "1h", "5m", "5", "minuta", "iza"}, {"20", "1h", "5", "minuta"}},
};

class SpeakTimeWorkedExamples : public ::testing::TestWithParam<std::tuple<WorkedExample, NameStyle>> {
protected:
    static void SetUpTestSuite()
    {
        root_ = new TempFolder;
        for (char f : {'A', 'B', 'C', 'D'})
            for (NameStyle style : {NameStyle::Exact, NameStyle::MixedCase}) {
                const std::string dir = std::string(1, f) + (style == NameStyle::Exact ? "-exact" : "-mixed");
                folders_[{f, style}] = makeVoiceFolder(root_->path() / dir, folderContents(f), style);
            }
    }
    static void TearDownTestSuite()
    {
        folders_.clear();
        delete root_;
        root_ = nullptr;
    }

    static TempFolder* root_;
    static std::map<std::pair<char, NameStyle>, VoiceFolder> folders_;
};

TempFolder* SpeakTimeWorkedExamples::root_ = nullptr;
std::map<std::pair<char, NameStyle>, VoiceFolder> SpeakTimeWorkedExamples::folders_;

TEST_P(SpeakTimeWorkedExamples, HearsAndTriesTheListedSounds)
{
    const auto& [example, style] = GetParam();
    const VoiceFolder& voice = folders_.at({example.folder, style});

    auto s = speakAt(voice.folder, QTime(example.hour, example.minute));

    EXPECT_EQ(s->output.heard, paths(voice, example.heard));
    EXPECT_EQ(s->output.asked, s->output.heard);
    EXPECT_EQ(probespy::triedNames(s->probes, voice.folder), withAfterMidnightTest(example.tried, example.hour));
    EXPECT_EQ(s->output.finishes, 1);
}

// A sentence lists its folder once, however many of its names miss their
// exact spelling or are not there: a folder of many files is read through
// once, not once a name.
TEST_P(SpeakTimeWorkedExamples, ListsTheFolderOnce)
{
    const auto& [example, style] = GetParam();
    const VoiceFolder& voice = folders_.at({example.folder, style});

    auto s = speakAt(voice.folder, QTime(example.hour, example.minute));

    EXPECT_EQ(std::count(s->probes.scans.begin(), s->probes.scans.end(), voice.folder), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SpeakTimeWorkedExamples,
                         ::testing::Combine(::testing::ValuesIn(kWorkedExamples),
                                            ::testing::Values(NameStyle::Exact, NameStyle::MixedCase)),
                         [](const auto& test) {
                             const WorkedExample& e = std::get<0>(test.param);
                             char buf[32];
                             std::snprintf(buf, sizeof buf, "%c_%02d%02d_%s", e.folder, e.hour, e.minute,
                                           std::get<1>(test.param) == NameStyle::Exact ? "exact" : "mixedcase");
                             return std::string(buf);
                         });

// ---------------------------------------------------------------------------

struct EdgeCase {
    const char* label;
    std::set<std::string> folder;
    QTime time;
    Names heard;
    std::optional<Names> tried; // in order, without the "ponoc" existence test
};

std::ostream& operator<<(std::ostream& os, const EdgeCase& e)
{
    return os << e.label;
}

const std::set<std::string> A = minimalVoice();

const EdgeCase kEdgeCases[] = {
    {"PonocPresentDropsHourAndWord",
     with(A, {"ponoc"}),
     QTime(0, 7),
     {"7", "minuta", "ponoc"},
     Names{"ispred", "7m", "7", "minuta", "ponoc", "iza"}},
    {"PonocPresentAtMidnightNoNumberNoWord",
     with(A, {"ponoc"}),
     QTime(0, 0),
     {"ponoc"},
     Names{"kuku", "ispred", "ponoc", "iza"}},
    {"PonocMissingZeroHourTaken",
     with(A, {"0h"}),
     QTime(0, 5),
     {"0h", "5", "minuta"},
     Names{"ispred", "0h", "5m", "5", "minuta", "ponoc", "iza"}},
    {"PonocAfterMinutesNotBefore",
     with(A, {"ponoc", "ispred", "iza"}),
     QTime(0, 59),
     {"ispred", "50", "9", "minuta", "ponoc", "iza"},
     std::nullopt},
    {"FullHourNoMinutePart",
     with(A, {"kuku"}),
     QTime(5, 0),
     {"kuku", "5", "sati"},
     Names{"kuku", "ispred", "5h", "5", "sati", "iza"}},
    {"TensPlayedTwiceWhenThirtyMissing",
     with(A, {}, {"30"}),
     QTime(1, 30),
     {"1", "sat", "0", "minuta"},
     Names{"ispred", "1h", "1", "sat", "30m", "30", "30", "0m", "0", "minuta", "iza"}},
    {"TensTriedTwiceWhenFortyMissing",
     with(A, {}, {"40"}),
     QTime(5, 40),
     {"5", "sati", "0", "minuta"},
     Names{"ispred", "5h", "5", "sati", "40m", "40", "40", "0m", "0", "minuta", "iza"}},
    {"ZeroWithMinuteWordWhenFiftyMissing", with(A, {"0m"}, {"50"}), QTime(2, 50), {"2", "sata", "0m"}, std::nullopt},
    {"OneHourAndNoTwentyOne",
     with(A, {"1h"}),
     QTime(21, 0),
     {"20", "1h"},
     Names{"kuku", "ispred", "21h", "21", "20", "1h", "iza"}},
    {"HourWithBothRecordingsMissing",
     with(A, {}, {"7"}),
     QTime(7, 5),
     {"sati", "5", "minuta"},
     Names{"ispred", "7h", "7", "sati", "5m", "5", "minuta", "iza"}},
    {"HourWithBothRecordingsMissingFullHour", with(A, {}, {"7"}), QTime(7, 0), {"sati"}, std::nullopt},
    {"HourBelowTwentyOneNotSplit",
     with(A, {}, {"17"}),
     QTime(17, 10),
     {"sati", "10", "minuta"},
     Names{"ispred", "17h", "17", "sati", "10m", "10", "minuta", "iza"}},
    {"MinuteBelowTwentyOneNotSplit",
     with(A, {}, {"19"}),
     QTime(3, 19),
     {"3", "sata", "minuta"},
     Names{"ispred", "3h", "3", "sata", "19m", "19", "minuta", "iza"}},
    {"HourWordElevenSatiMinuteElevenMinut", A, QTime(11, 21), {"11", "sati", "20", "1", "minut"}, std::nullopt},
    {"HourWordFourSata", A, QTime(4, 10), {"4", "sata", "10", "minuta"}, std::nullopt},
    {"HourWordFiveSati", A, QTime(5, 10), {"5", "sati", "10", "minuta"}, std::nullopt},
    {"HourWordTwentySati", A, QTime(20, 10), {"20", "sati", "10", "minuta"}, std::nullopt},
    {"HourWordTwentyTwoSata", with(A, {"22"}), QTime(22, 12), {"22", "sata", "12", "minuta"}, std::nullopt},
    {"HourWithWordNoSeparateWord", with(A, {"13h"}), QTime(13, 0), {"13h"}, Names{"kuku", "ispred", "13h", "iza"}},
    {"OnesWithMinuteWord",
     with(A, {"1m"}),
     QTime(5, 31),
     {"5", "sati", "30", "1m"},
     Names{"ispred", "5h", "5", "sati", "31m", "31", "30", "1m", "iza"}},
    {"ElevenMinuteWithWord", with(A, {"11m", "1m"}), QTime(6, 11), {"6", "sati", "11m"}, std::nullopt},
    {"OnesHourWithWord", with(A, {"2h"}), QTime(22, 10), {"20", "2h", "10", "minuta"}, std::nullopt},
    {"SecondsDropped", A, QTime(12, 59, 59, 999), {"12", "sati", "50", "9", "minuta"}, std::nullopt},
    {"EmptyFolderSilent",
     {},
     QTime(12, 34),
     {},
     Names{"ispred", "12h", "12", "sati", "34m", "34", "30", "4m", "4", "minuta", "iza"}},
};

class SpeakTimeEdgeCases : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SpeakTimeEdgeCases, HearsTheExpectedSentence)
{
    const EdgeCase& c = GetParam();
    TempFolder dir;
    const VoiceFolder voice = makeVoiceFolder(dir.path() / "voice", c.folder, NameStyle::Exact);

    auto s = speakAt(voice.folder, c.time);

    EXPECT_EQ(s->output.heard, paths(voice, c.heard));
    if (c.tried) {
        EXPECT_EQ(probespy::triedNames(s->probes, voice.folder), withAfterMidnightTest(*c.tried, c.time.hour()));
    }
    EXPECT_EQ(s->output.finishes, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SpeakTimeEdgeCases, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& test) { return std::string(test.param.label); });

// ---------------------------------------------------------------------------

class SpeechWithVoices : public ::testing::Test {
protected:
    void SetUp() override
    {
        full_ = makeVoiceFolder(dir_.path() / "full", with(minimalVoice(), {"kuku", "ispred", "iza", "ponoc"}),
                                NameStyle::Exact);
    }
    TempFolder dir_;
    VoiceFolder full_;
};

// Any VoiceIndex outside 1..3 picks no folder: silent, and the disk is left alone.
class NoVoice : public SpeechWithVoices, public ::testing::WithParamInterface<int16_t> {};

TEST_P(NoVoice, SpeaksNothingAndLooksNothingUp)
{
    VoiceState state;
    state.current = GetParam();
    state.nextCaption = std::to_string(GetParam());
    state.folders = {full_.folder, full_.folder, full_.folder};
    state.takesPart = {true, true, true};
    state.highlighted = {true, false, false};
    state.automatic = true;
    VoiceModel voices(state);
    FakeOutput output;

    for (QTime t : {QTime(0, 0), QTime(12, 0), QTime(21, 45)}) {
        probespy::ProbeSpy spy;
        Speech speech(voices, output, clockAt(t), spy);
        speech.speakTime();
        const auto probes = spy.take();
        EXPECT_TRUE(probes.stats.empty()) << probes.stats.front();
        EXPECT_TRUE(probes.scans.empty());
    }
    EXPECT_TRUE(output.asked.empty());
    EXPECT_EQ(output.finishes, 3);
    // The rotation step still ran: it leaves the voice and clears the indicators.
    EXPECT_EQ(voices.current(), GetParam());
    EXPECT_EQ(voices.state().nextCaption, std::to_string(GetParam()));
    EXPECT_EQ(voices.state().highlighted, (std::array<bool, 3>{false, false, false}));

    probespy::ProbeSpy spy;
    Speech speech(voices, output, clockAt(QTime(12, 0)), spy);
    EXPECT_FALSE(speech.playVoiceFile("kuku"));
    EXPECT_FALSE(speech.voiceFileExists("kuku"));
    EXPECT_TRUE(spy.take().stats.empty());
    EXPECT_TRUE(output.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, NoVoice, ::testing::Values<int16_t>(0, 4, -1, 32767));

// Rotation runs after the last sound of every sentence, heard or not.
struct RotationCase {
    const char* label;
    bool autoOn;
    enum { Full, Empty, Missing } folder;
    int16_t voiceAfter;
};

std::ostream& operator<<(std::ostream& os, const RotationCase& c)
{
    return os << c.label;
}

class RotationAfterSentence : public SpeechWithVoices, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationAfterSentence, MovesOnOnlyWithAuto)
{
    const RotationCase& c = GetParam();
    fs::create_directories(dir_.path() / "empty");
    const std::string voice1 = c.folder == RotationCase::Full    ? full_.folder
                               : c.folder == RotationCase::Empty ? (dir_.path() / "empty").string()
                                                                 : (dir_.path() / "missing").string();
    VoiceState state;
    state.current = 1;
    state.nextCaption = "1";
    state.folders = {voice1, full_.folder, full_.folder};
    state.takesPart = {true, true, false};
    state.selectable = {true, true, false};
    state.highlighted = {true, false, false};
    state.automatic = c.autoOn;
    VoiceModel voices(state);

    FakeOutput output;
    int16_t voiceAtFinish = 0;
    output.onFinish = [&] { voiceAtFinish = voices.current(); };
    Speech speech(voices, output, clockAt(QTime(0, 0)));
    speech.speakTime();

    EXPECT_EQ(output.finishes, 1);
    EXPECT_EQ(output.events.back(), "finish");
    EXPECT_EQ(voiceAtFinish, 1);
    for (const auto& path : output.asked)
        EXPECT_EQ(path.rfind(voice1 + "/", 0), 0u) << path;
    if (c.folder == RotationCase::Full)
        EXPECT_EQ(output.heard, paths(full_, {"kuku", "ispred", "ponoc", "iza"}));
    else
        EXPECT_TRUE(output.asked.empty());

    EXPECT_EQ(voices.current(), c.voiceAfter);
    EXPECT_EQ(voices.state().nextCaption, std::to_string(c.voiceAfter));
    EXPECT_TRUE(voices.state().highlighted[c.voiceAfter - 1]);
}

INSTANTIATE_TEST_SUITE_P(Table, RotationAfterSentence,
                         ::testing::Values(RotationCase{"AutoHeard", true, RotationCase::Full, 2},
                                           RotationCase{"AutoEmptyFolder", true, RotationCase::Empty, 2},
                                           RotationCase{"AutoMissingFolder", true, RotationCase::Missing, 2},
                                           RotationCase{"ManualHeard", false, RotationCase::Full, 1},
                                           RotationCase{"ManualEmptyFolder", false, RotationCase::Empty, 1}),
                         [](const auto& test) { return std::string(test.param.label); });

// With Auto on, each sentence comes from the voice that the previous one rotated to.
struct CycleCase {
    const char* label;
    bool voice2TakesPart, voice3TakesPart;
    std::vector<int> voices; // the voice of each sentence, then the voice at the end
};

std::ostream& operator<<(std::ostream& os, const CycleCase& c)
{
    return os << c.label;
}

class RotationCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(RotationCycle, EachSentenceUsesTheNextEnabledVoice)
{
    const CycleCase& c = GetParam();
    TempFolder dir;
    std::array<VoiceFolder, 3> folders;
    VoiceState state;
    for (int i = 0; i < 3; ++i) {
        folders[i] = makeVoiceFolder(dir.path() / ("voice" + std::to_string(i + 1)), {"12"}, NameStyle::Exact);
        state.folders[i] = folders[i].folder;
    }
    state.current = 1;
    state.nextCaption = "1";
    state.takesPart = {true, c.voice2TakesPart, c.voice3TakesPart};
    state.selectable = {true, c.voice2TakesPart, c.voice3TakesPart};
    state.highlighted = {true, false, false};
    state.automatic = true;
    VoiceModel voices(state);
    FakeOutput output;
    Speech speech(voices, output, clockAt(QTime(12, 30)));

    Names expectedHeard;
    for (size_t i = 0; i + 1 < c.voices.size(); ++i) {
        speech.speakTime();
        expectedHeard.push_back(folders[c.voices[i] - 1].pathOf("12"));
    }
    EXPECT_EQ(output.heard, expectedHeard);
    EXPECT_EQ(voices.current(), c.voices.back());
    EXPECT_EQ(voices.state().nextCaption, std::to_string(c.voices.back()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(voices.state().highlighted[i], i + 1 == c.voices.back()) << "voice " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Table, RotationCycle,
                         ::testing::Values(CycleCase{"AllThree", true, true, {1, 2, 3, 1, 2}},
                                           CycleCase{"OneAndTwo", true, false, {1, 2, 1, 2}},
                                           CycleCase{"OneAndThree", false, true, {1, 3, 1, 3}},
                                           CycleCase{"OnlyOne", false, false, {1, 1, 1, 1}}),
                         [](const auto& test) { return std::string(test.param.label); });

// A recording that is there but cannot be played counts as not heard; the
// number phrase then falls back as for a missing one.
TEST_F(SpeechWithVoices, UnplayableRecordingExistsButIsNotHeard)
{
    TempFolder dir;
    const VoiceFolder voice =
        makeVoiceFolder(dir.path() / "v", with(minimalVoice(), {"13h", "ponoc"}), NameStyle::Exact);
    VoiceState state;
    state.current = 2;
    state.folders[1] = voice.folder;
    state.automatic = false;
    VoiceModel voices(state);
    FakeOutput output;
    output.refused = {"13h.WAV", "ponoc.WAV"};

    QTime now(13, 5);
    Speech speech(voices, output, clockReading(now));
    EXPECT_TRUE(speech.voiceFileExists("13h"));
    EXPECT_TRUE(output.asked.empty());
    EXPECT_FALSE(speech.playVoiceFile("13h"));
    EXPECT_EQ(output.asked, Names{voice.pathOf("13h")});
    EXPECT_FALSE(speech.voiceFileExists("14h"));
    EXPECT_FALSE(speech.playVoiceFile("14h"));
    EXPECT_EQ(output.asked.size(), 1u);

    output = FakeOutput{};
    output.refused = {"13h.WAV", "ponoc.WAV"};
    speech.speakTime();
    EXPECT_EQ(output.heard, paths(voice, {"13", "sati", "5", "minuta"}));

    // "ponoc" only has to exist to replace the hour part, not to play.
    output = FakeOutput{};
    output.refused = {"13h.WAV", "ponoc.WAV"};
    now = QTime(0, 5);
    speech.speakTime();
    EXPECT_EQ(output.asked, paths(voice, {"5", "minuta", "ponoc"}));
    EXPECT_EQ(output.heard, paths(voice, {"5", "minuta"}));
}

// Nothing is cached: a new folder text or a new file counts with the next sound.
TEST_F(SpeechWithVoices, LooksUpAfreshEveryTime)
{
    TempFolder dir;
    const VoiceFolder empty = makeVoiceFolder(dir.path() / "v", {}, NameStyle::Exact);
    VoiceState state;
    state.current = 1;
    state.folders[0] = empty.folder;
    VoiceModel voices(state);
    FakeOutput output;
    Speech speech(voices, output, clockAt(QTime(1, 1)));

    EXPECT_FALSE(speech.voiceFileExists("kuku"));
    std::ofstream(dir.path() / "v" / "kuku.wav").flush();
    EXPECT_TRUE(speech.voiceFileExists("kuku"));
    EXPECT_TRUE(speech.playVoiceFile("kuku"));
    EXPECT_EQ(output.heard, Names{empty.folder + "/kuku.wav"});

    voices.setFolder(1, (dir.path() / "elsewhere").string());
    EXPECT_FALSE(speech.voiceFileExists("kuku"));
    voices.setFolder(1, empty.folder);
    voices.select(2);
    EXPECT_FALSE(speech.voiceFileExists("kuku"));
}

// A relative folder text is taken from the current directory, as stored.
TEST_F(SpeechWithVoices, RelativeFolderFromCurrentDirectory)
{
    TempFolder dir;
    makeVoiceFolder(dir.path() / "Path1", {"13"}, NameStyle::Exact);
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    VoiceState state; // folders "Path1", "Path2", "Path3"
    state.current = 1;
    VoiceModel voices(state);
    FakeOutput output;
    Speech speech(voices, output, clockAt(QTime(1, 1)));
    const bool played = speech.playVoiceFile("13");
    const bool elsewhere = [&] {
        voices.select(2);
        return speech.voiceFileExists("13");
    }();
    fs::current_path(before);

    EXPECT_TRUE(played);
    EXPECT_EQ(output.heard, Names{"Path1/13.WAV"});
    EXPECT_FALSE(elsewhere);
}

// "Listen" in the settings: a sentence heard from the folder given, whoever
// is current, and the rotation left alone.
struct ListenCase {
    const char* label;
    int16_t current;
    std::array<bool, 3> takesPart;
    int voice;    // whose folder is listened to; 0: a missing folder
    int expected; // the folder heard, 0: nothing
};

std::ostream& operator<<(std::ostream& os, const ListenCase& c)
{
    return os << c.label;
}

class SpeakTimeFrom : public ::testing::TestWithParam<ListenCase> {};

TEST_P(SpeakTimeFrom, HearsThatFolderAndKeepsTheCurrentVoice)
{
    const ListenCase& c = GetParam();
    TempFolder dir;
    std::array<VoiceFolder, 3> folders;
    VoiceState state;
    for (int i = 0; i < 3; ++i) {
        folders[i] = makeVoiceFolder(dir.path() / ("voice" + std::to_string(i + 1)), {"12"}, NameStyle::Exact);
        state.folders[i] = folders[i].folder;
    }
    state.current = c.current;
    state.nextCaption = std::to_string(c.current);
    state.takesPart = c.takesPart;
    state.selectable = c.takesPart;
    state.highlighted = {c.current == 1, c.current == 2, c.current == 3};
    state.automatic = true;
    VoiceModel voices(state);
    const VoiceState before = voices.state();
    FakeOutput output;
    Speech speech(voices, output, clockAt(QTime(12, 0)));

    speech.speakTimeFrom(c.voice == 0 ? (dir.path() / "missing").string() : folders[c.voice - 1].folder);

    EXPECT_EQ(output.heard, c.expected == 0 ? Names{} : Names{folders[c.expected - 1].pathOf("12")});
    EXPECT_EQ(voices.state(), before);
    // The current voice speaks from its own folder again afterwards.
    output.heard.clear();
    speech.playVoiceFile("12");
    EXPECT_EQ(output.heard, c.current >= 1 && c.current <= 3 ? Names{folders[c.current - 1].pathOf("12")} : Names{});
}

INSTANTIATE_TEST_SUITE_P(Table, SpeakTimeFrom,
                         ::testing::Values(ListenCase{"OtherVoice", 1, {true, true, true}, 2, 2},
                                           ListenCase{"CurrentVoice", 3, {true, false, true}, 3, 3},
                                           ListenCase{"VoiceLeftOut", 1, {true, false, false}, 3, 3},
                                           ListenCase{"NoneCurrent", 0, {true, true, false}, 1, 1},
                                           ListenCase{"MissingFolder", 2, {true, true, false}, 0, 0}),
                         [](const auto& test) { return std::string(test.param.label); });

} // namespace
