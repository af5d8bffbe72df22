// Whatever a file holds, writing a key changes that key's line and nothing else.
#include "LineDiffCheck.h"

#include <gtest/gtest.h>
#include <random>

using namespace horavox;
using namespace horavox::test;

namespace {

// NormPos is also the beginning of NormPos(1024x768), so a search that compared only the start of
// a name would hit the wrong line.
const char* const kKeys[] = {"Flags",         "NormPos",   "NormPos(1024x768)", "Path1_Caption",
                             "Sat_FontStyle", "Int_Value", "ActiveControl"};

// Returns one line without its line end. Of the nine equally likely cases, two give a line for a
// known key and three fall to the default of pure junk; the rest give headers, near-headers,
// blanks and lines that hold no usable key.
std::string randomLine(std::mt19937& random)
{
    auto pick = [&](std::initializer_list<const char*> options) {
        auto it = options.begin();
        std::advance(it, random() % options.size());
        return std::string(*it);
    };
    auto junk = [&](std::size_t max) {
        std::string s;
        const std::size_t n = random() % (max + 1);
        for (std::size_t i = 0; i < n; ++i) {
            char c = static_cast<char>(random() % 256);
            // A line feed would split the junk into two lines, so it is swapped for a NUL. Other
            // bytes stay, carriage returns included.
            s += c == '\n' ? '\0' : c;
        }
        return s;
    };
    switch (random() % 9) {
    case 0:
        return pick(
            {"[Riva, dado]", "[riva, DADO]", "  [ Riva, dado ] ; x", "[Riva, dado", "[Other]", "[]", "[Riva, dado]]"});
    case 1:
    case 2: {
        std::string key = kKeys[random() % std::size(kKeys)];
        // Half of the keys get a random case for each letter, as names must match in any case.
        if (random() % 2)
            for (char& c : key)
                c = static_cast<char>(random() % 2 ? std::toupper(c) : std::tolower(c));
        return pick({"", " ", "\t"}) + key + pick({"", " "}) + "=" + pick({"", " "}) + junk(12);
    }
    case 3: return "";
    case 4: return pick({" ", "\t\t", "\r", "\x0b"});
    case 5: return pick({"; comment", "# other", "no equals here", "=value without key", "Visible=0"});
    default: return junk(20);
    }
}

std::string randomFile(std::mt19937& random)
{
    std::string file = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
    const int lines = static_cast<int>(random() % 25);
    for (int i = 0; i < lines; ++i) {
        file += randomLine(random);
        const bool last = i == lines - 1;
        // Values 0 to 2 give CRLF and 3 or 4 a line feed, so one file can mix both. On the last
        // line, 0 means no line end at all.
        const int end = static_cast<int>(random() % 5);
        if (last && end == 0)
            break; // last line without a line end
        file += end <= 2 ? "\r\n" : "\n";
    }
    return file;
}

std::string randomValue(std::mt19937& random)
{
    static const char* const values[] = {"0",
                                         "",
                                         "381,201,601,351",
                                         "'x'",
                                         "\"x\"",
                                         "'",
                                         "\"",
                                         "C:\\Voices\\One",
                                         "a=b",
                                         "[fsBold,fsItalic]",
                                         "Ženski glas",
                                         "x\x01y",
                                         "a\rb"};
    return values[random() % std::size(values)];
}

TEST(ProfileProperty, WritingAKeyKeepsEveryOtherLineByteForByte)
{
    // The fixed seed makes a build repeat the same files on each run, so the round number in a
    // failure message leads back to the same case.
    std::mt19937 random(20240521);
    for (int round = 0; round < 3000; ++round) {
        const std::string original = randomFile(random);
        ProfileFile file = ProfileFile::fromBytes(original);
        for (const char* key : kKeys)
            (void)file.value("Riva, dado", key); // reading must not change anything
        ASSERT_EQ(file.bytes(), original);

        const int writes = 1 + static_cast<int>(random() % 4);
        for (int w = 0; w < writes; ++w) {
            // The state is taken anew before each write, so a later write is also tested on lines
            // that an earlier one produced.
            const std::string before = file.bytes();
            const char* key = kKeys[random() % std::size(kKeys)];
            const std::string value = randomValue(random);
            ASSERT_TRUE(file.setValue("Riva, dado", key, value));
            const std::string problem = checkOnlyKeyLineWritten(before, file.bytes(), "Riva, dado", key, value);
            // An empty string from the check means no problem. PrintToString escapes control
            // bytes, which would otherwise garble the message.
            ASSERT_EQ(problem, "") << "round " << round << ", write " << w << " of " << key << "\nbefore:\n"
                                   << testing::PrintToString(before) << "\nafter:\n"
                                   << testing::PrintToString(file.bytes());
        }
    }
}

} // namespace
