#include "languages/AllLanguages.h"
#include "languages/Shared.h"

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
    if (n == 2)
        sink.play("2f");
    else
        playWholeOrParts(sink, n, std::to_string(n), {onesName(n), "in", tensName(n)});
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (playMidnightOrNoon(sink, h, m))
            return;
        number(h, sink);
        sink.play(hourWords[form(h)]);
        if (m != 0) {
            sink.play("in");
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
                    [](int n) { return n == 2 ? std::optional(requiredSound("2f", "dve")) : std::nullopt; });
    for (const char* word : {"ura", "uri", "ure", "ur", "minuta", "minuti", "minute", "minut"})
        s.push_back(requiredSound(word, word));
    s.push_back(requiredSound("in", "in"));
    addWholeNumbers(s, numbers, "said whole rather than as ones, in, tens");
    addFrameRows(s, "kuku", "Točen čas je", {midnightRow("polnoč"), noonRow("poldne")});
    return s;
}

} // namespace

Language lang::slovenian()
{
    return {"sl", "slovenščina", "Slovenian", "sl", sounds(), speak};
}

} // namespace horavox
