/*
 * Helps a person record a voice: it lists what to say, follows a take as it is spoken, trims and
 * levels it, and writes it into the voice folder. recordingSteps and firstStepToRecord choose the
 * sound, TakeRecorder::add takes samples until the take is over, processTake makes a ProcessedTake
 * of them, and writeRecording stores that as WAV. The recorder and processTake must be given the
 * same rate, as both turn seconds into samples with it. writeRecording and writeVoiceLanguage both
 * fill a hidden temporary file and rename it at the end, so a failed write does not leave half a
 * file under the real name.
 */
#include "voicetools/VoiceRecording.h"

#include "audio/RecordingFile.h"
#include "i18n/Translations.h"
#include "speech/VoiceLanguage.h"
#include "voicetools/SoundSpan.h"
#include "voicetools/Words.h"

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <set>

namespace horavox {

namespace {

using words::q;
using words::said;

// ---- what to say ---------------------------------------------------------

bool allDigits(const std::string& s)
{
    // A plain range test, free of the locale and of the trouble std::isdigit has with negative
    // char values. An empty text is not a number.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1 and 21", "0, 2, 3, 4, 22 and 23", "5 to 20"
std::string listText(const std::vector<int>& values)
{
    std::vector<std::string> pieces;
    // Finds runs of values that rise by one, so the list must come in ascending order.
    for (size_t i = 0; i < values.size();) {
        size_t j = i;
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1)
            ++j;
        // Four values or more become a range. 0, 2, 3, 4, 22 and 23 has runs of one, three and
        // two, so all of them are listed singly.
        if (j >= i + 3) {
            pieces.push_back(said(translate("horavox::VoiceRecording", "%1 to %2").arg(values[i]).arg(values[j])));
        } else {
            for (size_t k = i; k <= j; ++k)
                pieces.push_back(std::to_string(values[k]));
        }
        i = j + 1;
    }
    // Joins all pieces but the last with commas; the last is put after the "and". A single piece
    // is returned as it is, and no values give an empty text.
    std::string text;
    for (size_t i = 0; i + 1 < pieces.size(); ++i)
        text += (i == 0 ? "" : ", ") + pieces[i];
    if (pieces.size() < 2)
        return pieces.empty() ? std::string() : pieces.front();
    return said(translate("horavox::VoiceRecording", "%1 and %2").arg(q(text), q(pieces.back())));
}

// A name the language does not have stands for itself, so an example never breaks off for want of
// an entry.
std::string textOfSound(const Language& language, const std::string& name)
{
    const Sound* sound = findSound(language, name);
    return sound ? sound->text : name;
}

// When a voice with only the required recordings says each required word,
// and an example with the word before it: "heard after 1 and 21 o'clock:
// jedan sat", taken from the language's own sentences.
std::map<std::string, std::string> usageNotes(const Language& language)
{
    std::set<std::string> required;
    for (const Sound& sound : language.sounds) {
        if (sound.required)
            required.insert(sound.name);
    }
    struct Use {
        std::set<int> times;
        std::string example;
    };
    std::map<std::string, Use> uses;
    // Tells sentenceNames which recordings to count on. Answering for the required ones alone
    // gives the sentences of a voice without optional sounds.
    const auto has = [&required](const std::string& name) { return required.count(name) > 0; };
    // Walks all 1440 minutes and notes for each name the minutes it is heard in. The patterns are
    // read from these sets further down.
    for (int t = 0; t < 24 * 60; ++t) {
        const std::vector<std::string> names = sentenceNames(language, t / 60, t % 60, has);
        for (size_t i = 0; i < names.size(); ++i) {
            Use& use = uses[names[i]];
            // The example is made at the first minute the name occurs and then kept. Lead, closing
            // and chime are not put before it, as they are no part of the time itself.
            if (use.times.empty()) {
                use.example = textOfSound(language, names[i]);
                if (i > 0 && framePart(language, names[i - 1]) == FramePart::None)
                    use.example = textOfSound(language, names[i - 1]) + " " + use.example;
            }
            // A set, so a name spoken twice in one sentence counts once. The size comparisons
            // below rely on that.
            use.times.insert(t);
        }
    }
    std::map<std::string, std::string> notes;
    for (const auto& [name, use] : uses) {
        std::vector<int> hours;
        std::vector<int> minutes;
        for (int h = 0; h < 24; ++h) {
            // The distance is the number of minutes within hour h; 60 means the word is heard
            // through the whole hour.
            if (std::distance(use.times.lower_bound(h * 60), use.times.lower_bound(h * 60 + 60)) == 60)
                hours.push_back(h);
        }
        // A minute is listed if the word is heard at it in all 24 hours.
        for (int m = 0; m < 60; ++m) {
            bool all = true;
            for (int h = 0; h < 24 && all; ++h)
                all = use.times.count(h * 60 + m) > 0;
            if (all)
                minutes.push_back(m);
        }
        QString heard;
        // Each pattern is used only if it explains all the times. Hours 1 and 21 make 120 minutes,
        // so a word with 120 times fits, and one heard at a single minute more has 121 and does
        // not. More than ten minutes would be too long to list, so they get the general wording.
        if (!hours.empty() && hours.size() * 60 == use.times.size())
            heard = translate("horavox::VoiceRecording", "heard after %1 o'clock: %2").arg(q(listText(hours)));
        else if (!minutes.empty() && minutes.size() > 10 && minutes.size() * 24 == use.times.size())
            heard = translate("horavox::VoiceRecording", "heard after every other minute: %1");
        else if (!minutes.empty() && minutes.size() * 24 == use.times.size())
            heard = translate("horavox::VoiceRecording", "heard after %1 minutes: %2").arg(q(listText(minutes)));
        else {
            char first[16];
            // The set is ordered, so its first entry is the earliest time. It is not empty,
            // because a Use gets a time as soon as it is made.
            std::snprintf(first, sizeof first, "%02d:%02d", *use.times.begin() / 60, *use.times.begin() % 60);
            const int others = static_cast<int>(use.times.size() - 1);
            heard = translate("horavox::VoiceRecording", "heard at %1 and %n other times: %2", nullptr, others)
                        .arg(QString::fromLatin1(first));
        }
        // The example fills whichever marker is left: arg replaces the lowest number still there,
        // %1 in one wording and %2 in the others.
        notes[name] = said(heard.arg(q(use.example)));
    }
    return notes;
}

// Where an optional name comes in the session: the frame, then other words
// (in table order), then numbers and numbers with their words.
int optionalRank(const Language& language, const std::string& name)
{
    switch (framePart(language, name)) {
    case FramePart::Lead: return 0;
    case FramePart::Close: return 1;
    case FramePart::Chime: return 2;
    case FramePart::None: break;
    }
    // The gap between 3 and 10 has no meaning, only the order has. Names of equal rank keep their
    // table order through the stable sort in recordingSteps.
    return name.empty() || (name[0] >= '0' && name[0] <= '9') ? 10 : 3;
}

// Makes the card for one sound. It leaves recorded as false, since it does not look at the folder;
// recordingSteps fills that in.
RecordingStep stepFor(const Language& language, const Sound& sound, const std::map<std::string, std::string>& usage)
{
    const QString note = sound.note.empty() ? QString() : translate("horavox::SoundNote", sound.note.c_str());
    RecordingStep step{sound.name, sound.required, sound.text, said(note), false};
    // A sound without fixed text asks for the speaker's own words. The chime is offered just for a
    // signal that does have words.
    if (step.say.empty())
        step.say = said(framePart(language, sound.name) == FramePart::Close
                            ? translate("horavox::VoiceRecording", "(your closing words)")
                            : translate("horavox::VoiceRecording", "(your own words)"));
    else if (sound.signal)
        step.say = said(translate("horavox::VoiceRecording", "%1 (or a chime)").arg(q(step.say)));
    // An optional sound is marked as such, with its own note if there is one. A required one
    // without a note gets the usage note, unless its name is all digits: "13" explains itself,
    // "13h" does not.
    if (!sound.required) {
        step.note = said(note.isEmpty() ? translate("horavox::VoiceRecording", "optional")
                                        : translate("horavox::VoiceRecording", "optional: %1").arg(note));
    } else if (step.note.empty() && !allDigits(sound.name)) {
        const auto it = usage.find(sound.name);
        // A required sound that no sentence uses has no entry and keeps an empty note.
        if (it != usage.end())
            step.note = it->second;
    }
    return step;
}

// The sample rate of a recording the clock can play, or 0.
int playableRate(const std::string& path)
{
    RecordingFile file(path);
    if (file.fault() != RecordingFault::None)
        return 0;
    // Room for 64 frames of all channels. Reading some of them shows that there is sound data that
    // can be decoded, not just a good header.
    std::vector<float> chunk(64 * static_cast<size_t>(file.channels()));
    return file.read(chunk.data(), 64) > 0 ? file.sampleRate() : 0;
}

// ---- following a take ----------------------------------------------------

constexpr double kWindowSeconds = 0.02;
// A window is speech when its RMS is above -50 dB full scale ...
constexpr double kSpeechFloorDb = -50;
// ... and this far above the noise heard before.
constexpr double kAboveNoiseDb = 12;
// The noise is taken as no louder than this, so speech from the first moment
// still stands out.
constexpr double kNoiseCapDb = -35;
// Loud windows in a row that make speech rather than a click.
constexpr int kSpeechWindows = 3;
// How fast the noise estimate follows a changing background, per window.
constexpr double kNoiseFollow = 0.1;
// Quiet of this length after speech ends the take. At 44100 samples a second that is 40 windows of
// 882 samples; a shorter gap between words does not end it.
constexpr double kPauseSeconds = 0.8;
// Counted from the first sample, and applied only while no speech has been found.
constexpr double kNothingHeardSeconds = 6;
// Also counted from the first sample, so the wait is included: speech that starts at 5 seconds has
// about 5 seconds left.
constexpr double kTooLongSeconds = 10;

// Energy is a mean of squares, hence 10 and not 20 as the divisor: -50 dB is 0.00001, and 12 dB
// more is a factor of about 15.8. Comparing energies saves a logarithm per window.
double energyOfDb(double db)
{
    return std::pow(10.0, db / 10.0);
}

// ---- a finished take -----------------------------------------------------

constexpr double kTargetDb = -20;
// Goes before the target: a take with high peaks stays quieter than -20 dB rather than pass this.
constexpr double kPeakLimitDb = -1;
// Kept before and after the sound so that its soft start and end are not cut: at 44100 this is
// 2205 samples before and 4410 after.
constexpr double kLeadSeconds = 0.05;
constexpr double kTailSeconds = 0.1;
// Levelling can move the span's edges across the fixed -60 dB floor;
// measuring again settles it.
constexpr int kLevelRounds = 4;

// ---- writing -------------------------------------------------------------

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Paths are made as folder + "/" + name, so an empty folder means the root there. Where the folder
// itself is opened, listed or shown, it has to be spelled out.
std::string folderOf(const std::string& folder)
{
    return folder.empty() ? std::string("/") : folder;
}

// "Cannot write in FOLDER: why", or with a file "Cannot write FILE in FOLDER: why".
std::string cannotWrite(const std::string& file, const std::string& folder, const std::string& reason)
{
    const QString where = QString::fromStdString(folderOf(folder));
    return said(file.empty()
                    ? translate("horavox::VoiceRecording", "Cannot write in %1: %2").arg(where, q(reason))
                    : translate("horavox::VoiceRecording", "Cannot write %1 in %2: %3").arg(q(file), where, q(reason)));
}

// A new file beside the target, hidden, that no one else has opened.
int createTempFile(const std::string& folder, const std::string& name, std::string& path)
{
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", device());
        // In the target's own folder, because a rename works only within one file system.
        path = folder + "/." + name + "." + suffix;
        // O_EXCL makes the call fail if the name exists already, so a file of someone else is
        // never opened and overwritten.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        // A taken name is worth another try with a new suffix. Other errors would just come again,
        // so they go back at once, with errno still set for the caller's message.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes all of `take` to `fd` as 16-bit PCM WAV and makes it reach the disk.
// The reason for people on failure.
std::string writeWav(int fd, const ProcessedTake& take)
{
    SF_INFO info{};
    info.samplerate = static_cast<int>(take.rate);
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // SF_FALSE leaves the descriptor open when the sound file is closed. It is needed for fsync
    // below, and closing it is the caller's task.
    SNDFILE* file = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    if (!file)
        return sf_strerror(nullptr);
    // Samples beyond full scale are held at the limit when they become 16-bit values, where they
    // could otherwise wrap round to the opposite sign.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = static_cast<sf_count_t>(take.samples.size());
    const bool written = sf_writef_float(file, take.samples.data(), frames) == frames;
    // Read straight after the write, before later calls on the file can change the stored error.
    std::string reason = written ? std::string() : sf_strerror(file);
    sf_write_sync(file);
    // Closing completes the file, so it has to come before fsync. An earlier reason is kept, as it
    // is nearer to the cause.
    if (sf_close(file) != 0 && reason.empty())
        reason = said(translate("horavox::VoiceRecording", "the file could not be finished"));
    if (reason.empty() && ::fsync(fd) != 0)
        reason = std::strerror(errno);
    return reason;
}

// Moves the written file into place. Where no recording stood, nothing that
// appeared there meanwhile is replaced.
bool moveIntoPlace(const std::string& from, const std::string& to, bool replacing)
{
    if (!replacing) {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        // These two mean that the flag is not supported here, and the plain rename takes over. Any
        // other error, such as EEXIST, goes back to the caller in errno.
        if (errno != EINVAL && errno != ENOSYS)
            return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

std::vector<RecordingStep> recordingSteps(const std::string& folder, const std::vector<std::string>& only,
                                          const FileProbe& probe)
{
    // The VoiceLanguage returned is gone after this line, so the language it points to must live
    // on elsewhere.
    const Language& language = *readVoiceLanguage(folder, probe).language;
    // A copy, so sorting and choosing leave the language itself alone.
    std::vector<Sound> sounds = language.sounds;
    if (only.empty()) {
        // Required sounds come first. Two of them compare as equal, so the stable sort keeps them
        // in table order; optional ones follow by optionalRank.
        std::stable_sort(sounds.begin(), sounds.end(), [&](const Sound& a, const Sound& b) {
            if (a.required != b.required)
                return a.required;
            return !a.required && optionalRank(language, a.name) < optionalRank(language, b.name);
        });
    } else {
        // The chosen sounds come in the order asked for. A name the language lacks is dropped
        // without a message, and one given twice makes two steps.
        std::vector<Sound> chosen;
        for (const std::string& name : only) {
            const auto it = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& n) { return n.name == name; });
            if (it != sounds.end())
                chosen.push_back(*it);
        }
        sounds = std::move(chosen);
    }
    // Made once for all steps, because it builds the sentences of a whole day.
    const std::map<std::string, std::string> usage = usageNotes(language);
    std::vector<RecordingStep> steps;
    for (const Sound& sound : sounds) {
        RecordingStep step = stepFor(language, sound, usage);
        const auto path = findRecording(folder, sound.name, probe);
        // A file that is there but cannot be played counts as not recorded, so the session offers
        // it again.
        step.recorded = path && playableRate(*path) > 0;
        steps.push_back(std::move(step));
    }
    return steps;
}

size_t firstStepToRecord(const std::vector<RecordingStep>& steps, const Language& language)
{
    // Fewer steps than sound names: a list asked for by name, taken in its order.
    if (steps.size() != language.sounds.size())
        return 0;
    // Looks through all required steps before any optional one, whatever their order in the list.
    for (bool required : {true, false}) {
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].required == required && !steps[i].recorded)
                return i;
        }
    }
    // Everything is recorded, so the session starts at the top. A result of 0 therefore does not
    // tell that step 0 is still open.
    return 0;
}

