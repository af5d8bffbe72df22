// The voice recorder without a window: what it asks for and in which order,
// when a take is over, how a take is trimmed and levelled, and how it is
// written into a voice folder.
#include "VoiceFixture.h"
#include "support/TempFolder.h"
#include "voicetools/RecordingLock.h"
#include "voicetools/SoundSpan.h"
#include "voicetools/VoiceCheck.h"
#include "voicetools/VoiceRecording.h"

#include <gtest/gtest.h>

#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <set>

using namespace horavox;
using namespace horavox::test;
using namespace speechtest;
using Names = std::vector<std::string>;

namespace {

// Makes the arithmetic come out whole: a 500 Hz period is 32 samples and a 20 ms window is 320.
constexpr unsigned kRate = 16000;

// ---- signals ----------------------------------------------------------------

struct Burst {
    double start = 0;   // seconds
    double seconds = 0; // length
    double peakDb = 0;  // of a 500 Hz cosine: whole periods of 32 samples
};

// Bursts are added together where they overlap, which lets a row put a short crack inside a word.
struct Signal {
    double seconds = 0;
    std::vector<Burst> bursts;
    // Only negative values switch the noise on, so a peak of 0 dB cannot be asked for.
    double noisePeakDb = 0; // white noise under everything; 0: none
};

// Rounded, not cut off, since most decimal fractions have no exact double and a product just below
// a whole number would lose a sample. 0.0001 s is 1.6 samples and becomes 2.
size_t samplesOf(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * kRate));
}

std::vector<float> make(const Signal& signal)
{
    std::vector<float> out(samplesOf(signal.seconds), 0.0f);
    if (signal.noisePeakDb < 0) {
        // A fixed seed, so that a row gets the same noise on each run and in each block size.
        std::mt19937 random(7);
        const double peak = fromDb(signal.noisePeakDb);
        std::uniform_real_distribution<double> noise(-peak, peak);
        for (float& v : out)
            v = static_cast<float>(noise(random));
    }
    for (const Burst& b : signal.bursts) {
        const size_t start = samplesOf(b.start);
        // A burst that reaches past the end of the signal is cut there.
        const size_t end = std::min(out.size(), start + samplesOf(b.seconds));
        // The phase counts from the burst's own start, so its very first sample is a full peak.
        // That is what lets the tests expect the edges of a sound to the exact sample.
        for (size_t i = start; i < end; ++i)
            out[i] += static_cast<float>(fromDb(b.peakDb) * std::cos(2 * M_PI * 500.0 * double(i - start) / kRate));
    }
    return out;
}

// The rate only goes into the file's header; nothing is resampled. With more than one channel the
// samples are taken as interleaved.
void writeSamples(const fs::path& path, const std::vector<float>& samples, int rate,
                  int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16, int channels = 1)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // libsndfile counts frames here, not samples: 4800 samples in two channels are 2400 frames.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / static_cast<size_t>(channels)));
    sf_close(file);
}

void writeText(const fs::path& path, const std::string& text)
{
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next line runs.
    std::ofstream(path, std::ios::binary) << text;
}

// For tests that only need a playable file and do not care what is in it.
std::vector<float> someSound()
{
    return make({0.3, {{0.0, 0.3, -10}}});
}

Names entriesOf(const fs::path& dir)
{
    Names names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order. Sorting by bytes puts capitals first and
    // "3.WAV" before "30.txt", and the expected lists must be written in that order.
    std::sort(names.begin(), names.end());
    return names;
}

// ---- steps ------------------------------------------------------------------

TEST(RecordingSteps, EveryNameOnceRequiredFirstThenPhrasesNumbersHoursMinutes)
{
    // The folder is empty, so no step may count as recorded.
    TempFolder dir;
    Names expected;
    // These 21 numbers and the 8 names of the next loop make the 29 required ones.
    for (int n = 0; n <= 20; ++n)
        expected.push_back(std::to_string(n));
    for (const char* n : {"30", "40", "50", "sat", "sata", "sati", "minut", "minuta"})
        expected.push_back(n);
    for (const char* n : {"ispred", "iza", "kuku", "ponoc"})
        expected.push_back(n);
    for (int n = 21; n <= 59; ++n) {
        // 30, 40 and 50 are left out here because they already stand among the required names.
        if (n % 10)
            expected.push_back(std::to_string(n));
    }
    for (int n = 0; n <= 23; ++n)
        expected.push_back(std::to_string(n) + "h");
    for (int n = 0; n <= 59; ++n)
        expected.push_back(std::to_string(n) + "m");

    const auto steps = recordingSteps(dir.path().string());
    Names names;
    for (const RecordingStep& s : steps) {
        names.push_back(s.name);
        // The name has just been added, so the size is its position counted from 1, and the first
        // 29 are the required ones.
        EXPECT_EQ(s.required, names.size() <= 29) << s.name;
        EXPECT_FALSE(s.recorded) << s.name;
        EXPECT_FALSE(s.say.empty()) << s.name;
    }
    EXPECT_EQ(names, expected);
    // The count must also agree with the language's own table, so a sound added there without a
    // step is noticed.
    EXPECT_EQ(names.size(), soundNames(croatian()).size());
}

