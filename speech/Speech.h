#pragma once
#include "AudioOutput.h"
#include "Recordings.h"
#include "VoiceModel.h"
#include "WallClock.h"

#include <QTime>
#include <functional>
#include <optional>
#include <string>

namespace horavox {

// Speaks the time with the current voice of a voice model.
class Speech {
public:
    Speech(VoiceModel& voices, AudioOutput& output, WallClock now, const FileProbe& files = systemFileProbe());

    bool playVoiceFile(const std::string& name);
    bool voiceFileExists(const std::string& name) const;
    // Speaks the local time read once at the start, then runs the rotation step.
    void speakTime();

private:
    bool numberPhrase(int value, const char* suffix);

    VoiceModel& voices_;
    AudioOutput& output_;
    WallClock now_;
    const FileProbe& files_;
};

} // namespace horavox
