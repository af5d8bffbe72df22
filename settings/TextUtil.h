#pragma once
// Byte-level text helpers shared by the profile file and the value codec.
// Internal to the settings library. Bytes are bytes: only ASCII letters fold
// and only ASCII blanks trim, so text in any encoding passes through unchanged.
#include <cstddef>
#include <string_view>

namespace horavox::textutil {

constexpr char foldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal without regard to ASCII letter case.
constexpr bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    }
    return true;
}

// The blanks around names and values in a profile line.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Blanks and every other control character: what a text value loses at its ends.
constexpr bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 0x20;
}

template <typename Drop> constexpr std::string_view trimIf(std::string_view s, Drop drop)
{
    while (!s.empty() && drop(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && drop(s.back()))
        s.remove_suffix(1);
    return s;
}

constexpr std::string_view trimBlanks(std::string_view s)
{
    return trimIf(s, isBlank);
}

constexpr bool isUtf8Continuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that b would start; 1 for ASCII and for
// bytes that cannot start a sequence.
constexpr std::size_t utf8SequenceLength(unsigned char b)
{
    return b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xC0 && b < 0xE0 ? 2 : 1;
}

} // namespace horavox::textutil
