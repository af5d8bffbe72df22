#pragma once
#include "speech/Recordings.h"
#include "speech/SoundNames.h"
#include "speech/VoiceLanguage.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace horavox {

// How one sound name of a voice folder fares.
enum class SoundState { Playable, Missing, NotPlayable };

struct SoundCheck {
    std::string name;
    bool required = false; // needed to speak every time of day
    SoundState state = SoundState::Missing;
    std::string file;    // the file name in the folder; empty when missing
    std::string problem; // why it cannot be played, e.g. "not audio"

    // Measured on playable recordings only.
    double seconds = 0;
    double silenceAtStart = 0; // seconds before the first sound
    double silenceAtEnd = 0;   // seconds after the last sound
    double loudnessDb = 0;     // RMS between first and last sound, dB full scale
    bool silent = false;       // nothing above the noise floor
    bool cutShort = false;     // the file ends before the sound it announces
    std::string format;        // e.g. "16000 Hz, mono, 16-bit PCM"
    std::string formatShown;   // the same in the reader's language and notation
};

// What is wrong with a spoken time.
enum class TimeFault {
    HourNumberMissing,
    HourNumberWrong,
    HourWordMissing,
    MinuteNumberMissing,
    MinuteNumberWrong,
    MinuteWordMissing,
    SaidDifferently, // the words are not those of the time (any language)
};

struct WrongTime {
    int hour = 0;
    int minute = 0;
    std::vector<std::string> heard; // sound names, in the order heard
    std::vector<TimeFault> faults;
    std::string heardText;    // what is heard, as the language's table writes it
    std::string expectedText; // what a voice with every required recording says, frame left out
};

// All the times of day that share one fault.
struct FaultGroup {
    TimeFault fault{};
    std::vector<int> minutesOfDay; // hour * 60 + minute, ascending
    std::string where;             // e.g. "minutes 30 to 39 of every hour"
    int example = 0;               // index into VoiceCheck::wrongTimes
};

// Something that makes a sentence sound bad although every word is there.
struct SoundNote {
    enum class Kind { Loudness, Silence, Format, Long, Silent, CutShort };
    Kind kind{};
    std::vector<std::string> files; // the recordings concerned
    double value = 0;               // dB from the others, seconds of silence or length
    std::string text;               // the whole note, for people
};

struct VoiceCheck {
    std::string folder;
    bool folderReadable = false;
    VoiceLanguage language;         // the folder's voice.ini, or the language the check was asked for
    std::vector<SoundCheck> sounds; // every sound name a sentence can use
    std::vector<WrongTime> wrongTimes;
    std::vector<FaultGroup> faultGroups;
    std::vector<SoundNote> notes;
    bool cancelled = false; // ended early: what is here is not the whole check

    // 0: every minute of the day is spoken completely and correctly; 1: not;
    // 2: the folder cannot be read, or the check was cancelled.
    int status() const;
};

// A voice folder's file checks, each asked once while the folder is checked.
// A listing holds only the entries that can be recordings (a sound name of
// any language and ".WAV" in any letter case) or the voice's voice.ini: every sentence looks the folder up again, and
// a folder of many other files must not make each look-up go through them all.
class FolderSnapshot : public ListingCache {
public:
    // `also`: a language outside the clock's list whose names are kept too.
    explicit FolderSnapshot(const FileProbe& inner, const Language* also = nullptr);
    bool isRegularFile(const std::string& path) const override;

private:
    mutable std::map<std::string, bool> regular_;
};

// Reads `folder` as the clock does, speaks every minute of the day with it and
// measures every recording it would play. The language is the folder's
// (voice.ini), or `language` when given. A minute is spoken right when the
// words heard, the frame (lead-in, closing, chime) left out, are those a
// folder with the same recordings and every required one would say; for
// Croatian, what is wrong is also told as hour and minute numbers and words.
// `cancelled` is asked before each recording and each minute: a check of a
// folder of long recordings must end as soon as nobody waits for it.
using CheckCancelled = std::function<bool()>;
VoiceCheck checkVoice(const std::string& folder, const FileProbe& files = systemFileProbe(),
                      const Language* language = nullptr, const CheckCancelled& cancelled = {});

std::string describe(TimeFault fault);       // for people: "no hour word"
std::string faultKey(TimeFault fault);       // for scripts: "hour word missing"
std::string clockText(int hour, int minute); // "07:05"
std::string voiceCheckText(const VoiceCheck& check);
// The check in one line, for the settings window: "Every minute of the day is
// spoken correctly", or what is missing and the first wrong time as heard:
// "7 recordings missing: 01:30 is heard as "1 sat 30"".
std::string voiceCheckVerdict(const VoiceCheck& check);
// What that line is made of, for a window that says it in its own language.
struct VerdictParts {
    enum class Kind { Unreadable, Correct, Missing, Wrong };
    Kind kind = Kind::Unreadable;
    long count = 0;    // recordings missing, or minutes spoken wrongly
    std::string time;  // the first wrong minute as the report gives it, "01:30"
    std::string heard; // what is heard then, in the voice's words; empty: nothing
};
VerdictParts voiceCheckVerdictParts(const VoiceCheck& check);
std::string voiceCheckJson(const VoiceCheck& check);

// `--check-voice DIR [--json]`: checks the folder, prints the report (as
// text, or as JSON with `json`) and gives the exit status.
int runVoiceCheck(const std::string& folder, bool json, std::ostream& out, std::ostream& err);

} // namespace horavox
