/*
 * Checks whether a voice folder can speak the whole day and how its recordings sound. checkVoice()
 * finds and decodes the recording of each sound name, then lets Speech speak all 1440 minutes into
 * an output that just writes down names, and compares the words with the expected ones. Wrong
 * times are grouped by fault and described as ranges, while the notes come from the measured
 * recordings. Measuring has to come first, since a recording counts as heard only if it was found
 * playable. A cancelled check returns what it has so far, without groups or notes.
 */
#include "voicetools/VoiceCheck.h"

#include "audio/RecordingFile.h"
#include "i18n/Translations.h"
#include "speech/AudioOutput.h"
#include "speech/Speech.h"
#include "speech/VoiceModel.h"
#include "voicetools/SoundSpan.h"
#include "voicetools/Words.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace horavox {

namespace {

// Silence at either end longer than a short breath leaves a gap in the sentence.
constexpr double kBreathSeconds = 0.3;
// A recording this much louder or quieter than the others stands out.
constexpr double kLoudnessSpreadDb = 6.0;
// One word or number; a longer recording holds the sentence up.
constexpr double kLongSeconds = 3.0;
// Frames for one read; the buffer holds this many times the channels.
constexpr size_t kChunkFrames = 4096;
// How much of a recording is kept for measuring. It has to stay above kLongSeconds, so that a
// recording cut off here still measures as long.
constexpr double kMeasuredSeconds = 60.0;

// The check's words for people, in the reader's language.
std::string said(const char* text)
{
    // The context has to be the one used in the QT_TRANSLATE_NOOP marks below, or no translation
    // is found.
    return translate("horavox::VoiceCheck", text).toStdString();
}

using words::q;
using words::said;

} // namespace

namespace {

// Every sound name of every language (and `also`'s) + ".WAV", and voice.ini:
// the language is read from the folder through the snapshot, so every
// language's names are kept.
ListingCache::Keep recordingEntries(const Language* also)
{
    // A set, so that a name shared by several languages is compared just once for each folder
    // entry.
    std::set<std::string> names;
    const auto keep = [&names](const Language& language) {
        for (const Sound& sound : language.sounds)
            names.insert(sound.name + ".WAV");
    };
    for (const Language& language : languages())
        keep(language);
    // Added separately, so that the asked language's names are kept even if languages() does not
    // list it.
    if (also)
        keep(*also);
    std::vector<std::string> fileNames(names.begin(), names.end());
    fileNames.push_back(kVoiceFileName);
    // The names move into the returned function, which is still used after this one has ended.
    return [fileNames = std::move(fileNames)](const std::string& entry) {
        return std::any_of(fileNames.begin(), fileNames.end(),
                           [&](const std::string& file) { return sameNameIgnoringCase(entry, file); });
    };
}

} // namespace

FolderSnapshot::FolderSnapshot(const FileProbe& inner, const Language* also)
    : ListingCache(inner, recordingEntries(also))
{
}

// Asks the inner probe once for each path and keeps the answer, whether yes or no. The same
// recordings are looked up for many minutes of the day, and a file that changes meanwhile keeps
// its first answer.
bool FolderSnapshot::isRegularFile(const std::string& path) const
{
    auto it = regular_.find(path);
    if (it == regular_.end())
        it = regular_.emplace(path, inner_.isRegularFile(path)).first;
    return it->second;
}

