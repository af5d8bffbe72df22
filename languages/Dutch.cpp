/*
 * Speaks the time in Dutch as the hour, "uur" and, past the full hour, the minutes, and lists the
 * recordings for it. Numbers are spelled out as text for that list, but played by name, whole or
 * in pieces, so the names on both sides have to agree.
 */
#include "languages/AllLanguages.h"
#include "languages/Shared.h"

#include <array>

namespace horavox {

// The 24-hour clock: "veertien uur eenentwintig", "nul uur één". The ones
// come before the tens, joined by "en" ("ën" after an e: tweeëntwintig).

namespace {

std::string numeral(int n)
{
    static const std::array<const char*, 20> small = {
        "nul",  "één", "twee",   "drie",    "vier",     "vijf",     "zes",     "zeven",     "acht",     "negen",
        "tien", "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien",
    };
    static const std::array<const char*, 6> tens = {"", "", "twintig", "dertig", "veertig", "vijftig"};
    if (n < 20)
        return small[n];
    // Below 20 has returned, so the two empty entries of tens are never used.
    if (n % 10 == 0)
        return tens[n / 10];
    // "één" loses its accents inside a compound: 21 is "eenentwintig". 23 ends its ones in e and
    // gives "drieëntwintig".
    const std::string ones = n % 10 == 1 ? "een" : small[n % 10];
    return ones + (ones.back() == 'e' ? "ën" : "en") + tens[n / 10];
}

void number(int n, SentenceSink& sink)
{
    // The parts stand in spoken order, ones before tens: 42 is "2", "en", "40".
    playWholeOrParts(sink, n, std::to_string(n), {onesName(n), "en", tensName(n)});
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        number(h, sink);
        sink.play("uur");
        if (m != 0)
            number(m, sink);
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers numbers{numeral};
    addNumberPieces(s, numbers);
    s.push_back(requiredSound("en", "en"));
    s.push_back(requiredSound("uur", "uur"));
    addWholeNumbers(s, numbers, "said whole rather than as ones, en, tens");
    addFrameRows(s, "ding-dong", "Het is");
    return s;
}

} // namespace

Language lang::dutch()
{
    return {"nl", "Nederlands", "Dutch", "nl", sounds(), speak};
}

} // namespace horavox