// A note missing from the list would reach the recorder in English under
// every translation.
TEST(RecordingSteps, EveryTableNoteIsListedForTheTranslators)
{
    const auto& listed = soundNoteTexts();
    // A set, because several sounds and languages may share one note.
    std::set<std::string> notes;
    for (const Language& language : languages()) {
        for (const Sound& sound : language.sounds) {
            if (!sound.note.empty())
                notes.insert(sound.note);
        }
    }
    // With no notes at all the loop below would pass without checking anything.
    ASSERT_FALSE(notes.empty());
    for (const std::string& note : notes)
        EXPECT_NE(std::find(listed.begin(), listed.end(), note), listed.end()) << note;
    // The other direction: a text that no sound uses any more must leave the list.
    for (const char* text : listed)
        EXPECT_EQ(notes.count(text), 1U) << "listed but in no table: " << text;
}

struct SayCase {
    std::string name;
    std::string say;
    // Only a piece, so that a row need not repeat the whole note.
    std::string noteHas; // a piece the note holds; empty: no note expected
};

// GoogleTest finds this by the argument's type and prints the name instead of the struct's bytes.
// The other case structs have one for the same reason.
void PrintTo(const SayCase& c, std::ostream* os)
{
    *os << c.name;
}

class StepSay : public ::testing::TestWithParam<SayCase> {};

TEST_P(StepSay, SaysTheNumberAndItsWordAsTheClockUsesThem)
{
    TempFolder dir;
    const auto steps = recordingSteps(dir.path().string());
    // The lambda needs no capture because GetParam() is a static member.
    const auto it =
        std::find_if(steps.begin(), steps.end(), [](const RecordingStep& s) { return s.name == GetParam().name; });
    // Stops the test here, since the lines below dereference the iterator.
    ASSERT_NE(it, steps.end());
    EXPECT_EQ(it->say, GetParam().say);
    if (GetParam().noteHas.empty())
        EXPECT_EQ(it->note, "");
    else
        EXPECT_NE(it->note.find(GetParam().noteHas), std::string::npos) << it->note;
}

// The word after a number depends on the number. For hours, 1 and 21 take sat, 0, 2 to 4, 22 and
// 23 take sata, and 5 to 20 take sati, so 11 takes sati. For minutes each number ending in 1 takes
// minut, 11 included, and the others take minuta.
const SayCase kSayCases[] = {
    {"0", "nula", ""},
    {"4", "četiri", ""},
    {"6", "šest", ""},
    {"11", "jedanaest", ""},
    {"14", "četrnaest", ""},
    {"16", "šesnaest", ""},
    {"19", "devetnaest", ""},
    {"20", "dvadeset", ""},
    {"40", "četrdeset", ""},
    {"50", "pedeset", ""},
    {"21", "dvadeset jedan", "optional"},
    {"59", "pedeset devet", "optional"},
    {"sat", "sat", "after the hour numbers 1 and 21: jedan sat"},
    {"sata", "sata", "after the hour numbers 0, 2, 3, 4, 22 and 23"},
    {"sati", "sati", "after the hour numbers 5 to 20"},
    {"minut", "minut", "after the minute numbers 1, 11, 21, 31, 41 and 51"},
    {"minuta", "minuta", "every other minute"},
    {"0h", "nula sata", "optional"},
    {"1h", "jedan sat", "optional"},
    {"4h", "četiri sata", "optional"},
    {"5h", "pet sati", "optional"},
    {"13h", "trinaest sati", "optional"},
    {"20h", "dvadeset sati", "optional"},
    {"21h", "dvadeset jedan sat", "optional"},
    {"22h", "dvadeset dva sata", "optional"},
    {"0m", "nula minuta", "optional"},
    {"1m", "jedan minut", "optional"},
    {"11m", "jedanaest minut", "optional"},
    {"21m", "dvadeset jedan minut", "optional"},
    {"45m", "četrdeset pet minuta", "optional"},
    {"50m", "pedeset minuta", "optional"},
    {"ispred", "Sada je", "before every time"},
    {"iza", "(your closing words)", "after every time"},
    {"kuku", "ku-ku (or a chime)", "full hour"},
    {"ponoc", "poslije ponoći", "after midnight"},
};
INSTANTIATE_TEST_SUITE_P(Names, StepSay, ::testing::ValuesIn(kSayCases),
                         [](const auto& test) { return "n" + test.param.name; });

TEST(RecordingSteps, RecordedOnlyWhenTheClockFindsAPlayableFile)
{
    TempFolder dir;
    const fs::path d = dir.path();
    writeSamples(d / "5.wav", someSound(), kRate);       // other letter case: found
    writeSamples(d / "sati.WAV", someSound(), kRate);    // exact
    writeText(d / "6.WAV", "");                          // empty
    writeText(d / "8.wav", "RIFF but not really audio"); // not audio
    writeSamples(d / "9.wav.bak", someSound(), kRate);   // not its name
    fs::create_directory(d / "10.WAV");                  // a folder
    // Opening a pipe for reading waits until somebody writes to it. If this test hangs, a file was
    // opened before its type was checked.
    ASSERT_EQ(::mkfifo((d / "7.WAV").c_str(), 0644), 0); // must not block either

    Names recorded;
    for (const RecordingStep& s : recordingSteps(d.string())) {
        if (s.recorded)
            recorded.push_back(s.name);
    }
    // In the order of the steps, not of the folder, so 5 stands before sati.
    EXPECT_EQ(recorded, (Names{"5", "sati"}));
}