namespace {

// Plays nothing: a recording counts as heard when the check found it playable.
class ListeningOutput : public AudioOutput {
public:
    explicit ListeningOutput(const std::map<std::string, std::string>& playable) : playable_(playable) {}
    // The path has to be spelled as checkVoice() stored it; any other spelling counts as a
    // recording that fails to play. What is noted is the sound name, since the judging works on
    // names and not on paths.
    bool play(const std::string& path) override
    {
        const auto it = playable_.find(path);
        if (it == playable_.end())
            return false;
        heard.push_back(it->second);
        return true;
    }
    std::vector<std::string> heard;

private:
    // Held by reference: the map has to outlive this output and be complete before the first
    // play().
    const std::map<std::string, std::string>& playable_; // path -> sound name
};

// "/voices/new/5.WAV" gives "5.WAV"; a path without a slash is returned whole.
std::string fileNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// NotAudio, and a fault without a case of its own, get the text after the switch. None would get
// it too, so measure() asks only after it has seen a fault.
std::string faultText(const RecordingFile& file)
{
    switch (file.fault()) {
    case RecordingFault::None: break;
    case RecordingFault::NotRegularFile: return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "not a regular file"));
    case RecordingFault::Unreadable: return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "unreadable"));
    case RecordingFault::Empty: return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "empty"));
    case RecordingFault::Truncated: return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "truncated"));
    case RecordingFault::NotAudio: break;
    case RecordingFault::UnplayableRate:
        // A rate of zero or less gets its own wording, as it is no rate at all rather than one the
        // player lacks.
        return said(file.sampleRate() <= 0
                        ? translate("horavox::VoiceCheck", "sample rate %1 Hz is not playable")
                              .arg(readerLocale().toString(file.sampleRate()))
                        : translate("horavox::VoiceCheck", "%1 Hz: not a sample rate the player can play")
                              .arg(readerLocale().toString(file.sampleRate())));
    case RecordingFault::UnplayableChannels:
        return said(file.channels() <= 0 ? translate("horavox::VoiceCheck", "no channels: nothing to play")
                                         : translate("horavox::VoiceCheck", "%n channels: more than the player takes",
                                                     nullptr, file.channels()));
    }
    return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "not audio"));
}

// The format number holds container, encoding and byte order together; the mask leaves the
// encoding. The common ones have fixed names here, so they read the same whatever names libsndfile
// gives them.
std::string encodingText(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8: return "8-bit PCM";
    case SF_FORMAT_PCM_16: return "16-bit PCM";
    case SF_FORMAT_PCM_24: return "24-bit PCM";
    case SF_FORMAT_PCM_32: return "32-bit PCM";
    case SF_FORMAT_FLOAT: return "32-bit float";
    case SF_FORMAT_DOUBLE: return "64-bit float";
    case SF_FORMAT_ULAW: return "u-law";
    case SF_FORMAT_ALAW: return "A-law";
    case SF_FORMAT_IMA_ADPCM: return "IMA ADPCM";
    case SF_FORMAT_MS_ADPCM: return "MS ADPCM";
    case SF_FORMAT_GSM610: return "GSM 6.10";
    }
    SF_FORMAT_INFO info{};
    info.format = format & SF_FORMAT_SUBMASK;
    // This query is about the library and not about an open file, hence the null handle. It
    // returns 0 when it knows the format.
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) == 0 && info.name)
        return info.name;
    return "other encoding";
}

// The format as the report's reader reads it (shown), or in C for scripts
// and for telling formats apart.
std::string formatText(const RecordingFile& file, bool shown)
{
    const QLocale locale = shown ? readerLocale() : QLocale::c();
    // For the reader, translate() fills in %n with the right plural. The C text skips translation,
    // so the number is put in by hand: "%n channels" with 6 becomes "6 channels".
    const auto word = [shown](const char* text, int n = -1) {
        return shown ? translate("horavox::VoiceCheck", text, nullptr, n)
                     : QString::fromUtf8(text).replace(QStringLiteral("%n"), QString::number(n));
    };
    QString text = word(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "%1 Hz")).arg(locale.toString(file.sampleRate()))
                   + QStringLiteral(", ");
    text += file.channels() == 1   ? word(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "mono"))
            : file.channels() == 2 ? word(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "stereo"))
                                   : word(QT_TRANSLATE_N_NOOP("horavox::VoiceCheck", "%n channels"), file.channels());
    text += QStringLiteral(", ") + QString::fromStdString(encodingText(file.format()));
    const int container = file.format() & SF_FORMAT_TYPEMASK;
    // WAV goes unnamed as the usual container. Any other is added in brackets, so two recordings
    // that differ just in their container still count as two formats in addNotes().
    if (container != SF_FORMAT_WAV) {
        SF_FORMAT_INFO info{};
        info.format = container;
        if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) == 0 && info.name)
            text += QStringLiteral(" (") + QString::fromUtf8(info.name) + QStringLiteral(")");
    }
    return said(text);
}

