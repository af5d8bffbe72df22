/*
 * Runs one table of texts through two parsers: parseWholeNumber must give the 32-bit value and
 * parseVoiceNumber the 16-bit voice cut from it. Rows that hold no acceptable number expect
 * nullopt from both, which keeps a refused text apart from a real 0.
 */
#include "settings/WholeNumber.h"
#include "speech/VoiceNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using horavox::parseVoiceNumber;
using horavox::parseWholeNumber;

namespace {

// Both columns worked out by hand: the voice is the number's low 16 bits in
// two's complement, taken as signed.
struct NumberCase {
    // A std::string and not a char pointer, because the last row contains a zero byte: those two
    // characters must be refused, not read as "2".
    std::string text;
    std::optional<int32_t> value;
    std::optional<int16_t> voice;
};

// The quotes make blanks visible in a failure message, where " 2" and "2 " would otherwise look
// alike.
std::ostream& operator<<(std::ostream& os, const NumberCase& c)
{
    return os << '"' << c.text << '"';
}

// Accepted are leading spaces, one sign and decimal digits, or "$" and hex digits without a sign.
// Hex ends at $7FFFFFFF, so $80000000 is refused and does not wrap to a negative number.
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
    {"$10003", 65539, 3},           // 0x0001'0003
    {"$7FFFFFFF", 2147483647, -1},  // low half 0xFFFF
    {"65538", 65538, 2},            // 0x0001'0002
    {"65536", 65536, 0},            // 0x0001'0000
    {"-65535", -65535, 1},          // 0xFFFF'0001
    {"32767", 32767, 32767},        // 0x7FFF
    {"32768", 32768, -32768},       // 0x8000
    {"65535", 65535, -1},           // 0xFFFF
    {"98303", 98303, 32767},        // 0x0001'7FFF
    {"-32769", -32769, 32767},      // 0xFFFF'7FFF
    {"-32768", -32768, -32768},     // 0xFFFF'8000
    {"2147483647", 2147483647, -1}, // 0x7FFF'FFFF
    {"-2147483648", INT32_MIN, 0},  // 0x8000'0000
    {"abc", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {" ", std::nullopt, std::nullopt},
    {"2 ", std::nullopt, std::nullopt},
    {"2147483648", std::nullopt, std::nullopt},
    {"-2147483649", std::nullopt, std::nullopt},
    {"99999999999999999999", std::nullopt, std::nullopt},
    {"$80000000", std::nullopt, std::nullopt},
    {"$100000000", std::nullopt, std::nullopt},
    {"$", std::nullopt, std::nullopt},
    {"$G", std::nullopt, std::nullopt},
    {"$ 2", std::nullopt, std::nullopt},
    {"-$10", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"+-2", std::nullopt, std::nullopt},
    {"- 2", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"1e3", std::nullopt, std::nullopt},
    {"1.0", std::nullopt, std::nullopt},
    {"\t2", std::nullopt, std::nullopt},
    {"2\n", std::nullopt, std::nullopt},
    {std::string("2\0", 2), std::nullopt, std::nullopt},
};

class ParseWholeNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseWholeNumber, AcceptsOnlyTheHandTypedForms)
{
    EXPECT_EQ(parseWholeNumber(GetParam().text), GetParam().value);
}

TEST_P(ParseWholeNumber, VoiceIsTheLowHalfTakenAsSigned)
{
    EXPECT_EQ(parseVoiceNumber(GetParam().text), GetParam().voice);
}

// Without a name generator the tests are numbered by row; texts such as "$2" could not serve as
// test names.
INSTANTIATE_TEST_SUITE_P(Table, ParseWholeNumber, ::testing::ValuesIn(kNumbers));

} // namespace
