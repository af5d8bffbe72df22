/*
 * Drives a VoiceModel without a window and compares the state it is left in with what a table
 * lists. A Transition row holds the state before, the operations and the state after; the
 * parameterized test builds a VoiceState from it, runs the steps on one model and counts the
 * changed signals. Further tests check which folder the current voice leads to, and how refresh()
 * takes the voice from the caption or throws and leaves the state alone. highlights() and text()
 * turn the three highlight flags into short strings and back, so that rows and failures stay
 * readable.
 */
#include "speech/VoiceModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace horavox;

namespace {

// Check and Uncheck are one call, setTakesPart, with true or false. EndOfSentence moves to another
// voice only while automatic is on, as the EndOfSentence rows show.
enum class Op { Click, NextVoice, Check, Uncheck, EndOfSentence };

struct Step {
    Op op;
    // Counted from 1. NextVoice and EndOfSentence never read it, so their rows leave it at 0.
    int n = 0; // button or box number
};

// Highlights as "B.." : 'B' shown as current, '.' not; one letter per voice.
std::array<bool, 3> highlights(const char* s)
{
    // Reads three characters whatever the length, so a shorter string must not be passed. Any
    // letter but 'B' counts as off.
    return {s[0] == 'B', s[1] == 'B', s[2] == 'B'};
}

// The way back from highlights(): a failed comparison then prints ".B." instead of three separate
// flags.
std::string text(const std::array<bool, 3>& h)
{
    std::string s;
    for (bool on : h)
        s += on ? 'B' : '.';
    return s;
}

// There is no column for box 1: the test starts each row with voice 1 taking part, and the
// Uncheck1 rows show that it cannot be taken out.
struct Transition {
    const char* label;
    // before
    int16_t voice;
    // Kept as text beside the number, since the model must not rewrite it needlessly:
    // NextFrom1Stays expects " 1" to keep its space.
    const char* caption;
    bool voice2TakesPart, voice3TakesPart, autoOn;
    // May disagree with voice. The Stale rows start that way to show which operations repaint:
    // nextVoice() does even when the voice stays, afterSentence() in manual mode does not.
    const char* coloursBefore;
    // All run on the same model, and only the state after the last one is compared.
    std::vector<Step> steps;
    // after
    int16_t voiceAfter;
    const char* captionAfter;
    std::array<bool, 3> checkedAfter;
    std::array<bool, 3> enabledAfter;
    // "..." where the voice is outside 1 to 3 and the operation repainted.
    const char* coloursAfter;
};

// GoogleTest prints a failing row through this operator; without it the row would come out as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Transition& t)
{
    return os << t.label;
}

constexpr bool T = true, F = false;

// The next voice is the following checked one, going round: with box 2 off, 1 goes to 3, and 3
// goes back to 1. Unchecking the current voice moves on in the same way, but unchecking a box that
// is already off changes nothing, even at voice 2. Clicking a voice whose box is off sets voice
// and caption yet leaves the colours.
const Transition kTransitions[] = {
    // label                       voice caption cb2 cb3 auto before  steps                      voice caption checked   enabled   after
    {"ClickBut1", 2, "2", T, T, F, ".B.", {{Op::Click, 1}}, 1, "1", {T, T, T}, {T, T, T}, "B.."},
    {"ClickBut2", 1, "1", T, F, F, "B..", {{Op::Click, 2}}, 2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"ClickBut3", 1, "1", F, T, F, "B..", {{Op::Click, 3}}, 3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"ClickCurrentAgain", 3, "3", T, T, F, "..B", {{Op::Click, 3}}, 3, "3", {T, T, T}, {T, T, T}, "..B"},
    {"ClickFixesHandEditedVoice", 7, "7", T, F, F, "...", {{Op::Click, 1}}, 1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"ClickUncheckedBoxKeepsColours", 1, "1", F, F, F, "B..", {{Op::Click, 2}}, 2, "2", {T, F, F}, {T, F, F}, "B.."},
    {"NextFrom1To2", 1, "1", T, T, F, "B..", {{Op::NextVoice}}, 2, "2", {T, T, T}, {T, T, T}, ".B."},
    {"NextFrom1To3", 1, "1", F, T, F, "B..", {{Op::NextVoice}}, 3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"NextFrom1Stays", 1, " 1", F, F, F, "B..", {{Op::NextVoice}}, 1, " 1", {T, F, F}, {T, F, F}, "B.."},
    {"NextFrom1RepaintsStale", 1, "1", F, F, F, ".B.", {{Op::NextVoice}}, 1, "1", {T, F, F}, {T, F, F}, "B.."},
    {"NextFrom2To3", 2, "2", T, T, F, ".B.", {{Op::NextVoice}}, 3, "3", {T, T, T}, {T, T, T}, "..B"},
    {"NextFrom2To1", 2, "2", T, F, F, ".B.", {{Op::NextVoice}}, 1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"NextFrom3To1", 3, "3", T, T, F, "..B", {{Op::NextVoice}}, 1, "1", {T, T, T}, {T, T, T}, "B.."},
    {"NextFromUncheckedCurrent3", 3, "3", T, F, F, "..B", {{Op::NextVoice}}, 1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"NextFromUncheckedCurrent2", 2, "2", F, T, F, ".B.", {{Op::NextVoice}}, 3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"NextFromVoice0", 0, "0", T, T, F, "B..", {{Op::NextVoice}}, 0, "0", {T, T, T}, {T, T, T}, "..."},
    {"NextFromVoice4", 4, "$4", T, T, F, "B..", {{Op::NextVoice}}, 4, "$4", {T, T, T}, {T, T, T}, "..."},
    {"NextFromVoiceMinus1", -1, "-1", F, F, F, "B..", {{Op::NextVoice}}, -1, "-1", {T, F, F}, {T, F, F}, "..."},
    {"Uncheck2AtVoice2To3", 2, "2", T, T, F, ".B.", {{Op::Uncheck, 2}}, 3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"Uncheck2AtVoice2To1", 2, "2", T, F, F, ".B.", {{Op::Uncheck, 2}}, 1, "1", {T, F, F}, {T, F, F}, "B.."},
    {"Uncheck2AtVoice1", 1, "1", T, T, T, "B..", {{Op::Uncheck, 2}}, 1, "1", {T, F, T}, {T, F, T}, "B.."},
    {"Uncheck2AtVoice3", 3, "3", T, T, T, "..B", {{Op::Uncheck, 2}}, 3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"Check2", 1, "1", F, F, T, "B..", {{Op::Check, 2}}, 1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"Check2AtUncheckedCurrent2", 2, "2", F, F, F, ".B.", {{Op::Check, 2}}, 2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"Uncheck2AlreadyUnchecked", 2, "2", F, T, T, ".B.", {{Op::Uncheck, 2}}, 2, "2", {T, F, T}, {T, F, T}, ".B."},
    {"Uncheck3AtVoice3To1", 3, "3", T, T, F, "..B", {{Op::Uncheck, 3}}, 1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"Uncheck3AtVoice1", 1, "1", T, T, F, "B..", {{Op::Uncheck, 3}}, 1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"Uncheck3AtVoice2", 2, "2", T, T, T, ".B.", {{Op::Uncheck, 3}}, 2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"Uncheck3AtVoice2ThenNext",
     2,
     "2",
     T,
     T,
     F,
     ".B.",
     {{Op::Uncheck, 3}, {Op::NextVoice}},
     1,
     "1",
     {T, T, F},
     {T, T, F},
     "B.."},
    {"Check3", 2, "2", T, F, F, ".B.", {{Op::Check, 3}}, 2, "2", {T, T, T}, {T, T, T}, ".B."},
    {"Uncheck1", 2, "2", T, F, F, ".B.", {{Op::Uncheck, 1}}, 2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"Uncheck1Twice",
     1,
     "1",
     F,
     F,
     F,
     "B..",
     {{Op::Uncheck, 1}, {Op::Uncheck, 1}},
     1,
     "1",
     {T, F, F},
     {T, F, F},
     "B.."},
    {"EndOfSentenceAuto", 1, "1", T, F, T, "B..", {{Op::EndOfSentence}}, 2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"EndOfSentenceAutoFrom3", 3, "3", T, T, T, "..B", {{Op::EndOfSentence}}, 1, "1", {T, T, T}, {T, T, T}, "B.."},
    {"EndOfSentenceManual", 1, "1", T, T, F, "B..", {{Op::EndOfSentence}}, 1, "1", {T, T, T}, {T, T, T}, "B.."},
    {"EndOfSentenceManualStale", 2, "2", T, T, F, "B..", {{Op::EndOfSentence}}, 2, "2", {T, T, T}, {T, T, T}, "B.."},
};

class VoiceModelTransitions : public ::testing::TestWithParam<Transition> {};

TEST_P(VoiceModelTransitions, LeavesTheListedState)
{
    const Transition& t = GetParam();
    VoiceState before;
    before.current = t.voice;
    before.nextCaption = t.caption;
    before.takesPart = {true, t.voice2TakesPart, t.voice3TakesPart};
    // A button starts out enabled exactly when its box is checked, the same pairing that the after
    // columns expect.
    before.selectable = {true, t.voice2TakesPart, t.voice3TakesPart};
    before.highlighted = highlights(t.coloursBefore);
    before.automatic = t.autoOn;
    VoiceModel m(before);
    int changes = 0;
    // Connected after the model is built, so only signals from the steps are counted.
    QObject::connect(&m, &VoiceModel::changed, [&] { ++changes; });

    for (const Step& s : t.steps) {
        // Without a default, a compiler with switch warnings on points here when Op gains a value.
        switch (s.op) {
        case Op::Click: m.select(s.n); break;
        case Op::NextVoice: m.nextVoice(); break;
        case Op::Check: m.setTakesPart(s.n, true); break;
        case Op::Uncheck: m.setTakesPart(s.n, false); break;
        case Op::EndOfSentence: m.afterSentence(); break;
        }
    }

    const VoiceState& p = m.state();
    EXPECT_EQ(p.current, t.voiceAfter);
    EXPECT_EQ(p.nextCaption, t.captionAfter);
    EXPECT_EQ(p.takesPart, t.checkedAfter);
    EXPECT_EQ(p.selectable, t.enabledAfter);
    EXPECT_EQ(text(p.highlighted), t.coloursAfter);
    // Compared with the value from before: no operation may switch automatic mode.
    EXPECT_EQ(p.automatic, t.autoOn);
    // The window redraws only when told: every change must be told.
    if (p != before) {
        // At least one signal, not an exact number, because a row may run several steps. The
        // reverse is not demanded: a signal without a change passes.
        EXPECT_GT(changes, 0);
    }
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, VoiceModelTransitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& test) { return std::string(test.param.label); });

