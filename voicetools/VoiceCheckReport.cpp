/*
 * Turns one finished VoiceCheck into a report for people, a one-line verdict or JSON for programs,
 * and runs the check for a command line. runVoiceCheck gets the result from checkVoice and hands
 * it to one of the formatters, which only read it and can be called in any order. An unreadable
 * folder cuts all three forms short before sounds, wrong times or notes are touched. The report
 * goes through translate and said, while the verdict and the JSON keys are fixed English. A fault
 * group points to its example by index, so faultGroups and wrongTimes must come from the same
 * check.
 */
#include "i18n/LanguageNames.h"
#include "i18n/Translations.h"
#include "voicetools/VoiceCheck.h"
#include "voicetools/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <ostream>

namespace horavox {

namespace {

// Counted as width() counts, not in bytes. Items are never split, so one long item can still pass
// this limit.
constexpr size_t kLineWidth = 100;

using words::q;
using words::said;

// Letters, not bytes: a label in Cyrillic lines up as one in Latin does.
size_t width(const std::string& text)
{
    // In UTF-8 the bytes after the first of a letter have 10 as their top bits, so leaving them
    // out counts code points: "Ž" is the two bytes C5 BD and counts as one.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

QJsonArray strings(const std::vector<std::string>& items)
{
    QJsonArray array;
    for (const std::string& item : items)
        array.append(q(item));
    return array;
}

// These words are JSON values that programs compare, so they are not translated; soundSection has
// its own labels for people.
std::string stateKey(SoundState state)
{
    switch (state) {
    case SoundState::Playable: return "playable";
    case SoundState::Missing: return "missing";
    case SoundState::NotPlayable: return "not playable";
    }
    // With no default label above, a compiler can warn about a state without a case; this return
    // covers a value outside the enum.
    return {};
}

std::string noteKey(SoundNote::Kind kind)
{
    switch (kind) {
    case SoundNote::Kind::Loudness: return "loudness";
    case SoundNote::Kind::Silence: return "silence";
    case SoundNote::Kind::Format: return "format";
    case SoundNote::Kind::Long: return "long";
    case SoundNote::Kind::Silent: return "silent";
    case SoundNote::Kind::CutShort: return "cut short";
    }
    return {};
}

// "Deutsch (German, de)"
std::string reportedLanguage(const Language& language)
{
    // When the translated name equals the language's own name it is left out, so a German reader
    // gets "Deutsch (de)" and not the same name twice.
    const std::string reader = translatedLanguageName(language).toStdString();
    return language.name + " (" + (language.name == reader ? "" : reader + ", ") + language.code + ")";
}

// Said only when the folder names its language or the check was asked for
// one: a folder of Croatian recordings reads as it always has.
void languageLine(std::string& out, const VoiceCheck& check)
{
    const VoiceLanguage& l = check.language;
    // Compares addresses, so it holds just for the very object that croatian() returns; a copy of
    // that language would get its line.
    if (l.source == VoiceLanguage::Source::NoFile && l.language == &croatian())
        return;
    // The language is dereferenced even when there is a problem to report, so it must point to an
    // object in that case too.
    const QString name = q(reportedLanguage(*l.language));
    // A problem goes before the source: the file the language came from is then not named by this
    // function.
    if (!l.problem().empty())
        out += said(translate("horavox::VoiceCheck", "Language: %1: %2").arg(name, q(l.problem())));
    else if (l.source == VoiceLanguage::Source::File)
        out += said(translate("horavox::VoiceCheck", "Language: %1, from %2").arg(name, q(l.file)));
    else
        out += said(translate("horavox::VoiceCheck", "Language: %1").arg(name));
    out += "\n";
}

// "label: item, item, ..." wrapped under the label.
void wrapped(std::string& out, const std::string& label, const std::vector<std::string>& items, const char* separator)
{
    // Without items there is no line at all, so no label stands alone.
    if (items.empty())
        return;
    //: A label before its list ("playable: 0.WAV 1.WAV ..."), punctuated as the language does.
    std::string line = "  " + said(translate("horavox::VoiceCheck", "%1:").arg(q(label)));
    // As wide as the label. With the blank put before an item, later lines start in the same
    // column as the first item.
    const std::string indent(width(line), ' ');
    size_t lineWidth = width(line);
    bool first = true;
    for (size_t i = 0; i < items.size(); ++i) {
        // The separator joins the item before it is measured, so a comma counts towards the width
        // and stays at the end of its line.
        const std::string item = items[i] + (i + 1 < items.size() ? separator : "");
        // The first item stays beside the label however long it is. The 1 is the blank: at a line
        // width of 90, an item of 9 fits exactly and one of 10 moves to the next line.
        if (!first && lineWidth + 1 + width(item) > kLineWidth) {
            out += line + "\n";
            line = indent;
            lineWidth = indent.size();
        }
        line += " " + item;
        lineWidth += 1 + width(item);
        first = false;
    }
    out += line + "\n";
}

// The number part and the suffix of a sound name: "13h" is 13 and "h".
bool numbered(const std::string& name, int& number, std::string& suffix)
{
    size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9')
        ++digits;
    // Needs a digit and at most one byte after the digits: "7" gives 7 and an empty suffix, while
    // "h" and "13hm" are refused with number and suffix left unchanged.
    if (digits == 0 || name.size() - digits > 1)
        return false;
    // The digits must fit an int, or std::stoi throws.
    number = std::stoi(name.substr(0, digits));
    suffix = name.substr(digits);
    return true;
}

// Missing names in table order, runs of numbers told as "21h to 23h".
std::vector<std::string> nameRuns(const std::vector<std::string>& names)
{
    std::vector<std::string> items;
    for (size_t i = 0; i < names.size();) {
        int start = 0;
        std::string suffix;
        // The last name of the run that starts at i. A name that is not numbered leaves it at i
        // and so stands alone.
        size_t j = i;
        if (numbered(names[i], start, suffix)) {
            int n = start;
            std::string s;
            // The next name continues the run if it has the same suffix and its number is the
            // start plus its distance. From "21h", the name two places on must be "23h"; "23" or
            // "24h" ends the run.
            while (j + 1 < names.size() && numbered(names[j + 1], n, s) && s == suffix
                   && n == start + static_cast<int>(j + 1 - i))
                ++j;
        }
        // Three names or more become a range; a pair is no shorter that way and is listed name by
        // name.
        if (j >= i + 2)
            items.push_back(said(translate("horavox::VoiceCheck", "%1 to %2").arg(q(names[i]), q(names[j]))));
        else
            for (size_t k = i; k <= j; ++k)
                items.push_back(names[k]);
        i = j + 1;
    }
    return items;
}

// Called once for required and once for optional sounds, it sorts the matching ones into three
// lists and leaves table order as it is, which nameRuns needs to find runs.
void soundSection(std::string& out, const VoiceCheck& check, bool required)
{
    std::vector<std::string> playable;
    std::vector<std::string> missing;
    std::vector<std::string> broken;
    size_t total = 0;
    for (const SoundCheck& s : check.sounds) {
        if (s.required != required)
            continue;
        ++total;
        // Missing sounds are kept by name and not by file, because numbered() refuses a name with
        // an extension such as "13h.WAV".
        switch (s.state) {
        case SoundState::Playable: playable.push_back(s.file); break;
        case SoundState::Missing: missing.push_back(s.name); break;
        case SoundState::NotPlayable: broken.push_back(s.file + " (" + s.problem + ")"); break;
        }
    }
    out += said((required ? translate("horavox::VoiceCheck", "Required sounds: %1 of %2 playable")
                          : translate("horavox::VoiceCheck", "Optional sounds: %1 of %2 playable"))
                    .arg(playable.size())
                    .arg(total))
           + "\n";
    // Files are set apart by blanks alone. The other two lists need commas, since a problem text
    // or "21h to 23h" has blanks inside.
    wrapped(out, said(translate("horavox::VoiceCheck", "playable")), playable, "");
    wrapped(out, said(translate("horavox::VoiceCheck", "not playable")), broken, ",");
    wrapped(out, said(translate("horavox::VoiceCheck", "missing")), nameRuns(missing), ",");
}

} // namespace

std::string voiceCheckText(const VoiceCheck& check)
{
    std::string out = said(translate("horavox::VoiceCheck", "Voice folder: %1").arg(q(check.folder))) + "\n";
    if (!check.folderReadable)
        return out + said(translate("horavox::VoiceCheck", "The folder cannot be read.")) + "\n";
    languageLine(out, check);
    soundSection(out, check, true);
    soundSection(out, check, false);

    // Counted apart: lupdate does not read a cast as the count.
    const int notes = static_cast<int>(check.notes.size());
    const int wrong = static_cast<int>(check.wrongTimes.size());
    out += said(translate("horavox::VoiceCheck", "Wrongly spoken: %n of 1440 minutes", nullptr, wrong)) + "\n";
    for (const FaultGroup& g : check.faultGroups) {
        // The example is an index into wrongTimes and is used without a range test.
        const WrongTime& e = check.wrongTimes[static_cast<size_t>(g.example)];
        const QString time = q(clockText(e.hour, e.minute));
        // Words in other words than the time's are told with the time's own.
        const bool told = g.fault == TimeFault::SaidDifferently;
        // Both texts go into one arg call, which fills the markers in a single pass, so a "%2"
        // inside a heard text is not taken for a marker.
        const QString example =
            e.heardText.empty()
                ? (told ? translate("horavox::VoiceCheck", "nothing is heard at %1, not \"%2\"")
                              .arg(time, q(e.expectedText))
                        : translate("horavox::VoiceCheck", "nothing is heard at %1").arg(time))
                : (told ? translate("horavox::VoiceCheck", "%1 is heard as \"%2\", not \"%3\"")
                              .arg(time, q(e.heardText), q(e.expectedText))
                        : translate("horavox::VoiceCheck", "%1 is heard as \"%2\"").arg(time, q(e.heardText)));
        out += "  "
               + said(translate("horavox::VoiceCheck", "%1: %2; %3").arg(q(g.where), q(describe(g.fault)), example))
               + "\n";
    }

    // None and one have texts of their own, which leaves the counted form for two or more.
    if (notes == 0)
        out += said(translate("horavox::VoiceCheck", "Sound: nothing stands out"));
    else if (notes == 1)
        out += said(translate("horavox::VoiceCheck", "Sound: 1 note"));
    else
        out += said(translate("horavox::VoiceCheck", "Sound: %n notes", nullptr, notes));
    out += "\n";
    for (const SoundNote& n : check.notes)
        out += "  " + n.text + "\n";

    // Depends on wrong times alone: notes, or optional sounds that are missing, do not change this
    // last line.
    if (wrong == 0)
        out += said(translate("horavox::VoiceCheck", "Every minute of the day is spoken completely and correctly."));
    else
        out +=
            said(translate("horavox::VoiceCheck", "%n minutes of the day are not spoken correctly.", nullptr, wrong));
    return out + "\n";
}

VerdictParts voiceCheckVerdictParts(const VoiceCheck& check)
{
    VerdictParts parts;
    // The untouched parts are the answer here, so their default kind has to be the one
    // voiceCheckVerdict tests as Unreadable.
    if (!check.folderReadable)
        return parts;
    if (check.wrongTimes.empty()) {
        parts.kind = VerdictParts::Kind::Correct;
        return parts;
    }
    // The count is of recordings for Missing and of minutes for Wrong. With 2 required sounds not
    // playable and 300 wrong minutes the result is Missing with 2; with none unplayable it is
    // Wrong with 300.
    parts.count = std::count_if(check.sounds.begin(), check.sounds.end(),
                                [](const SoundCheck& s) { return s.required && s.state != SoundState::Playable; });
    parts.kind = parts.count > 0 ? VerdictParts::Kind::Missing : VerdictParts::Kind::Wrong;
    if (parts.count == 0)
        parts.count = static_cast<long>(check.wrongTimes.size());
    // The example the report gives first.
    const WrongTime& first =
        check.wrongTimes[check.faultGroups.empty() ? 0 : static_cast<size_t>(check.faultGroups.front().example)];
    // wrongTimes is not empty at this point, so index 0 exists even when there are no fault
    // groups.
    parts.time = clockText(first.hour, first.minute);
    parts.heard = first.heardText;
    return parts;
}

// Puts the parts into one sentence. With two recordings missing and nothing heard it reads "2
// recordings missing: nothing is heard at" and then the time.
std::string voiceCheckVerdict(const VoiceCheck& check)
{
    const VerdictParts parts = voiceCheckVerdictParts(check);
    if (parts.kind == VerdictParts::Kind::Unreadable)
        return "The folder cannot be read";
    if (parts.kind == VerdictParts::Kind::Correct)
        return "Every minute of the day is spoken correctly";
    const bool one = parts.count == 1;
    const std::string what = parts.kind == VerdictParts::Kind::Missing
                                 ? (one ? " recording missing" : " recordings missing")
                                 : (one ? " minute spoken wrongly" : " minutes spoken wrongly");
    return std::to_string(parts.count) + what + ": "
           + (parts.heard.empty() ? "nothing is heard at " + parts.time
                                  : parts.time + " is heard as \"" + parts.heard + "\"");
}

std::string voiceCheckJson(const VoiceCheck& check)
{
    QJsonObject root;
    root["folder"] = q(check.folder);
    // The same number that runVoiceCheck returns.
    root["status"] = check.status();
    // Read before the folder test below, so the language must be set even for a folder that cannot
    // be read.
    root["language"] = q(check.language.language->code);
    if (!check.language.problem().empty())
        root["languageProblem"] = q(check.language.problem());
    // The result is still a whole JSON object, with "error" in it and without the lists.
    if (!check.folderReadable) {
        root["error"] = "the folder cannot be read";
        return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
    }

    QJsonArray sounds;
    for (const SoundCheck& s : check.sounds) {
        QJsonObject o;
        o["name"] = q(s.name);
        o["required"] = s.required;
        o["state"] = q(stateKey(s.state));
        if (!s.file.empty())
            o["file"] = q(s.file);
        if (s.state == SoundState::NotPlayable)
            o["problem"] = q(s.problem);
        // Measured values are written for playable sounds alone, so a reader has to look at
        // "state" before expecting them.
        if (s.state == SoundState::Playable) {
            o["seconds"] = s.seconds;
            o["format"] = q(s.format);
            o["silent"] = s.silent;
            o["cutShort"] = s.cutShort;
            // A silent recording gets no loudness and no silence lengths; the missing keys keep it
            // from looking like a measured zero.
            if (!s.silent) {
                o["loudnessDb"] = s.loudnessDb;
                o["silenceAtStart"] = s.silenceAtStart;
                o["silenceAtEnd"] = s.silenceAtEnd;
            }
        }
        sounds.append(o);
    }
    root["sounds"] = sounds;

    QJsonArray wrong;
    for (const WrongTime& w : check.wrongTimes) {
        QJsonObject o;
        o["time"] = q(clockText(w.hour, w.minute));
        o["heard"] = strings(w.heard);
        o["heardText"] = q(w.heardText);
        o["expectedText"] = q(w.expectedText);
        std::vector<std::string> faults;
        for (TimeFault f : w.faults)
            faults.push_back(faultKey(f));
        o["faults"] = strings(faults);
        wrong.append(o);
    }
    root["wrongTimes"] = wrong;

    QJsonArray groups;
    for (const FaultGroup& g : check.faultGroups) {
        QJsonObject o;
        o["fault"] = q(faultKey(g.fault));
        o["where"] = q(g.where);
        // The minutes themselves are not written here, just how many there are and one example.
        o["count"] = static_cast<int>(g.minutesOfDay.size());
        const WrongTime& e = check.wrongTimes[static_cast<size_t>(g.example)];
        o["example"] = q(clockText(e.hour, e.minute));
        groups.append(o);
    }
    root["faultGroups"] = groups;

    QJsonArray notes;
    for (const SoundNote& n : check.notes) {
        QJsonObject o;
        o["kind"] = q(noteKey(n.kind));
        o["files"] = strings(n.files);
        // The unit of value depends on the kind: decibels for Loudness, seconds for Silence and
        // Long. Format, Silent and CutShort get neither key.
        if (n.kind == SoundNote::Kind::Loudness)
            o["db"] = n.value;
        else if (n.kind == SoundNote::Kind::Silence || n.kind == SoundNote::Kind::Long)
            o["seconds"] = n.value;
        o["text"] = q(n.text);
        notes.append(o);
    }
    root["notes"] = notes;
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

int runVoiceCheck(const std::string& folder, bool json, std::ostream& out, std::ostream& err)
{
    // The clock takes an empty folder text for "/"; a check of "/" is not what was asked.
    if (folder.empty()) {
        // Returns before checkVoice is called, and writes nothing to out even when JSON was asked
        // for.
        err << said(translate("horavox::VoiceCheck", "horavox: the voice folder name is empty")) << "\n";
        return 2;
    }
    const VoiceCheck check = checkVoice(folder);
    if (!check.folderReadable)
        err << said(translate("horavox::VoiceCheck", "horavox: cannot read the voice folder %1").arg(q(folder)))
            << "\n";
    // For an unreadable folder JSON is still written, so a program gets an object to parse. In
    // text mode the message on err is all there is.
    if (json)
        out << voiceCheckJson(check);
    else if (check.folderReadable)
        out << voiceCheckText(check);
    return check.status();
}

} // namespace horavox
