#pragma once
#include "languages/Language.h"
#include "schedule/WallClock.h"
#include "speech/AudioOutput.h"
#include "speech/Recordings.h"
#include "speech/VoiceModel.h"

#include <QStringList>
#include <QTime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace horavox {

// Speaks the time with the current voice of a voice model.
class Speech {
public:
    Speech(VoiceModel& voices, AudioOutput& output, WallClock now, const FileProbe& files = systemFileProbe());

    bool playVoiceFile(const std::string& name);
    bool voiceFileExists(const std::string& name) const;
    // Speaks the local time read once at the start, then runs the rotation step.
    void speakTime();
    // Speaks the local time from a voice folder as the voices keep it (a
    // default name leads where it leads for them), whichever voice is
    // current; the current voice and the rotation stay as they are.
    void speakTimeFrom(const std::string& folder);
    // Where the recordings of a voice folder are looked up.
    std::string folderHeard(const std::string& folder) const;
    // Where the default folder names Path1..Path3 lead, decided now (see
    // voiceFolder()): to the installed default voice in the first of dirs
    // that has one, unless such a folder is below the working directory.
    // Without this call they are plain relative folders.
    // The default voice is the one in `language` (a code; see
    // defaultVoiceLanguage()), else English.
    void setDataDirs(const std::vector<std::string>& dirs, const std::string& language);
    void setDataDirs(const QStringList& dirs, const std::string& language);
    // Every sentence in this language, whatever the folder's voice.ini says;
    // nullptr (the start): the language of the current voice's folder, read
    // at each sentence.
    void setLanguage(const Language* language) { language_ = language; }
    // The language the current voice speaks in.
    const Language& currentLanguage() const;

private:
    std::optional<std::string> folder() const;
    std::optional<std::string> find(const std::string& name) const;
    void speakSentence();
    const FileProbe& files() const { return sentenceFiles_ ? *sentenceFiles_ : files_; }

    VoiceModel& voices_;
    AudioOutput& output_;
    WallClock now_;
    const FileProbe& files_;
    const FileProbe* sentenceFiles_ = nullptr; // while a sentence is composed: its listings, made once
    std::map<std::string, std::string> defaultFolders_;
    const std::string* folderHeard_ = nullptr; // while speakTimeFrom() speaks; else the current voice's
    const Language* language_ = nullptr;
};

} // namespace horavox
