#include "speech/Speech.h"

#include "speech/DefaultVoice.h"

#include <QFile>

namespace horavox {

const char* hourWord(int hour)
{
    if (hour == 1 || hour == 21)
        return "sat";
    if (hour < 5 || hour > 21)
        return "sata";
    return "sati";
}

const char* minuteWord(int minute)
{
    return minute % 10 == 1 ? "minut" : "minuta";
}

Speech::Speech(VoiceModel& voices, AudioOutput& output, WallClock now, const FileProbe& files)
    : voices_(voices), output_(output), now_(std::move(now)), files_(files)
{
}

std::optional<std::string> Speech::find(const std::string& name) const
{
    const std::string* folder = folderHeard_ ? folderHeard_ : voices_.currentFolder();
    if (!folder)
        return std::nullopt;
    return findRecording(folderHeard(*folder), name, files_);
}

std::string Speech::folderHeard(const std::string& folder) const
{
    const auto it = defaultFolders_.find(folder);
    return it == defaultFolders_.end() ? folder : it->second;
}

void Speech::setDataDirs(const std::vector<std::string>& dirs)
{
    // Decided once, at the start: a voice folder that goes missing while the
    // clock runs silences that voice rather than switching it to another.
    defaultFolders_.clear();
    for (const char* name : {"Path1", "Path2", "Path3"})
        defaultFolders_[name] = voiceFolder(name, dirs, files_);
}

void Speech::setDataDirs(const QStringList& dirs)
{
    std::vector<std::string> names;
    for (const QString& dir : dirs)
        names.push_back(QFile::encodeName(dir).toStdString());
    setDataDirs(names);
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

// True when the phrase played a recording that carries the word itself.
bool Speech::numberPhrase(int value, const char* suffix)
{
    const std::string v = std::to_string(value);
    if (playVoiceFile(v + suffix))
        return true;
    if (playVoiceFile(v) || value <= 20)
        return false;
    playVoiceFile(std::to_string(value / 10 * 10));
    const std::string ones = std::to_string(value % 10);
    if (playVoiceFile(ones + suffix))
        return true;
    playVoiceFile(ones);
    return false;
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
    const int h = t.hour();
    const int m = t.minute();

    if (m == 0)
        playVoiceFile("kuku");
    playVoiceFile("ispred");
    if (!(h == 0 && voiceFileExists("ponoc"))) {
        if (!numberPhrase(h, "h"))
            playVoiceFile(hourWord(h));
    }
    if (m != 0 && !numberPhrase(m, "m"))
        playVoiceFile(minuteWord(m));
    if (h == 0)
        playVoiceFile("ponoc");
    playVoiceFile("iza");
    output_.finish();
}

} // namespace horavox