// Decodes the whole recording as the player would and measures it; the state
// stays NotPlayable with the reason when the player would not play it.
void measure(const std::string& path, SoundCheck& sound)
{
    RecordingFile file(path);
    sound.state = SoundState::NotPlayable;
    if (file.fault() != RecordingFault::None) {
        sound.problem = faultText(file);
        return;
    }
    const auto channels = static_cast<size_t>(file.channels());
    // Only the start is kept for measuring: a recording that long is reported
    // for its length anyway, and memory stays bounded.
    const size_t kept = static_cast<size_t>(kMeasuredSeconds * file.sampleRate()) * channels;
    std::vector<float> samples;
    // read() counts in frames but fills interleaved samples, so the buffer needs room for all
    // channels.
    std::vector<float> chunk(kChunkFrames * channels);
    size_t total = 0;
    // Only what is measured is read: a recording of hours (a sparse file
    // of gigabytes) costs no more than its first minute.
    while (samples.size() < kept) {
        const size_t got = file.read(chunk.data(), kChunkFrames);
        if (got == 0)
            break;
        total += got;
        // `got` counts frames, `kept` counts samples. At 44100 Hz mono the limit is 2646000
        // samples: 645 full chunks give 2641920, and of the next one 4080 are taken and 16
        // dropped.
        const size_t keep = std::min(got * channels, kept - samples.size());
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(keep));
    }
    // The loop ended below the limit, so read() had nothing more to give. A recording that fills
    // the limit exactly counts as not read to the end.
    const bool readToEnd = samples.size() < kept;
    // Past the limit the length comes from the file's own frame count, but it is never put below
    // what was really read.
    if (!readToEnd)
        total = std::max(total, static_cast<size_t>(file.frames()));
    // Tested before decodedCleanly(), so a recording that gave no frame at all is called truncated
    // even if decoding also failed.
    if (total == 0) {
        sound.problem = said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "truncated"));
        return;
    }
    if (!file.decodedCleanly()) {
        sound.problem = said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "unreadable"));
        return;
    }
    sound.state = SoundState::Playable;
    sound.format = formatText(file, false);
    sound.formatShown = formatText(file, true);
    sound.cutShort = file.cutShort();

    // The frames kept, which may be fewer than `total`; the span below is measured within them.
    const size_t frames = samples.size() / channels;
    const double rate = file.sampleRate();
    sound.seconds = static_cast<double>(total) / rate;
    const SoundSpan span = findSoundSpan(samples.data(), frames, channels);
    // A silent recording stays playable and can be heard in a sentence. Its end silences and
    // loudness are left unset, and addNotes() does not use them.
    if (span.silent) {
        sound.silent = true;
        return;
    }
    // At 44100 Hz a first sounding frame of 4410 means 0.1 s of silence. With 44100 frames and the
    // last sounding one at 39689, the end has 44099 - 39689 = 4410 frames, again 0.1 s.
    sound.silenceAtStart = static_cast<double>(span.first) / rate;
    // The end of a recording longer than what was kept is not known.
    sound.silenceAtEnd = !readToEnd ? 0 : static_cast<double>(frames - 1 - span.last) / rate;
    sound.loudnessDb = span.loudnessDb;
}

// A sound name that findRecording passes over although the folder has an entry
// by that name: say what the entry is.
void explainMissing(const std::string& folder, const std::vector<std::string>& entries, SoundCheck& sound)
{
    // The comparison ignores case, as the snapshot's filter does. If no entry matches, the sound
    // is left as checkVoice() made it, with no file and no problem text.
    const std::string wanted = sound.name + ".WAV";
    for (const std::string& entry : entries) {
        if (!sameNameIgnoringCase(entry, wanted))
            continue;
        sound.state = SoundState::NotPlayable;
        sound.file = entry;
        sound.problem = said(
            translate("horavox::VoiceCheck", "not a regular file: %1").arg(q(describeEntry(folder + "/" + entry))));
        return;
    }
}

// --- what a listener makes of a sentence -----------------------------------

enum class Meaning { Number, HourWord, MinuteWord, Midnight };
// `number` has a meaning just for Meaning::Number; the words leave it at 0.
struct Token {
    Meaning meaning;
    int number = 0;
};

