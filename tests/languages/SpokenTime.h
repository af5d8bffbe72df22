#pragma once
#include "languages/Language.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace horavox::test {

// A time and what a voice of the language says at it, written by hand.
struct SpokenTime {
    const char* code; // the language
    const char* time; // "HH:MM"
    const char* text; // the sentence's words, as the sound table's texts give them
};

inline std::ostream& operator<<(std::ostream& out, const SpokenTime& t)
{
    return out << t.code << " " << t.time;
}

// The default voice holds the sounds marked for it; a minimal voice only the
// required ones. Each file of times instantiates one or both.
class DefaultVoiceSays : public ::testing::TestWithParam<SpokenTime> {};
class MinimalVoiceSays : public ::testing::TestWithParam<SpokenTime> {};

// "21:45" -> {21, 45}
std::pair<int, int> parseTime(const char* time);

} // namespace horavox::test
