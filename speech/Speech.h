#pragma once
#include "AudioOutput.h"
#include "Recordings.h"
#include "VoiceModel.h"
#include "WallClock.h"

#include <QTime>
#include <functional>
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
    // Where a default folder name not found below the working directory
    // finds the installed default voice (see voiceFolder()); none by default.
    void setDataDirs(std::vector<std::string> dirs) { dataDirs_ = std::move(dirs); }

private:
    std::optional<std::string> find(const std::string& name) const;
    bool numberPhrase(int value, const char* suffix);

    VoiceModel& voices_;
    AudioOutput& output_;
    WallClock now_;
    const FileProbe& files_;
    std::vector<std::string> dataDirs_;
};

} // namespace horavox
