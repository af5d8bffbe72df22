/*
 * Registry of the languages and the lookups on their sound tables. kTables pairs each code with
 * the function that makes its table; table() builds an entry on first use and keeps it, and
 * languages(), findLanguage() and croatian() all go through it. sentenceNames() runs a language's
 * own speak() against a sink that only records, so its list follows the same fallbacks as real
 * playback, and sentenceText() turns such a list into words.
 */
#include "languages/Language.h"
#include "languages/AllLanguages.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace horavox {

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // Bytes outside A to Z must match exactly.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// Plays what the voice has and writes down the names.
class ListingSink : public SentenceSink {
public:
    // Keeps a reference to the caller's function, not a copy, so that function must outlive the
    // sink.
    explicit ListingSink(const std::function<bool(const std::string&)>& has) : has_(has) {}
    bool play(const std::string& name) override
    {
        // Returning false for a missing name is what makes speak() try the smaller pieces.
        if (!has_(name))
            return false;
        names.push_back(name);
        return true;
    }
    bool has(const std::string& name) const override { return has_(name); }

    std::vector<std::string> names;

private:
    const std::function<bool(const std::string&)>& has_;
};

struct Table {
    std::string_view code; // the table's own code
    Language (*make)();
};

// The order matters: languages() lists them this way, and croatian() takes index 0.
const std::array<Table, 14> kTables{{
    {"hr", lang::croatian},
    {"en", lang::english},
    {"de", lang::german},
    {"fr", lang::french},
    {"es", lang::spanish},
    {"it", lang::italian},
    {"pt", lang::portuguese},
    {"nl", lang::dutch},
    {"pl", lang::polish},
    {"cs", lang::czech},
    {"sl", lang::slovenian},
    {"sr", lang::serbian},
    {"ru", lang::russian},
    {"uk", lang::ukrainian},
}};

// Each table is built when first asked for: a clock at rest speaks one or
// two languages, and the others would only hold memory.
const Language& table(size_t i)
{
    // One flag per entry lets threads ask for different languages without waiting on each other,
    // while two asking for the same one build it once. An entry is not replaced after that, so
    // references and pointers to it stay valid.
    static std::array<std::once_flag, kTables.size()> once;
    static std::array<std::optional<Language>, kTables.size()> built;
    std::call_once(once[i], [i] { built[i].emplace(kTables[i].make()); });
    return *built[i];
}

} // namespace

const std::vector<std::reference_wrapper<const Language>>& languages()
{
    static const auto all = [] {
        std::vector<std::reference_wrapper<const Language>> list;
        for (size_t i = 0; i < kTables.size(); ++i)
            list.emplace_back(table(i));
        return list;
    }();
    return all;
}

const Language* findLanguage(std::string_view code)
{
    // Compares with the code in kTables rather than the one in Language, so a search builds no
    // table but the one it finds.
    for (size_t i = 0; i < kTables.size(); ++i) {
        if (sameIgnoringAsciiCase(kTables[i].code, code))
            return &table(i);
    }
    return nullptr;
}

const Language& croatian()
{
    return table(0);
}

std::vector<std::string> sentenceNames(const Language& language, int hour, int minute,
                                       const std::function<bool(const std::string&)>& has)
{
    ListingSink sink(has);
    language.speak(hour, minute, sink);
    return sink.names;
}

std::string sentenceText(const Language& language, const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        const Sound* sound = findSound(language, name);
        // A name the table does not know stands for itself: "9", "oh", "5", "evening" in English
        // becomes "nine oh five in the evening".
        const std::string& said = sound ? sound->text : name;
        // A closing left for people to fill in says nothing in text.
        if (said.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += said;
    }
    return text;
}

const Sound* findSound(const Language& language, std::string_view name)
{
    // The result points into language.sounds, so it is good only while that vector is left
    // unchanged.
    const auto it = std::find_if(language.sounds.begin(), language.sounds.end(),
                                 [&](const Sound& s) { return sameIgnoringAsciiCase(s.name, name); });
    return it == language.sounds.end() ? nullptr : &*it;
}

bool isSpoken(const Language& language)
{
    return !language.sounds.empty();
}

FramePart framePart(const Language& language, std::string_view name)
{
    // Croatian answers to its own names alone: "lead" is FramePart::None there, as "ispred" is in
    // the other languages.
    const bool croatian = language.code == "hr";
    const auto is = [&](std::string_view ours, std::string_view croatians) {
        return sameIgnoringAsciiCase(name, croatian ? croatians : ours);
    };
    if (is("lead", "ispred"))
        return FramePart::Lead;
    if (is("close", "iza"))
        return FramePart::Close;
    if (is("chime", "kuku"))
        return FramePart::Chime;
    return FramePart::None;
}

} // namespace horavox
