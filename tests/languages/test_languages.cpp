/*
 * Holds each language table to what speech needs: sound names that are unique and well formed, and
 * a distinct sentence for each of the 1440 minutes of a day. The parameterized tests run once per
 * code listed at their instantiation; the plain ones check lookup by code and the list of tables.
 * Those codes are written by hand, so a new table must be added there and to the expected count of
 * 14.
 */
#include "languages/Language.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace horavox::test {

class EveryLanguage : public ::testing::TestWithParam<std::string> {
protected:
    // The parameter must be a code findLanguage knows, as its result is dereferenced unchecked.
    const Language& language() const { return *findLanguage(GetParam()); }
};

TEST_P(EveryLanguage, NamesTheSoundsOnce)
{
    std::set<std::string> seen;
    for (const Sound& sound : language().sounds) {
        // Compared in lower case, so names differing only in case, such as "Uhr" and "uhr", count
        // as duplicates.
        std::string lower = sound.name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_FALSE(sound.name.empty());
        EXPECT_TRUE(seen.insert(lower).second) << sound.name << " twice";
        EXPECT_TRUE(!sound.inDefaultVoice || !sound.text.empty()) << sound.name << " has nothing to say";
        for (char c : sound.name)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') << sound.name;
    }
}

// With only the required recordings every minute of the day is spoken, from
// the table's sounds, and no two minutes sound the same.
TEST_P(EveryLanguage, RequiredSoundsTellEveryMinuteApart)
{
    // Stands in for a voice with only the required recordings; a name not in the table counts as
    // not recorded.
    const auto required = [&](const std::string& name) {
        const Sound* sound = findSound(language(), name);
        return sound && sound->required;
    };
    std::map<std::string, int> heard;
    for (int minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
        const int h = minuteOfDay / 60;
        const int m = minuteOfDay % 60;
        const std::vector<std::string> names = sentenceNames(language(), h, m, required);
        ASSERT_FALSE(names.empty()) << h << ":" << m;
        std::string joined;
        for (const std::string& name : names)
            joined += name + " ";
        // emplace keeps the earlier entry on a clash, so it->second is the first minute with that
        // sentence: 61 prints as 1:1.
        const auto [it, fresh] = heard.emplace(joined, minuteOfDay);
        EXPECT_TRUE(fresh) << h << ":" << m << " sounds as " << it->second / 60 << ":" << it->second % 60 << ": "
                           << joined;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage,
                         ::testing::Values("hr", "en", "de", "fr", "es", "it", "pt", "nl", "pl", "cs", "sl", "sr", "ru",
                                           "uk"));

TEST(Languages, FoundByCodeInAnyLetterCase)
{
    ASSERT_NE(findLanguage("DE"), nullptr);
    EXPECT_EQ(findLanguage("DE")->code, "de");
    EXPECT_EQ(findLanguage("xx"), nullptr);
    EXPECT_EQ(findLanguage(""), nullptr);
    EXPECT_EQ(&croatian(), findLanguage("hr"));
}

// A table is found by the code it gives itself, as the one the list holds:
// a voice's language compares by address.
TEST(Languages, EachFoundByItsOwnCodeAsListed)
{
    ASSERT_EQ(languages().size(), 14U);
    for (const Language& language : languages())
        EXPECT_EQ(findLanguage(language.code), &language) << language.code;
    EXPECT_EQ(&languages().front().get(), &croatian());
}

} // namespace horavox::test
