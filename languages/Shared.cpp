/*
 * Building blocks the language tables share, in two halves that must agree on names. The add
 * functions write table rows, with number pieces required and whole numbers optional; the play
 * functions ask the sink for a whole number first and then for its tens and ones. speakFramed()
 * puts the chime, lead-in and closing around whatever a language says for the time.
 */
#include "languages/Shared.h"

namespace horavox {

void addNumberPieces(std::vector<Sound>& rows, const Numbers& numbers,
                     const std::function<std::optional<Sound>(int)>& alsoAfter)
{
    for (int n = numbers.first; n <= numbers.last; ++n) {
        if (!numbers.isPiece(n))
            continue;
        rows.push_back(requiredSound(numbers.name(n), numbers.text(n)));
        // The extra row goes directly after its number, which keeps two forms of one number
        // together in the list.
        if (alsoAfter) {
            if (std::optional<Sound> other = alsoAfter(n))
                rows.push_back(std::move(*other));
        }
    }
}

void addWholeNumbers(std::vector<Sound>& rows, const Numbers& numbers, const std::string& note)
{
    for (int n = numbers.first; n <= numbers.last; ++n) {
        // Takes exactly the numbers addNumberPieces() skips, so the two calls together cover the
        // range without repeating a name.
        if (!numbers.isPiece(n))
            rows.push_back(optionalSound(numbers.name(n), numbers.text(n), note));
    }
}

// For 0 to 59 with the callers' tables: small is read up to index 19, tens from 2 to 5.
std::string tensThenOnes(int n, const char* const* small, const char* const* tens)
{
    if (n < 20)
        return small[n];
    if (n % 10 == 0)
        return tens[n / 10];
    return std::string(tens[n / 10]) + " " + small[n % 10];
}

std::string tensName(int n)
{
    return std::to_string(n / 10 * 10);
}

std::string onesName(int n)
{
    return std::to_string(n % 10);
}

void playWholeOrParts(SentenceSink& sink, int n, const std::string& whole, const std::vector<std::string>& parts)
{
    // Numbers up to 20 have no parts, so they end here even when nothing played. 47 tries "47",
    // then "40" and "7".
    if (sink.play(whole) || n <= 20)
        return;
    for (const std::string& part : parts)
        sink.play(part);
}

void playTensAndOnes(SentenceSink& sink, int n)
{
    playWholeOrParts(sink, n, std::to_string(n), {tensName(n), onesName(n)});
}

bool playMidnightOrNoon(SentenceSink& sink, int hour, int minute)
{
    if (minute != 0 || (hour != 0 && hour != 12))
        return false;
    // False also when the voice lacks the recording, so the caller goes on to read the hour in the
    // usual way.
    return sink.play(hour == 0 ? "midnight" : "noon");
}

Sound midnightRow(std::string text)
{
    return optionalSound("midnight", std::move(text), "said at 00:00 instead of the hour");
}

Sound noonRow(std::string text)
{
    return optionalSound("noon", std::move(text), "said at 12:00 instead of the hour");
}

void addFrameRows(std::vector<Sound>& rows, const std::string& chime, const std::string& lead,
                  const std::vector<Sound>& between, const FrameNames& names)
{
    rows.push_back(signalSound(names.chime, chime, "a short signal at every full hour"));
    // With an empty lead the row is still listed for people who record, but is left out of the
    // default voice.
    rows.push_back(
        optionalSound(names.lead, lead, "a lead-in said before every time; any words you like", !lead.empty()));
    rows.insert(rows.end(), between.begin(), between.end());
    rows.push_back(optionalSound(names.close, "", "a closing said after every time; any words you like", false));
}

void speakFramed(SentenceSink& sink, int minute, const std::function<void()>& time, const FrameNames& names)
{
    if (minute == 0)
        sink.play(names.chime);
    sink.play(names.lead);
    // A return inside the callback ends only the time itself, as after "midnight"; the closing
    // still follows.
    time();
    sink.play(names.close);
}

} // namespace horavox
