#include "languages/AllLanguages.h"

#include <array>

namespace horavox {

// The 12-hour clock, as English reads the time aloud: the hour, then the
// minutes ("two twenty-one", "nine oh five") or "o'clock", then the part of
// the day; 00:00 and 12:00 are "midnight" and "noon".

namespace {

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

// "21" when recorded, else "20" and "1".
void number(int n, SentenceSink& sink)
{
    if (sink.play(std::to_string(n)) || n <= 20)
        return;
    sink.play(std::to_string(n / 10 * 10));
    sink.play(std::to_string(n % 10));
}

const char* partOfDay(int hour)
{
    if (hour < 12)
        return "morning";
    return hour < 18 ? "afternoon" : "evening";
}

void speak(int h, int m, SentenceSink& sink)
{
    if (m == 0)
        sink.play("chime");
    sink.play("lead");
    if (m == 0 && (h == 0 || h == 12)) {
        sink.play(h == 0 ? "midnight" : "noon");
    } else {
        number(h % 12 == 0 ? 12 : h % 12, sink);
        if (m == 0) {
            sink.play("oclock");
        } else {
            if (m < 10)
                sink.play("oh");
            number(m, sink);
        }
        sink.play(partOfDay(h));
    }
    sink.play("close");
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    for (int n = 1; n <= 20; ++n)
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    for (int n : {30, 40, 50})
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    s.push_back(requiredSound("oh", "oh"));
    s.push_back(requiredSound("oclock", "o'clock"));
    s.push_back(requiredSound("morning", "in the morning"));
    s.push_back(requiredSound("afternoon", "in the afternoon"));
    s.push_back(requiredSound("evening", "in the evening"));
    s.push_back(requiredSound("midnight", "midnight"));
    s.push_back(requiredSound("noon", "noon"));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0)
            s.push_back(optionalSound(std::to_string(n), numeral(n), "said whole rather than as tens and ones"));
    }
    s.push_back(signalSound("chime", "ding-dong", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "It's", "a lead-in said before every time; any words you like"));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::english()
{
    return {"en", "English", "English", "en-us", sounds(), speak};
}

} // namespace horavox