// A window is 882 samples at 44100. It is at least one, even for a rate of 0, because endOfWindow
// divides by it.
TakeRecorder::TakeRecorder(unsigned rate)
    : rate_(rate), window_(std::max<size_t>(1, static_cast<size_t>(std::lround(rate * kWindowSeconds))))
{
}

void TakeRecorder::add(const std::vector<float>& samples)
{
    // The level is taken from the whole block, also when the take is over, so a meter goes on
    // moving.
    float peak = 0;
    for (float v : samples)
        peak = std::max(peak, std::fabs(v));
    level_ = std::min(1.0f, peak);
    // Stops inside the block once the take is over and drops the rest, so samples_ ends with the
    // window that ended it.
    for (size_t i = 0; i < samples.size() && !over(); ++i) {
        samples_.push_back(samples[i]);
        windowEnergy_ += static_cast<double>(samples[i]) * samples[i];
        // Blocks need not match windows: a half-filled window keeps its sum and fill for the next
        // call.
        if (++windowFill_ == window_)
            endOfWindow();
    }
}

void TakeRecorder::endOfWindow()
{
    const double energy = windowEnergy_ / static_cast<double>(window_);
    windowFill_ = 0;
    windowEnergy_ = 0;
    // A negative value stands for no estimate yet. The first window sets it, capped so that a
    // speaker who starts at once is not taken for noise.
    if (noiseEnergy_ < 0)
        noiseEnergy_ = std::min(energy, energyOfDb(kNoiseCapDb));
    // Noise at -45 dB puts the threshold at -33 dB. Noise at -70 dB would give -58 dB, so the
    // floor of -50 dB holds. The cap keeps it from rising above -23 dB.
    const double threshold = std::max(energyOfDb(kSpeechFloorDb),
                                      std::min(noiseEnergy_, energyOfDb(kNoiseCapDb)) * energyOfDb(kAboveNoiseDb));
    const bool loud = energy > threshold;
    const size_t heard = samples_.size();

    if (state_ == State::Waiting) {
        if (loud) {
            // Three loud windows in a row are 0.06 seconds; one quiet window starts the count
            // again.
            if (++speechRun_ >= kSpeechWindows) {
                state_ = State::Speaking;
                silentSamples_ = 0;
            }
        } else {
            speechRun_ = 0;
            // Moves the estimate a tenth of the way to this window. Just quiet windows before
            // speech do so; otherwise the voice itself would raise the threshold.
            noiseEnergy_ += kNoiseFollow * (energy - noiseEnergy_);
        }
    } else if (state_ == State::Speaking) {
        // One loud window starts the pause again, so only unbroken quiet ends the take.
        silentSamples_ = loud ? 0 : silentSamples_ + window_;
        if (static_cast<double>(silentSamples_) >= kPauseSeconds * rate_)
            state_ = State::Done;
    }
    // The limits are tested after the state has moved on, so speech found in the window that
    // reaches 6 seconds still counts, and a pause completed at 10 seconds gives Done and not
    // TooLong.
    if (state_ == State::Waiting && static_cast<double>(heard) >= kNothingHeardSeconds * rate_)
        state_ = State::NothingHeard;
    else if (state_ == State::Speaking && static_cast<double>(heard) >= kTooLongSeconds * rate_)
        state_ = State::TooLong;
}