TEST(RecordingSteps, OnlyTheNamesAskedForInTheirOrder)
{
    TempFolder dir;
    writeSamples(dir.path() / "30.WAV", someSound(), kRate);
    // The optional 5h stays ahead of the required 30 and sati: the usual order does not apply to
    // names asked for.
    const auto steps = recordingSteps(dir.path().string(), {"5h", "30", "sati"});
    // Guards the indexing below.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].name, "5h");
    EXPECT_FALSE(steps[0].required);
    EXPECT_EQ(steps[0].say, "pet sati");
    EXPECT_EQ(steps[1].name, "30");
    EXPECT_TRUE(steps[1].recorded);
    EXPECT_EQ(steps[2].name, "sati");
    EXPECT_TRUE(steps[2].required);
    EXPECT_FALSE(steps[2].recorded);
}

// Which steps count as recorded is set by hand, so no sound files are needed.
struct FirstCase {
    const char* what;
    Names only;        // empty: every name
    Names recorded;    // these count as recorded
    std::string first; // where the session starts
};

void PrintTo(const FirstCase& c, std::ostream* os)
{
    *os << c.what;
}

// The required names, with some added or left out.
Names requiredNames(std::initializer_list<const char*> without = {}, std::initializer_list<const char*> add = {})
{
    // with() takes the names to add before those to leave out, the reverse of this function's own
    // parameters.
    const auto names = with(minimalVoice(), add, without);
    return Names(names.begin(), names.end());
}

class FirstStep : public ::testing::TestWithParam<FirstCase> {};

TEST_P(FirstStep, StartsAtTheFirstMissingRequiredThenOptional)
{
    TempFolder dir;
    auto steps = recordingSteps(dir.path().string(), GetParam().only);
    const Names& recorded = GetParam().recorded;
    // Overwrites what recordingSteps() found in the empty folder.
    for (RecordingStep& step : steps)
        step.recorded = std::find(recorded.begin(), recorded.end(), step.name) != recorded.end();
    const size_t first = firstStepToRecord(steps, croatian());
    // The result must be a valid index even when everything is recorded, and the next line relies
    // on it.
    ASSERT_LT(first, steps.size());
    EXPECT_EQ(steps[first].name, GetParam().first);
}

Names everything()
{
    Names names;
    for (const SoundName& n : soundNames(croatian()))
        names.push_back(n.name);
    return names;
}

// With the full list the session starts at the first missing required name, then at the first
// missing optional one, and at 0 when none is missing. With names asked for it starts at the first
// of them: 30 is chosen before 5h though it counts as recorded.
const FirstCase kFirstCases[] = {
    {"NothingRecorded", {}, {}, "0"},
    {"ZeroToFourRecorded", {}, {"0", "1", "2", "3", "4"}, "5"},
    {"GapAmongTheRequired", {}, requiredNames({"7", "sata"}), "7"},
    {"OneRequiredWordMissing", {}, requiredNames({"minut"}), "minut"},
    {"OptionalOnesRecordedButNotTheRequired", {}, {"ispred", "iza", "21", "5h"}, "0"},
    {"RequiredDone", {}, requiredNames(), "ispred"},
    {"RequiredAndTwoPhrasesDone", {}, requiredNames({}, {"ispred", "iza"}), "kuku"},
    {"EverythingRecorded", {}, everything(), "0"},
    {"OnlyListStartsAtItsFirst", {"30", "5h"}, {"30"}, "30"},
    {"OnlyListOptionalBeforeRequired", {"5h", "0"}, {}, "5h"},
};
INSTANTIATE_TEST_SUITE_P(Steps, FirstStep, ::testing::ValuesIn(kFirstCases),
                         [](const auto& test) { return std::string(test.param.what); });

// ---- --only -------------------------------------------------------------------

struct OnlyCase {
    const char* what;
    std::string text;
    Names names;
    std::string errorHas; // empty: valid
};

void PrintTo(const OnlyCase& c, std::ostream* os)
{
    *os << c.what;
}

class OnlyListTable : public ::testing::TestWithParam<OnlyCase> {};

TEST_P(OnlyListTable, Parses)
{
    const OnlyList list = parseOnlyList(GetParam().text, croatian());
    if (GetParam().errorHas.empty()) {
        EXPECT_EQ(list.error, "");
        EXPECT_EQ(list.names, GetParam().names);
    } else {
        EXPECT_NE(list.error.find(GetParam().errorHas), std::string::npos) << list.error;
        // One bad name spoils the whole list: in "30,31h,5" the valid 30 and 5 are not returned
        // either.
        EXPECT_TRUE(list.names.empty());
    }
}

