#pragma once
#include "AudioOutput.h"
#include "VoicePanel.h"

#include <QTime>
#include <functional>
#include <optional>
#include <string>

namespace horavox {

// Path of a recording: folder + "/" + name + ".WAV", or the case-blind match of
// that file name in the folder. Only regular files count.
std::optional<std::string> findRecording(const std::string& folder, const std::string& name);

// Speaks the time with the current voice of a panel.
class Speech {
public:
    using Now = std::function<QTime()>;

    Speech(VoicePanel& panel, AudioOutput& output, Now now);

    bool PlayVoiceFile(const std::string& name);
    bool VoiceFileExists(const std::string& name) const;
    // Speaks the local time read once at the start, then runs the rotation step.
    void SpeakTime();

private:
    bool numberPhrase(int value, const char* suffix);

    VoicePanel& panel_;
    AudioOutput& output_;
    Now now_;
};

} // namespace horavox
