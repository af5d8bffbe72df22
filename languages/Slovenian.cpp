#include "languages/AllLanguages.h"

#include <algorithm>
#include <array>

namespace horavox {

// "štirinajst ur in enaindvajset minut": "ura" and "minuta" are feminine and
// have a dual, so one, two, three-four and five-on differ: "ena ura", "dve
// uri", "tri ure", "pet ur". The teens and the one-word compounds
// ("enaindvajset", ones "in" tens) end in a ten and take the genitive plural.
// The lead-in names the time so that its verb stays "je" ("sta dve uri").

namespace {

const std::array<const char*, 21> small = {
    "nič",        "ena",      "dva",       "tri",        "štiri",     "pet",        "šest",
    "sedem",      "osem",     "devet",     "deset",      "enajst",    "dvanajst",   "trinajst",
    "štirinajst", "petnajst", "šestnajst", "sedemnajst", "osemnajst", "devetnajst", "dvajset",
};
const std::array<const char*, 6> tens = {"", "", "dvajset", "trideset", "štirideset", "petdeset"};

std::string numeral(int n)
{
    if (n <= 20)
        return small[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(small[n % 10]) + "in" + tens[n / 10];
}

// 0: genitive plural; 1: singular; 2: dual; 3: plural.
int form(int n)
{
    return n >= 1 && n <= 4 ? std::min(n, 3) : 0;
}

const std::array<const char*, 4> hourWords = {"ur", "ura", "uri", "ure"};
const std::array<const char*, 4> minuteWords = {"minut", "minuta", "minuti", "minute"};

// Two alone agrees with the feminine noun ("dve"); in a compound it is counted ("dva").
void number(int n, SentenceSink& sink)
{
    if (n == 2) {
        sink.play("2f");
        return;
    }
    if (sink.play(std::to_string(n)) || n <= 20)
        return;
    sink.play(std::to_string(n % 10));
    sink.play("in");
    sink.play(std::to_string(n / 10 * 10));
}

void speak(int h, int m, SentenceSink& sink)
{
    if (m == 0)
        sink.play("chime");
    sink.play("lead");
    const char* named = h == 0 ? "midnight" : h == 12 ? "noon" : nullptr;
    if (!(m == 0 && named && sink.play(named))) {
        number(h, sink);
        sink.play(hourWords[form(h)]);
        if (m != 0) {
            sink.play("in");
            number(m, sink);
            sink.play(minuteWords[form(m)]);
        }
    }
    sink.play("close");
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    for (int n = 0; n <= 20; ++n) {
        s.push_back(requiredSound(std::to_string(n), small[n]));
        if (n == 2)
            s.push_back(requiredSound("2f", "dve"));
    }
    for (int n : {30, 40, 50})
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    for (const char* word : {"ura", "uri", "ure", "ur", "minuta", "minuti", "minute", "minut"})
        s.push_back(requiredSound(word, word));
    s.push_back(requiredSound("in", "in"));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0)
            s.push_back(optionalSound(std::to_string(n), numeral(n), "said whole rather than as ones, in, tens"));
    }
    s.push_back(signalSound("chime", "kuku", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "Točen čas je", "a lead-in said before every time; any words you like"));
    s.push_back(optionalSound("midnight", "polnoč", "said at 00:00 instead of the hour"));
    s.push_back(optionalSound("noon", "poldne", "said at 12:00 instead of the hour"));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::slovenian()
{
    return {"sl", "slovenščina", "Slovenian", "sl", sounds(), speak};
}

} // namespace horavox
