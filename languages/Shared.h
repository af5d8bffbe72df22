#pragma once
#include "languages/Language.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the language files share: the rows of their numbers and of the frame
// around the time, and the fallbacks a voice without a recording takes.
namespace horavox {

// The numbers up to twenty and the tens: every other number is built from them.
inline bool isNumberPiece(int n)
{
    return n <= 20 || n % 10 == 0;
}

// The numbers a language records from `first` to `last`, the pieces required,
// the rest optional and said whole.
struct Numbers {
    std::function<std::string(int)> text;             // the numeral as said
    std::function<bool(int)> isPiece = isNumberPiece; // required: the others are built from these
    std::function<std::string(int)> name = [](int n) { return std::to_string(n); }; // "21", "21h", "1f"
    int first = 0;
    int last = 59;
};

// The required rows, in order; `alsoAfter` gives another form recorded right
// after a number's row (the feminine "2f" after "2").
void addNumberPieces(std::vector<Sound>& rows, const Numbers& numbers,
                     const std::function<std::optional<Sound>(int)>& alsoAfter = {});
// The optional rows of the numbers that are not pieces.
void addWholeNumbers(std::vector<Sound>& rows, const Numbers& numbers,
                     const std::string& note = "said whole rather than as tens and ones");

// The words of n below sixty where the tens come first and the ones follow
// as a word of their own ("dvadeset jedan"): `small` has the words below
// twenty, `tens` the tens by their digit ("dvadeset" at 2).
std::string tensThenOnes(int n, const char* const* small, const char* const* tens);

// Names of a number's tens and ones: 21 -> "20", "1".
std::string tensName(int n);
std::string onesName(int n);

// Plays `whole` ("21") when the voice has it; else, above twenty, the parts it
// is built from ("20", "1"). Numbers up to twenty are never built.
void playWholeOrParts(SentenceSink& sink, int n, const std::string& whole, const std::vector<std::string>& parts);
// "21" when recorded, else "20" "1".
void playTensAndOnes(SentenceSink& sink, int n);

// At 00:00 and 12:00 plays "midnight" or "noon"; false at other times and when
// the voice lacks the word, so that the hour is said instead.
bool playMidnightOrNoon(SentenceSink& sink, int hour, int minute);
// The rows of "midnight" and "noon", said instead of the hour at 00:00 and 12:00.
Sound midnightRow(std::string text);
Sound noonRow(std::string text);

// The frame around every time: a tone at the full hour, a lead-in before the
// time, closing words after it. Croatian voices name them their own way.
struct FrameNames {
    const char* chime = "chime";
    const char* lead = "lead";
    const char* close = "close";
};

// The chime, the lead-in, the rows of `between` and the closing words. An
// empty lead-in is left to people who record, as the closing words are.
void addFrameRows(std::vector<Sound>& rows, const std::string& chime, const std::string& lead,
                  const std::vector<Sound>& between = {}, const FrameNames& names = {});
// The chime at the full hour, the lead-in, the time, the closing words.
void speakFramed(SentenceSink& sink, int minute, const std::function<void()>& time, const FrameNames& names = {});

} // namespace horavox