// False for an empty text, so that understand() does not hand std::stoi a text without digits, on
// which it would throw.
bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Turns the names of the recordings played into what they mean, in the order heard. Names that
// stand for no part of the time, such as a lead-in, are dropped and cannot disturb the judging.
std::vector<Token> understand(const std::vector<std::string>& heard)
{
    std::vector<Token> tokens;
    for (const std::string& name : heard) {
        // "21" is a number; "21h" holds number and word in one and becomes 21 followed by the hour
        // word. The length test keeps a lone "h" or "m" from being taken for such a name.
        if (allDigits(name)) {
            tokens.push_back({Meaning::Number, std::stoi(name)});
        } else if (name.size() > 1 && allDigits(name.substr(0, name.size() - 1))
                   && (name.back() == 'h' || name.back() == 'm')) {
            tokens.push_back({Meaning::Number, std::stoi(name.substr(0, name.size() - 1))});
            tokens.push_back({name.back() == 'h' ? Meaning::HourWord : Meaning::MinuteWord});
        } else if (name == "sat" || name == "sata" || name == "sati") {
            tokens.push_back({Meaning::HourWord});
        } else if (name == "minut" || name == "minuta") {
            tokens.push_back({Meaning::MinuteWord});
        } else if (name == "ponoc") {
            tokens.push_back({Meaning::Midnight});
        }
    }
    // Tens followed by ones are heard as one number: "40", "5" is 45.
    std::vector<Token> merged;
    for (const Token& t : tokens) {
        // "10", "5" stays two numbers, as 10 is below 20, and so does "45", "5", as 45 is no round
        // ten. A word in between also keeps them apart. "20", "5" with nothing in between is heard
        // as 25, even if hour and minute were meant.
        if (t.meaning == Meaning::Number && t.number >= 1 && t.number <= 9 && !merged.empty()) {
            Token& prev = merged.back();
            if (prev.meaning == Meaning::Number && prev.number >= 20 && prev.number <= 50 && prev.number % 10 == 0) {
                prev.number += t.number;
                continue;
            }
        }
        merged.push_back(t);
    }
    return merged;
}

bool has(const std::vector<Token>& tokens, Meaning meaning)
{
    return std::any_of(tokens.begin(), tokens.end(), [meaning](const Token& t) { return t.meaning == meaning; });
}

// Compares what was heard with the time and returns the faults, none if the time came across. At
// 21:45, "20", "1", "sat", "40", "5", "minuta" give hour 21 and minute 45, and so no fault.
std::vector<TimeFault> judge(int hour, int minute, const std::vector<std::string>& heard)
{
    const std::vector<Token> tokens = understand(heard);
    // After midnight "ponoc" stands for the hour and its word.
    const bool hourExpected = !(hour == 0 && has(tokens, Meaning::Midnight));

    std::vector<int> hourNumbers;
    std::vector<int> minuteNumbers;
    const auto hourWord =
        std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.meaning == Meaning::HourWord; });
    // Numbers before the hour word belong to the hour, those after it to the
    // minutes. Without the hour word the last number is taken for the minutes,
    // a lone one only when the minute word follows it.
    std::vector<int> unplaced;
    bool lastBeforeMinuteWord = false;
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
        if (it->meaning != Meaning::Number)
            continue;
        // The first hour word divides the sentence; a second one later changes nothing.
        if (hourWord != tokens.end()) {
            (it < hourWord ? hourNumbers : minuteNumbers).push_back(it->number);
        } else {
            unplaced.push_back(it->number);
            // Overwritten for each number, so after the loop it tells about the last one.
            lastBeforeMinuteWord = it + 1 != tokens.end() && (it + 1)->meaning == Meaning::MinuteWord;
        }
    }
    if (!unplaced.empty()) {
        // At midnight with "ponoc" there is no hour number to look for, so whatever number was
        // heard can belong to the minutes alone.
        if (!hourExpected) {
            minuteNumbers = unplaced;
        } else if (minute != 0 && (unplaced.size() > 1 || lastBeforeMinuteWord)) {
            // At 14:07, "14", "7", "minuta" gives hour 14 and minute 7, and only the hour word is
            // missing. A lone "7" before "minuta" is the minute, which leaves the hour number
            // missing.
            minuteNumbers.push_back(unplaced.back());
            unplaced.pop_back();
            hourNumbers = unplaced;
        } else {
            // On a full hour, or with a lone number and no minute word after it, the numbers count
            // as the hour: "14" alone at 14:07 leaves the minute number and its word missing.
            hourNumbers = unplaced;
        }
    }

    std::vector<TimeFault> faults;
    if (hourExpected) {
        // The whole list has to be the one right number. Heard twice, or next to another one, even
        // the right hour counts as wrong.
        if (hourNumbers.empty())
            faults.push_back(TimeFault::HourNumberMissing);
        else if (hourNumbers != std::vector<int>{hour})
            faults.push_back(TimeFault::HourNumberWrong);
        if (hourWord == tokens.end())
            faults.push_back(TimeFault::HourWordMissing);
    }
    if (minute != 0) {
        if (minuteNumbers.empty())
            faults.push_back(TimeFault::MinuteNumberMissing);
        else if (minuteNumbers != std::vector<int>{minute})
            faults.push_back(TimeFault::MinuteNumberWrong);
        if (!has(tokens, Meaning::MinuteWord))
            faults.push_back(TimeFault::MinuteWordMissing);
    } else if (!minuteNumbers.empty()) {
        // On a full hour no minutes may be heard. A minute word without a number gives no fault
        // here; the comparison of texts in checkVoice() still follows.
        faults.push_back(TimeFault::MinuteNumberWrong);
    }
    return faults;
}

