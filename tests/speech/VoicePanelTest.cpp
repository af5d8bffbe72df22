/*
 * Drives a VoicePanel through short scripts of clicks, box changes and sentence ends, and compares
 * the state it is left in with a table. A row of kTransitions holds the state before, the steps
 * and the state after; the parameterised test loads the first into a fresh panel, replays the
 * steps and checks the rest. A separate test asks the panel for its folder with voice numbers
 * inside and outside 1 to 3.
 */
#include "VoicePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace horavox;

namespace {

enum class Op { Click, NextVoice, Check, Uncheck, EndOfSentence };

struct Step {
    Op op;
    // Counted from 1 like the voices; stays 0 for NextVoice and EndOfSentence, which take no
    // number.
    int n = 0;   // button or box number
};

// Colours as "B.." : 'B' blue, '.' button face; one letter per voice.
std::array<Indicator, 3> colours(const char* s)
{
    // Reads s[0] to s[2], so the text needs three characters. Anything but 'B' counts as button
    // face.
    std::array<Indicator, 3> c{};
    for (int i = 0; i < 3; ++i)
        c[i] = s[i] == 'B' ? Indicator::Blue : Indicator::BtnFace;
    return c;
}

// The inverse of colours(), so that a failed comparison prints ".B." and not bare enum values.
std::string text(const std::array<Indicator, 3>& c)
{
    std::string s;
    for (Indicator i : c)
        s += i == Indicator::Blue ? 'B' : '.';
    return s;
}

// One row of the table. Box 1 has no column before the steps because the test starts with it
// checked; the columns after them list all three boxes.
struct Transition {
    const char* label;
    // before
    int16_t voice;
    // Kept apart from the voice number because it is free text: " 1" and "$4" must survive
    // unchanged when the voice does not move.
    const char* caption;
    // The start state of boxes 2 and 3, used for the buttons' enabled state as well.
    bool cb2, cb3, autoOn;
    // May disagree with the voice, as in NextFrom1RepaintsStale, to show which operations repaint
    // and which leave the colours alone.
    const char* coloursBefore;
    std::vector<Step> steps;
    // after
    int16_t voiceAfter;
    const char* captionAfter;
    // Index 0 is voice 1.
    std::array<bool, 3> checkedAfter;
    std::array<bool, 3> enabledAfter;
    const char* coloursAfter;
};

// GoogleTest prints a failing row through this, so the message shows the label instead of the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Transition& t) { return os << t.label; }

constexpr bool T = true, F = false;

// NextVoice runs 1, 2, 3, 1 and passes over clear boxes: from 2 with box 3 clear it goes to 1.
// Outside 1 to 3 it keeps voice and caption but turns all colours to button face. Clearing the
// current voice's box moves on likewise, while clearing a box that is already clear changes
// nothing, and box 1 stays checked even when told to clear. A click on a button whose box is clear
// changes voice and caption but not the colours. A sentence end moves on if auto is set; otherwise
// even stale colours stay.
const Transition kTransitions[] = {
    // label                       voice caption cb2 cb3 auto before  steps                      voice caption checked   enabled   after
    {"ClickBut1",                  2, "2", T, T, F, ".B.", {{Op::Click, 1}},             1, "1", {T, T, T}, {T, T, T}, "B.."},
    {"ClickBut2",                  1, "1", T, F, F, "B..", {{Op::Click, 2}},             2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"ClickBut3",                  1, "1", F, T, F, "B..", {{Op::Click, 3}},             3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"ClickCurrentAgain",          3, "3", T, T, F, "..B", {{Op::Click, 3}},             3, "3", {T, T, T}, {T, T, T}, "..B"},
    {"ClickFixesHandEditedVoice",  7, "7", T, F, F, "...", {{Op::Click, 1}},             1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"ClickUncheckedBoxKeepsColours", 1, "1", F, F, F, "B..", {{Op::Click, 2}},          2, "2", {T, F, F}, {T, F, F}, "B.."},
    {"NextFrom1To2",               1, "1", T, T, F, "B..", {{Op::NextVoice}},            2, "2", {T, T, T}, {T, T, T}, ".B."},
    {"NextFrom1To3",               1, "1", F, T, F, "B..", {{Op::NextVoice}},            3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"NextFrom1Stays",             1, " 1", F, F, F, "B..", {{Op::NextVoice}},           1, " 1", {T, F, F}, {T, F, F}, "B.."},
    {"NextFrom1RepaintsStale",     1, "1", F, F, F, ".B.", {{Op::NextVoice}},            1, "1", {T, F, F}, {T, F, F}, "B.."},
    {"NextFrom2To3",               2, "2", T, T, F, ".B.", {{Op::NextVoice}},            3, "3", {T, T, T}, {T, T, T}, "..B"},
    {"NextFrom2To1",               2, "2", T, F, F, ".B.", {{Op::NextVoice}},            1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"NextFrom3To1",               3, "3", T, T, F, "..B", {{Op::NextVoice}},            1, "1", {T, T, T}, {T, T, T}, "B.."},
    {"NextFromUncheckedCurrent3",  3, "3", T, F, F, "..B", {{Op::NextVoice}},            1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"NextFromUncheckedCurrent2",  2, "2", F, T, F, ".B.", {{Op::NextVoice}},            3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"NextFromVoice0",             0, "0", T, T, F, "B..", {{Op::NextVoice}},            0, "0", {T, T, T}, {T, T, T}, "..."},
    {"NextFromVoice4",             4, "$4", T, T, F, "B..", {{Op::NextVoice}},           4, "$4", {T, T, T}, {T, T, T}, "..."},
    {"NextFromVoiceMinus1",        -1, "-1", F, F, F, "B..", {{Op::NextVoice}},          -1, "-1", {T, F, F}, {T, F, F}, "..."},
    {"Uncheck2AtVoice2To3",        2, "2", T, T, F, ".B.", {{Op::Uncheck, 2}},           3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"Uncheck2AtVoice2To1",        2, "2", T, F, F, ".B.", {{Op::Uncheck, 2}},           1, "1", {T, F, F}, {T, F, F}, "B.."},
    {"Uncheck2AtVoice1",           1, "1", T, T, T, "B..", {{Op::Uncheck, 2}},           1, "1", {T, F, T}, {T, F, T}, "B.."},
    {"Uncheck2AtVoice3",           3, "3", T, T, T, "..B", {{Op::Uncheck, 2}},           3, "3", {T, F, T}, {T, F, T}, "..B"},
    {"Check2",                     1, "1", F, F, T, "B..", {{Op::Check, 2}},             1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"Check2AtUncheckedCurrent2",  2, "2", F, F, F, ".B.", {{Op::Check, 2}},             2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"Uncheck2AlreadyUnchecked",   2, "2", F, T, T, ".B.", {{Op::Uncheck, 2}},           2, "2", {T, F, T}, {T, F, T}, ".B."},
    {"Uncheck3AtVoice3To1",        3, "3", T, T, F, "..B", {{Op::Uncheck, 3}},           1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"Uncheck3AtVoice1",           1, "1", T, T, F, "B..", {{Op::Uncheck, 3}},           1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"Uncheck3AtVoice2",           2, "2", T, T, T, ".B.", {{Op::Uncheck, 3}},           2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"Uncheck3AtVoice2ThenNext",   2, "2", T, T, F, ".B.", {{Op::Uncheck, 3}, {Op::NextVoice}}, 1, "1", {T, T, F}, {T, T, F}, "B.."},
    {"Check3",                     2, "2", T, F, F, ".B.", {{Op::Check, 3}},             2, "2", {T, T, T}, {T, T, T}, ".B."},
    {"Uncheck1",                   2, "2", T, F, F, ".B.", {{Op::Uncheck, 1}},           2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"Uncheck1Twice",              1, "1", F, F, F, "B..", {{Op::Uncheck, 1}, {Op::Uncheck, 1}}, 1, "1", {T, F, F}, {T, F, F}, "B.."},
    {"EndOfSentenceAuto",          1, "1", T, F, T, "B..", {{Op::EndOfSentence}},        2, "2", {T, T, F}, {T, T, F}, ".B."},
    {"EndOfSentenceAutoFrom3",     3, "3", T, T, T, "..B", {{Op::EndOfSentence}},        1, "1", {T, T, T}, {T, T, T}, "B.."},
    {"EndOfSentenceManual",        1, "1", T, T, F, "B..", {{Op::EndOfSentence}},        1, "1", {T, T, T}, {T, T, T}, "B.."},
    {"EndOfSentenceManualStale",   2, "2", T, T, F, "B..", {{Op::EndOfSentence}},        2, "2", {T, T, T}, {T, T, T}, "B.."},
};

class VoicePanelTransitions : public ::testing::TestWithParam<Transition> {};

TEST_P(VoicePanelTransitions, LeavesTheListedState)
{
    const Transition& t = GetParam();
    VoicePanel p;
    p.VoiceIndex = t.voice;
    p.NextCaption = t.caption;
    p.Checked = {true, t.cb2, t.cb3};
    // Boxes and buttons start in step, and the expected columns keep them so in each row.
    p.ButtonEnabled = {true, t.cb2, t.cb3};
    p.ButtonColor = colours(t.coloursBefore);
    // Has to follow the line above, as it copies the colours just set. Both sets are checked
    // against the same column at the end.
    p.BoxColor = p.ButtonColor;
    p.AutoChecked = t.autoOn;

    // Nothing is checked between steps, so a row describes the state after its last one. In
    // Uncheck3AtVoice2ThenNext the first step clears box 3 with voice 2 current, and the second
    // then finds 3 closed and goes to 1.
    for (const Step& s : t.steps) {
        switch (s.op) {
        case Op::Click: p.butClick(s.n); break;
        case Op::NextVoice: p.NextVoice(); break;
        case Op::Check: p.setChecked(s.n, true); break;
        case Op::Uncheck: p.setChecked(s.n, false); break;
        case Op::EndOfSentence: p.rotationStep(); break;
        }
    }

    EXPECT_EQ(p.VoiceIndex, t.voiceAfter);
    EXPECT_EQ(p.NextCaption, t.captionAfter);
    EXPECT_EQ(p.Checked, t.checkedAfter);
    EXPECT_EQ(p.ButtonEnabled, t.enabledAfter);
    EXPECT_EQ(text(p.ButtonColor), t.coloursAfter);
    EXPECT_EQ(text(p.BoxColor), t.coloursAfter);
    // Compared with its starting value, since none of the steps may switch automatic rotation on
    // or off.
    EXPECT_EQ(p.AutoChecked, t.autoOn);
}

// The labels become part of the test names, so they must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, VoicePanelTransitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.label); });

// The panel's folder choice is what every lookup goes by.
TEST(VoicePanelFolder, PicksTheCurrentVoicesFolderOnly)
{
    VoicePanel p;
    p.PathCaption = {"one", "two", "three"};
    // nullptr marks a number that has no folder. -32768 is the lowest int16_t, where voice minus
    // one no longer fits in 16 bits, so an index worked out in that width would go wrong.
    const std::pair<int16_t, const char*> cases[] = {
        {1, "one"}, {2, "two"}, {3, "three"}, {0, nullptr}, {4, nullptr}, {-1, nullptr}, {-32768, nullptr}};
    for (const auto& [voice, folder] : cases) {
        p.VoiceIndex = voice;
        const std::string* got = p.currentFolder();
        // The cases without a folder end here, as the checks below dereference the pointer.
        if (!folder) {
            EXPECT_EQ(got, nullptr) << voice;
            continue;
        }
        // ASSERT leaves the test at a null pointer, before the next line would read through it.
        ASSERT_NE(got, nullptr) << voice;
        EXPECT_EQ(*got, folder) << voice;
    }
}

} // namespace