// Spaces around a name are dropped and letter case is ignored, with names returned as the table
// writes them. A repeat keeps its first place, so "5h,30,5H" gives 5h and 30. Hours end at 23 and
// minutes at 59, so 31h and 60 are unknown.
const OnlyCase kOnlyCases[] = {
    {"Plain", "30,sati, 5h", {"30", "sati", "5h"}, ""},
    {"SpacesAround", "  kuku ,ispred  ", {"kuku", "ispred"}, ""},
    {"LetterCaseAsTheTableWritesIt", "SATI,5H,Ponoc", {"sati", "5h", "ponoc"}, ""},
    {"RepeatDropped", "5h,30,5H", {"5h", "30"}, ""},
    {"One", "minuta", {"minuta"}, ""},
    {"Unknown", "30,31h,5", {}, "\"31h\""},
    {"TensAreNotOptionalNumbers", "60", {}, "\"60\""},
    {"EmptyBetween", "30,,5", {}, "empty"},
    {"TrailingComma", "30,", {}, "empty"},
    {"OnlySpaces", " ", {}, "empty"},
    {"Nothing", "", {}, "empty"},
};
INSTANTIATE_TEST_SUITE_P(Lists, OnlyListTable, ::testing::ValuesIn(kOnlyCases),
                         [](const auto& test) { return std::string(test.param.what); });

// ---- following a take --------------------------------------------------------

struct TakeCase {
    const char* what;
    Signal signal;
    TakeRecorder::State state;
    // Less than the signal's length once the take is over, because sound that arrives later is not
    // kept.
    double keptSeconds; // what the recorder holds once fed everything
};

void PrintTo(const TakeCase& c, std::ostream* os)
{
    *os << c.what;
}

// Each signal is fed in each block size, and the outcome must be the same however the sound is cut
// up.
class TakeTable : public ::testing::TestWithParam<std::tuple<TakeCase, size_t>> {};

TEST_P(TakeTable, StateAfterFeedingInBlocks)
{
    const auto& [c, block] = GetParam();
    const std::vector<float> signal = make(c.signal);
    TakeRecorder take(kRate);
    for (size_t at = 0; at < signal.size(); at += block) {
        const auto from = signal.begin() + static_cast<std::ptrdiff_t>(at);
        // The last block is shorter when the size does not divide the signal.
        take.add(std::vector<float>(from, from + static_cast<std::ptrdiff_t>(std::min(block, signal.size() - at))));
    }
    // Compared as integers, so that a failure shows a readable number.
    EXPECT_EQ(static_cast<int>(take.state()), static_cast<int>(c.state));
    // Exact to the sample even when a take ends in the middle of a block.
    EXPECT_EQ(take.samples().size(), samplesOf(c.keptSeconds));
    // So Done, NothingHeard and TooLong all count as over.
    EXPECT_EQ(take.over(), c.state != TakeRecorder::State::Waiting && c.state != TakeRecorder::State::Speaking);
}

using S = TakeRecorder::State;
// A cosine of peak P dB has an RMS of P - 3 dB; white noise of peak P, P - 4.8 dB.
// Speech is RMS above -50 dB and 12 dB above the noise; it ends 0.8 s after the
// last loud 20 ms window.
const TakeCase kTakeCases[] = {
    {"Silence", {8, {}, 0}, S::NothingHeard, 6.0},
    {"SilenceNotYetLongEnough", {3, {}, 0}, S::Waiting, 3.0},
    {"NoiseAboveTheFloor", {8, {}, -40}, S::NothingHeard, 6.0},
    {"WordInSilence", {4, {{1.0, 0.5, -10}}, 0}, S::Done, 2.3},
    {"WordInNoise", {4, {{1.0, 0.5, -10}}, -40}, S::Done, 2.3},
    {"WordFromTheFirstMoment", {3, {{0.0, 0.5, -10}}, 0}, S::Done, 1.3},
    {"TwoWordsWithAShortGap", {5, {{1.0, 0.4, -10}, {1.9, 0.4, -10}}, 0}, S::Done, 3.1},
    {"PauseNotYetLongEnough", {2, {{1.0, 0.5, -10}}, 0}, S::Speaking, 2.0},
    {"LateWordIsStillHeard", {10, {{5.5, 2.5, -10}}, 0}, S::Done, 8.8},
    {"TalkingOn", {12, {{0.5, 11.5, -10}}, 0}, S::TooLong, 10.0},
    {"ClickIsNotSpeech", {8, {{1.0, 0.04, 0}}, 0}, S::NothingHeard, 6.0},
    {"BelowMinus50", {8, {{1.0, 3.0, -53}}, 0}, S::NothingHeard, 6.0},
    {"NotWellAboveTheNoise", {8, {{1.0, 3.0, -35}}, -40}, S::NothingHeard, 6.0},
};
// Some rows worked out: in TwoWordsWithAShortGap the second word ends at 2.3 s and 0.8 s of pause
// gives 3.1. LateWordIsStillHeard ends at 8.0 s, hence 8.8; speech begun before the 6 s limit
// lifts it. In NotWellAboveTheNoise speech at -38 dB is only 6.8 dB above noise at -44.8. Blocks
// of 320 samples match the 20 ms windows, 1600 hold five of them, and 777 never line up.
INSTANTIATE_TEST_SUITE_P(Signals, TakeTable,
                         ::testing::Combine(::testing::ValuesIn(kTakeCases), ::testing::Values(320u, 777u, 1600u)),
                         [](const auto& test) {
                             // The block size is part of the name because each signal occurs three
                             // times and names must be unique.
                             return std::string(std::get<0>(test.param).what) + "_block"
                                    + std::to_string(std::get<1>(test.param));
                         });

