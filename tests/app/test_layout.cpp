#include "Layout.h"

#include <gtest/gtest.h>

using horavox::computeLayout;

namespace {

struct Worked {
    int w, h;
    QSize sat;
    QPoint dugme;
    int intHeight;
    int labelTops[4]; // l60, l30, l15, l10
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
    EXPECT_EQ(l.sat.size(), e.sat);
    EXPECT_EQ(l.sat.topLeft(), QPoint(24, 0));
    EXPECT_EQ(l.dugme.topLeft(), e.dugme);
    EXPECT_EQ(l.dugme.size(), QSize(100, 25));
    EXPECT_EQ(l.intHeight, e.intHeight);
    EXPECT_EQ(l.l60Top, e.labelTops[0]);
    EXPECT_EQ(l.l30Top, e.labelTops[1]);
    EXPECT_EQ(l.l15Top, e.labelTops[2]);
    EXPECT_EQ(l.l10Top, e.labelTops[3]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.but[i].width(), e.buttonWidth) << i;
        EXPECT_EQ(l.but[i].height(), 25) << i;
        EXPECT_EQ(l.but[i].left(), e.buttonLefts[i]) << i;
        EXPECT_EQ(l.but[i].top(), e.buttonTop) << i;
        EXPECT_EQ(l.box[i].x(), e.boxLefts[i]) << i;
        EXPECT_EQ(l.box[i].y(), e.boxTop) << i;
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
    QRect sat, dugme;
    int intHeight;
    int l30Top, l15Top, l10Top; // l60 is always at 5
    QRect but[3];
    QPoint box[3];
};

class GeneralLayout : public ::testing::TestWithParam<Sized> {};

TEST_P(GeneralLayout, PlacesEveryControl)
{
    const Sized& e = GetParam();
    const auto l = computeLayout(e.w, e.h);
    EXPECT_EQ(l.sat, e.sat);
    EXPECT_EQ(l.dugme, e.dugme);
    EXPECT_EQ(l.intHeight, e.intHeight);
    EXPECT_EQ(l.l60Top, 5);
    EXPECT_EQ(l.l30Top, e.l30Top);
    EXPECT_EQ(l.l15Top, e.l15Top);
    EXPECT_EQ(l.l10Top, e.l10Top);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.but[i], e.but[i]) << i;
        EXPECT_EQ(l.box[i], e.box[i]) << i;
    }
    // The third button's last pixel never passes the one left of the speak
    // button, also when the division leaves pixels over.
    EXPECT_LE(l.but[2].right(), l.dugme.left() - 1);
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

} // namespace