// The texts of a sentence's recordings, joined by single spaces; with
// `withoutFrame`, the lead-in, closing and chime left out.
std::string textOf(const Language& language, const std::vector<std::string>& names, bool withoutFrame)
{
    // checkVoice() compares sentences without the frame, whose words do not tell the time, and
    // reports them with it.
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (!withoutFrame || framePart(language, name) == FramePart::None)
            kept.push_back(name);
    }
    return sentenceText(language, kept);
}

// --- grouping ----------------------------------------------------------------

// "5", "5 and 7", "30 to 39", "0, 5 to 20"
std::string runs(const std::vector<int>& values)
{
    std::string text;
    for (size_t i = 0; i < values.size();) {
        size_t j = i;
        // Counts on ascending values; each step widens the run while the next value is one higher.
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        // Three or more in a row become a range, two stay a pair: 5, 6, 7 gives "5 to 7", while 5,
        // 6 gives "5, 6".
        if (j > i + 1)
            text += said(translate("horavox::VoiceCheck", "%1 to %2").arg(values[i]).arg(values[j]));
        else
            text += std::to_string(values[i]) + (j > i ? ", " + std::to_string(values[j]) : std::string());
        i = j + 1;
    }
    return text;
}

std::string minuteOfDayText(int minuteOfDay)
{
    return clockText(minuteOfDay / 60, minuteOfDay % 60);
}

// Puts a set of times into few words: first the whole day, then full hours, then minutes that
// recur in every hour, and last the remaining times as runs. The input has to be ascending, which
// it is because checkVoice() walks the day in order.
std::string describeWhere(const std::vector<int>& minutesOfDay)
{
    const std::set<int> set(minutesOfDay.begin(), minutesOfDay.end());
    // The rows (hours) or columns (minutes) of the day that the set fills.
    const auto full = [&set](int lines, int length, int step, int lineStep) {
        std::vector<int> found;
        for (int line = 0; line < lines; ++line) {
            bool all = true;
            for (int i = 0; i < length && all; ++i)
                all = set.count(line * lineStep + i * step) > 0;
            if (all)
                found.push_back(line);
        }
        return found;
    };
    const std::vector<int> hours = full(24, 60, 1, 60);
    if (hours.size() == 24)
        return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "every minute of the day"));
    const std::vector<int> minutes = full(60, 24, 60, 1);

    std::vector<std::string> pieces;
    if (!hours.empty())
        pieces.push_back(said((hours.size() > 1 ? translate("horavox::VoiceCheck", "every minute of hours %1")
                                                : translate("horavox::VoiceCheck", "every minute of hour %1"))
                                  .arg(q(runs(hours)))));
    if (!minutes.empty())
        pieces.push_back(said((minutes.size() > 1 ? translate("horavox::VoiceCheck", "minutes %1 of every hour")
                                                  : translate("horavox::VoiceCheck", "minute %1 of every hour"))
                                  .arg(q(runs(minutes)))));

    // The rest as runs of clock times.
    std::vector<int> rest;
    for (int t : minutesOfDay) {
        // A time told by a full hour or a recurring minute must not come up again among the runs.
        if (std::find(hours.begin(), hours.end(), t / 60) == hours.end()
            && std::find(minutes.begin(), minutes.end(), t % 60) == minutes.end())
            rest.push_back(t);
    }
    constexpr size_t kMaxRuns = 6;
    size_t shown = 0;
    int left = 0;
    for (size_t i = 0; i < rest.size();) {
        size_t j = i;
        // Runs go on across the hour: 479 and 480 become "07:59 to 08:00".
        while (j + 1 < rest.size() && rest[j + 1] == rest[j] + 1)
            ++j;
        if (shown < kMaxRuns) {
            pieces.push_back(j > i ? said(translate("horavox::VoiceCheck", "%1 to %2")
                                              .arg(q(minuteOfDayText(rest[i])), q(minuteOfDayText(rest[j]))))
                                   : minuteOfDayText(rest[i]));
            ++shown;
        } else {
            // Counts times and not runs: a seventh run from 08:00 to 08:09 adds 10.
            left += static_cast<int>(j - i + 1);
        }
        i = j + 1;
    }
    std::string text;
    for (const std::string& p : pieces)
        text += (text.empty() ? "" : ", ") + p;
    if (left > 0)
        text += said(left == 1 ? translate("horavox::VoiceCheck", " and 1 more time")
                               : translate("horavox::VoiceCheck", " and %n more times", nullptr, left));
    return text;
}

