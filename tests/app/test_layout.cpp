#include "app/Layout.h"
#include "app/SizeKeeper.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using horavox::computeLayout;

namespace {

struct Worked {
    int w, h;
    QSize clock;
    QPoint speakButton;
    int sliderHeight;
    int labelTops[4]; // the labels of 60, 30, 15 and 10 minutes
    int buttonWidth;
    int buttonLefts[3];
    int boxLefts[3];
    int buttonTop, boxTop;
};

class WorkedLayout : public ::testing::TestWithParam<Worked> {};

TEST_P(WorkedLayout, MatchesTheWorkedExample)
{
    const Worked& e = GetParam();
    const auto l = computeLayout(e.w, e.h);
    EXPECT_EQ(l.clock.size(), e.clock);
    EXPECT_EQ(l.clock.topLeft(), QPoint(24, 0));
    EXPECT_EQ(l.speakButton.topLeft(), e.speakButton);
    EXPECT_EQ(l.speakButton.size(), QSize(100, 25));
    EXPECT_EQ(l.sliderHeight, e.sliderHeight);
    for (int position = 0; position < 4; ++position)
        EXPECT_EQ(l.labelTops[position], e.labelTops[3 - position]) << position;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.voiceButtons[i].width(), e.buttonWidth) << i;
        EXPECT_EQ(l.voiceButtons[i].height(), 25) << i;
        EXPECT_EQ(l.voiceButtons[i].left(), e.buttonLefts[i]) << i;
        EXPECT_EQ(l.voiceButtons[i].top(), e.buttonTop) << i;
        EXPECT_EQ(l.voiceBoxes[i].x(), e.boxLefts[i]) << i;
        EXPECT_EQ(l.voiceBoxes[i].y(), e.boxTop) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedLayout,
    ::testing::Values(
        Worked{220, 150, {195, 75}, {110, 76}, 105, {5, 33, 61, 90}, 21, {42, 65, 88}, {45, 68, 91}, 76, 81},
        Worked{
            400, 300, {375, 225}, {290, 226}, 255, {5, 83, 161, 240}, 81, {42, 125, 208}, {75, 158, 241}, 226, 231}));

// Every rectangle for a spread of sizes, worked out by hand. The voice
// buttons share what is left of the width: (W - 156) / 3, rounded down.
struct Sized {
    int w, h;
    QRect clock, speakButton;
    int sliderHeight;
    int label30Top, label15Top, label10Top; // the 60 minutes' label is always at 5
    QRect voiceButtons[3];
    QPoint voiceBoxes[3];
};

class GeneralLayout : public ::testing::TestWithParam<Sized> {};

