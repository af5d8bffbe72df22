#pragma once
#include "speech/Recordings.h"
#include "speech/SoundNames.h"

#include <optional>
#include <string>
#include <vector>

namespace horavox {

// ---- What to record, and in which order ----------------------------------

struct RecordingStep {
    std::string name; // sound name, e.g. "13h"
    bool required;    // needed to speak every time of day
    std::string say;  // what to say, e.g. "trinaest sati"
    std::string note; // a hint for people, e.g. "said before every time (optional lead-in)"; may be empty
    bool recorded;    // the folder already holds a playable recording of it
};

// Every sound name a sentence can use in the folder's language (its
// voice.ini): the required ones first, then the optional ones (the frame, other
// words, numbers), each with what to say from the language's table. With `only` not empty, just those
// names, in the order given.
std::vector<RecordingStep> recordingSteps(const std::string& folder, const std::vector<std::string>& only = {},
                                          const FileProbe& probe = systemFileProbe());

// Every note of the language tables, in English: a step's note is shown in the
// reader's language when it is one of these.
const std::vector<const char*>& soundNoteTexts();

// Where a session starts: the first required step not yet recorded, else the
// first optional one not recorded, else 0. With `--only`, always 0 (known by
// the steps being fewer than the sound names).
size_t firstStepToRecord(const std::vector<RecordingStep>& steps, const Language& language);

// ---- One take -------------------------------------------------------------

// Follows a take as it is captured and says when it is over: after a moment of
// silence that follows speech, when it has gone on too long, or when nothing
// was said at all.
class TakeRecorder {
public:
    enum class State { Waiting, Speaking, Done, NothingHeard, TooLong };

    explicit TakeRecorder(unsigned rate);
    void add(const std::vector<float>& samples);
    State state() const { return state_; }
    bool over() const { return state_ != State::Waiting && state_ != State::Speaking; }
    // Peak of the latest block, 0..1, for a level meter.
    double level() const { return level_; }
    const std::vector<float>& samples() const { return samples_; }

private:
    unsigned rate_;
    State state_ = State::Waiting;
    double level_ = 0;
    std::vector<float> samples_;

    void endOfWindow();
    size_t window_;            // samples in one 20 ms window
    size_t windowFill_ = 0;    // samples of the current window so far
    double windowEnergy_ = 0;  // their sum of squares
    double noiseEnergy_ = -1;  // mean square of the quiet windows; < 0 before the first
    int speechRun_ = 0;        // loud windows in a row while waiting
    size_t silentSamples_ = 0; // quiet since the last loud window while speaking
};

// A finished take, ready to be heard and written.
struct ProcessedTake {
    std::vector<float> samples; // mono, trimmed, at the folder's loudness
    unsigned rate = 0;
    bool empty() const { return samples.empty(); }
};

// Trims the silence at both ends (keeping a short margin) and brings the sound
// to the common loudness, without clipping. Empty when the take holds no sound.
ProcessedTake processTake(const std::vector<float>& samples, unsigned rate);

// ---- Writing ---------------------------------------------------------------

// The one format of a voice folder's recordings: 16-bit PCM WAV, mono, at the
// rate the folder's playable recordings already share, else 44100.
// Sound names are those of the folder's language (its voice.ini).
unsigned folderSampleRate(const std::string& folder, const FileProbe& probe = systemFileProbe());

// Writes the take as the recording of `name` in `folder`: over the file the
// clock would play for that name when there is one (whatever its letter case),
// else as NAME.wav. Atomic: written to a new file beside it, flushed, then
// renamed, so an interrupted write leaves the folder as it was. Returns the
// path written, or nothing with a reason for people in `error`.
std::optional<std::string> writeRecording(const std::string& folder, const std::string& name, const ProcessedTake& take,
                                          std::string& error, const FileProbe& probe = systemFileProbe());

// Names the folder's language in its voice.ini (written over the one there,
// whatever its letter case; atomic like a recording). False with a reason
// for people in `error`.
bool writeVoiceLanguage(const std::string& folder, const Language& language, std::string& error,
                        const FileProbe& probe = systemFileProbe());

} // namespace horavox
