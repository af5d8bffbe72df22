#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using horavox::parseWholeNumber;

namespace {

struct NumberCase {
    std::string text;
    std::optional<int32_t> value;
    int16_t voiceIndex = 0;   // the low 16 bits, as the current voice takes them
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << '"' << c.text << '"'; }

const NumberCase kNumbers[] = {
    {"2", 2, 2},
    {" 2", 2, 2},
    {"   3", 3, 3},
    {"+2", 2, 2},
    {"-1", -1, -1},
    {"0", 0, 0},
    {"-0", 0, 0},
    {"007", 7, 7},
    {"00000000000000000000001", 1, 1},
    {"$2", 2, 2},
    {"$ff", 255, 255},
    {"$10003", 65539, 3},
    {"$7FFFFFFF", 2147483647, -1},
    {"65538", 65538, 2},
    {"65536", 65536, 0},
    {"-65535", -65535, 1},
    {"2147483647", 2147483647, -1},
    {"-2147483648", -2147483647 - 1, 0},
    {"abc", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"2 ", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$80000000", std::nullopt},
    {"$100000000", std::nullopt},
    {"$", std::nullopt},
    {"$G", std::nullopt},
    {"$ 2", std::nullopt},
    {"-$10", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"+-2", std::nullopt},
    {"- 2", std::nullopt},
    {"0x10", std::nullopt},
    {"1e3", std::nullopt},
    {"1.0", std::nullopt},
    {"\t2", std::nullopt},
    {"2\n", std::nullopt},
    {std::string("2\0", 2), std::nullopt},
};

class ParseWholeNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseWholeNumber, AcceptsOnlyTheHandTypedForms)
{
    const NumberCase& c = GetParam();
    const auto v = parseWholeNumber(c.text);
    EXPECT_EQ(v, c.value);
    if (v && c.value) {
        EXPECT_EQ(static_cast<int16_t>(*v & 0xFFFF), c.voiceIndex);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseWholeNumber, ::testing::ValuesIn(kNumbers));

} // namespace
