#include "languages/AllLanguages.h"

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
    if (n % 10 == 0)
        return tens[n / 10];
    const std::string ones = n % 10 == 1 ? "een" : small[n % 10];
    return ones + (ones.back() == 'e' ? "ën" : "en") + tens[n / 10];
}

// "21" when recorded, else "1" "en" "20".
void number(int n, SentenceSink& sink)
{
    if (sink.play(std::to_string(n)) || n <= 20)
        return;
    sink.play(std::to_string(n % 10));
    sink.play("en");
    sink.play(std::to_string(n / 10 * 10));
}

void speak(int h, int m, SentenceSink& sink)
{
    if (m == 0)
        sink.play("chime");
    sink.play("lead");
    number(h, sink);
    sink.play("uur");
    if (m != 0)
        number(m, sink);
    sink.play("close");
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    for (int n = 0; n <= 20; ++n)
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    for (int n : {30, 40, 50})
        s.push_back(requiredSound(std::to_string(n), numeral(n)));
    s.push_back(requiredSound("en", "en"));
    s.push_back(requiredSound("uur", "uur"));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0)
            s.push_back(optionalSound(std::to_string(n), numeral(n), "said whole rather than as ones, en, tens"));
    }
    s.push_back(signalSound("chime", "ding-dong", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "Het is", "a lead-in said before every time; any words you like"));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::dutch()
{
    return {"nl", "Nederlands", "Dutch", "nl", sounds(), speak};
}

} // namespace horavox
