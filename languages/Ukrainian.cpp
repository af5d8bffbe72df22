#include "languages/AllLanguages.h"
#include "languages/Shared.h"

#include <array>

namespace horavox {

// The hour on the clock is an ordinal agreeing with "година": "чотирнадцята
// година", "перша година" ("чотирнадцять годин" would be a span of fourteen
// hours). The minutes are feminine cardinals with "хвилина" in the 1 / 2-4 / 5+
// forms, the teens taking the 5+ form: "двадцять одна хвилина", "дві хвилини",
// "п'ять хвилин"; saying the words keeps minutes one to nine free of "нуль".

namespace {

const std::array<const char*, 21> ordinals = {
    "нульова",      "перша",       "друга",       "третя",      "четверта",     "п'ята",         "шоста",
    "сьома",        "восьма",      "дев'ята",     "десята",     "одинадцята",   "дванадцята",    "тринадцята",
    "чотирнадцята", "п'ятнадцята", "шістнадцята", "сімнадцята", "вісімнадцята", "дев'ятнадцята", "двадцята",
};
const std::array<const char*, 21> cardinals = {
    "нуль",         "одна",        "дві",         "три",        "чотири",       "п'ять",         "шість",
    "сім",          "вісім",       "дев'ять",     "десять",     "одинадцять",   "дванадцять",    "тринадцять",
    "чотирнадцять", "п'ятнадцять", "шістнадцять", "сімнадцять", "вісімнадцять", "дев'ятнадцять", "двадцять",
};
const std::array<const char*, 6> tens = {"", "", "двадцять", "тридцять", "сорок", "п'ятдесят"};

// The feminine one and two are named "1f", "2f"; the other cardinals by their digits.
std::string minuteName(int n)
{
    const bool feminine = (n % 10 == 1 || n % 10 == 2) && n % 100 / 10 != 1;
    return std::to_string(n) + (feminine ? "f" : "");
}

std::string cardinal(int n)
{
    return tensThenOnes(n, cardinals.data(), tens.data());
}

std::string ordinal(int n)
{
    return n <= 20 ? ordinals[n] : std::string(tens[n / 10]) + " " + ordinals[n % 10];
}

const char* minuteWord(int m)
{
    if (m % 100 / 10 == 1 || m % 10 == 0 || m % 10 > 4)
        return "khvylyn";
    return m % 10 == 1 ? "khvylyna" : "khvylyny";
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
        playWholeOrParts(sink, h, hourName(h), {tensName(h), hourName(h % 10)});
        sink.play("hodyna");
        if (m != 0) {
            playWholeOrParts(sink, m, minuteName(m), {tensName(m), minuteName(m % 10)});
            sink.play(minuteWord(m));
        }
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers hours{.text = ordinal, .name = hourName, .last = 23};
    const Numbers minutes{.text = cardinal, .name = minuteName, .first = 1};
    addNumberPieces(s, hours);
    addNumberPieces(s, minutes);
    s.push_back(requiredSound("hodyna", "година"));
    s.push_back(requiredSound("khvylyna", "хвилина"));
    s.push_back(requiredSound("khvylyny", "хвилини"));
    s.push_back(requiredSound("khvylyn", "хвилин"));
    addWholeNumbers(s, hours);
    addWholeNumbers(s, minutes);
    addFrameRows(s, "ку-ку", "Зараз", {midnightRow("північ"), noonRow("полудень")});
    return s;
}

} // namespace

Language lang::ukrainian()
{
    return {"uk", "українська", "Ukrainian", "uk", sounds(), speak};
}

} // namespace horavox
