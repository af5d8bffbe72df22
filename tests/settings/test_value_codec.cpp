/*
 * Fixes how setting values are turned into text and back: numbers, groups of four, booleans,
 * enumeration names, font styles, plain text and character-limited prefixes. Decoders are mostly
 * driven by tables, encoders by direct comparisons. Reading is lenient about letter case in names
 * and about blanks around numbers, while writing yields one fixed spelling. Input that cannot be
 * read gives zero, a caller's default, an empty optional or no style, depending on the kind of
 * value.
 */
#include "settings/ValueCodec.h"

#include <gtest/gtest.h>

using namespace horavox;

namespace {

struct NumberCase {
    const char* text;
    int32_t expected;
};

class WholeNumberDecoding : public testing::TestWithParam<NumberCase> {};

// Zero stands both for a real 0 and for unreadable text, so a caller cannot tell them apart from
// the result.
TEST_P(WholeNumberDecoding, ReadsDecimalSignedOrDollarHexElseZero)
{
    EXPECT_EQ(decodeWholeNumber(GetParam().text), GetParam().expected) << "value \"" << GetParam().text << '"';
}

// $1F is 1 * 16 + 15 = 31. 2147483648 is one above the int32_t maximum and gives 0 instead of
// wrapping or clamping. Blanks and control characters are dropped at the ends, but "1 2" and
// "12abc" fail as a whole; no leading part is used. 0x10 is refused here, though the placement
// decoder accepts that prefix.
INSTANTIATE_TEST_SUITE_P(Table, WholeNumberDecoding,
                         testing::Values(NumberCase{"2", 2}, NumberCase{"-40", -40}, NumberCase{"+7", 7},
                                         NumberCase{"-2147483640", kWindowTextColor},
                                         NumberCase{"-2147483648", INT32_MIN}, NumberCase{"2147483647", INT32_MAX},
                                         NumberCase{"2147483648", 0}, NumberCase{"$1F", 31}, NumberCase{"$ff", 255},
                                         NumberCase{" 12 ", 12}, NumberCase{"\t3\x01", 3}, NumberCase{"", 0},
                                         NumberCase{"abc", 0}, NumberCase{"1.5", 0}, NumberCase{"0x10", 0},
                                         NumberCase{"$", 0}, NumberCase{"-", 0}, NumberCase{"1 2", 0},
                                         NumberCase{"12abc", 0}));

struct PlacementCase {
    const char* text;
    // Differs from the expected number in the rows that parse, so a decoder that always fell back
    // would be noticed.
    int32_t fallback;
    int32_t expected;
};

class PlacementNumberDecoding : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementNumberDecoding, AcceptsHexPrefixesAndFallsBackWhenNotANumber)
{
    const auto& c = GetParam();
    EXPECT_EQ(decodePlacementNumber(c.text, c.fallback), c.expected) << "value \"" << c.text << '"';
}

// 0x60, 0X60 and $60 all mean 6 * 16 = 96. A prefix without valid digits, as in "0x" or "0xZZ",
// counts as no number and yields the fallback, not zero.
INSTANTIATE_TEST_SUITE_P(Table, PlacementNumberDecoding,
                         testing::Values(PlacementCase{"96", 120, 96}, PlacementCase{"0x60", 120, 96},
                                         PlacementCase{"0X60", 120, 96}, PlacementCase{"$60", 120, 96},
                                         PlacementCase{"-3", 1, -3}, PlacementCase{"", 120, 120},
                                         PlacementCase{"abc", 7, 7}, PlacementCase{"0x", 5, 5},
                                         PlacementCase{"0xZZ", 5, 5}, PlacementCase{" 0x10 ", 0, 16}));

struct FourCase {
    const char* text;
    std::array<int32_t, 4> expected;
};

class FourNumberDecoding : public testing::TestWithParam<FourCase> {};

