#include "languages/AllLanguages.h"
#include "languages/Shared.h"

#include <array>

namespace horavox {

// The 24-hour clock as Portugal reads it: "São catorze horas e vinte e um
// minutos", "É uma hora". Hora is feminine ("uma", "duas", "vinte e duas
// horas"), minuto masculine ("um", "dois"); the verb agrees with the hour.
// Midnight and noon by name: "É meia-noite", "É meio-dia".

namespace {

// The feminine forms of one and two, "1f" and "2f", as the hours count.
bool feminineForm(int n, bool feminine)
{
    return feminine && n > 0 && n < 23 && (n % 10 == 1 || n % 10 == 2) && n != 11 && n != 12;
}

std::string numeral(int n, bool feminine = false)
{
    static const std::array<const char*, 20> small = {
        "zero", "um",   "dois", "três",  "quatro",  "cinco",  "seis",      "sete",      "oito",    "nove",
        "dez",  "onze", "doze", "treze", "catorze", "quinze", "dezasseis", "dezassete", "dezoito", "dezanove",
    };
    static const std::array<const char*, 6> tens = {"", "", "vinte", "trinta", "quarenta", "cinquenta"};
    const int ones = n < 20 ? n : n % 10;
    const char* unit = feminineForm(ones, feminine) ? (ones == 1 ? "uma" : "duas") : small[ones];
    if (n < 20)
        return unit;
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + " e " + unit;
}

std::string soundName(int n, bool feminine)
{
    return std::to_string(n) + (feminineForm(n, feminine) ? "f" : "");
}

// "21" when recorded, else "20" "e" "1"; with "f" where the hours count.
void number(int n, bool feminine, SentenceSink& sink)
{
    playWholeOrParts(sink, n, soundName(n, feminine), {tensName(n), "e", soundName(n % 10, feminine)});
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (playMidnightOrNoon(sink, h, m))
            return;
        sink.play(h == 1 ? "eh" : "sao");
        number(h, true, sink);
        sink.play(h == 1 ? "hora" : "horas");
        if (m != 0) {
            sink.play("e");
            number(m, false, sink);
            sink.play(m == 1 ? "minuto" : "minutos");
        }
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers numbers{[](int n) { return numeral(n); }};
    addNumberPieces(s, numbers);
    for (int n : {1, 2})
        s.push_back(requiredSound(soundName(n, true), numeral(n, true)));
    s.push_back(requiredSound("eh", "É"));
    s.push_back(requiredSound("sao", "São"));
    for (const char* word : {"e", "hora", "horas", "minuto", "minutos"})
        s.push_back(requiredSound(word, word));
    addWholeNumbers(s, numbers, "said whole rather than as tens, e, ones");
    for (int n : {21, 22})
        s.push_back(optionalSound(soundName(n, true), numeral(n, true), "said whole rather than as tens, e, ones"));
    s.push_back(optionalSound("midnight", "É meia-noite", "said at 00:00 instead of \"São zero horas\""));
    s.push_back(optionalSound("noon", "É meio-dia", "said at 12:00 instead of \"São doze horas\""));
    addFrameRows(s, "ding-dong", "");
    return s;
}

} // namespace

Language lang::portuguese()
{
    return {"pt", "português", "Portuguese", "pt", sounds(), speak};
}

} // namespace horavox
