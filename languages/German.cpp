#include "languages/AllLanguages.h"
#include "languages/Shared.h"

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
    playWholeOrParts(sink, n, std::to_string(n), {n % 10 == 1 ? "ein" : onesName(n), "und", tensName(n)});
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        number(h, true, sink);
        sink.play("uhr");
        if (m != 0)
            number(m, false, sink);
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers numbers{numeral};
    addNumberPieces(s, numbers);
    s.push_back({"ein", "ein", true, "one before \"Uhr\" and before \"und\": ein Uhr, einundzwanzig", false, true});
    s.push_back(requiredSound("und", "und"));
    s.push_back(requiredSound("uhr", "Uhr"));
    addWholeNumbers(s, numbers, "said whole rather than as ones, und, tens");
    addFrameRows(s, "ding-dong", "Es ist");
    return s;
}

} // namespace

Language lang::german()
{
    return {"de", "Deutsch", "German", "de", sounds(), speak};
}

} // namespace horavox
