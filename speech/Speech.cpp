#include "speech/Speech.h"

#include "languages/Language.h"
#include "speech/DefaultVoice.h"
#include "speech/VoiceLanguage.h"

#include <QFile>

namespace horavox {

Speech::Speech(VoiceModel& voices, AudioOutput& output, WallClock now, const FileProbe& files)
    : voices_(voices), output_(output), now_(std::move(now)), files_(files)
{
}

std::optional<std::string> Speech::folder() const
{
    const std::string* folder = folderHeard_ ? folderHeard_ : voices_.currentFolder();
    if (!folder)
        return std::nullopt;
    return folderHeard(*folder);
}

std::string Speech::folderHeard(const std::string& folder) const
{
    const auto it = defaultFolders_.find(folder);
    return it == defaultFolders_.end() ? folder : it->second;
}

std::optional<std::string> Speech::find(const std::string& name) const
{
    const auto where = folder();
    return where ? findRecording(*where, name, files()) : std::nullopt;
}

const Language& Speech::currentLanguage() const
{
    if (language_)
        return *language_;
    const auto where = folder();
    return where ? *readVoiceLanguage(*where, files()).language : croatian();
}

void Speech::setDataDirs(const std::vector<std::string>& dirs, const std::string& language)
{
    // Decided once, at the start: a voice folder that goes missing while the
    // clock runs silences that voice rather than switching it to another.
    defaultFolders_.clear();
    for (const char* name : {"Path1", "Path2", "Path3"})
        defaultFolders_[name] = voiceFolder(name, dirs, language, files_);
}

void Speech::setDataDirs(const QStringList& dirs, const std::string& language)
{
    std::vector<std::string> names;
    for (const QString& dir : dirs)
        names.push_back(QFile::encodeName(dir).toStdString());
    setDataDirs(names, language);
}

bool Speech::playVoiceFile(const std::string& name)
{
    const auto path = find(name);
    return path && output_.play(*path);
}

bool Speech::voiceFileExists(const std::string& name) const
{
    return find(name).has_value();
}

void Speech::speakTime()
{
    speakSentence();
    voices_.afterSentence();
}

void Speech::speakTimeFrom(const std::string& folder)
{
    folderHeard_ = &folder;
    try {
        speakSentence();
    } catch (...) {
        folderHeard_ = nullptr;
        throw;
    }
    folderHeard_ = nullptr;
}

void Speech::speakSentence()
{
    const QTime t = now_().time();
    // The voice's own files, looked up as the player looks them up.
    class VoiceSink : public SentenceSink {
    public:
        explicit VoiceSink(Speech& speech) : speech_(speech) {}
        bool play(const std::string& name) override { return speech_.playVoiceFile(name); }
        bool has(const std::string& name) const override { return speech_.voiceFileExists(name); }

    private:
        Speech& speech_;
    } sink(*this);
    // The folder is listed once a sentence, however many names miss their
    // exact spelling; a folder changed meanwhile is seen at the next one.
    const ListingCache listings(files_);
    sentenceFiles_ = &listings;
    try {
        currentLanguage().speak(t.hour(), t.minute(), sink);
    } catch (...) {
        sentenceFiles_ = nullptr;
        throw;
    }
    sentenceFiles_ = nullptr;
    output_.finish();
}

} // namespace horavox
