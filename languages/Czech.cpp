#include "languages/AllLanguages.h"

#include <array>

namespace horavox {

// As the telephone time service says it: "čtrnáct hodin dvacet jedna minut".
// "hodina" and "minuta" are feminine: "jedna hodina", "dvě hodiny", "tři
// minuty", five and on and the teens "hodin", "minut". A compound number
// keeps its ones as they are counted and takes the genitive plural: "dvacet
// jedna minut", "dvacet dva hodin". The lead-in names the time so that its
// verb does not change with the number ("je jedna", "jsou dvě").

namespace {

const std::array<const char*, 21> small = {
    "nula",    "jedna",   "dva",      "tři",      "čtyři",    "pět",        "šest",
    "sedm",    "osm",     "devět",    "deset",    "jedenáct", "dvanáct",    "třináct",
    "čtrnáct", "patnáct", "šestnáct", "sedmnáct", "osmnáct",  "devatenáct", "dvacet",
};
const std::array<const char*, 6> tens = {"", "", "dvacet", "třicet", "čtyřicet", "padesát"};

std::string numeral(int n)
{
    if (n <= 20)
        return small[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + " " + small[n % 10];
}

// 0: genitive plural; 1: nominative singular; 2: nominative plural.
int form(int n)
{
    if (n == 1)
        return 1;
    return n >= 2 && n <= 4 ? 2 : 0;
}

const std::array<const char*, 3> hourWords = {"hodin", "hodina", "hodiny"};
const std::array<const char*, 3> minuteWords = {"minut", "minuta", "minuty"};

// Two alone agrees with the feminine noun ("dvě"); in a compound it is counted ("dva").
void number(int n, SentenceSink& sink)
{
    if (n == 2) {
        sink.play("2f");
        return;
    }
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
        sink.play(hourWords[form(h)]);
        if (m != 0) {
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
            s.push_back(requiredSound("2f", "dvě"));
    }
    for (int n : {30, 40, 50})
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    for (const char* word : {"hodina", "hodiny", "hodin", "minuta", "minuty", "minut"})
        s.push_back(requiredSound(word, word));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0)
            s.push_back(optionalSound(std::to_string(n), numeral(n), "said whole rather than as tens and ones"));
    }
    s.push_back(signalSound("chime", "kuku", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "Přesný čas je", "a lead-in said before every time; any words you like"));
    s.push_back(optionalSound("midnight", "půlnoc", "said at 00:00 instead of the hour"));
    s.push_back(optionalSound("noon", "poledne", "said at 12:00 instead of the hour"));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::czech()
{
    return {"cs", "čeština", "Czech", "cs", sounds(), speak};
}

} // namespace horavox
