/*
 * Works out the language of a voice folder from its INI file, with Croatian as the result when the
 * file leads to no spoken language. readVoiceLanguage() finds, opens and checks the file and hands
 * its bytes to voiceLanguageFromText(), which sets the language and the source that problem()
 * turns into a message. sessionLanguage() builds on this for recording, while
 * defaultVoiceLanguage() takes a code from the environment. The file's value and the locale
 * variables both pass through localeLanguage(), so they are shortened alike.
 */
#include "speech/VoiceLanguage.h"
#include "i18n/LanguageNames.h"
#include "i18n/Translations.h"
#include "speech/SoundNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace horavox {

namespace {

// A voice.ini is a few lines; more is not read.
constexpr size_t kMaxFileBytes = 64 * 1024;

std::string trimmed(const std::string& s)
{
    // A carriage return counts as blank, so lines ending in CR LF lose it here after being split
    // at the line feed.
    const auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\r'; };
    const auto begin = std::find_if(s.begin(), s.end(), notSpace);
    const auto end = std::find_if(s.rbegin(), s.rend(), notSpace).base();
    // For a string of blanks alone, begin is s.end() and end is s.begin(); the comparison keeps
    // that reversed range from being copied.
    return begin < end ? std::string(begin, end) : std::string();
}

std::string lower(std::string s)
{
    // Changes ASCII letters alone, whatever the process locale; bytes of UTF-8 sequences stay as
    // they are.
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

} // namespace

std::string VoiceLanguage::problem() const
{
    // Both come from the folder and are shown on a terminal too.
    const QString f = withControlsEscaped(QString::fromStdString(file));
    const QString code = withControlsEscaped(QString::fromStdString(named));
    QString text;
    switch (source) {
    case Source::NoFile:
    case Source::File: return {};
    case Source::Unreadable:
        text = why.empty()
                   ? translate("horavox::VoiceLanguage", "%1 cannot be read; the voice is taken as Croatian").arg(f)
                   : translate("horavox::VoiceLanguage", "%1 is %2, not a file; the voice is taken as Croatian")
                         .arg(f, QString::fromStdString(why));
        break;
    case Source::NoLanguage:
        text = translate("horavox::VoiceLanguage",
                         "%1 names no language (Language= in [Voice]); the voice is taken as Croatian")
                   .arg(f);
        break;
    case Source::Unknown:
        text = translate("horavox::VoiceLanguage",
                         "%1 names the language \"%2\", which Horavox does not know; the voice is taken as Croatian")
                   .arg(f, code);
        break;
    case Source::NotSpoken: {
        // The same shortening as in voiceLanguageFromText(), so the language found here is the one
        // that was judged not spoken.
        const Language* known = findLanguage(localeLanguage(named));
        text = translate("horavox::VoiceLanguage",
                         "%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian")
                   .arg(f, known ? translatedLanguageName(*known) : code);
        break;
    }
    }
    return text.toStdString();
}

const Language& sessionLanguage(const std::string& folder, const std::string& desktop, const FileProbe& probe)
{
    const VoiceLanguage named = readVoiceLanguage(folder, probe);
    // A file that is present decides even when it could not be read or understood: its Croatian
    // fallback is returned and the desktop's language is not considered.
    if (named.source != VoiceLanguage::Source::NoFile)
        return *named.language;
    // With no file, named.language is Croatian, so these are the Croatian sound names. One
    // matching recording is enough to treat the folder as an existing Croatian voice.
    for (const SoundName& name : soundNames(*named.language)) {
        if (findRecording(folder, name.name, probe))
            return *named.language;
    }
    const Language* language = findLanguage(desktop);
    return language && isSpoken(*language) ? *language : *named.language;
}

std::string localeLanguage(const std::string& locale)
{
    // Cut before the test for "C", so that "C.UTF-8" becomes "C" and then "en". A name without a
    // separator is kept whole.
    const std::string name = locale.substr(0, locale.find_first_of("_.@-"));
    if (name == "C" || name == "POSIX")
        return "en";
    return lower(trimmed(name));
}

VoiceLanguage voiceLanguageFromText(const std::string& text, const std::string& file)
{
    VoiceLanguage result;
    result.language = &croatian();
    result.file = file;
    result.source = VoiceLanguage::Source::NoLanguage;
    std::string section;
    bool named = false;
    // A UTF-8 byte order mark is skipped; left in place, it would keep the first line from
    // starting with '[' and the section would be missed.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Lines end at a line feed, or in a file without one at a carriage return.
    const char lineEnd = text.find('\n') == std::string::npos ? '\r' : '\n';
    while (start < text.size()) {
        const size_t end = std::min(text.find(lineEnd, start), text.size());
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[') {
            // If the closing bracket is missing, the length is huge and substr() takes the rest of
            // the line, so "[Voice" still opens the section.
            section = lower(trimmed(line.substr(1, line.find(']') - 1)));
            continue;
        }
        const size_t equals = line.find('=');
        if (section != "voice" || equals == std::string::npos || lower(trimmed(line.substr(0, equals))) != "language")
            continue;
        std::string value = trimmed(line.substr(equals + 1));
        // The size check keeps a single quote character from counting as both ends of a pair.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = trimmed(value.substr(1, value.size() - 2));
        result.named = value;
        // A later empty line undoes an earlier one: "Language=de" followed by "Language=" ends as
        // NoLanguage.
        named = !value.empty();
    }
    if (!named)
        return result;
    // "de_DE" is looked up as "de", while result.named keeps the file's own spelling for the
    // message. When the code is unknown or not spoken, result.language stays Croatian.
    const Language* language = findLanguage(localeLanguage(result.named));
    if (!language) {
        result.source = VoiceLanguage::Source::Unknown;
    } else if (!isSpoken(*language)) {
        result.source = VoiceLanguage::Source::NotSpoken;
    } else {
        result.source = VoiceLanguage::Source::File;
        result.language = language;
    }
    return result;
}

namespace {

VoiceLanguage unreadableVoiceFile(const std::string& file, std::string why)
{
    VoiceLanguage unreadable;
    unreadable.language = &croatian();
    unreadable.source = VoiceLanguage::Source::Unreadable;
    unreadable.file = file;
    unreadable.why = std::move(why);
    return unreadable;
}

} // namespace

VoiceLanguage readVoiceLanguage(const std::string& folder, const FileProbe& probe)
{
    // An entry by that name of another kind (a FIFO, a link to a device or
    // to nothing) is told rather than passed over.
    std::string other;
    auto path = findFileIgnoringCase(folder, kVoiceFileName, probe, &other);
    if (!path && !other.empty())
        path = other;
    if (!path) {
        VoiceLanguage none;
        none.language = &croatian();
        return none;
    }
    // Without a slash rfind() gives npos, and npos + 1 is 0, so the whole path is the name.
    const std::string file = path->substr(path->rfind('/') + 1);
    // Opened as recordings are: the entry may have become a FIFO since it
    // was looked at, and a blocking open would wait for a writer for good.
    const int fd = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // A regular file that will not open gets an empty reason, which problem() words as "cannot be
    // read"; another kind of entry is described instead.
    if (fd < 0)
        return unreadableVoiceFile(file, probe.isRegularFile(*path) ? std::string() : describeEntry(*path));
    // Zeroed so that after a failed fstat() the directory test below sees mode 0 and the entry is
    // reported as unreadable.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // A folder by that name is no attempt at the file.
        if (S_ISDIR(st.st_mode)) {
            VoiceLanguage none;
            none.language = &croatian();
            return none;
        }
        return unreadableVoiceFile(file, describeEntry(*path));
    }
    // The buffer's size is the read limit: a longer file is cut there without an error, and its
    // last line may be incomplete.
    std::string text(static_cast<size_t>(kMaxFileBytes), '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        // An interrupted read has transferred nothing, so it is repeated at the same offset.
        if (n < 0 && errno == EINTR)
            continue;
        // Text read before the error is dropped, since a later Language line might have changed
        // the result.
        if (n < 0) {
            ::close(fd);
            return unreadableVoiceFile(file, {});
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    return voiceLanguageFromText(text, file);
}

std::string voiceFileText(const Language& language)
{
    // Uses the section and key that voiceLanguageFromText() looks for, so the two must change
    // together.
    return "[Voice]\nLanguage=" + language.code + "\n";
}

std::string defaultVoiceLanguage(const std::function<const char*(const char*)>& env,
                                 const std::function<bool(const std::string&)>& speaks)
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(variable);
        if (!value || !*value)
            continue;
        const std::string code = localeLanguage(value);
        if (speaks(code))
            return code;
        // The first variable with a value settles it: if LC_ALL holds a language that is not
        // spoken, LANG is not tried and the result is English or Croatian.
        break;
    }
    return speaks("en") ? "en" : "hr";
}

std::string defaultVoiceLanguage()
{
    return defaultVoiceLanguage([](const char* name) { return std::getenv(name); },
                                [](const std::string& code) {
                                    const Language* language = findLanguage(code);
                                    return language && isSpoken(*language);
                                });
}

} // namespace horavox
