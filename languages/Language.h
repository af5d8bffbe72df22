#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace horavox {

// One recording a voice in a language may hold.
struct Sound {
    std::string name;           // the file name without its extension: ASCII, as the table writes it
    std::string text;           // what is said in it (UTF-8, in the language's script)
    bool required = false;      // a folder with every required sound speaks every minute of the day
    std::string note;           // for the person recording it, when the name and text do not say enough
    bool signal = false;        // a short tone rather than words: the default voice plays a chime
    bool inDefaultVoice = true; // closing words and the like are left to people who record
};

// Table rows.
inline Sound requiredSound(std::string name, std::string text)
{
    return {std::move(name), std::move(text), true, {}, false, true};
}
inline Sound optionalSound(std::string name, std::string text, std::string note = {}, bool inDefaultVoice = true)
{
    return {std::move(name), std::move(text), false, std::move(note), false, inDefaultVoice};
}
// A short tone rather than words, e.g. at every full hour.
inline Sound signalSound(std::string name, std::string text, std::string note)
{
    return {std::move(name), std::move(text), false, std::move(note), true, true};
}

// Where a sentence's recordings go: the loudspeaker, text, the voice check.
class SentenceSink {
public:
    virtual ~SentenceSink() = default;
    // Plays one recording; false when the voice has none or it cannot be
    // played, so that the sentence falls back to smaller pieces.
    virtual bool play(const std::string& name) = 0;
    // Whether the voice has the recording, without playing it.
    virtual bool has(const std::string& name) const = 0;
};

struct Language {
    std::string code;          // ISO 639-1, lower case: "hr", "de"
    std::string name;          // in the language itself: "hrvatski", "Deutsch"
    std::string englishName;   // "Croatian"
    std::string espeakVoice;   // the espeak-ng voice its default voice is made with
    std::vector<Sound> sounds; // in the order the recorder asks for them and a report lists them
    // Speaks hour:minute (0-23, 0-59) through the sink.
    std::function<void(int hour, int minute, SentenceSink& sink)> speak;
};

// Every language the clock speaks, Croatian first. Asking for them all builds
// every table; findLanguage() and croatian() build only the one asked for.
const std::vector<std::reference_wrapper<const Language>>& languages();
// The language of a code, letter case ignored; nullptr when unknown.
const Language* findLanguage(std::string_view code);
// The language of a voice folder without a language file.
const Language& croatian();

// The recordings a voice that has exactly the names `has` accepts plays at
// hour:minute.
std::vector<std::string> sentenceNames(const Language& language, int hour, int minute,
                                       const std::function<bool(const std::string&)>& has);
// The texts of those recordings, joined by single spaces; empty texts are left out.
std::string sentenceText(const Language& language, const std::vector<std::string>& names);
// A sound of the language by name, letter case ignored (ASCII); nullptr when none.
const Sound* findSound(const Language& language, std::string_view name);

// Whether the clock speaks the language yet: a language without a sound table
// is listed but says nothing.
bool isSpoken(const Language& language);

// The optional frame around the time, which a voice may leave out without
// the time being wrong: "lead", "close" and "chime" in every language, which
// Croatian names "ispred", "iza" and "kuku".
enum class FramePart { None, Lead, Close, Chime };
FramePart framePart(const Language& language, std::string_view name);

} // namespace horavox