// The model's folder choice is what every lookup goes by.
TEST(VoiceModelFolder, PicksTheCurrentVoicesFolderOnly)
{
    // A null folder means that none may be found. -32768 is the lowest int16_t, where taking one
    // off to get an index no longer fits the type.
    const std::pair<int16_t, const char*> cases[] = {{1, "one"},   {2, "two"},    {3, "three"},     {0, nullptr},
                                                     {4, nullptr}, {-1, nullptr}, {-32768, nullptr}};
    for (const auto& [voice, folder] : cases) {
        VoiceState s;
        s.folders = {"one", "two", "three"};
        s.current = voice;
        const VoiceModel m(s);
        const std::string* got = m.currentFolder();
        if (!folder) {
            EXPECT_EQ(got, nullptr) << voice;
            // There is no folder to compare here, and the lines below would dereference the null
            // pointer.
            continue;
        }
        ASSERT_NE(got, nullptr) << voice;
        EXPECT_EQ(*got, folder) << voice;
    }
}

struct RefreshCase {
    const char* caption;
    int16_t current;        // after the refresh
    const char* highlights; // after the refresh
};

class VoiceModelRefresh : public ::testing::TestWithParam<RefreshCase> {};

// A layout pass takes the voice from the caption, shows it and enables each
// button by its box.
TEST_P(VoiceModelRefresh, TakesTheVoiceFromTheCaption)
{
    const RefreshCase& c = GetParam();
    VoiceState s;
    s.nextCaption = c.caption;
    // selectable starts as the exact opposite of takesPart, so all three flags have to be
    // rewritten to pass.
    s.takesPart = {true, false, true};
    s.selectable = {false, true, false};
    // Two buttons lit at once is never a right result, so a highlight left over from before shows
    // up in each case.
    s.highlighted = {true, true, false};
    VoiceModel m(s);
    QSignalSpy changed(&m, &VoiceModel::changed);
    m.refresh();
    EXPECT_EQ(m.current(), c.current);
    EXPECT_EQ(text(m.state().highlighted), c.highlights);
    EXPECT_EQ(m.state().selectable, (std::array<bool, 3>{true, false, true}));
    // Exactly one signal, though voice, highlights and enabled buttons may all have changed.
    EXPECT_EQ(changed.count(), 1);
}

