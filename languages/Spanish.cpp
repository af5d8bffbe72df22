#include "languages/AllLanguages.h"
#include "languages/Shared.h"

#include <array>

namespace horavox {

// The 24-hour clock: "Son las catorce y veintiuno", "Es la una y cinco",
// "Son las trece en punto". Hora is feminine, so the hour one is "una"
// ("la una", "las veintiuna"), the minutes "uno"; the verb agrees with the
// hour. 21 to 29 are single words; from 31 tens "y" ones.
// Of the two readings a native speaker accepts, the clock keeps the 24-hour
// one throughout, as timetables and the radio read it: "Son las cero y
// cinco" (not "las doce y cinco de la noche", which would bring a 12-hour
// clock in for one hour only) and "y uno" (not "y un minuto"), as "y dos".

namespace {

std::string numeral(int n)
{
    static const std::array<const char*, 30> small = {
        "cero",         "uno",         "dos",        "tres",        "cuatro",     "cinco",
        "seis",         "siete",       "ocho",       "nueve",       "diez",       "once",
        "doce",         "trece",       "catorce",    "quince",      "dieciséis",  "diecisiete",
        "dieciocho",    "diecinueve",  "veinte",     "veintiuno",   "veintidós",  "veintitrés",
        "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve",
    };
    static const std::array<const char*, 6> tens = {"", "", "veinte", "treinta", "cuarenta", "cincuenta"};
    if (n < 30)
        return small[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + " y " + small[n % 10];
}

// Every voice records 0 to 29 and the tens.
bool isPiece(int n)
{
    return n < 30 || n % 10 == 0;
}

// "31" when recorded, else "30" "y" "1"; 21 to 29 are single words.
void number(int n, SentenceSink& sink)
{
    if (n < 30)
        sink.play(std::to_string(n));
    else
        playWholeOrParts(sink, n, std::to_string(n), {tensName(n), "y", onesName(n)});
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (playMidnightOrNoon(sink, h, m))
            return;
        sink.play(h == 1 ? "esla" : "sonlas");
        sink.play(h == 1 || h == 21 ? std::to_string(h) + "f" : std::to_string(h));
        if (m == 0) {
            sink.play("enpunto");
        } else {
            sink.play("y");
            number(m, sink);
        }
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers numbers{.text = numeral, .isPiece = isPiece};
    addNumberPieces(s, numbers);
    s.push_back(requiredSound("1f", "una"));
    s.push_back(requiredSound("21f", "veintiuna"));
    s.push_back(requiredSound("esla", "Es la"));
    s.push_back(requiredSound("sonlas", "Son las"));
    s.push_back(requiredSound("y", "y"));
    s.push_back(requiredSound("enpunto", "en punto"));
    addWholeNumbers(s, numbers, "said whole rather than as tens, y, ones");
    s.push_back(optionalSound("midnight", "Es medianoche", "said at 00:00 instead of \"Son las cero en punto\""));
    s.push_back(optionalSound("noon", "Es mediodía", "said at 12:00 instead of \"Son las doce en punto\""));
    addFrameRows(s, "ding-dong", "");
    return s;
}

} // namespace

Language lang::spanish()
{
    return {"es", "español", "Spanish", "es", sounds(), speak};
}

} // namespace horavox
