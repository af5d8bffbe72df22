#include "languages/AllLanguages.h"
#include "languages/Shared.h"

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
    return tensThenOnes(n, small.data(), tens.data());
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
    if (n == 2)
        sink.play("2f");
    else
        playTensAndOnes(sink, n);
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (playMidnightOrNoon(sink, h, m))
            return;
        number(h, sink);
        sink.play(hourWords[form(h)]);
        if (m != 0) {
            number(m, sink);
            sink.play(minuteWords[form(m)]);
        }
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers numbers{numeral};
    addNumberPieces(s, numbers,
                    [](int n) { return n == 2 ? std::optional(requiredSound("2f", "dvě")) : std::nullopt; });
    for (const char* word : {"hodina", "hodiny", "hodin", "minuta", "minuty", "minut"})
        s.push_back(requiredSound(word, word));
    addWholeNumbers(s, numbers);
    addFrameRows(s, "kuku", "Přesný čas je", {midnightRow("půlnoc"), noonRow("poledne")});
    return s;
}

} // namespace

Language lang::czech()
{
    return {"cs", "čeština", "Czech", "cs", sounds(), speak};
}

} // namespace horavox
