#include "languages/AllLanguages.h"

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
    if (n <= 20)
        return cardinals[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + " " + cardinals[n % 10];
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

// A whole recording ("21h", "21f") first, else the tens and the ones.
void number(int n, const std::string& name, const std::string& onesName, SentenceSink& sink)
{
    if (sink.play(name) || n <= 20)
        return;
    sink.play(std::to_string(n / 10 * 10));
    sink.play(onesName);
}

void speak(int h, int m, SentenceSink& sink)
{
    if (m == 0)
        sink.play("chime");
    sink.play("lead");
    const char* named = h == 0 ? "midnight" : h == 12 ? "noon" : nullptr;
    if (!(m == 0 && named && sink.play(named))) {
        number(h, std::to_string(h) + "h", std::to_string(h % 10) + "h", sink);
        sink.play("hodyna");
        if (m != 0) {
            number(m, minuteName(m), minuteName(m % 10), sink);
            sink.play(minuteWord(m));
        }
    }
    sink.play("close");
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    for (int n = 0; n <= 20; ++n)
        s.push_back(requiredSound(std::to_string(n) + "h", ordinals[n]));
    for (int n = 1; n <= 20; ++n)
        s.push_back(requiredSound(minuteName(n), cardinal(n)));
    for (int n : {30, 40, 50})
        s.push_back(requiredSound(std::to_string(n), cardinal(n)));
    s.push_back(requiredSound("hodyna", "година"));
    s.push_back(requiredSound("khvylyna", "хвилина"));
    s.push_back(requiredSound("khvylyny", "хвилини"));
    s.push_back(requiredSound("khvylyn", "хвилин"));
    const char* whole = "said whole rather than as tens and ones";
    for (int n = 21; n <= 23; ++n)
        s.push_back(optionalSound(std::to_string(n) + "h", ordinal(n), whole));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 != 0)
            s.push_back(optionalSound(minuteName(n), cardinal(n), whole));
    }
    s.push_back(signalSound("chime", "ку-ку", "a short signal at every full hour"));
    s.push_back(optionalSound("lead", "Зараз", "a lead-in said before every time; any words you like"));
    s.push_back(optionalSound("midnight", "північ", "said at 00:00 instead of the hour"));
    s.push_back(optionalSound("noon", "полудень", "said at 12:00 instead of the hour"));
    s.push_back(optionalSound("close", "", "a closing said after every time; any words you like", false));
    return s;
}

} // namespace

Language lang::ukrainian()
{
    return {"uk", "українська", "Ukrainian", "uk", sounds(), speak};
}

} // namespace horavox
