/*
 * Compares a profile file's bytes before and after one key was written and describes the first
 * thing found wrong, or returns an empty string. Both texts are split into lines that keep their
 * line ends, and the common lines at the start and end are stripped. What remains must fit one of
 * a few permitted shapes: a replaced line, an added line, a new section with its line, or no
 * change. ProfileFile is used only to learn whether the key existed and to read the value back;
 * the line comparison does not depend on it.
 */
#pragma once
// Independent check that writing one key into a profile file changed nothing
// but that key's own line (or added it, with its section header if needed).
#include "settings/ProfileFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace horavox::test {

// The end is "\r\n", "\n", or empty for an unfinished last line. It takes part in equality, so a
// changed line end counts as a changed line.
struct RawLine {
    std::string text;
    std::string end;
    bool operator==(const RawLine&) const = default;
};

// Joining every text and end gives the input back. "A=1\r\nB" yields A=1 with "\r\n" and B with an
// empty end; a final newline starts no extra empty line.
inline std::vector<RawLine> splitRawLines(std::string_view bytes)
{
    std::vector<RawLine> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t nl = bytes.find('\n', pos);
        if (nl == std::string_view::npos) {
            lines.push_back({std::string(bytes.substr(pos)), ""});
            break;
        }
        std::size_t textEnd = nl;
        // Takes at most one "\r" into the line end; others, and one not before "\n", stay in the
        // text.
        if (textEnd > pos && bytes[textEnd - 1] == '\r')
            --textEnd;
        lines.push_back(
            {std::string(bytes.substr(pos, textEnd - pos)), std::string(bytes.substr(textEnd, nl + 1 - textEnd))});
        pos = nl + 1;
    }
    return lines;
}

// Folds ASCII letters only; other bytes, such as those of UTF-8 letters, must match exactly.
inline bool sameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

// The name before "=", without surrounding blanks; empty when the line has no "=".
inline std::string keyOfLine(std::string_view text)
{
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return {};
    std::string_view name = text.substr(0, eq);
    const char* blanks = " \t\r\n\v\f";
    const std::size_t a = name.find_first_not_of(blanks);
    if (a == std::string_view::npos)
        return {};
    const std::size_t b = name.find_last_not_of(blanks);
    return std::string(name.substr(a, b - a + 1));
}

// A value that begins and ends with the same quote gets an outer pair of double quotes, so 'x' is
// written as "'x'". A lone quote character is its own front and back and is wrapped too.
inline std::string writtenForm(std::string_view value)
{
    if (!value.empty() && value.front() == value.back() && (value.front() == '"' || value.front() == '\''))
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

// Empty when after is before with only the key's line written; else what is wrong.
inline std::string checkOnlyKeyLineWritten(std::string_view before, std::string_view after, std::string_view section,
                                           std::string_view key, std::string_view value)
{
    // A UTF-8 byte-order mark stays in front and belongs to no line.
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    std::string_view beforeLines = before;
    std::string_view afterLines = after;
    // If only the new text has a mark, it is not stripped and shows up as a change to the first
    // line.
    if (before.starts_with(kMark)) {
        if (!after.starts_with(kMark))
            return "the byte-order mark was lost";
        beforeLines.remove_prefix(kMark.size());
        afterLines.remove_prefix(kMark.size());
    }
    const auto b = splitRawLines(beforeLines);
    const auto a = splitRawLines(afterLines);
    std::size_t prefix = 0;
    while (prefix < b.size() && prefix < a.size() && b[prefix] == a[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The suffix may use only lines the prefix left over. With A, A becoming A, A, A the prefix
    // takes two, the suffix none, and one added line remains; otherwise lines would be counted
    // twice and the ranges below would cross.
    while (suffix < b.size() - prefix && suffix < a.size() - prefix
           && b[b.size() - 1 - suffix] == a[a.size() - 1 - suffix])
        ++suffix;
    std::vector<RawLine> gone(b.begin() + prefix, b.end() - suffix);
    std::vector<RawLine> added(a.begin() + prefix, a.end() - suffix);

    // The file's last line may gain the line end that it lacked.
    if (gone.size() == 1 && gone[0].end.empty() && !added.empty() && added[0].text == gone[0].text
        && added[0].end == "\r\n" && suffix == 0) {
        // Appending B=2 after an unfinished A=1 first looks like one line turned into two.
        // Dropping the A=1 pair leaves a plain addition for the checks below.
        gone.clear();
        added.erase(added.begin());
    }

    const ProfileFile old = ProfileFile::fromBytes(before);
    const bool existed = old.value(section, key).has_value();
    const std::string line = writtenForm(value);

    if (gone.size() == 1 && added.size() == 1) {
        if (!existed)
            return "a line was replaced although the key did not exist";
        if (!sameNoCase(keyOfLine(gone[0].text), key))
            return "replaced a line of another key: " + gone[0].text;
        // The key keeps the file's spelling but loses surrounding blanks: writing x over "path1 =
        // a" must give "path1=x", ended by "\r\n" whatever the old end was.
        if (added[0].text != keyOfLine(gone[0].text) + "=" + line || added[0].end != "\r\n")
            return "replacement line is wrong: " + added[0].text;
    } else if (gone.empty() && added.size() == 1) {
        if (existed)
            return "a key line was added although the key existed";
        if (added[0].text != std::string(key) + "=" + line || added[0].end != "\r\n")
            return "added line is wrong: " + added[0].text;
    } else if (gone.empty() && added.size() == 2) {
        // The prefix is matched first, so a section appended at the very end always leaves a
        // suffix of 0.
        if (suffix != 0)
            return "a new section was not appended at the end";
        if (added[0].text != "[" + std::string(section) + "]" || added[0].end != "\r\n"
            || added[1].text != std::string(key) + "=" + line || added[1].end != "\r\n")
            return "appended section is wrong";
    } else if (!(gone.empty() && added.empty())) {
        // No difference at all passes, as when the value was already there; the read-back below
        // then decides alone.
        return "changed " + std::to_string(gone.size()) + " lines into " + std::to_string(added.size());
    }

    const auto now = ProfileFile::fromBytes(after).value(section, key);
    if (!now || *now != value)
        return "the written value does not read back";
    return {};
}

} // namespace horavox::test
