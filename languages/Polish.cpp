#include "languages/AllLanguages.h"

#include <array>

namespace horavox {

// As the radio reads it: "Jest godzina czternasta dwadzieścia jeden". The hour
// is a feminine ordinal agreeing with "godzina" ("pierwsza", "dwudziesta
// pierwsza"), the hour after midnight "zero"; the minutes are read as a
// number with no noun, so they do not change, and one to nine take "zero"
// before them ("pierwsza zero pięć").

namespace {

const std::array<const char*, 21> ordinals = {
    "",           "pierwsza",  "druga",     "trzecia",     "czwarta",    "piąta",         "szósta",
    "siódma",     "ósma",      "dziewiąta", "dziesiąta",   "jedenasta",  "dwunasta",      "trzynasta",
    "czternasta", "piętnasta", "szesnasta", "siedemnasta", "osiemnasta", "dziewiętnasta", "dwudziesta",
};
const std::array<const char*, 21> cardinals = {
    "zero",        "jeden",      "dwa",        "trzy",         "cztery",      "pięć",           "sześć",
    "siedem",      "osiem",      "dziewięć",   "dziesięć",     "jedenaście",  "dwanaście",      "trzynaście",
    "czternaście", "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście", "dwadzieścia",
};
const std::array<const char*, 6> tens = {"", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt"};

std::string cardinal(int n)
{
    if (n <= 20)
        return cardinals[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + " " + cardinals[n % 10];
}

// Both parts of a compound ordinal are ordinals: "dwudziesta pierwsza".
std::string ordinal(int n)
{
    return n <= 20 ? ordinals[n] : std::string(ordinals[20]) + " " + ordinals[n % 10];
}

void speak(int h, int m, SentenceSink& sink)
{
    if (m == 0)
        sink.play("chime");
    sink.play("lead");
    const char* named = h == 0 ? "midnight" : h == 12 ? "noon" : nullptr;
    if (!(m == 0 && named && sink.play(named))) {
        sink.play("godzina");
        if (h == 0) {
            sink.play("0");
        } else if (!sink.play(std::to_string(h) + "h") && h > 20) {
            sink.play("20h");
            sink.play(std::to_string(h % 10) + "h");
        }
        if (m != 0 && m < 10)
            sink.play("0");
        if (m != 0 && !sink.play(std::to_string(m)) && m > 20) {
            sink.play(std::to_string(m / 10 * 10));
            sink.play(std::to_string(m % 10));
        }
    }
    sink.play("close");
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    for (int n = 0; n <= 20; ++n)
        s.push_back(requiredSound(std::to_string(n), cardinals[n]));
    for (int n : {30, 40, 50})
        s.push_back(requiredSound(std::to_string(n), cardinal(n)));
    for (int n = 1; n <= 20; ++n)
        s.push_back(requiredSound(std::to_string(n) + "h", ordinals[n]));
    s.push_back(requiredSound("godzina", "godzina"));
    const char* whole = "said whole rather than as tens and ones";
    for (int n = 21; n <= 23; ++n)
        s.push_back(optionalSound(std::to_string(n) + "h", ordinal(n), whole));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0)
            s.push_back(optionalSound(std::to_string(n), cardinal(n), whole));
    }
    s.push_back(signalSound("chime", "kuku", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "Jest", "a lead-in said before every time; any words you like"));
    s.push_back(optionalSound("midnight", "północ", "said at 00:00 instead of the hour"));
    s.push_back(optionalSound("noon", "południe", "said at 12:00 instead of the hour"));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::polish()
{
    return {"pl", "polski", "Polish", "pl", sounds(), speak};
}

} // namespace horavox
