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
    ::testing::Values(Worked{220, 150, {195, 75}, {110, 76}, 105, {5, 33, 61, 90}, 21, {42, 65, 88}, {45, 68, 91}, 76, 81},
                      Worked{400, 300, {375, 225}, {290, 226}, 255, {5, 83, 161, 240}, 81, {42, 125, 208}, {75, 158, 241},
                             226, 231}));

// The general table in terms of W and H, over a spread of sizes.
class GeneralLayout : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GeneralLayout, FollowsTheFormulas)
{
    const auto [w, h] = GetParam();
    const auto l = computeLayout(w, h);
    const int b = (w - 156) / 3;
    EXPECT_EQ(l.sat, QRect(24, 0, w - 25, h - 75));
    EXPECT_EQ(l.dugme, QRect(w - 110, h - 74, 100, 25));
    EXPECT_EQ(l.intHeight, h - 45);
    EXPECT_EQ(l.but[0], QRect(42, h - 74, b, 25));
    EXPECT_EQ(l.but[1], QRect(44 + b, h - 74, b, 25));
    EXPECT_EQ(l.but[2], QRect(46 + 2 * b, h - 74, b, 25));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(l.box[i], QPoint(l.but[i].left() + (b - 15) / 2, h - 69));
    // The third button's last pixel never passes the one left of the speak button.
    EXPECT_LE(l.but[2].right(), l.dugme.left() - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneralLayout,
                         ::testing::Values(std::pair{220, 150}, std::pair{221, 151}, std::pair{222, 152},
                                           std::pair{223, 153}, std::pair{640, 480}, std::pair{1920, 1080},
                                           std::pair{3840, 2160}));

} // namespace