// The four defaults differ from one another, so a result shows which position a default came from.
TEST_P(FourNumberDecoding, SplitsAtBlanksAndCommasWithDefaultsPerWord)
{
    EXPECT_EQ(decodeFourNumbers(GetParam().text, {10, 20, 30, 40}), GetParam().expected)
        << "value \"" << GetParam().text << '"';
}

// Separators in a row count as one: "1,,2" has two words and fills the first two places, leaving
// 30 and 40. An unreadable word still uses up its place: in "5,x,7" the x takes the second
// default, 20, and 7 lands third. Words after the fourth are ignored.
INSTANTIATE_TEST_SUITE_P(Table, FourNumberDecoding,
                         testing::Values(FourCase{"381,201,601,351", {381, 201, 601, 351}},
                                         FourCase{"-1, -1 ,-4,-4", {-1, -1, -4, -4}},
                                         FourCase{"1 2\t3 4", {1, 2, 3, 4}}, FourCase{"1,,2", {1, 2, 30, 40}},
                                         FourCase{"5,x,7", {5, 20, 7, 40}}, FourCase{"5", {5, 20, 30, 40}},
                                         FourCase{"1,2,3,4,5", {1, 2, 3, 4}}, FourCase{"$10,2,3,4", {16, 2, 3, 4}}));

// Commas alone are enough for the decoder to split the text again, so these strings read back as
// the same four numbers.
TEST(FourNumberEncoding, CommaSeparatedWithoutBlanks)
{
    EXPECT_EQ(encodeFourNumbers({-1, -1, -4, -4}), "-1,-1,-4,-4");
    EXPECT_EQ(encodeFourNumbers({381, 201, 601, 351}), "381,201,601,351");
}

struct EnumCase {
    const char* text;
    // Empty means the text was not a boolean at all, which a plain false could not express.
    std::optional<bool> expected;
};

class BoolDecoding : public testing::TestWithParam<EnumCase> {};

TEST_P(BoolDecoding, OnlyMemberNamesInAnyCase)
{
    EXPECT_EQ(decodeBool(GetParam().text), GetParam().expected) << "value \"" << GetParam().text << '"';
}

// Digits are refused, so "1" is not true and "0" is not false; a name must also match to its end,
// which rules out "Truex".
INSTANTIATE_TEST_SUITE_P(Table, BoolDecoding,
                         testing::Values(EnumCase{"True", true}, EnumCase{"true", true}, EnumCase{"FALSE", false},
                                         EnumCase{"1", std::nullopt}, EnumCase{"0", std::nullopt},
                                         EnumCase{"", std::nullopt}, EnumCase{"yes", std::nullopt},
                                         EnumCase{"Truex", std::nullopt}));

// Names are written in one fixed mixed case but read in any case. The prefix is part of the name,
// so "fixed" is refused where "FPFIXED" is accepted, and the number of a member is not taken for
// its name.
TEST(EnumerationCoding, NamesOfShowModeAndPitch)
{
    EXPECT_EQ(encodeBool(true), "True");
    EXPECT_EQ(encodeBool(false), "False");
    EXPECT_EQ(encodeShowMode(ShowMode::Digital), "scDigital");
    EXPECT_EQ(encodeShowMode(ShowMode::Analog), "scAnalog");
    EXPECT_EQ(decodeShowMode("SCANALOG"), ShowMode::Analog);
    EXPECT_EQ(decodeShowMode("scdigital"), ShowMode::Digital);
    EXPECT_EQ(decodeShowMode("1"), std::nullopt);
    EXPECT_EQ(encodeFontPitch(FontPitch::Default), "fpDefault");
    EXPECT_EQ(encodeFontPitch(FontPitch::Variable), "fpVariable");
    EXPECT_EQ(encodeFontPitch(FontPitch::Fixed), "fpFixed");
    EXPECT_EQ(decodeFontPitch("FPFIXED"), FontPitch::Fixed);
    EXPECT_EQ(decodeFontPitch("fpVariable"), FontPitch::Variable);
    EXPECT_EQ(decodeFontPitch("fixed"), std::nullopt);
}

