// libFuzzer target: any bytes as the caption of Next. The parser must agree
// with a plain reference for the documented grammar: leading blanks, then an
// optional sign and decimal digits, or "$" and hexadecimal digits, nothing
// after, within the signed 32-bit range.
#include "settings/WholeNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

using horavox::parseWholeNumber;

namespace {

bool allOf(std::string_view s, int (*pred)(int))
{
    return std::all_of(s.begin(), s.end(), [pred](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}

int isDecimal(int c)
{
    return c >= '0' && c <= '9';
}
int isHex(int c)
{
    return isDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::optional<int32_t> reference(std::string_view text)
{
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    int base = 10;
    bool negative = false;
    if (text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes a sign of its own and "0x" never, so the digits are vetted first.
    if (text.empty() || !allOf(text, base == 16 ? isHex : isDecimal))
        return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt; // more than 64 bits: far out of range
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    if (magnitude > static_cast<uint64_t>(limit))
        return std::nullopt;
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return static_cast<int32_t>(value);
}

std::string printable(std::string_view s)
{
    std::string out;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && u != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            out += hex;
        }
    }
    return out;
}

std::string show(const std::optional<int32_t>& v)
{
    return v ? std::to_string(*v) : std::string("none");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int32_t> got = parseWholeNumber(text);
    const std::optional<int32_t> want = reference(text);
    if (got != want) {
        std::fprintf(stderr, "parseWholeNumber(\"%s\") = %s, reference says %s\n", printable(text).c_str(),
                     show(got).c_str(), show(want).c_str());
        std::abort();
    }
    return 0;
}
