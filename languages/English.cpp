/*
 * English sound table and the routine that reads a time with it. speak() turns hour and minute
 * into recording names for the sink, while sounds() lists recordings under the same names with the
 * words said in them, so a name changed in one has to change in the other. english() hands both
 * over in one Language.
 */
#include "languages/AllLanguages.h"
#include "languages/Shared.h"

#include <array>

namespace horavox {

// The 12-hour clock, as English reads the time aloud: the hour, then the
// minutes ("two twenty-one", "nine oh five") or "o'clock", then the part of
// the day; 00:00 and 12:00 are "midnight" and "noon".

namespace {

// Holds for 0 to 59: tens stops at fifty, and its two blanks are not read because numbers below 20
// return first. 21 gives "twenty-one".
std::string numeral(int n)
{
    static const std::array<const char*, 20> small = {
        "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
        "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
    };
    static const std::array<const char*, 6> tens = {"", "", "twenty", "thirty", "forty", "fifty"};
    if (n < 20)
        return small[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + "-" + small[n % 10];
}

const char* partOfDay(int hour)
{
    if (hour < 12)
        return "morning";
    return hour < 18 ? "afternoon" : "evening";
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (m == 0 && (h == 0 || h == 12)) {
            sink.play(h == 0 ? "midnight" : "noon");
            return;
        }
        // Hours 0 and 12 both leave remainder 0 and are said as 12; 21:05 plays "9", "oh", "5",
        // "evening".
        playTensAndOnes(sink, h % 12 == 0 ? 12 : h % 12);
        if (m == 0) {
            sink.play("oclock");
        } else {
            if (m < 10)
                sink.play("oh");
            playTensAndOnes(sink, m);
        }
        sink.play(partOfDay(h));
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    // Starts at 1: the hour is said as 1 to 12 and a zero minute as "oclock", so neither calls for
    // a bare zero.
    const Numbers numbers{.text = numeral, .first = 1};
    addNumberPieces(s, numbers);
    s.push_back(requiredSound("oh", "oh"));
    s.push_back(requiredSound("oclock", "o'clock"));
    s.push_back(requiredSound("morning", "in the morning"));
    s.push_back(requiredSound("afternoon", "in the afternoon"));
    s.push_back(requiredSound("evening", "in the evening"));
    s.push_back(requiredSound("midnight", "midnight"));
    s.push_back(requiredSound("noon", "noon"));
    addWholeNumbers(s, numbers);
    addFrameRows(s, "ding-dong", "It's");
    return s;
}

} // namespace

Language lang::english()
{
    return {"en", "English", "English", "en-us", sounds(), speak};
}

} // namespace horavox