TEST_P(GeneralLayout, PlacesEveryControl)
{
    const Sized& e = GetParam();
    const auto l = computeLayout(e.w, e.h);
    EXPECT_EQ(l.clock, e.clock);
    EXPECT_EQ(l.speakButton, e.speakButton);
    EXPECT_EQ(l.sliderHeight, e.sliderHeight);
    EXPECT_EQ(l.labelTops[3], 5);
    EXPECT_EQ(l.labelTops[2], e.label30Top);
    EXPECT_EQ(l.labelTops[1], e.label15Top);
    EXPECT_EQ(l.labelTops[0], e.label10Top);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.voiceButtons[i], e.voiceButtons[i]) << i;
        EXPECT_EQ(l.voiceBoxes[i], e.voiceBoxes[i]) << i;
    }
    // The third button's last pixel never passes the one left of the speak
    // button, also when the division leaves pixels over.
    EXPECT_LE(l.voiceButtons[2].right(), l.speakButton.left() - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneralLayout,
                         ::testing::Values(
                             // 64 / 3: 21, one pixel over
                             Sized{220,
                                   150,
                                   {24, 0, 195, 75},
                                   {110, 76, 100, 25},
                                   105,
                                   33,
                                   61,
                                   90,
                                   {{42, 76, 21, 25}, {65, 76, 21, 25}, {88, 76, 21, 25}},
                                   {{45, 81}, {68, 81}, {91, 81}}},
                             // 65 / 3: 21, two over
                             Sized{221,
                                   151,
                                   {24, 0, 196, 76},
                                   {111, 77, 100, 25},
                                   106,
                                   33,
                                   61,
                                   91,
                                   {{42, 77, 21, 25}, {65, 77, 21, 25}, {88, 77, 21, 25}},
                                   {{45, 82}, {68, 82}, {91, 82}}},
                             // 66 / 3: 22, none over; the third button ends right beside the speak button
                             Sized{222,
                                   152,
                                   {24, 0, 197, 77},
                                   {112, 78, 100, 25},
                                   107,
                                   33,
                                   62,
                                   92,
                                   {{42, 78, 22, 25}, {66, 78, 22, 25}, {90, 78, 22, 25}},
                                   {{45, 83}, {69, 83}, {93, 83}}},
                             // 67 / 3: 22, one over
                             Sized{223,
                                   153,
                                   {24, 0, 198, 78},
                                   {113, 79, 100, 25},
                                   108,
                                   34,
                                   63,
                                   93,
                                   {{42, 79, 22, 25}, {66, 79, 22, 25}, {90, 79, 22, 25}},
                                   {{45, 84}, {69, 84}, {93, 84}}},
                             // 484 / 3: 161, one over
                             Sized{640,
                                   480,
                                   {24, 0, 615, 405},
                                   {530, 406, 100, 25},
                                   435,
                                   143,
                                   281,
                                   420,
                                   {{42, 406, 161, 25}, {205, 406, 161, 25}, {368, 406, 161, 25}},
                                   {{115, 411}, {278, 411}, {441, 411}}},
                             // 845 / 3: 281, two over
                             Sized{1001,
                                   700,
                                   {24, 0, 976, 625},
                                   {891, 626, 100, 25},
                                   655,
                                   216,
                                   427,
                                   640,
                                   {{42, 626, 281, 25}, {325, 626, 281, 25}, {608, 626, 281, 25}},
                                   {{175, 631}, {458, 631}, {741, 631}}},
                             // 1764 / 3: 588
                             Sized{1920,
                                   1080,
                                   {24, 0, 1895, 1005},
                                   {1810, 1006, 100, 25},
                                   1035,
                                   343,
                                   681,
                                   1020,
                                   {{42, 1006, 588, 25}, {632, 1006, 588, 25}, {1222, 1006, 588, 25}},
                                   {{328, 1011}, {918, 1011}, {1508, 1011}}},
                             // 3684 / 3: 1228
                             Sized{3840,
                                   2160,
                                   {24, 0, 3815, 2085},
                                   {3730, 2086, 100, 25},
                                   2115,
                                   703,
                                   1401,
                                   2100,
                                   {{42, 2086, 1228, 25}, {1272, 2086, 1228, 25}, {2502, 2086, 1228, 25}},
                                   {{648, 2091}, {1878, 2091}, {3108, 2091}}}));

// The classic frame: 4-pixel borders, the caption 23 pixels down.
struct Framed {
    QRect outer, client;
};

class ClassicFrameMapping : public ::testing::TestWithParam<Framed> {};

TEST_P(ClassicFrameMapping, ClientIsTheOuterRectangleLessTheFrame)
{
    const Framed& e = GetParam();
    EXPECT_EQ(horavox::clientForOuter(e.outer), e.client);
    EXPECT_EQ(horavox::outerForClient(e.client), e.outer);
    EXPECT_EQ(horavox::clientSizeForOuter(e.outer.size()), e.client.size());
    EXPECT_EQ(horavox::outerSizeForClient(e.client.size()), e.outer.size());
}

INSTANTIATE_TEST_SUITE_P(Rectangles, ClassicFrameMapping,
                         ::testing::Values(
                             // The first start: the design's place at the minimum size.
                             Framed{{381, 201, 220, 150}, {385, 224, 212, 123}},
                             Framed{{0, 0, 400, 300}, {4, 23, 392, 273}},
                             // The frame of a window at the screen's corner lies outside it.
                             Framed{{-4, -23, 1288, 1051}, {0, 0, 1280, 1024}},
                             Framed{{100, 80, 308, 227}, {104, 103, 300, 200}}));

TEST(ClassicFrameMapping, MinimumClientSize)
{
    EXPECT_EQ(horavox::minimumClientSize(), QSize(212, 123));
}

// What the window asks the window manager for, step by step. Each step is
// a size the manager reports ('r', which may make the window give in to
// it), a layout pass at a client size ('l'), the retry a while after
// giving in ('t'), both of which may ask for a size, or settling a while
// after the last request or answer with the window's record at a size
// ('s'), which may take a size.
struct Step {
    char kind;
    QSize size;
    std::optional<QSize> asked; // for 'l' and 't'
    bool givesIn = false;       // for 'r'
};

struct SpringBackCase {
    const char* name;
    std::vector<Step> steps;
};

