#include "languages/AllLanguages.h"
#include "languages/Shared.h"

#include <array>

namespace horavox {

// As the telephone time service says it: cardinals, 24-hour, the hour words
// masculine ("один час", "два часа", "пять часов"), the minute words feminine
// ("одна минута", "две минуты", "пять минут"); the form follows the last
// digit, the teens take the 5+ form; "ровно" at the full hour.

namespace {

const std::array<const char*, 21> small = {
    "ноль",         "один",       "два",         "три",        "четыре",       "пять",         "шесть",
    "семь",         "восемь",     "девять",      "десять",     "одиннадцать",  "двенадцать",   "тринадцать",
    "четырнадцать", "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать", "двадцать",
};
const std::array<const char*, 6> tens = {"", "", "двадцать", "тридцать", "сорок", "пятьдесят"};

// One, two and their teens aside, a last digit of one or two changes with gender.
bool gendered(int n)
{
    return (n % 10 == 1 || n % 10 == 2) && n % 100 / 10 != 1;
}

std::string soundName(int n, bool feminine)
{
    return std::to_string(n) + (feminine && gendered(n) ? "f" : "");
}

std::string numeral(int n, bool feminine)
{
    const char* ones = feminine && n % 10 == 1 ? "одна" : feminine && n % 10 == 2 ? "две" : small[n % 10];
    if (n < 20)
        return n < 3 ? ones : small[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + " " + ones;
}

// 0: "часов"; 1: "час"; 2: "часа"; 3: as 5+.
int form(int n)
{
    if (n % 100 / 10 == 1 || n % 10 == 0 || n % 10 > 4)
        return 0;
    return n % 10 == 1 ? 1 : 2;
}

const std::array<const char*, 3> hourWords = {"chasov", "chas", "chasa"};
const std::array<const char*, 3> minuteWords = {"minut", "minuta", "minuty"};

// "21f" recorded whole, else "20" + "1f".
void number(int n, bool feminine, SentenceSink& sink)
{
    playWholeOrParts(sink, n, soundName(n, feminine), {tensName(n), soundName(n % 10, feminine)});
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (playMidnightOrNoon(sink, h, m))
            return;
        number(h, false, sink);
        sink.play(hourWords[form(h)]);
        if (m == 0) {
            sink.play("rovno");
        } else {
            number(m, true, sink);
            sink.play(minuteWords[form(m)]);
        }
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    addNumberPieces(s, {[](int n) { return numeral(n, false); }}, [](int n) {
        return gendered(n) ? std::optional(requiredSound(soundName(n, true), numeral(n, true))) : std::nullopt;
    });
    const std::array<const char*, 6> words = {"час", "часа", "часов", "минута", "минуты", "минут"};
    const std::array<const char*, 6> names = {"chas", "chasa", "chasov", "minuta", "minuty", "minut"};
    for (size_t i = 0; i < words.size(); ++i)
        s.push_back(requiredSound(names[i], words[i]));
    for (int n = 21; n <= 59; ++n) {
        if (n % 10 == 0)
            continue;
        const char* note = "said whole rather than as tens and ones";
        if (!gendered(n) || n <= 23)
            s.push_back(optionalSound(std::to_string(n), numeral(n, false), note));
        if (gendered(n))
            s.push_back(optionalSound(soundName(n, true), numeral(n, true), note));
    }
    const Sound evenly = optionalSound("rovno", "ровно", "said after the hour at every full hour");
    addFrameRows(s, "ку-ку", "Сейчас", {evenly, midnightRow("полночь"), noonRow("полдень")});
    return s;
}

} // namespace

Language lang::russian()
{
    return {"ru", "русский", "Russian", "ru", sounds(), speak};
}

} // namespace horavox
