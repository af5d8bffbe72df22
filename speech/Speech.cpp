#include "Speech.h"

#include <cerrno>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace horavox {

namespace {

bool isRegularFile(const std::string& path)
{
    // stat, not open: a FIFO or device named like a recording must not block us.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::optional<std::string> findRecording(const std::string& folder, const std::string& name)
{
    const std::string fileName = name + ".WAV";
    const std::string exact = folder + "/" + fileName;
    if (isRegularFile(exact))
        return exact;

    const std::string dirPath = folder.empty() ? std::string("/") : folder;
    DIR* dir = ::opendir(dirPath.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, fileName.c_str()) != 0)
            continue;
        std::string candidate = folder + "/" + entry->d_name;
        if (isRegularFile(candidate)) {
            found = std::move(candidate);
            break;
        }
    }
    ::closedir(dir);
    return found;
}

Speech::Speech(VoicePanel& panel, AudioOutput& output, Now now)
    : panel_(panel), output_(output), now_(std::move(now))
{
}

bool Speech::PlayVoiceFile(const std::string& name)
{
    const std::string* folder = panel_.currentFolder();
    if (!folder)
        return false;
    const auto path = findRecording(*folder, name);
    return path && output_.play(*path);
}

bool Speech::VoiceFileExists(const std::string& name) const
{
    const std::string* folder = panel_.currentFolder();
    return folder && findRecording(*folder, name).has_value();
}

// True when the phrase played a recording that carries the word itself.
bool Speech::numberPhrase(int value, const char* suffix)
{
    const std::string v = std::to_string(value);
    if (PlayVoiceFile(v + suffix))
        return true;
    if (PlayVoiceFile(v) || value <= 20)
        return false;
    PlayVoiceFile(std::to_string(value / 10 * 10));
    const std::string ones = std::to_string(value % 10);
    if (PlayVoiceFile(ones + suffix))
        return true;
    PlayVoiceFile(ones);
    return false;
}

void Speech::SpeakTime()
{
    const QTime t = now_();
    const int h = t.hour();
    const int m = t.minute();

    if (m == 0)
        PlayVoiceFile("kuku");
    PlayVoiceFile("ispred");
    if (!(h == 0 && VoiceFileExists("ponoc"))) {
        if (!numberPhrase(h, "h")) {
            if (h == 1 || h == 21)
                PlayVoiceFile("sat");
            else if (h < 5 || h > 21)
                PlayVoiceFile("sata");
            else
                PlayVoiceFile("sati");
        }
    }
    if (m != 0 && !numberPhrase(m, "m"))
        PlayVoiceFile(m % 10 == 1 ? "minut" : "minuta");
    if (h == 0)
        PlayVoiceFile("ponoc");
    PlayVoiceFile("iza");
    output_.finish();
    panel_.rotationStep();
}

} // namespace horavox
