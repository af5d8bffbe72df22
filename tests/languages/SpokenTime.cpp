/*
 * Checks each hand-written time by building the sentence for a simulated voice and comparing its
 * text with the expected one.
 */
#include "SpokenTime.h"

#include <algorithm>

namespace horavox::test {

std::pair<int, int> parseTime(const char* time)
{
    const std::string t(time);
    // The columns are fixed, so the hour needs its leading zero: "9:10" would give {9, 0}.
    return {std::stoi(t.substr(0, 2)), std::stoi(t.substr(3, 2))};
}

namespace {

std::string say(const SpokenTime& t, bool onlyRequired)
{
    const Language* language = findLanguage(t.code);
    if (!language) {
        ADD_FAILURE() << "no language " << t.code;
        return {};
    }
    const auto [hour, minute] = parseTime(t.time);
    // A name the sound table lacks counts as not held by the voice.
    const auto has = [&](const std::string& name) {
        const Sound* sound = findSound(*language, name);
        return sound && (onlyRequired ? sound->required : sound->inDefaultVoice);
    };
    return sentenceText(*language, sentenceNames(*language, hour, minute, has));
}

} // namespace

TEST_P(DefaultVoiceSays, TheTime)
{
    EXPECT_EQ(say(GetParam(), false), GetParam().text);
}

TEST_P(MinimalVoiceSays, TheTime)
{
    EXPECT_EQ(say(GetParam(), true), GetParam().text);
}

} // namespace horavox::test