class SpringBackSteps : public ::testing::TestWithParam<SpringBackCase> {};

TEST_P(SpringBackSteps, AsksAsExpected)
{
    horavox::SpringBack springBack;
    int i = 0;
    for (const Step& s : GetParam().steps) {
        if (s.kind == 'r')
            EXPECT_EQ(springBack.reported(s.size), s.givesIn) << "step " << i;
        else if (s.kind == 'l')
            EXPECT_EQ(springBack.request(s.size), s.asked) << "step " << i;
        else if (s.kind == 's')
            EXPECT_EQ(springBack.settle(s.size), s.asked) << "step " << i;
        else
            EXPECT_EQ(springBack.retry(s.size), s.asked) << "step " << i;
        ++i;
    }
}

const QSize kMin(212, 123);
const std::optional<QSize> kNone;

// A tile of 200 x 100 asked about and refused, twice: the next refusal
// gives in to it.
#define REFUSED_200X100_TWICE                                                                                          \
    {'l', {200, 100}, kMin}, {'r', {200, 100}, kNone}, {'l', {200, 100}, kMin},                                        \
    {                                                                                                                  \
        'r', {200, 100}, kNone                                                                                         \
    }

INSTANTIATE_TEST_SUITE_P(
    Sequences, SpringBackSteps,
    ::testing::Values(SpringBackCase{"at_or_above_the_minimum", {{'l', kMin, kNone}, {'l', {400, 300}, kNone}}},
                      // A manager that grants the request: every smaller size springs back.
                      SpringBackCase{"granted",
                                     {{'r', {100, 100}, kNone},
                                      {'l', {100, 100}, kMin},
                                      {'l', kMin, kNone}, // the pass our own resize runs
                                      {'r', kMin, kNone},
                                      {'r', {100, 300}, kNone},
                                      {'l', {100, 300}, QSize(212, 300)},
                                      {'r', {212, 300}, kNone},
                                      {'r', {300, 100}, kNone},
                                      {'l', {300, 100}, QSize(300, 123)},
                                      {'r', {300, 123}, kNone},
                                      {'r', {100, 100}, kNone},
                                      {'l', {100, 100}, kMin}}},
                      // A tiling manager answers with its tile: asked three times, then kept.
                      SpringBackCase{"refused",
                                     {{'r', {200, 100}, kNone},
                                      {'l', {200, 100}, kMin},
                                      {'l', kMin, kNone},
                                      {'r', {200, 100}, kNone},
                                      {'l', {200, 100}, kMin},
                                      {'r', {200, 100}, kNone},
                                      {'l', {200, 100}, kMin},
                                      {'r', {200, 100}, kNone, true},
                                      {'l', {200, 100}, kNone},
                                      {'l', {200, 100}, kNone}}},
                      // Waiting for the answer, the window asks nothing more.
                      SpringBackCase{"waiting", {{'l', {200, 100}, kMin}, {'l', {150, 100}, kNone}}},
                      // A while after giving in the window asks once more; refused again,
                      // it gives in for good.
                      SpringBackCase{"retried_once",
                                     {REFUSED_200X100_TWICE,
                                      {'l', {200, 100}, kMin},
                                      {'r', {200, 100}, kNone, true},
                                      {'t', {200, 100}, kMin},
                                      {'l', kMin, kNone},
                                      {'r', {200, 100}, kNone, true},
                                      {'l', {200, 100}, kNone},
                                      {'t', {200, 100}, kNone},
                                      {'l', {200, 100}, kNone}}},
                      // A user who dragged the frame small has let go by the retry: the
                      // manager grants it, and the same size later springs back again.
                      SpringBackCase{"retry_granted",
                                     {REFUSED_200X100_TWICE,
                                      {'l', {200, 100}, kMin},
                                      {'r', {200, 100}, kNone, true},
                                      {'t', {200, 100}, kMin},
                                      {'r', kMin, kNone},
                                      {'l', kMin, kNone},
                                      {'r', {200, 100}, kNone},
                                      {'l', {200, 100}, kMin}}},
                      // A request dropped while the frame was held: the window's record is
                      // the minimum it asked for, the manager's word 100 x 60. Settling
                      // takes that size, which asks afresh; once only, until the manager
                      // gives another size.
                      SpringBackCase{"request_lost",
                                     {{'r', {100, 60}, kNone},
                                      {'l', {100, 60}, kMin},
                                      {'l', kMin, kNone},
                                      {'s', kMin, QSize(100, 60)},
                                      {'l', {100, 60}, kMin},
                                      {'s', kMin, kNone},
                                      {'r', {100, 60}, kNone},
                                      {'s', kMin, kNone},
                                      {'r', kMin, kNone},
                                      {'s', kMin, kNone},
                                      {'r', {100, 60}, kNone},
                                      {'l', {100, 60}, kMin},
                                      {'s', kMin, QSize(100, 60)}}},
                      // Nothing to settle when the record is the manager's word, or before
                      // the manager said anything.
                      SpringBackCase{"nothing_to_settle",
                                     {{'s', {300, 200}, kNone},
                                      {'r', {300, 200}, kNone},
                                      {'s', {300, 200}, kNone},
                                      {'r', {100, 60}, kNone},
                                      {'l', {100, 60}, kMin},
                                      {'r', kMin, kNone},
                                      {'s', kMin, kNone}}},
                      // A tile given in to is not settled, whatever the window's record:
                      // only the retry asks about it again.
                      SpringBackCase{"given_in_not_settled",
                                     {REFUSED_200X100_TWICE,
                                      {'l', {200, 100}, kMin},
                                      {'r', {200, 100}, kNone, true},
                                      {'s', kMin, kNone},
                                      {'t', {200, 100}, kMin},
                                      {'s', kMin, QSize(200, 100)}}},
                      // No retry for a size the window has left meanwhile.
                      SpringBackCase{"retry_after_another_size",
                                     {REFUSED_200X100_TWICE,
                                      {'l', {200, 100}, kMin},
                                      {'r', {200, 100}, kNone, true},
                                      {'r', {180, 90}, kNone},
                                      {'t', {180, 90}, kNone},
                                      {'l', {180, 90}, kMin}}},
                      // Refusals count for one size only: another tile is asked about three
                      // times afresh.
                      SpringBackCase{"another_tile",
                                     {REFUSED_200X100_TWICE,
                                      {'l', {200, 100}, kMin},
                                      {'r', {200, 100}, kNone, true},
                                      {'r', {180, 90}, kNone},
                                      {'l', {180, 90}, kMin},
                                      {'r', {180, 90}, kNone},
                                      {'l', {180, 90}, kMin},
                                      {'r', {180, 90}, kNone},
                                      {'l', {180, 90}, kMin},
                                      {'r', {180, 90}, kNone, true},
                                      {'l', {180, 90}, kNone}}},
                      // A granted request between refusals starts the count again.
                      SpringBackCase{"refused_then_granted",
                                     {REFUSED_200X100_TWICE,
                                      {'l', {200, 100}, kMin},
                                      {'r', kMin, kNone},
                                      {'r', {200, 100}, kNone},
                                      REFUSED_200X100_TWICE,
                                      {'l', {200, 100}, kMin}}},
                      // A tile at the minimum or larger forgets the refusals: the same small
                      // tile later is asked about again.
                      SpringBackCase{"tile_grows_and_shrinks",
                                     {REFUSED_200X100_TWICE,
                                      {'l', {200, 100}, kMin},
                                      {'r', {200, 100}, kNone, true},
                                      {'l', {200, 100}, kNone},
                                      {'r', {640, 480}, kNone},
                                      {'l', {640, 480}, kNone},
                                      {'r', {200, 100}, kNone},
                                      REFUSED_200X100_TWICE,
                                      {'l', {200, 100}, kMin}}},
                      // While the user drags the frame, each new size springs back; the
                      // manager grants the last request once the drag ends.
                      SpringBackCase{"dragged",
                                     {{'r', {150, 100}, kNone},
                                      {'l', {150, 100}, kMin},
                                      {'r', {140, 90}, kNone},
                                      {'l', {140, 90}, kMin},
                                      {'r', {130, 80}, kNone},
                                      {'l', {130, 80}, kMin},
                                      {'r', kMin, kNone},
                                      {'l', kMin, kNone},
                                      {'r', {130, 80}, kNone},
                                      {'l', {130, 80}, kMin}}},
                      // A manager that grants part of the request is asked afresh about
                      // the size it gave.
                      SpringBackCase{"granted_in_part",
                                     {{'l', {100, 100}, kMin},
                                      {'r', {212, 100}, kNone},
                                      {'l', {212, 100}, kMin},
                                      {'r', {212, 100}, kNone},
                                      {'l', {212, 100}, kMin}}}),
    [](const ::testing::TestParamInfo<SpringBackCase>& c) { return std::string(c.param.name); });

#undef REFUSED_200X100_TWICE

} // namespace