struct StyleCase {
    const char* text;
    FontStyles expected;
};

class FontStyleDecoding : public testing::TestWithParam<StyleCase> {};

TEST_P(FontStyleDecoding, MemberWordsAddTheirStyleOthersAreIgnored)
{
    EXPECT_EQ(decodeFontStyles(GetParam().text), GetParam().expected) << "value \"" << GetParam().text << '"';
}

// Brackets separate words just as commas and blanks do, and need not be there:
// "[fsBold][fsItalic]" gives two styles, while "[fsBoldfsItalic]" is one unknown word and gives
// none. Repeated styles and empty words do no harm, because styles are combined as flags.
INSTANTIATE_TEST_SUITE_P(Table, FontStyleDecoding,
                         testing::Values(StyleCase{"[]", 0}, StyleCase{"", 0},
                                         StyleCase{"[fsBold, fsitalic]", FontStyle::Bold | FontStyle::Italic},
                                         StyleCase{"[fsHeavy]", 0}, StyleCase{"fsUnderline", FontStyle::Underline},
                                         StyleCase{"[FSSTRIKEOUT,fsBold,,fsBold]",
                                                   FontStyle::StrikeOut | FontStyle::Bold},
                                         StyleCase{"[fsBold][fsItalic]", FontStyle::Bold | FontStyle::Italic},
                                         StyleCase{"[fsBoldfsItalic]", 0}));

// The flags carry no order, so the text follows a fixed one: bold, italic, underline, strike-out.
// Equal sets therefore give equal text, and the empty set is written as a pair of brackets.
TEST(FontStyleEncoding, DeclarationOrderWithoutBlanks)
{
    EXPECT_EQ(encodeFontStyles(0), "[]");
    EXPECT_EQ(encodeFontStyles(FontStyle::Italic | FontStyle::Bold), "[fsBold,fsItalic]");
    EXPECT_EQ(encodeFontStyles(FontStyle::StrikeOut | FontStyle::Underline | FontStyle::Italic | FontStyle::Bold),
              "[fsBold,fsItalic,fsUnderline,fsStrikeOut]");
    EXPECT_EQ(encodeFontStyles(FontStyle::StrikeOut | FontStyle::Italic), "[fsItalic,fsStrikeOut]");
}

// The character 7F is not trimmed, so it stays and also protects the blank before it, which is
// then no longer at the end. The bytes of non-ASCII letters pass through unchanged, and text made
// up of blanks becomes empty.
TEST(TextCoding, BlanksAndControlCharactersGoAtBothEndsOnly)
{
    EXPECT_EQ(encodeText("  C:\\Voices\\One \t\x01"), "C:\\Voices\\One");
    EXPECT_EQ(decodeText("\x02 a  b \x7f"), "a  b \x7f");
    EXPECT_EQ(encodeText(""), "");
    EXPECT_EQ(encodeText(" \t "), "");
    EXPECT_EQ(encodeText("Glasovi/Ženski"), "Glasovi/Ženski");
    EXPECT_EQ(encodeWholeNumber(kWindowTextColor), "-2147483640");
    EXPECT_EQ(encodeWholeNumber(0), "0");
}

// Cutting by bytes could split a character: Ž takes two bytes in UTF-8, so a limit of 2 keeps four
// bytes. A limit beyond the length returns the whole text.
TEST(Utf8Prefix, CountsCharactersNotBytes)
{
    EXPECT_EQ(utf8Prefix("Comic Sans MS", 31), "Comic Sans MS");
    EXPECT_EQ(utf8Prefix("abcdef", 3), "abc");
    EXPECT_EQ(utf8Prefix("ŽŽŽŽ", 2), "ŽŽ");
    // FF is not valid UTF-8; it counts as one character and is kept as it is. The literal is split
    // because b and c are hex digits and would otherwise be read as part of the escape.
    EXPECT_EQ(utf8Prefix("a\xff"
                         "bc",
                         2),
              "a\xff");
}

} // namespace