// The number is cut to 16 bits: 65538 is 65536 + 2 and gives voice 2, while 32768 becomes -32768.
// A leading space and a leading $ are accepted.
INSTANTIATE_TEST_SUITE_P(Captions, VoiceModelRefresh,
                         ::testing::Values(RefreshCase{"1", 1, "B.."}, RefreshCase{" 2", 2, ".B."},
                                           RefreshCase{"$3", 3, "..B"}, RefreshCase{"0", 0, "..."},
                                           RefreshCase{"65538", 2, ".B."}, RefreshCase{"-1", -1, "..."},
                                           RefreshCase{"32768", -32768, "..."}));

TEST(VoiceModelRefreshError, BadCaptionChangesNothing)
{
    // A space is refused after the number though it is accepted before it. 4294967296 is 2 to the
    // power 32: too wide for 32 bits, it is an error and does not wrap to 0.
    for (const char* caption : {"", "x", "1 ", "2.0", "4294967296"}) {
        VoiceState s;
        s.current = 2;
        s.nextCaption = caption;
        s.highlighted = {false, true, false};
        VoiceModel m(s);
        // Caught by hand instead of with EXPECT_THROW, because the message with the quoted caption
        // is compared too.
        try {
            m.refresh();
            ADD_FAILURE() << "no error for '" << caption << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(caption) + "' is not a valid integer value");
        }
        // The whole state is compared, so a refresh that fails halfway would be noticed.
        EXPECT_EQ(m.state(), s) << caption;
    }
}

} // namespace
