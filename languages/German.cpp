#include "languages/AllLanguages.h"

#include <array>

namespace horavox {

// The 24-hour clock: "vierzehn Uhr einundzwanzig", "null Uhr eins". One is
// "ein" before "Uhr" and inside a compound, "eins" standing alone; the ones
// come before the tens, joined by "und".

namespace {

std::string numeral(int n)
{
    static const std::array<const char*, 20> small = {
        "null", "eins", "zwei",  "drei",     "vier",     "fünf",     "sechs",    "sieben",   "acht",     "neun",
        "zehn", "elf",  "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn",
    };
    static const std::array<const char*, 6> tens = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig"};
    if (n < 20)
        return small[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(n % 10 == 1 ? "ein" : small[n % 10]) + "und" + tens[n / 10];
}

// "21" when recorded, else "ein" "und" "20"; one alone is "ein" before "Uhr".
void number(int n, bool beforeUhr, SentenceSink& sink)
{
    if (n == 1) {
        sink.play(beforeUhr ? "ein" : "1");
        return;
    }
    if (sink.play(std::to_string(n)) || n <= 20)
        return;
    sink.play(n % 10 == 1 ? "ein" : std::to_string(n % 10));
    sink.play("und");
    sink.play(std::to_string(n / 10 * 10));
}

void speak(int h, int m, SentenceSink& sink)
{
    if (m == 0)
        sink.play("chime");
    sink.play("lead");
    number(h, true, sink);
    sink.play("uhr");
    if (m != 0)
        number(m, false, sink);
    sink.play("close");
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    for (int n = 0; n <= 20; ++n)
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    for (int n : {30, 40, 50})
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    s.push_back({"ein", "ein", true, "one before \"Uhr\" and before \"und\": ein Uhr, einundzwanzig", false, true});
    s.push_back(requiredSound("und", "und"));
    s.push_back(requiredSound("uhr", "Uhr"));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0)
            s.push_back(optionalSound(std::to_string(n), numeral(n), "said whole rather than as ones, und, tens"));
    }
    s.push_back(signalSound("chime", "ding-dong", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "Es ist", "a lead-in said before every time; any words you like"));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::german()
{
    return {"de", "Deutsch", "German", "de", sounds(), speak};
}

} // namespace horavox
