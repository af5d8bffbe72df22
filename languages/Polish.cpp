#include "languages/AllLanguages.h"
#include "languages/Shared.h"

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
    return tensThenOnes(n, cardinals.data(), tens.data());
}

// Both parts of a compound ordinal are ordinals: "dwudziesta pierwsza".
std::string ordinal(int n)
{
    return n <= 20 ? ordinals[n] : std::string(ordinals[20]) + " " + ordinals[n % 10];
}

std::string hourName(int n)
{
    return std::to_string(n) + "h";
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (playMidnightOrNoon(sink, h, m))
            return;
        sink.play("godzina");
        if (h == 0)
            sink.play("0");
        else
            playWholeOrParts(sink, h, hourName(h), {hourName(20), hourName(h % 10)});
        if (m != 0) {
            if (m < 10)
                sink.play("0");
            playTensAndOnes(sink, m);
        }
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers minutes{cardinal};
    const Numbers hours{.text = ordinal, .name = hourName, .first = 1, .last = 23};
    addNumberPieces(s, minutes);
    addNumberPieces(s, hours);
    s.push_back(requiredSound("godzina", "godzina"));
    addWholeNumbers(s, hours);
    addWholeNumbers(s, minutes);
    addFrameRows(s, "kuku", "Jest", {midnightRow("północ"), noonRow("południe")});
    return s;
}

} // namespace

Language lang::polish()
{
    return {"pl", "polski", "Polish", "pl", sounds(), speak};
}

} // namespace horavox
