#include "languages/AllLanguages.h"
#include "languages/Shared.h"

#include <array>

namespace horavox {

// The 24-hour clock: "Sono le quattordici e ventuno", "È l'una e cinque".
// The hours of midnight and noon are named, minutes and all: "È mezzanotte e
// dieci". The tens drop their vowel before "uno" and "otto" (ventuno,
// trentotto), so those are recorded whole.
// ":01" is "e uno", as ":02" is "e due"; "e un minuto" is also heard, but
// the clock reads every minute as a bare number.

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

// Required beside the pieces: the tens and ones cannot stand in for a whole
// number whose ten drops its vowel.
bool isPiece(int n)
{
    return isNumberPiece(n) || n % 10 == 1 || n % 10 == 8;
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (h == 0) {
            sink.play("midnight");
        } else if (h == 12) {
            sink.play("noon");
        } else if (h == 1) {
            sink.play("luna");
        } else {
            sink.play("sonole");
            playTensAndOnes(sink, h);
        }
        if (m != 0) {
            sink.play("e");
            playTensAndOnes(sink, m);
        }
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers numbers{.text = numeral, .isPiece = isPiece, .first = 1};
    addNumberPieces(s, numbers);
    s.push_back(requiredSound("sonole", "Sono le"));
    s.push_back(requiredSound("luna", "È l'una"));
    s.push_back(requiredSound("midnight", "È mezzanotte"));
    s.push_back(requiredSound("noon", "È mezzogiorno"));
    s.push_back(requiredSound("e", "e"));
    addWholeNumbers(s, numbers);
    addFrameRows(s, "ding-dong", "");
    return s;
}

} // namespace

Language lang::italian()
{
    return {"it", "italiano", "Italian", "it", sounds(), speak};
}

} // namespace horavox
