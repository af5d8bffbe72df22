/*
 * French sound table and the routine that reads a time with it. speak() tries the most complete
 * recording first and falls back to smaller ones whenever the sink's play() returns false.
 * sounds() lists both kinds, the smaller pieces as required and the fuller ones as optional, under
 * the names speak() builds.
 */
#include "languages/AllLanguages.h"
#include "languages/Shared.h"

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
    // 1 and 11 take this branch too, but playWholeOrParts() does not split numbers up to 20, so
    // "et" is heard only in 21, 31, 41 and 51.
    if (n % 10 == 1)
        playWholeOrParts(sink, n, std::to_string(n), {tensName(n), "et", onesName(n)});
    else
        playTensAndOnes(sink, n);
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (playMidnightOrNoon(sink, h, m))
            return;
        // A recording such as "14h" already contains the hour word, so number and word follow only
        // when it did not play: 14:21 is then "14", "heures", "21".
        if (!sink.play(std::to_string(h) + "h")) {
            number(h, sink);
            sink.play(hourWord(h));
        }
        if (m != 0)
            number(m, sink);
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers numbers{numeral};
    addNumberPieces(s, numbers);
    // Index 1 has to be the row for one, which holds only while the number pieces are added first,
    // to an empty list, and begin with 0 and 1.
    s[1].note = "feminine, as heure and minute are: une heure une";
    for (const char* word : {"et", "heure", "heures"})
        s.push_back(requiredSound(word, word));
    addWholeNumbers(s, numbers);
    for (int h = 0; h <= 23; ++h)
        s.push_back(optionalSound(std::to_string(h) + "h", numeral(h) + " " + hourWord(h),
                                  "the hour and its word in one, with the liaison: deux‿heures, neuf‿heures"));
    s.push_back(optionalSound("midnight", "minuit", "said at 00:00 instead of \"zéro heure\""));
    s.push_back(optionalSound("noon", "midi", "said at 12:00 instead of \"douze heures\""));
    addFrameRows(s, "ding-dong", "Il est");
    return s;
}

} // namespace

Language lang::french()
{
    return {"fr", "français", "French", "fr", sounds(), speak};
}

} // namespace horavox
