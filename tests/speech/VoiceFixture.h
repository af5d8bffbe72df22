#pragma once
#include "schedule/WallClock.h"
#include "speech/AudioOutput.h"

#include <QDateTime>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace speechtest {

namespace fs = std::filesystem;

// A wall clock that reads `time` on a fixed day; only the time of day is spoken.
inline horavox::WallClock clockAt(QTime time)
{
    return [time] { return QDateTime(QDate(2026, 12, 16), time); };
}

// A wall clock that reads whatever `time` holds when asked.
inline horavox::WallClock clockReading(const QTime& time)
{
    return [&time] { return QDateTime(QDate(2026, 12, 16), time); };
}

// A fresh folder under the system's temp folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

enum class NameStyle {
    Exact,     // "13.WAV", "kuku.WAV": the name as composed
    MixedCase, // "kuku.wav", "Sata.Wav", "MINUTA.wav": never an upper-case ".WAV"
};

inline void PrintTo(NameStyle style, std::ostream* os)
{
    *os << (style == NameStyle::Exact ? "exact names" : "mixed-case names");
}

// A voice folder holding one empty file per sound name.
struct VoiceFolder {
    std::string folder;                        // folder text, no trailing "/"
    std::map<std::string, std::string> fileOf; // sound name -> file name on disk

    // The path a lookup of `name` returns for this folder.
    std::string pathOf(const std::string& name) const;
};

VoiceFolder makeVoiceFolder(const fs::path& where, const std::set<std::string>& names, NameStyle style);

// "0" to "20", "30", "40", "50" and the five words: enough to speak any time.
std::set<std::string> minimalVoice();
std::set<std::string> with(std::set<std::string> names, std::initializer_list<const char*> add,
                           std::initializer_list<const char*> remove = {});

// Records what it is asked to play; succeeds unless the file name is refused.
class RecordingOutput : public horavox::AudioOutput {
public:
    bool play(const std::string& path) override;
    void finish() override;

    std::vector<std::string> asked;  // every play() request, in order
    std::vector<std::string> heard;  // the requests that succeeded
    std::vector<std::string> events; // "play <path>" and "finish", in order
    std::set<std::string> refused;   // file names (no folder) that fail to play
    int finishes = 0;
    std::function<void()> onFinish;
};

} // namespace speechtest