// Turns the list by time into a list by fault. A time with two faults appears in both groups, and
// the map puts the groups in the order of the enum.
void groupFaults(VoiceCheck& check)
{
    std::map<TimeFault, std::vector<size_t>> byFault;
    for (size_t i = 0; i < check.wrongTimes.size(); ++i) {
        for (TimeFault f : check.wrongTimes[i].faults)
            byFault[f].push_back(i);
    }
    for (const auto& [fault, indices] : byFault) {
        FaultGroup group;
        group.fault = fault;
        for (size_t i : indices)
            group.minutesOfDay.push_back(check.wrongTimes[i].hour * 60 + check.wrongTimes[i].minute);
        group.where = describeWhere(group.minutesOfDay);
        // Midnight is spoken its own way; an example from later in the day reads plainer.
        const auto plain =
            std::find_if(indices.begin(), indices.end(), [&](size_t i) { return check.wrongTimes[i].hour != 0; });
        // This is an index into wrongTimes and not a minute of the day. A fault found only in the
        // hour after midnight takes its first time; a group has at least one, so front() is valid.
        group.example = static_cast<int>(plain != indices.end() ? *plain : indices.front());
        check.faultGroups.push_back(std::move(group));
    }
}

// --- notes on the sound ------------------------------------------------------

std::string secondsText(double seconds)
{
    // One decimal, with the reader's decimal sign: 0.34 is shown as 0.3.
    return said(translate("horavox::VoiceCheck", "%1 s").arg(readerLocale().toString(seconds, 'f', 1)));
}

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

