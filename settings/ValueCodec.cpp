/*
 * Converts setting values to the text of a profile line and back. Numbers go through
 * parseWholeNumber, while booleans, modes, pitches and styles share the name tables below, which
 * serve both directions. Decoders do not fail on bad input: depending on the kind they return
 * zero, a fallback or nullopt, or skip the word.
 */
#include "settings/ValueCodec.h"
#include "settings/TextUtil.h"
#include "settings/WholeNumber.h"

#include <vector>

namespace horavox {

namespace {

// A run of delimiters counts as one, so no word is ever empty. The words are views into the given
// text, which must outlive them.
std::vector<std::string_view> splitWords(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(delimiters, pos);
        if (start == std::string_view::npos)
            break;
        std::size_t end = text.find_first_of(delimiters, start);
        if (end == std::string_view::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// The position in the table is cast straight to the enum, so a table must list its names in the
// order of the enumerators, counted from 0. Reordering one changes both what is written and what
// is read.
template <typename Enum, std::size_t N> std::optional<Enum> byName(std::string_view text, const char* const (&names)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (textutil::equalsNoCase(text, names[i]))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

const char* const kBoolNames[] = {"False", "True"};
const char* const kShowModeNames[] = {"scDigital", "scAnalog"};
const char* const kPitchNames[] = {"fpDefault", "fpVariable", "fpFixed"};
const char* const kStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

} // namespace

std::string trimText(std::string_view text)
{
    return std::string(textutil::trimIf(text, textutil::isBlankOrControl));
}

std::string encodeWholeNumber(int32_t value)
{
    return std::to_string(value);
}

int32_t decodeWholeNumber(std::string_view text)
{
    // Trimming comes first because parseWholeNumber skips only spaces in front and refuses
    // anything after the digits, so a tab or a trailing blank would turn the number into 0.
    return parseWholeNumber(trimText(text)).value_or(0);
}

int32_t decodePlacementNumber(std::string_view text, int32_t fallback)
{
    std::string t = trimText(text);
    // parseWholeNumber knows only the "$" spelling of hexadecimal, so "0x1F" is handed on as "$1F"
    // and gives 31.
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t.replace(0, 2, "$");
    return parseWholeNumber(t).value_or(fallback);
}

std::string encodeFourNumbers(const std::array<int32_t, 4>& numbers)
{
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i)
            out += ',';
        out += std::to_string(numbers[i]);
    }
    return out;
}

std::array<int32_t, 4> decodeFourNumbers(std::string_view text, const std::array<int32_t, 4>& fallback)
{
    // Empty places vanish in the split: "10,,30" yields two words, so 30 lands in the second place
    // and the last two keep their fallbacks.
    const auto words = splitWords(text, " \t,");
    std::array<int32_t, 4> out = fallback;
    for (std::size_t i = 0; i < out.size() && i < words.size(); ++i)
        out[i] = parseWholeNumber(words[i]).value_or(fallback[i]);
    return out;
}

std::string encodeText(std::string_view text)
{
    return trimText(text);
}

std::string decodeText(std::string_view text)
{
    return trimText(text);
}

std::string encodeBool(bool value)
{
    return kBoolNames[value ? 1 : 0];
}

std::optional<bool> decodeBool(std::string_view text)
{
    // This tests whether a name was found, not which one: index 0, "False", is a result too.
    if (const auto i = byName<int>(text, kBoolNames))
        return *i == 1;
    return std::nullopt;
}

std::string encodeShowMode(ShowMode mode)
{
    return kShowModeNames[static_cast<int>(mode)];
}

std::optional<ShowMode> decodeShowMode(std::string_view text)
{
    return byName<ShowMode>(text, kShowModeNames);
}

std::string encodeFontPitch(FontPitch pitch)
{
    return kPitchNames[static_cast<int>(pitch)];
}

std::optional<FontPitch> decodeFontPitch(std::string_view text)
{
    return byName<FontPitch>(text, kPitchNames);
}

std::string encodeFontStyles(FontStyles styles)
{
    std::string out = "[";
    bool first = true;
    for (std::size_t i = 0; i < std::size(kStyleNames); ++i) {
        // Bit i stands for name i, so a value of 5 (bits 0 and 2) gives "[fsBold,fsUnderline]".
        if (styles & (1u << i)) {
            if (!first)
                out += ',';
            out += kStyleNames[i];
            first = false;
        }
    }
    out += ']';
    return out;
}

FontStyles decodeFontStyles(std::string_view text)
{
    FontStyles styles = 0;
    for (const auto word : splitWords(text, " \t,[]")) {
        if (const auto i = byName<int>(word, kStyleNames))
            styles |= 1u << *i;
    }
    return styles;
}

std::string utf8Prefix(std::string_view text, std::size_t maxChars)
{
    std::size_t pos = 0;
    for (std::size_t chars = 0; chars < maxChars && pos < text.size(); ++chars) {
        std::size_t len = textutil::utf8SequenceLength(static_cast<unsigned char>(text[pos]));
        for (std::size_t k = 1; k < len; ++k) {
            // A sequence that is cut off or broken counts as its first byte alone, and the scan
            // resumes at the very next byte. The bounds test must precede the read of that byte.
            if (pos + k >= text.size() || !textutil::isUtf8Continuation(static_cast<unsigned char>(text[pos + k]))) {
                len = 1;
                break;
            }
        }
        pos += len;
    }
    return std::string(text.substr(0, pos));
}

} // namespace horavox