ProcessedTake processTake(const std::vector<float>& samples, unsigned rate)
{
    ProcessedTake take;
    take.rate = rate;
    std::vector<float> levelled = samples;
    SoundSpan span = findSoundSpan(levelled.data(), levelled.size());
    double gain = 1;
    for (int round = 0; round < kLevelRounds && !span.silent; ++round) {
        // Takes the smaller of two factors. At -30 dB with a peak of 0.5 the target asks for 3.16,
        // but the peak limit allows 0.891 / 0.5 = 1.78, so 1.78 is used. The silent test in the
        // loop keeps a silent span from getting here.
        const double change = std::min(fromDb(kTargetDb - span.loudnessDb), fromDb(kPeakLimitDb) / span.peak);
        // Less than a thousandth of a decibel is left to change, so another round would bring
        // nothing.
        if (std::fabs(toDb(change)) < 0.001)
            break;
        // The gain gathers over the rounds and is applied to the original samples, so rounding
        // does not add up.
        gain *= change;
        for (size_t i = 0; i < samples.size(); ++i)
            levelled[i] = static_cast<float>(samples[i] * gain);
        span = findSoundSpan(levelled.data(), levelled.size());
    }
    // Returned without samples: there is nothing to keep, or no rate to turn the margins into
    // samples.
    if (span.silent || rate == 0)
        return take;
    const size_t lead = static_cast<size_t>(kLeadSeconds * rate);
    const size_t tail = static_cast<size_t>(kTailSeconds * rate);
    // Taking the smaller value first keeps the unsigned subtraction from passing below zero: a
    // sound that starts at sample 1000 with a lead of 2205 begins at 0.
    const size_t begin = span.first - std::min(span.first, lead);
    // span.last is the last sample of the sound itself, hence the 1; end is one past the last
    // sample kept.
    const size_t end = std::min(levelled.size(), span.last + 1 + tail);
    take.samples.assign(levelled.begin() + static_cast<std::ptrdiff_t>(begin),
                        levelled.begin() + static_cast<std::ptrdiff_t>(end));
    return take;
}