void addNotes(VoiceCheck& check)
{
    // Points into check.sounds, which must not grow while this runs; only check.notes does.
    std::vector<const SoundCheck*> audible;
    for (const SoundCheck& s : check.sounds) {
        if (s.state != SoundState::Playable)
            continue;
        // A silent recording gets this one note. It has no loudness, so it must also stay out of
        // the median below.
        if (s.silent) {
            check.notes.push_back(
                {SoundNote::Kind::Silent,
                 {s.file},
                 0,
                 said(translate("horavox::VoiceCheck", "%1 holds nothing but silence").arg(q(s.file)))});
            continue;
        }
        audible.push_back(&s);
        if (s.cutShort)
            check.notes.push_back(
                {SoundNote::Kind::CutShort,
                 {s.file},
                 0,
                 said(translate("horavox::VoiceCheck", "%1 is cut short: the file ends before its sound")
                          .arg(q(s.file)))});
        // Silence of exactly the limit is still accepted. Start and end are judged apart, so one
        // recording can get both notes.
        if (s.silenceAtStart > kBreathSeconds)
            check.notes.push_back({SoundNote::Kind::Silence,
                                   {s.file},
                                   s.silenceAtStart,
                                   said(translate("horavox::VoiceCheck", "%1 starts with %2 of silence")
                                            .arg(q(s.file), q(secondsText(s.silenceAtStart))))});
        if (s.silenceAtEnd > kBreathSeconds)
            check.notes.push_back({SoundNote::Kind::Silence,
                                   {s.file},
                                   s.silenceAtEnd,
                                   said(translate("horavox::VoiceCheck", "%1 ends with %2 of silence")
                                            .arg(q(s.file), q(secondsText(s.silenceAtEnd))))});
        if (s.seconds > kLongSeconds)
            check.notes.push_back(
                {SoundNote::Kind::Long,
                 {s.file},
                 s.seconds,
                 said(translate("horavox::VoiceCheck", "%1 is %2 long").arg(q(s.file), q(secondsText(s.seconds))))});
    }
    // A single recording has no others to be compared with, neither in loudness nor in format.
    if (audible.size() < 2)
        return;

    std::vector<double> levels;
    for (const SoundCheck* s : audible)
        levels.push_back(s->loudnessDb);
    std::sort(levels.begin(), levels.end());
    // One very loud recording hardly moves the median: -20, -18 and -4 dB give -18, so just the
    // last, 14 dB off, is noted. An even count takes the mean of the middle two.
    const double median =
        levels.size() % 2 ? levels[levels.size() / 2] : (levels[levels.size() / 2 - 1] + levels[levels.size() / 2]) / 2;
    for (const SoundCheck* s : audible) {
        const double off = s->loudnessDb - median;
        if (std::fabs(off) <= kLoudnessSpreadDb)
            continue;
        // The text names whole dB without a sign, as the wording says quieter or louder. The
        // note's number keeps sign and one decimal: -7.26 gives 7 in the text and -7.3 in the
        // note.
        const long rounded = std::lround(std::fabs(off));
        check.notes.push_back({SoundNote::Kind::Loudness,
                               {s->file},
                               std::round(off * 10) / 10,
                               said((off < 0 ? translate("horavox::VoiceCheck", "%1 is %2 dB quieter than the others")
                                             : translate("horavox::VoiceCheck", "%1 is %2 dB louder than the others"))
                                        .arg(q(s->file), readerLocale().toString(rounded)))});
    }

    // The most common format is the voice's; each other one is named with its recordings.
    struct Format {
        // The C text is what formats are compared by; `shown` is the same format in the reader's
        // language.
        std::string key;
        std::string shown;
        std::vector<std::string> files;
    };
    std::vector<Format> formats;
    for (const SoundCheck* s : audible) {
        auto it = std::find_if(formats.begin(), formats.end(), [&](const Format& f) { return f.key == s->format; });
        // Adding an entry may move the vector, so the search result is replaced by the iterator
        // insert() returns.
        if (it == formats.end())
            it = formats.insert(formats.end(), {s->format, s->formatShown, {}});
        it->files.push_back(s->file);
    }
    if (formats.size() < 2)
        return;
    // On a tie the first of the largest is returned, so with two and two recordings the format met
    // first is taken as the voice's.
    const auto main = std::max_element(formats.begin(), formats.end(), [](const Format& a, const Format& b) {
        return a.files.size() < b.files.size();
    });
    const int mainCount = static_cast<int>(main->files.size());
    for (auto it = formats.begin(); it != formats.end(); ++it) {
        if (it == main)
            continue;
        // The sentence depends on two counts, but %n carries just one, that of the main format.
        // The count of the differing recordings is settled by choosing between two texts.
        const bool one = it->files.size() == 1;
        check.notes.push_back(
            {SoundNote::Kind::Format, it->files, 0,
             said((one ? translate("horavox::VoiceCheck", "%1 is %2, while %n recordings are %3", nullptr, mainCount)
                       : translate("horavox::VoiceCheck", "%1 are %2, while %n recordings are %3", nullptr, mainCount))
                      .arg(q(joined(it->files)), q(it->shown), q(main->shown)))});
    }
}

} // namespace

// The untranslated name of a fault, the same in whatever language the reader has; describe() gives
// the words for people.
std::string faultKey(TimeFault fault)
{
    switch (fault) {
    case TimeFault::HourNumberMissing: return "hour number missing";
    case TimeFault::HourNumberWrong: return "hour number wrong";
    case TimeFault::HourWordMissing: return "hour word missing";
    case TimeFault::MinuteNumberMissing: return "minute number missing";
    case TimeFault::MinuteNumberWrong: return "minute number wrong";
    case TimeFault::MinuteWordMissing: return "minute word missing";
    case TimeFault::SaidDifferently: return "said differently";
    }
    return {};
}

// Two digits each: hour 7 and minute 5 give "07:05".
std::string clockText(int hour, int minute)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

std::string describe(TimeFault fault)
{
    switch (fault) {
    case TimeFault::HourNumberMissing: return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "no hour number"));
    case TimeFault::HourNumberWrong: return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "a different hour number"));
    case TimeFault::HourWordMissing: return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "no hour word"));
    case TimeFault::MinuteNumberMissing: return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "no minute number"));
    case TimeFault::MinuteNumberWrong:
        return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "a different minute number"));
    case TimeFault::MinuteWordMissing: return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "no minute word"));
    case TimeFault::SaidDifferently:
        return said(QT_TRANSLATE_NOOP("horavox::VoiceCheck", "other words than the time's"));
    }
    return {};
}

