#pragma once
#include "languages/Language.h"
#include "speech/Recordings.h"

#include <functional>
#include <string>

namespace horavox {

// The file that names a voice folder's language, found in any letter case
// like the recordings. An INI file:
//   [Voice]
//   Language=de
// Keys and the section name are read in any letter case; the last Language
// line counts; "de_DE" or "pt-PT" are read as their first part. A folder
// without the file is Croatian; so is one whose file cannot be read, names no
// language or one the clock does not speak (told by problem()).
inline constexpr const char* kVoiceFileName = "voice.ini";

struct VoiceLanguage {
    enum class Source {
        NoFile,     // Croatian, as every folder before languages were added
        File,       // the file names a language the clock speaks
        Unreadable, // the file is there but cannot be read
        NoLanguage, // the file names no language
        Unknown,    // the file names a code the clock does not know
        NotSpoken,  // a language the clock knows but has no sound table for yet
    };
    const Language* language = nullptr; // never null once read
    Source source = Source::NoFile;
    std::string file;  // the file's name in the folder; empty without one
    std::string named; // the code as the file writes it
    std::string why;   // Unreadable: what the entry is instead of a file ("a FIFO"); may be empty
    // For people: why the folder is taken as Croatian; empty when there is nothing to tell.
    std::string problem() const;
};

VoiceLanguage readVoiceLanguage(const std::string& folder, const FileProbe& probe = systemFileProbe());
// The file's text read as above; `file` names it in problem().
VoiceLanguage voiceLanguageFromText(const std::string& text, const std::string& file = kVoiceFileName);
// What the recorder writes into a folder it records in `language`.
std::string voiceFileText(const Language& language);

// The language a recording session takes when none is asked for: the folder's
// (its voice.ini). A folder with neither voice.ini nor a recording is a new
// voice and takes `desktop` (a code, defaultVoiceLanguage()): without the
// file a folder reads as Croatian, which only old voices are.
const Language& sessionLanguage(const std::string& folder, const std::string& desktop,
                                const FileProbe& probe = systemFileProbe());

// The language part of a locale name: "de_DE.UTF-8" -> "de", "sr@latin" ->
// "sr"; "C" and "POSIX" (with any codeset) -> "en"; empty for an empty name.
std::string localeLanguage(const std::string& locale);
// The code of the default voice's language: the desktop's language (the first
// non-empty of LC_ALL, LC_MESSAGES, LANG, as `env` gives them; nullptr is
// unset) when `speaks` says the clock speaks it, otherwise English; Croatian
// when not even English is spoken.
std::string defaultVoiceLanguage(const std::function<const char*(const char*)>& env,
                                 const std::function<bool(const std::string&)>& speaks);
// The same for this process: its environment and the clock's languages.
std::string defaultVoiceLanguage();

} // namespace horavox
