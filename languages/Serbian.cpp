#include "languages/AllLanguages.h"
#include "languages/Shared.h"

#include <array>

namespace horavox {

// Standard Serbian (ekavian, Latin script) as the radio gives the time:
// "četrnaest časova i dvadeset jedan minut". "čas" and "minut" are masculine:
// the last digit one takes "čas", "minut", two to four "časa", "minuta", the
// rest and the teens "časova", "minuta"; "i" joins the hours and the minutes.

namespace {

const std::array<const char*, 20> small = {
    "nula",      "jedan",    "dva",      "tri",        "četiri",    "pet",        "šest",
    "sedam",     "osam",     "devet",    "deset",      "jedanaest", "dvanaest",   "trinaest",
    "četrnaest", "petnaest", "šesnaest", "sedamnaest", "osamnaest", "devetnaest",
};
const std::array<const char*, 6> tens = {"", "", "dvadeset", "trideset", "četrdeset", "pedeset"};

std::string numeral(int n)
{
    return tensThenOnes(n, small.data(), tens.data());
}

const char* hourWord(int h)
{
    if (h % 10 == 1 && h != 11)
        return "cas";
    return h % 10 >= 2 && h % 10 <= 4 && h / 10 != 1 ? "casa" : "casova";
}

const char* minuteWord(int m)
{
    return m % 10 == 1 && m != 11 ? "minut" : "minuta";
}

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(sink, m, [&] {
        if (playMidnightOrNoon(sink, h, m))
            return;
        playTensAndOnes(sink, h);
        sink.play(hourWord(h));
        if (m != 0) {
            sink.play("i");
            playTensAndOnes(sink, m);
            sink.play(minuteWord(m));
        }
    });
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers numbers{numeral};
    addNumberPieces(s, numbers);
    s.push_back(requiredSound("cas", "čas"));
    s.push_back(requiredSound("casa", "časa"));
    s.push_back(requiredSound("casova", "časova"));
    s.push_back(requiredSound("minut", "minut"));
    s.push_back(requiredSound("minuta", "minuta"));
    s.push_back(requiredSound("i", "i"));
    addWholeNumbers(s, numbers);
    addFrameRows(s, "ku-ku", "Sada je", {midnightRow("ponoć"), noonRow("podne")});
    return s;
}

} // namespace

Language lang::serbian()
{
    return {"sr", "srpski", "Serbian", "sr", sounds(), speak};
}

} // namespace horavox