// 2 means the check could not be finished and goes before the other results, even if wrong times
// were already found. Otherwise only the spoken times decide: notes, or an optional recording that
// is missing, leave it at 0.
int VoiceCheck::status() const
{
    if (!folderReadable || cancelled)
        return 2;
    return wrongTimes.empty() ? 0 : 1;
}

// With `asked` null, the language is the one the folder itself names. The result is returned
// early, as far as it got, when the folder cannot be listed or the caller cancels.
VoiceCheck checkVoice(const std::string& folder, const FileProbe& files, const Language* asked,
                      const CheckCancelled& cancelled)
{
    VoiceCheck check;
    // Stores the answer as well as returning it, so that status() knows of the cancelling. Without
    // a callback the check runs to its end.
    const auto ended = [&cancelled, &check] { return check.cancelled = cancelled && cancelled(); };
    check.folder = folder;
    // findRecording() and Speech both look through this one snapshot, so they work from the same
    // view of the folder.
    const FolderSnapshot probe(files, asked);
    if (asked)
        check.language.language = asked;
    else
        check.language = readVoiceLanguage(folder, probe);
    const Language& language = *check.language.language;
    // An empty folder name stands for the root, since paths are built as folder + "/" + name.
    const auto entries = probe.listFolder(folder.empty() ? std::string("/") : folder);
    if (!entries)
        return check;
    check.folderReadable = true;

    std::map<std::string, std::string> playable; // path -> sound name
    std::set<std::string> reference;             // playable names and every required one
    for (const SoundName& n : soundNames(language)) {
        if (ended())
            return check;
        // Required names count even without a recording, so that the expected sentence has them
        // and their absence shows as a fault. Optional ones join below only when playable, so a
        // voice is not faulted for leaving them out.
        if (n.required)
            reference.insert(n.name);
        SoundCheck sound;
        sound.name = n.name;
        sound.required = n.required;
        if (const auto path = findRecording(folder, n.name, probe)) {
            sound.file = fileNameOf(*path);
            measure(*path, sound);
            if (sound.state == SoundState::Playable) {
                playable[*path] = n.name;
                reference.insert(n.name);
            }
        } else {
            explainMissing(folder, *entries, sound);
        }
        check.sounds.push_back(std::move(sound));
    }

    // Every minute of the day, spoken by the clock's own composer.
    VoiceState state;
    // The model is given the folder under check and no other, so no second voice can stand in for
    // a missing recording.
    state.current = 1;
    state.folders[0] = folder;
    state.takesPart = {true, false, false};
    state.automatic = false;
    VoiceModel voices(state);
    ListeningOutput output(playable);
    // The clock given to Speech reads this variable by reference: setting it before speakTime() is
    // what moves the time on. The date stays the same for all times.
    QTime now;
    Speech speech(
        voices, output, [&now] { return QDateTime(QDate(2000, 1, 1), now); }, probe);
    speech.setLanguage(&language);
    const auto inReference = [&reference](const std::string& name) { return reference.count(name) > 0; };
    // Croatian's listener tells which part of the time is wrong.
    const bool croatianListener = language.code == "hr";
    for (int t = 0; t < 24 * 60; ++t) {
        // Asked before each minute, so a cancel takes effect soon; the wrong times found until
        // then stay in the result.
        if (ended())
            return check;
        const int hour = t / 60;
        const int minute = t % 60;
        now = QTime(hour, minute);
        // The output adds to its list, so without this the names of the minute before would be
        // judged again.
        output.heard.clear();
        speech.speakTime();
        std::string expected = textOf(language, sentenceNames(language, hour, minute, inReference), true);
        std::vector<TimeFault> faults;
        if (croatianListener)
            faults = judge(hour, minute, output.heard);
        // The listener's faults are more exact, so the texts are compared only when it found none,
        // or for a language that has no listener here. SaidDifferently therefore stands alone.
        if (faults.empty() && textOf(language, output.heard, true) != expected)
            faults.push_back(TimeFault::SaidDifferently);
        if (!faults.empty())
            check.wrongTimes.push_back({hour, minute, output.heard, std::move(faults),
                                        textOf(language, output.heard, false), std::move(expected)});
    }
    // Waits for the whole day, since full hours and recurring minutes can be told only once all
    // times are known.
    groupFaults(check);
    addNotes(check);
    return check;
}

} // namespace horavox
