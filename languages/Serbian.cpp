#include "languages/AllLanguages.h"

#include <array>

namespace horavox {

// Standard Serbian (ekavian, Latin script) as the radio gives the time:
// "četrnaest časova i dvadeset jedan minut". "čas" and "minut" are masculine:
// the last digit one takes "čas", "minut", two to four "časa", "minuta", the
// rest and the teens "časova", "minuta"; "i" joins the hours and the minutes.

namespace {

const std::array<const char*, 20> small = {
    "nula",      "jedan",    "dva",      "tri",        "četiri",    "pet",        "šest",
    "sedam",     "osam",     "devet",    "deset",      "jedanaest", "dvanaest",   "trinaest",
    "četrnaest", "petnaest", "šesnaest", "sedamnaest", "osamnaest", "devetnaest",
};
const std::array<const char*, 6> tens = {"", "", "dvadeset", "trideset", "četrdeset", "pedeset"};

std::string numeral(int n)
{
    if (n < 20)
        return small[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + " " + small[n % 10];
}

const char* hourWord(int h)
{
    if (h % 10 == 1 && h != 11)
        return "cas";
    return h % 10 >= 2 && h % 10 <= 4 && h / 10 != 1 ? "casa" : "casova";
}

const char* minuteWord(int m)
{
    return m % 10 == 1 && m != 11 ? "minut" : "minuta";
}

void number(int n, SentenceSink& sink)
{
    if (sink.play(std::to_string(n)) || n <= 20)
        return;
    sink.play(std::to_string(n / 10 * 10));
    sink.play(std::to_string(n % 10));
}

void speak(int h, int m, SentenceSink& sink)
{
    if (m == 0)
        sink.play("chime");
    sink.play("lead");
    const char* named = h == 0 ? "midnight" : h == 12 ? "noon" : nullptr;
    if (!(m == 0 && named && sink.play(named))) {
        number(h, sink);
        sink.play(hourWord(h));
        if (m != 0) {
            sink.play("i");
            number(m, sink);
            sink.play(minuteWord(m));
        }
    }
    sink.play("close");
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    for (int n = 0; n <= 20; ++n)
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    for (int n : {30, 40, 50})
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    s.push_back(requiredSound("cas", "čas"));
    s.push_back(requiredSound("casa", "časa"));
    s.push_back(requiredSound("casova", "časova"));
    s.push_back(requiredSound("minut", "minut"));
    s.push_back(requiredSound("minuta", "minuta"));
    s.push_back(requiredSound("i", "i"));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0)
            s.push_back(optionalSound(std::to_string(n), numeral(n), "said whole rather than as tens and ones"));
    }
    s.push_back(signalSound("chime", "ku-ku", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "Sada je", "a lead-in said before every time; any words you like"));
    s.push_back(optionalSound("midnight", "ponoć", "said at 00:00 instead of the hour"));
    s.push_back(optionalSound("noon", "podne", "said at 12:00 instead of the hour"));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::serbian()
{
    return {"sr", "srpski", "Serbian", "sr", sounds(), speak};
}

} // namespace horavox