unsigned folderSampleRate(const std::string& folder, const FileProbe& probe)
{
    constexpr unsigned kDefaultRate = 44100;
    std::set<int> rates;
    for (const SoundName& name : soundNames(*readVoiceLanguage(folder, probe).language)) {
        if (const auto path = findRecording(folder, name.name, probe)) {
            // A rate of 0 means the file cannot be played, and it has no say in the choice.
            if (const int rate = playableRate(*path))
                rates.insert(rate);
        }
    }
    // New takes follow the folder only when its playable recordings agree. An empty folder and one
    // with mixed rates both get the default.
    return rates.size() == 1 ? static_cast<unsigned>(*rates.begin()) : kDefaultRate;
}

std::optional<std::string> writeRecording(const std::string& folder, const std::string& name, const ProcessedTake& take,
                                          std::string& error, const FileProbe& probe)
{
    const auto names = soundNames(*readVoiceLanguage(folder, probe).language);
    // The name becomes part of a path below, so it must be one from the language's table.
    if (std::none_of(names.begin(), names.end(), [&](const SoundName& n) { return n.name == name; })) {
        error = said(translate("horavox::VoiceRecording", "\"%1\" is not a sound name").arg(q(name)));
        return std::nullopt;
    }
    if (take.empty() || take.rate == 0) {
        error = said(translate("horavox::VoiceRecording", "Nothing to write: the take holds no sound"));
        return std::nullopt;
    }
    const auto entries = probe.listFolder(folderOf(folder));
    if (!entries) {
        error = said(translate("horavox::VoiceRecording", "Cannot read the folder %1").arg(q(folderOf(folder))));
        return std::nullopt;
    }
    const auto found = findRecording(folder, name, probe);
    // A recording that is there keeps its path, so the new take replaces it and does not end up
    // beside it.
    const std::string target = found ? *found : folder + "/" + name + ".wav";
    if (!found) {
        // An entry by that name that is not a file is the user's, not ours.
        const std::string wanted = name + ".WAV";
        // No recording was found, yet something may hold the name, for example a folder. The
        // comparison ignores case, so ".wav" matches too.
        for (const std::string& entry : *entries) {
            if (sameNameIgnoringCase(entry, wanted)) {
                error =
                    said(translate("horavox::VoiceRecording", "%1 in %2 is %3, not a recording; it is left as it is")
                             .arg(q(entry), q(folderOf(folder)), q(describeEntry(folder + "/" + entry))));
                return std::nullopt;
            }
        }
    }

    std::string temp;
    const int fd = createTempFile(folder, name + ".wav", temp);
    if (fd < 0) {
        error = cannotWrite({}, folder, std::strerror(errno));
        return std::nullopt;
    }
    std::string reason = writeWav(fd, take);
    // Closing can report a write error that came late, so it counts as a failure, but it does not
    // hide an earlier reason.
    if (::close(fd) != 0 && reason.empty())
        reason = std::strerror(errno);
    // Replacing is allowed just when a recording was found at the start; a file that came up since
    // then makes the move fail with EEXIST.
    if (reason.empty() && !moveIntoPlace(temp, target, found.has_value()))
        reason = std::strerror(errno);
    if (!reason.empty()) {
        ::unlink(temp.c_str());
        // The reason was copied from errno before unlink, which can change it.
        error = cannotWrite(fileNameOf(target), folder, reason);
        return std::nullopt;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folderOf(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, because the recording is already in its place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return target;
}

} // namespace horavox

namespace horavox {

bool writeVoiceLanguage(const std::string& folder, const Language& language, std::string& error, const FileProbe& probe)
{
    const auto found = findFileIgnoringCase(folder, kVoiceFileName, probe);
    // A voice file written in other letter case keeps its name, so the folder does not end up with
    // two.
    const std::string target = found ? *found : folder + "/" + kVoiceFileName;
    std::string temp;
    const int fd = createTempFile(folder, kVoiceFileName, temp);
    if (fd < 0) {
        error = cannotWrite({}, folder, std::strerror(errno));
        return false;
    }
    const std::string text = voiceFileText(language);
    std::string reason;
    // The text must be on disk before the rename, or a crash could leave the new name on an empty
    // file.
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0)
        reason = std::strerror(errno);
    if (::close(fd) != 0 && reason.empty())
        reason = std::strerror(errno);
    // The rename swaps the old file for the new one in one step, so a reader finds either the old
    // text or the new one, whole.
    if (reason.empty() && ::rename(temp.c_str(), target.c_str()) != 0)
        reason = std::strerror(errno);
    if (!reason.empty()) {
        ::unlink(temp.c_str());
        error = cannotWrite(fileNameOf(target), folder, reason);
        return false;
    }
    return true;
}

} // namespace horavox