TEST(TakeRecorder, LevelIsThePeakOfTheLatestBlock)
{
    TakeRecorder take(kRate);
    EXPECT_EQ(take.level(), 0.0);
    // The peak ignores the sign, so -0.5 counts as 0.5.
    take.add({0.1f, -0.5f, 0.25f});
    EXPECT_FLOAT_EQ(static_cast<float>(take.level()), 0.5f);
    take.add({0.0f, 0.125f});
    EXPECT_FLOAT_EQ(static_cast<float>(take.level()), 0.125f);
    // An empty block brings the level back to 0 instead of keeping the old one.
    take.add({});
    EXPECT_EQ(take.level(), 0.0);
}

// ---- a finished take -----------------------------------------------------------

struct ProcessCase {
    const char* what;
    Signal signal;
    bool empty;
    // Such a take stays quieter than the others, because raising it further would push its peak
    // above -1 dB.
    bool peakLimited;    // the peak stops the gain before -20 dB is reached
    double leadSeconds;  // silence kept before the first sound
    double tailSeconds;  // and after the last
    // Pauses between words count: TwoWords runs from 0.5 s to 1.8 s, which is 1.3.
    double soundSeconds; // the span from the first to the last sound
};

void PrintTo(const ProcessCase& c, std::ostream* os)
{
    *os << c.what;
}

class ProcessTable : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(ProcessTable, TrimmedAndLevelledByTheSharedRule)
{
    const ProcessCase& c = GetParam();
    const ProcessedTake take = processTake(make(c.signal), kRate);
    EXPECT_EQ(take.rate, kRate);
    // Must stop on a mismatch, since the lines below need samples to measure.
    ASSERT_EQ(take.empty(), c.empty);
    if (c.empty)
        return;
    const SoundSpan span = findSoundSpan(take.samples.data(), take.samples.size());
    ASSERT_FALSE(span.silent);
    // Exactly one of two limits decides the gain: either the loudness reaches -20 dB with the peak
    // at or below -1 dB, or the peak reaches -1 dB first and the loudness stays below.
    if (c.peakLimited) {
        EXPECT_NEAR(toDb(span.peak), -1.0, 0.01);
        EXPECT_LT(span.loudnessDb, -20.1);
    } else {
        EXPECT_NEAR(span.loudnessDb, -20.0, 0.1);
        EXPECT_LE(toDb(span.peak), -1.0);
    }
    EXPECT_EQ(span.first, samplesOf(c.leadSeconds));
    // last is the index of the final sound sample, so what follows it is the size less one less
    // last. A tail of 0.1 s is 1600 samples.
    EXPECT_EQ(take.samples.size() - 1 - span.last, samplesOf(c.tailSeconds));
    // Both ends belong to the span, hence the one added.
    EXPECT_EQ(span.last + 1 - span.first, samplesOf(c.soundSeconds));
}

