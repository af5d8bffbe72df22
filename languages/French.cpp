#include "languages/AllLanguages.h"

#include <array>

namespace horavox {

// The 24-hour clock: "quatorze heures vingt et une", "zéro heure une". Heure
// and minute are feminine, so one is "une" in both; "heure" is singular for
// zero and one. Midnight and noon by name: "minuit", "midi".

namespace {

std::string numeral(int n)
{
    static const std::array<const char*, 20> small = {
        "zéro", "une",  "deux",  "trois",  "quatre",   "cinq",   "six",   "sept",     "huit",     "neuf",
        "dix",  "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf",
    };
    static const std::array<const char*, 6> tens = {"", "", "vingt", "trente", "quarante", "cinquante"};
    if (n < 20)
        return small[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + (n % 10 == 1 ? " et " : "-") + small[n % 10];
}

const char* hourWord(int hour)
{
    return hour <= 1 ? "heure" : "heures";
}

// "21" when recorded, else "20" "et" "1".
void number(int n, SentenceSink& sink)
{
    if (sink.play(std::to_string(n)) || n <= 20)
        return;
    sink.play(std::to_string(n / 10 * 10));
    if (n % 10 == 1)
        sink.play("et");
    sink.play(std::to_string(n % 10));
}

void speak(int h, int m, SentenceSink& sink)
{
    if (m == 0)
        sink.play("chime");
    sink.play("lead");
    const bool named = m == 0 && ((h == 0 && sink.play("midnight")) || (h == 12 && sink.play("noon")));
    if (!named) {
        if (!sink.play(std::to_string(h) + "h")) {
            number(h, sink);
            sink.play(hourWord(h));
        }
        if (m != 0)
            number(m, sink);
    }
    sink.play("close");
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    for (int n = 0; n <= 20; ++n)
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    s[1].note = "feminine, as heure and minute are: une heure une";
    for (int n : {30, 40, 50})
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    for (const char* word : {"et", "heure", "heures"})
        s.push_back(requiredSound(word, word));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0)
            s.push_back(optionalSound(std::to_string(n), numeral(n), "said whole rather than as tens and ones"));
    }
    for (int h = 0; h <= 23; ++h)
        s.push_back(optionalSound(std::to_string(h) + "h", numeral(h) + " " + hourWord(h),
                                  "the hour and its word in one, with the liaison: deux‿heures, neuf‿heures"));
    s.push_back(optionalSound("midnight", "minuit", "said at 00:00 instead of \"zéro heure\""));
    s.push_back(optionalSound("noon", "midi", "said at 12:00 instead of \"douze heures\""));
    s.push_back(signalSound("chime", "ding-dong", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "Il est", "a lead-in said before every time; any words you like"));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::french()
{
    return {"fr", "français", "French", "fr", sounds(), speak};
}

} // namespace horavox
