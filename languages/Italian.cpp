#include "languages/AllLanguages.h"

#include <array>

namespace horavox {

// The 24-hour clock: "Sono le quattordici e ventuno", "È l'una e cinque".
// The hours of midnight and noon are named, minutes and all: "È mezzanotte e
// dieci". The tens drop their vowel before "uno" and "otto" (ventuno,
// trentotto), so those are recorded whole.

namespace {

std::string numeral(int n)
{
    static const std::array<const char*, 20> small = {
        "zero",        "uno",      "due",    "tre",         "quattro",  "cinque",     "sei",
        "sette",       "otto",     "nove",   "dieci",       "undici",   "dodici",     "tredici",
        "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove",
    };
    static const std::array<const char*, 6> tens = {"", "", "venti", "trenta", "quaranta", "cinquanta"};
    if (n < 20)
        return small[n];
    const std::string ten = tens[n / 10];
    switch (n % 10) {
    case 0: return ten;
    case 1:
    case 8: return ten.substr(0, ten.size() - 1) + small[n % 10];
    case 3: return ten + "tré";
    default: return ten + small[n % 10];
    }
}

// Whole numbers the tens and ones cannot stand in for: the vowel is dropped.
bool elided(int n)
{
    return n > 20 && (n % 10 == 1 || n % 10 == 8);
}

// "22" when recorded, else "20" "2".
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
    if (h == 0) {
        sink.play("midnight");
    } else if (h == 12) {
        sink.play("noon");
    } else if (h == 1) {
        sink.play("luna");
    } else {
        sink.play("sonole");
        number(h, sink);
    }
    if (m != 0) {
        sink.play("e");
        number(m, sink);
    }
    sink.play("close");
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    for (int n = 1; n <= 59; ++n) {
        if (n <= 20 || n % 10 == 0 || elided(n))
            s.push_back(requiredSound(std::to_string(n), numeral(n)));
    }
    s.push_back(requiredSound("sonole", "Sono le"));
    s.push_back(requiredSound("luna", "È l'una"));
    s.push_back(requiredSound("midnight", "È mezzanotte"));
    s.push_back(requiredSound("noon", "È mezzogiorno"));
    s.push_back(requiredSound("e", "e"));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0 && !elided(n))
            s.push_back(optionalSound(std::to_string(n), numeral(n), "said whole rather than as tens and ones"));
    }
    s.push_back(signalSound("chime", "ding-dong", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "", "a lead-in said before every time; any words you like", false));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::italian()
{
    return {"it", "italiano", "Italian", "it", sounds(), speak};
}

} // namespace horavox