// At most 0.05 s is kept before the sound and 0.1 s after it, and nothing is padded: a word at the
// very start keeps a lead of 0, and ShortLead keeps its 0.02 s. LoudWord thus comes out as 0.05 +
// 0.5 + 0.1 = 0.65 s, or 10400 samples.
const ProcessCase kProcessCases[] = {
    {"LoudWord", {2.5, {{1.0, 0.5, -6}}, 0}, false, false, 0.05, 0.1, 0.5},
    {"QuietWord", {2.5, {{1.0, 0.5, -45}}, 0}, false, false, 0.05, 0.1, 0.5},
    {"FullScale", {2.5, {{1.0, 0.5, 0}}, 0}, false, false, 0.05, 0.1, 0.5},
    {"TwoWords", {3, {{0.5, 0.4, -12}, {1.2, 0.6, -18}}, 0}, false, false, 0.05, 0.1, 1.3},
    {"WordAtTheVeryStart", {1.5, {{0.0, 0.5, -10}}, 0}, false, false, 0.0, 0.1, 0.5},
    {"ShortLead", {1.5, {{0.02, 0.5, -10}}, 0}, false, false, 0.02, 0.1, 0.5},
    {"WordToTheVeryEnd", {2, {{1.0, 1.0, -10}}, 0}, false, false, 0.05, 0.0, 1.0},
    {"FaintNoiseStaysSilence", {2.5, {{1.0, 0.5, -30}}, -80}, false, false, 0.05, 0.1, 0.5},
    // A quiet word with one loud crack in it: the crack's peak sets the gain.
    {"LoudCrack", {2.5, {{1.0, 0.5, -40}, {1.25, 0.0001, -1}}, 0}, false, true, 0.05, 0.1, 0.5},
    {"Silence", {2, {}, 0}, true, false, 0, 0, 0},
    {"NoiseBelowMinus60", {2, {}, -70}, true, false, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Takes, ProcessTable, ::testing::ValuesIn(kProcessCases),
                         [](const auto& test) { return std::string(test.param.what); });

// ---- the folder's rate --------------------------------------------------------

struct RateCase {
    const char* what;
    // Fills the empty folder before the rate is asked for.
    std::function<void(const fs::path&)> make;
    unsigned rate;
};

void PrintTo(const RateCase& c, std::ostream* os)
{
    *os << c.what;
}

class FolderRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(FolderRate, TheRateThePlayableRecordingsShare)
{
    TempFolder dir;
    GetParam().make(dir.path());
    EXPECT_EQ(folderSampleRate(dir.path().string()), GetParam().rate);
}

// 44100 is the answer when there is nothing to go by: an empty folder, or recordings that
// disagree, as 16000 and 22050 do. Files that cannot be played and names that are no sound have no
// say.
const RateCase kRateCases[] = {
    {"Empty", [](const fs::path&) {}, 44100},
    {"AllAt16000",
     [](const fs::path& d) {
         writeSamples(d / "1.WAV", someSound(), 16000);
         writeSamples(d / "sata.wav", someSound(), 16000);
     },
     16000},
    {"TwoRates",
     [](const fs::path& d) {
         writeSamples(d / "1.WAV", someSound(), 16000);
         writeSamples(d / "2.WAV", someSound(), 22050);
     },
     44100},
    {"UnplayableOnesDoNotCount",
     [](const fs::path& d) {
         writeSamples(d / "1.WAV", someSound(), 22050);
         writeText(d / "2.WAV", "not audio at all");
         writeText(d / "3.WAV", "");
         writeSamples(d / "notes.wav", someSound(), 8000); // no sound name
     },
     22050},
    {"OtherFormatsShareTheirRateToo",
     [](const fs::path& d) {
         writeSamples(d / "1.WAV", someSound(), 48000, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
         // Two equal bursts laid over each other, written as interleaved stereo. Channel count and
         // sample format may differ between the files; only their rates are compared.
         writeSamples(d / "2.WAV", make({0.3, {{0.0, 0.3, -10}, {0.0, 0.3, -10}}}), 48000,
                      SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2);
     },
     48000},
};
INSTANTIATE_TEST_SUITE_P(Folders, FolderRate, ::testing::ValuesIn(kRateCases),
                         [](const auto& test) { return std::string(test.param.what); });

// ---- writing -----------------------------------------------------------------

struct WriteCase {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string name;
    std::string written; // the file that holds the take afterwards; empty: an error
    std::string errorHas;
    Names entries; // the folder afterwards: nothing else, no temp file
    // Has a default, so only the row that relies on denied write access has to name it.
    bool needsUnprivileged = false;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.what;
}

class WriteTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTable, WritesInPlaceOrLeavesTheFolderAsItWas)
{
    const WriteCase& c = GetParam();
    // Permission bits do not hold root back, so the write would succeed and the row would fail.
    if (c.needsUnprivileged && ::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; this row needs an ordinary user";
    TempFolder dir;
    const fs::path folder = dir.path() / "voice";
    fs::create_directory(folder);
    c.make(folder);

    ProcessedTake take;
    take.rate = 22050;
    // Steps of 1/128 from -0.375 to about 0.398. Each one is a multiple of 1/32768, so 16 bits
    // hold it exactly and reading back can be checked tightly.
    for (int i = 0; i < 1000; ++i)
        take.samples.push_back(static_cast<float>(i % 100) / 128.0f - 0.375f);

    std::string error;
    const auto path = writeRecording(folder.string(), c.name, take, error);
    // Gives back the write right that a row may have taken away, before the folder has to be
    // changed or removed.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    // Compared on success and on error alike, so a temporary file left behind fails either way.
    EXPECT_EQ(entriesOf(folder), c.entries);
    if (c.written.empty()) {
        EXPECT_FALSE(path.has_value());
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(path.has_value()) << error;
    EXPECT_EQ(*path, (folder / c.written).string());

    SF_INFO info{};
    SNDFILE* file = sf_open(path->c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    // Twice as many frames as were written, so that a file that is too long shows in the count
    // instead of being cut off.
    std::vector<float> back(2000);
    const auto frames = sf_readf_float(file, back.data(), 2000);
    // Closed before the checks, since a failing ASSERT leaves the function at once.
    sf_close(file);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 22050);
    ASSERT_EQ(frames, 1000);
    // ASSERT, not EXPECT: one wrong sample ends the test instead of printing up to 1000 failures.
    for (size_t i = 0; i < 1000; ++i)
        ASSERT_NEAR(back[i], take.samples[i], 1.0 / 32768) << i;
    struct stat st {};
    ASSERT_EQ(::stat(path->c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

// An existing file is replaced under the letter case it already has, and a new one gets a small
// .wav. What stands under the name but is no regular file is never overwritten: a lone pipe or a
// folder gives an error. "../5" is refused as a name, so nothing is written outside the folder.
const WriteCase kWriteCases[] = {
    {"EmptyFolder", [](const fs::path&) {}, "30", "30.wav", "", {"30.wav"}},
    {"ReplacesInItsLetterCase",
     [](const fs::path& d) { writeSamples(d / "30.Wav", someSound(), 8000); },
     "30",
     "30.Wav",
     "",
     {"30.Wav"}},
    {"ReplacesWhatIsNotAudio",
     [](const fs::path& d) { writeText(d / "SATA.WAV", "not audio"); },
     "sata",
     "SATA.WAV",
     "",
     {"SATA.WAV"}},
    {"OthersUntouched",
     [](const fs::path& d) {
         writeSamples(d / "3.WAV", someSound(), 8000);
         writeText(d / "30.txt", "x");
     },
     "30",
     "30.wav",
     "",
     {"3.WAV", "30.txt", "30.wav"}},
    {"FifoIsNeverOpened",
     [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "7.WAV").c_str(), 0644), 0); },
     "7",
     "",
     "7.WAV",
     {"7.WAV"}},
    {"FifoBesideTheRecording",
     [](const fs::path& d) {
         // Opening a pipe for writing waits for a reader, so a hang here means that it was opened.
         ASSERT_EQ(::mkfifo((d / "7.WAV").c_str(), 0644), 0);
         // The two names differ only in letter case, so this row needs a file system that tells
         // them apart. The regular file must be chosen over the pipe.
         writeSamples(d / "7.wav", someSound(), 8000);
     },
     "7",
     "7.wav",
     "",
     {"7.WAV", "7.wav"}},
    {"FolderNamedLikeTheRecording",
     [](const fs::path& d) { fs::create_directory(d / "5.wav"); },
     "5",
     "",
     "a folder",
     {"5.wav"}},
    {"ReadOnlyFolder",
     [](const fs::path& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); },
     "5",
     "",
     "Cannot write",
     {},
     true},
    {"NotASoundName", [](const fs::path&) {}, "../5", "", "not a sound name", {}},
};
INSTANTIATE_TEST_SUITE_P(Folders, WriteTable, ::testing::ValuesIn(kWriteCases),
                         [](const auto& test) { return std::string(test.param.what); });

TEST(WriteRecording, MissingFolderAndEmptyTakeAreReported)
{
    TempFolder dir;
    std::string error;
    ProcessedTake take{{0.5f, 0.25f}, 16000};
    EXPECT_FALSE(writeRecording((dir.path() / "gone").string(), "5", take, error));
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
    // Cleared so that the check below sees the second call's own message.
    error.clear();
    // A take without samples is refused, and the last check makes sure that no empty file was left
    // for it.
    EXPECT_FALSE(writeRecording(dir.path().string(), "5", ProcessedTake{{}, 16000}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(entriesOf(dir.path()).empty());
}

// Takes of many levels and silences, written as a voice: the voice check finds
// nothing to say about their sound.
TEST(WriteRecording, ProcessedTakesPassTheVoiceCheck)
{
    TempFolder dir;
    const std::string folder = dir.path().string();
    const auto names = minimalVoice();
    int turn = 0;
    for (const std::string& name : names) {
        // Seven levels from -45 to -5 dB. Cycles of 7, 5 and 4 share no factor, so the same mix of
        // level, lead and length returns only after 140 turns.
        const double peakDb = -45 + 40.0 * (turn % 7) / 6;
        const double lead = 0.2 + 0.3 * (turn % 5);
        // Odd turns get faint noise under the word, even ones none. At least 1.4 s follow each
        // word, so the end has to be trimmed as well.
        const Signal signal{lead + 2.0, {{lead, 0.3 + 0.1 * (turn % 4), peakDb}}, turn % 2 ? -75.0 : 0.0};
        const ProcessedTake take = processTake(make(signal), kRate);
        std::string error;
        ASSERT_TRUE(writeRecording(folder, name, take, error)) << name << ": " << error;
        ++turn;
    }
    const VoiceCheck check = checkVoice(folder);
    EXPECT_EQ(check.status(), 0);
    // Any note is a failure and is printed with its text, which tells more than a count would.
    for (const SoundNote& note : check.notes)
        ADD_FAILURE() << note.text;
    for (const SoundCheck& sound : check.sounds) {
        // The check also lists sounds that were never written; those are passed over.
        if (names.count(sound.name)) {
            EXPECT_EQ(sound.state, SoundState::Playable) << sound.name;
            EXPECT_EQ(sound.format, "16000 Hz, mono, 16-bit PCM") << sound.name;
        }
    }
    EXPECT_EQ(folderSampleRate(folder), kRate);
}

// ---- the folder's language ---------------------------------------------------

struct LanguageFileCase {
    // Under its own letter case, as it lies in the folder.
    const char* label;
    std::string existing; // a voice.ini there before, by this name; empty: none
    std::string written;  // the name it is written under
};

void PrintTo(const LanguageFileCase& c, std::ostream* os)
{
    *os << c.label;
}

class LanguageFile : public ::testing::TestWithParam<LanguageFileCase> {};

TEST_P(LanguageFile, IsWrittenWholeAndReadBack)
{
    const LanguageFileCase& c = GetParam();
    TempFolder dir;
    // The old text names another language, so a file that was not replaced would show in the
    // comparison below.
    if (!c.existing.empty())
        writeBytes(dir.file(c.existing), "[Voice]\nLanguage=xx\n");
    std::string error;
    ASSERT_TRUE(writeVoiceLanguage(dir.path().string(), croatian(), error)) << error;
    EXPECT_EQ(readBytes(dir.file(c.written)), "[Voice]\nLanguage=hr\n");
    // OverOneInAnotherCase depends on this: writing voice.ini beside Voice.INI would leave two
    // files.
    EXPECT_EQ(entryCount(dir.path()), 1u); // no second file, no temporary left
    const VoiceLanguage read = readVoiceLanguage(dir.path().string());
    EXPECT_EQ(read.source, VoiceLanguage::Source::File);
    // Compares addresses: the reader must return the very object that croatian() refers to, not an
    // equal copy.
    EXPECT_EQ(read.language, &croatian());
}

const LanguageFileCase kLanguageFileCases[] = {
    {"New", "", "voice.ini"},
    {"OverTheOldOne", "voice.ini", "voice.ini"},
    {"OverOneInAnotherCase", "Voice.INI", "Voice.INI"},
};
INSTANTIATE_TEST_SUITE_P(Folders, LanguageFile, ::testing::ValuesIn(kLanguageFileCases),
                         [](const auto& test) { return std::string(test.param.label); });

// A plain test, because it needs no row. GoogleTest puts the prefix Folders/ before the table's
// suite, so the two do not clash.
TEST(LanguageFile, AFolderThatIsNotThereIsTold)
{
    TempFolder dir;
    std::string error;
    EXPECT_FALSE(writeVoiceLanguage(dir.file("gone"), croatian(), error));
    EXPECT_NE(error.find("Cannot write in"), std::string::npos) << error;
}

// ---- the language of a session -------------------------------------------------

struct SessionCase {
    const char* label;
    Names files;          // in the folder before the session
    std::string voiceIni; // its voice.ini's text; empty: none
    std::string desktop;  // the desktop's language
    std::string recorded; // the language the session records in
};

void PrintTo(const SessionCase& c, std::ostream* os)
{
    *os << c.label;
}

class SessionLanguage : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SessionLanguage, ANewFolderTakesTheDesktopsOthersKeepTheirs)
{
    const SessionCase& c = GetParam();
    TempFolder dir;
    // The content is no sound on purpose: the name alone marks a folder as an existing voice.
    for (const std::string& file : c.files)
        writeBytes(dir.file(file), "not sound");
    if (!c.voiceIni.empty())
        writeBytes(dir.file("voice.ini"), c.voiceIni);
    EXPECT_EQ(sessionLanguage(dir.path().string(), c.desktop).code, c.recorded);
}

// The language in voice.ini comes first. A voice.ini that names none, or a file with a sound's
// name in any letter case, means Croatian whatever the desktop speaks. Only a folder with neither
// takes the desktop's language, and Croatian again if that one is not known, as with xx.
const SessionCase kSessionCases[] = {
    {"EmptyFolderGerman", {}, "", "de", "de"},
    {"EmptyFolderFrench", {}, "", "fr", "fr"},
    {"OtherFilesOnly", {"notes.txt", "cover.png"}, "", "de", "de"},
    {"OldCroatianVoice", {"sati.wav"}, "", "de", "hr"},
    {"OldVoiceInAnotherCase", {"MINUTA.WAV"}, "", "uk", "hr"},
    {"TheFileNamesTheLanguage", {}, "[Voice]\nLanguage=it\n", "de", "it"},
    {"AFileNamingNoLanguageStaysCroatian", {}, "[Voice]\n", "de", "hr"},
    {"ADesktopLanguageNotSpoken", {}, "", "xx", "hr"},
};
INSTANTIATE_TEST_SUITE_P(Folders, SessionLanguage, ::testing::ValuesIn(kSessionCases),
                         [](const auto& test) { return std::string(test.param.label); });

// One recorder a folder, whatever name the second is given for it; another
// folder, or the same once the first has ended, is free.
struct LockCase {
    const char* label;
    // Also creates the link or the other folder that the name leads to, so it must run before the
    // locks are taken.
    std::function<std::string(const fs::path& folder)> secondName;
    RecordingLock::Result second;
};

class RecordingLocks : public testing::TestWithParam<LockCase> {};

TEST_P(RecordingLocks, KeepASecondRecorderOut)
{
    const LockCase& c = GetParam();
    TempFolder dir;
    const fs::path folder = dir.path() / "voice";
    fs::create_directory(folder);
    const std::string second = c.secondName(folder);
    {
        // The inner block sets how long this lock lives: it ends at the closing brace, before the
        // last attempt.
        RecordingLock first;
        ASSERT_EQ(first.take(folder.string()), RecordingLock::Result::Taken);
        RecordingLock other;
        // Both locks are in one process, so each object must hold its own. An fcntl record lock
        // belongs to the process and would be granted twice.
        EXPECT_EQ(other.take(second), c.second);
    }
    RecordingLock after;
    // Taken through the second name, so the release must also count for the link and for the name
    // with the slash.
    EXPECT_EQ(after.take(second), RecordingLock::Result::Taken);
}

// Comparing names as text would miss the link and the trailing slash: what is locked has to be the
// folder itself. AnotherFolder shows that a folder beside it stays free.
const LockCase kLockCases[] = {
    {"SameName", [](const fs::path& f) { return f.string(); }, RecordingLock::Result::Held},
    {"ThroughALink",
     [](const fs::path& f) {
         fs::create_directory_symlink(f, f.parent_path() / "link");
         return (f.parent_path() / "link").string();
     },
     RecordingLock::Result::Held},
    {"WithATrailingSlash", [](const fs::path& f) { return f.string() + "/"; }, RecordingLock::Result::Held},
    {"AnotherFolder",
     [](const fs::path& f) {
         fs::create_directory(f.parent_path() / "other");
         return (f.parent_path() / "other").string();
     },
     RecordingLock::Result::Taken},
};

INSTANTIATE_TEST_SUITE_P(Names, RecordingLocks, testing::ValuesIn(kLockCases),
                         [](const auto& test) { return std::string(test.param.label); });

} // namespace
