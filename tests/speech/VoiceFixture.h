#pragma once
#include "schedule/WallClock.h"

#include <QDateTime>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>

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

} // namespace speechtest
