/*
 * Speaks the time in Croatian and lists the recordings a voice can supply for it. Speaking tries
 * the recording that covers most, a number together with its word, and falls back to the number
 * and the word apart. The names played and the names listed are built separately, so a change to
 * one side has to be made on the other; the word rules serve both.
 */
#include "languages/Croatian.h"
#include "languages/AllLanguages.h"
#include "languages/Shared.h"

#include <array>

namespace horavox {

const char* hourWord(int hour)
{
    if (hour == 1 || hour == 21)
        return "sat";
    // 21 has already returned, so the upper test leaves 22 and 23.
    if (hour < 5 || hour > 21)
        return "sata";
    return "sati";
}

const char* minuteWord(int minute)
{
    // The last digit alone decides, so 11 takes "minut", while the hour 11 takes "sati".
    return minute % 10 == 1 ? "minut" : "minuta";
}

namespace {

// Masculine cardinals, as the hour is counted: "jedan sat", "dva sata".
std::string numeral(int n)
{
    static const std::array<const char*, 20> small = {
        "nula",      "jedan",    "dva",      "tri",        "četiri",    "pet",        "šest",
        "sedam",     "osam",     "devet",    "deset",      "jedanaest", "dvanaest",   "trinaest",
        "četrnaest", "petnaest", "šesnaest", "sedamnaest", "osamnaest", "devetnaest",
    };
    static const std::array<const char*, 6> tens = {"", "", "dvadeset", "trideset", "četrdeset", "pedeset"};
    return tensThenOnes(n, small.data(), tens.data());
}

// True when the phrase played a recording that carries the word itself:
// "21h", else "21", else "20" + "1h", else "20" + "1".
bool numberPhrase(int value, const char* suffix, SentenceSink& sink)
{
    const std::string v = std::to_string(value);
    if (sink.play(v + suffix))
        return true;
    // Either the number has been said without its word, or it is at most 20 and has no tens to
    // split off. False leaves the word to the caller.
    if (sink.play(v) || value <= 20)
        return false;
    // 42 with "m", when neither "42m" nor "42" played: "40", then "2m", or "2" and the caller's
    // "minuta".
    sink.play(std::to_string(value / 10 * 10));
    const std::string ones = std::to_string(value % 10);
    if (sink.play(ones + suffix))
        return true;
    sink.play(ones);
    return false;
}

// Croatian voices name the frame their own way.
constexpr FrameNames frameNames{"kuku", "ispred", "iza"};

void speak(int h, int m, SentenceSink& sink)
{
    speakFramed(
        sink, m,
        [&] {
            // Asks without playing, because the recording belongs after the minutes. With it,
            // 00:05 is the minutes and then "ponoc"; without it, the hour is spoken as 0 with
            // "sata".
            if (!(h == 0 && sink.has("ponoc"))) {
                if (!numberPhrase(h, "h", sink))
                    sink.play(hourWord(h));
            }
            if (m != 0 && !numberPhrase(m, "m", sink))
                sink.play(minuteWord(m));
            if (h == 0)
                sink.play("ponoc");
        },
        frameNames);
}

std::vector<Sound> sounds()
{
    std::vector<Sound> s;
    const Numbers numbers{numeral};
    addNumberPieces(s, numbers);
    for (const char* word : {"sat", "sata", "sati", "minut", "minuta"})
        s.push_back(requiredSound(word, word));
    addWholeNumbers(s, numbers);
    // The names numberPhrase() tries first: "1h" holds "jedan sat", "2h" holds "dva sata".
    for (int h = 0; h <= 23; ++h)
        s.push_back(optionalSound(std::to_string(h) + "h", numeral(h) + " " + hourWord(h),
                                  "the hour and its word in one", false));
    for (int m = 0; m <= 59; ++m)
        s.push_back(optionalSound(std::to_string(m) + "m", numeral(m) + " " + minuteWord(m),
                                  "the minutes and their word in one", false));
    const Sound afterMidnight = optionalSound(
        "ponoc", "poslije ponoći",
        "said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour");
    addFrameRows(s, "ku-ku", "Sada je", {afterMidnight}, frameNames);
    return s;
}

} // namespace

Language lang::croatian()
{
    return {"hr", "hrvatski", "Croatian", "hr", sounds(), speak};
}

} // namespace horavox
