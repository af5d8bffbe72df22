// The voice check over small folders of tone recordings: what it finds, which
// times of day it reports wrong, and what it says about the sound.
#include "VoiceFixture.h"
#include "support/TempFolder.h"
#include "voicetools/VoiceCheck.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sndfile.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

using namespace horavox;
using namespace horavox::test;
using namespace speechtest;
using Lines = std::vector<std::string>;

namespace {

struct Tone {
    int rate = 16000;
    int encoding = SF_FORMAT_PCM_16;
    double amplitude = 0.5;
    double seconds = 0.4;
    double silenceBefore = 0;
};

void writeTone(const fs::path& path, const Tone& tone)
{
    SF_INFO info{};
    info.samplerate = tone.rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | tone.encoding;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const auto silent = static_cast<size_t>(tone.silenceBefore * tone.rate);
    const auto sounding = static_cast<size_t>(tone.seconds * tone.rate);
    std::vector<float> samples(silent + sounding, 0.0f);
    for (size_t i = 0; i < sounding; ++i)
        samples[silent + i] =
            static_cast<float>(tone.amplitude * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / tone.rate));
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

// Every recording of `names` as "NAME.wav", a plain tone unless `special` says otherwise.
void writeVoice(const fs::path& dir, const std::set<std::string>& names,
                const std::map<std::string, Tone>& special = {})
{
    for (const std::string& name : names) {
        const auto it = special.find(name);
        writeTone(dir / (name + ".wav"), it == special.end() ? Tone{} : it->second);
    }
}

std::set<std::string> folderA()
{
    return minimalVoice();
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string firstBytes(const fs::path& path, size_t count)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// The header of a 16-bit PCM WAV announcing `rate`, `channels` and
// `dataBytes`, written byte by byte: libsndfile would not write the ones the
// player cannot take.
std::string pcmHeader(uint32_t rate, uint16_t channels, uint32_t dataBytes)
{
    std::string bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2u, 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    return bytes;
}

void writePcmHeader(const fs::path& path, uint32_t rate, uint16_t channels)
{
    const uint32_t frames = 800;
    const uint32_t dataBytes = frames * channels * 2;
    writeBytes(path, pcmHeader(rate, channels, dataBytes) + std::string(dataBytes, '\x10'));
}

// A tone encoded by sox, which writes ADPCM as other programs do.
void soxTone(const fs::path& path, const char* encoding)
{
    const std::string command =
        std::string("sox -n -r 16000 -c 1 -e ") + encoding + " '" + path.string() + "' synth 0.4 sine 440 vol 0.5";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

struct CheckCase {
    const char* label;
    std::function<void(const fs::path&)> make;
    int status;
    int playableRequired;
    int playableOptional;
    // Some sound names and how they fare: "playable FILE", "missing" or
    // "not playable FILE: PROBLEM".
    std::map<std::string, std::string> sounds;
    size_t wrongMinutes;
    // "FAULT | WHERE | EXAMPLE TIME | HEARD"
    Lines groups;
    Lines notes;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.label;
}

const std::vector<CheckCase> kCases = {
    {"A",
     [](const fs::path& d) { writeVoice(d, folderA()); },
     0,
     29,
     0,
     {{"0", "playable 0.wav"}, {"minuta", "playable minuta.wav"}, {"21", "missing"}, {"kuku", "missing"}},
     0,
     {},
     {}},
    {"B",
     [](const fs::path& d) {
         writeVoice(d, with(folderA(), {"kuku", "ispred", "iza", "ponoc"}));
     },
     0,
     29,
     4,
     {{"ponoc", "playable ponoc.wav"}, {"iza", "playable iza.wav"}},
     0,
     {},
     {}},
    {"C",
     [](const fs::path& d) {
         writeVoice(d, with(folderA(), {"21", "1h", "21m"}));
     },
     0,
     29,
     3,
     {{"21", "playable 21.wav"}, {"1h", "playable 1h.wav"}, {"21m", "playable 21m.wav"}},
     0,
     {},
     {}},
    {"D",
     [](const fs::path& d) { writeVoice(d, with(folderA(), {"1h"})); },
     0,
     29,
     1,
     {{"1h", "playable 1h.wav"}},
     0,
     {},
     {}},
    {"A without 30",
     [](const fs::path& d) { writeVoice(d, with(folderA(), {}, {"30"})); },
     1,
     28,
     0,
     {{"30", "missing"}},
     240,
     {"minute number wrong | minutes 30 to 39 of every hour | 01:30 | 1 sat 0 minuta"},
     {}},
    {"A with a 5.wav that is not audio",
     [](const fs::path& d) {
         writeVoice(d, with(folderA(), {}, {"5"}));
         writeBytes(d / "5.wav", "five, spoken softly\n");
     },
     1,
     28,
     0,
     {{"5", "not playable 5.wav: not audio"}},
     60 + 23 * 5,
     {"hour number missing | every minute of hour 5 | 05:00 | sati",
      "minute number missing | minute 5 of every hour | 01:05 | 1 sat minuta",
      "minute number wrong | minutes 25, 35, 45, 55 of every hour | 01:25 | 1 sat 20 minuta"},
     {}},
    {"A with a FIFO named 7.WAV",
     [](const fs::path& d) {
         writeVoice(d, with(folderA(), {}, {"7"}));
         ASSERT_EQ(::mkfifo((d / "7.WAV").c_str(), 0644), 0);
     },
     1,
     28,
     0,
     {{"7", "not playable 7.WAV: not a regular file: a FIFO"}},
     60 + 23 * 5,
     {"hour number missing | every minute of hour 7 | 07:00 | sati",
      "minute number missing | minute 7 of every hour | 01:07 | 1 sat minuta",
      "minute number wrong | minutes 27, 37, 47, 57 of every hour | 01:27 | 1 sat 20 minuta"},
     {}},
    // "20", "5", "minuta" at 20:05 is heard as twenty-five minutes.
    {"A without sati",
     [](const fs::path& d) { writeVoice(d, with(folderA(), {}, {"sati"})); },
     1,
     28,
     0,
     {{"sati", "missing"}},
     16 * 60,
     {"hour number missing | 20:01 to 20:09 | 20:01 | 20 1 minut",
      "hour word missing | every minute of hours 5 to 20 | 05:00 | 5",
      "minute number wrong | 20:01 to 20:09 | 20:01 | 20 1 minut"},
     {}},
    // The hour part is left out for "ponoc", which then cannot be played.
    {"B with a ponoc.wav that is not audio",
     [](const fs::path& d) {
         writeVoice(d, with(folderA(), {"kuku", "ispred", "iza"}));
         writeBytes(d / "ponoc.wav", "midnight, to be recorded\n");
     },
     1,
     29,
     3,
     {{"ponoc", "not playable ponoc.wav: not audio"}},
     60,
     {"hour number missing | every minute of hour 0 | 00:00 | kuku ispred iza",
      "hour word missing | every minute of hour 0 | 00:00 | kuku ispred iza"},
     {}},
    {"broken optional recordings",
     [](const fs::path& d) {
         writeVoice(d, with(folderA(), {"ispred"}));
         writeBytes(d / "kuku.wav", "");
         writeBytes(d / "iza.wav", firstBytes(d / "ispred.wav", 30));
         fs::create_directory(d / "PONOC.WAV");
         // Half of its sound, the header unchanged.
         const auto size = fs::file_size(d / "ispred.wav");
         fs::resize_file(d / "ispred.wav", 44 + (size - 44) / 2);
     },
     0,
     29,
     1,
     {{"kuku", "not playable kuku.wav: empty"},
      {"iza", "not playable iza.wav: truncated"},
      {"ponoc", "not playable PONOC.WAV: not a regular file: a folder"},
      {"ispred", "playable ispred.wav"}},
     0,
     {},
     {"ispred.wav is cut short: the file ends before its sound"}},
    {"ADPCM from sox",
     [](const fs::path& d) {
         writeVoice(d, folderA());
         soxTone(d / "ispred.wav", "ima-adpcm");
         soxTone(d / "iza.wav", "ms-adpcm");
     },
     0,
     29,
     2,
     {{"ispred", "playable ispred.wav"}, {"iza", "playable iza.wav"}},
     0,
     {},
     {"ispred.wav is 16000 Hz, mono, IMA ADPCM, while 29 recordings are 16000 Hz, mono, 16-bit PCM",
      "iza.wav is 16000 Hz, mono, MS ADPCM, while 29 recordings are 16000 Hz, mono, 16-bit PCM"}},
    {"headers the player cannot take, a loop of links",
     [](const fs::path& d) {
         writeVoice(d, folderA());
         writePcmHeader(d / "kuku.wav", 0, 1);
         writePcmHeader(d / "ispred.wav", 10000000, 1);
         writePcmHeader(d / "iza.wav", 8000, 64);
         writePcmHeader(d / "21.wav", 8000, 0);
         fs::create_symlink("ponoc.loop", d / "ponoc.wav");
         fs::create_symlink("ponoc.wav", d / "ponoc.loop");
     },
     0,
     29,
     0,
     {{"kuku", "not playable kuku.wav: sample rate 0 Hz is not playable"},
      {"ispred", "not playable ispred.wav: 10000000 Hz: not a sample rate the player can play"},
      {"iza", "not playable iza.wav: 64 channels: more than the player takes"},
      {"21", "not playable 21.wav: no channels: nothing to play"},
      {"ponoc", "not playable ponoc.wav: not a regular file: a loop of links"}},
     0,
     {},
     {}},
    {"mixed sample formats",
     [](const fs::path& d) {
         const Tone eightBit{22050, SF_FORMAT_PCM_U8};
         std::map<std::string, Tone> special;
         for (const char* n : {"0", "1", "2"})
             special[n] = eightBit;
         special["sat"] = Tone{44100, SF_FORMAT_FLOAT};
         writeVoice(d, folderA(), special);
     },
     0,
     29,
     0,
     {},
     0,
     {},
     {"0.wav, 1.wav, 2.wav are 22050 Hz, mono, 8-bit PCM, while 25 recordings are 16000 Hz, mono, 16-bit PCM",
      "sat.wav is 44100 Hz, mono, 32-bit float, while 25 recordings are 16000 Hz, mono, 16-bit PCM"}},
    {"one recording 20 dB quieter",
     [](const fs::path& d) {
         writeVoice(d, folderA(), {{"7", Tone{16000, SF_FORMAT_PCM_16, 0.05}}});
     },
     0,
     29,
     0,
     {},
     0,
     {},
     {"7.wav is 20 dB quieter than the others"}},
    {"a second of silence in front, a long one, a silent one",
     [](const fs::path& d) {
         writeVoice(d, folderA(),
                    {{"3", Tone{16000, SF_FORMAT_PCM_16, 0.5, 0.4, 1.0}},
                     {"sata", Tone{16000, SF_FORMAT_PCM_16, 0.5, 3.5}},
                     {"9", Tone{16000, SF_FORMAT_PCM_16, 0.0}}});
     },
     0,
     29,
     0,
     {},
     0,
     {},
     {"3.wav starts with 1.0 s of silence", "9.wav holds nothing but silence", "sata.wav is 3.5 s long"}},
    // Measured from its first minute only; its end is not judged.
    {"a recording longer than a minute",
     [](const fs::path& d) {
         writeVoice(d, with(folderA(), {"iza"}), {{"iza", Tone{16000, SF_FORMAT_PCM_16, 0.5, 60.5, 0.5}}});
     },
     0,
     29,
     1,
     {{"iza", "playable iza.wav"}},
     0,
     {},
     {"iza.wav starts with 0.5 s of silence", "iza.wav is 61.0 s long"}},
};

std::string testName(const char* label)
{
    std::string name;
    for (const char* p = label; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class VoiceCheckTable : public ::testing::TestWithParam<CheckCase> {};

std::string fare(const SoundCheck& s)
{
    switch (s.state) {
    case SoundState::Playable: return "playable " + s.file;
    case SoundState::Missing: return "missing";
    case SoundState::NotPlayable: return "not playable " + s.file + ": " + s.problem;
    }
    return {};
}

Lines groupLines(const VoiceCheck& check)
{
    Lines lines;
    for (const FaultGroup& g : check.faultGroups) {
        const WrongTime& e = check.wrongTimes.at(static_cast<size_t>(g.example));
        std::string heard;
        for (const std::string& h : e.heard)
            heard += (heard.empty() ? "" : " ") + h;
        lines.push_back(faultKey(g.fault) + " | " + g.where + " | " + clockText(e.hour, e.minute) + " | " + heard);
    }
    return lines;
}

TEST_P(VoiceCheckTable, ReportsWhatTheFolderHolds)
{
    const CheckCase& c = GetParam();
    TempFolder dir;
    c.make(dir.path());
    const VoiceCheck check = checkVoice(dir.path().string());

    EXPECT_EQ(check.status(), c.status);
    ASSERT_EQ(check.sounds.size(), 153u); // 29 required and 124 optional names
    int required = 0;
    int optional = 0;
    for (const SoundCheck& s : check.sounds) {
        if (s.state == SoundState::Playable)
            ++(s.required ? required : optional);
        const auto expected = c.sounds.find(s.name);
        if (expected != c.sounds.end()) {
            EXPECT_EQ(fare(s), expected->second) << s.name;
        }
    }
    EXPECT_EQ(required, c.playableRequired);
    EXPECT_EQ(optional, c.playableOptional);
    EXPECT_EQ(check.wrongTimes.size(), c.wrongMinutes);
    EXPECT_EQ(groupLines(check), c.groups);
    Lines notes;
    for (const SoundNote& n : check.notes)
        notes.push_back(n.text);
    EXPECT_EQ(notes, c.notes);
}

INSTANTIATE_TEST_SUITE_P(Folders, VoiceCheckTable, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return testName(test.param.label); });

TEST(VoiceCheck, RequiredNamesAreTheOnesEveryTimeOfDayNeeds)
{
    Lines required;
    size_t optional = 0;
    for (const SoundName& n : soundNames(croatian())) {
        if (n.required)
            required.push_back(n.name);
        else
            ++optional;
    }
    EXPECT_EQ(required, (Lines{"0",  "1",  "2",  "3",  "4",   "5",    "6",    "7",     "8",     "9",
                               "10", "11", "12", "13", "14",  "15",   "16",   "17",    "18",    "19",
                               "20", "30", "40", "50", "sat", "sata", "sati", "minut", "minuta"}));
    EXPECT_EQ(optional, 36u + 24u + 60u + 4u);
}

TEST(VoiceCheck, TextReportLines)
{
    TempFolder dir;
    writeVoice(dir.path(), with(folderA(), {}, {"30"}));
    writeTone(dir.path() / "KUKU.WAV", Tone{16000, SF_FORMAT_PCM_16, 0.05});
    const std::string text = voiceCheckText(checkVoice(dir.path().string()));

    std::istringstream in(text);
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const Lines expected = {
        "Voice folder: " + dir.path().string(),
        "Required sounds: 28 of 29 playable",
        "  playable: 0.wav 1.wav 2.wav 3.wav 4.wav 5.wav 6.wav 7.wav 8.wav 9.wav 10.wav 11.wav 12.wav 13.wav",
    };
    ASSERT_GE(lines.size(), 10u) << text;
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\nin\n" << text;
    for (const char* line : {
             "  missing: 30",
             "Optional sounds: 1 of 124 playable",
             "  playable: KUKU.WAV",
             "  missing: 21 to 29, 31 to 39, 41 to 49, 51 to 59, 0h to 23h, 0m to 59m, ispred, ponoc, iza",
             "Wrongly spoken: 240 of 1440 minutes",
             "  minutes 30 to 39 of every hour: a different minute number; 01:30 is heard as \"jedan sat nula minuta\"",
             "Sound: 1 note",
             "  KUKU.WAV is 20 dB quieter than the others",
             "240 minutes of the day are not spoken correctly.",
         })
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\nin\n" << text;
}

TEST(VoiceCheck, TextReportOfAGoodVoiceEndsWithTheVerdict)
{
    TempFolder dir;
    writeVoice(dir.path(), folderA());
    const std::string text = voiceCheckText(checkVoice(dir.path().string()));
    const std::string ending = "Wrongly spoken: 0 of 1440 minutes\n"
                               "Sound: nothing stands out\n"
                               "Every minute of the day is spoken completely and correctly.\n";
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

// The settings window's one line.
struct VerdictCase {
    const char* label;
    bool folderThere;
    void (*make)(const fs::path&);
    std::string verdict;
};

std::ostream& operator<<(std::ostream& os, const VerdictCase& c)
{
    return os << c.label;
}

class VoiceCheckVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VoiceCheckVerdict, SaysItInOneLine)
{
    TempFolder dir;
    if (GetParam().folderThere)
        fs::create_directories(dir.path() / "voice");
    GetParam().make(dir.path() / "voice");
    EXPECT_EQ(voiceCheckVerdict(checkVoice((dir.path() / "voice").string())), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, VoiceCheckVerdict,
    ::testing::Values(VerdictCase{"Complete", true, [](const fs::path& d) { writeVoice(d, folderA()); },
                                  "Every minute of the day is spoken correctly"},
                      VerdictCase{"OneMissing", true,
                                  [](const fs::path& d) { writeVoice(d, with(folderA(), {}, {"30"})); },
                                  "1 recording missing: 01:30 is heard as \"jedan sat nula minuta\""},
                      VerdictCase{"TwoMissing", true,
                                  [](const fs::path& d) {
                                      writeVoice(d, with(folderA(), {}, {"30", "40"}));
                                  },
                                  "2 recordings missing: 01:30 is heard as \"jedan sat nula minuta\""},
                      VerdictCase{"NoFolder", false, [](const fs::path&) {}, "The folder cannot be read"}),
    [](const auto& test) { return testName(test.param.label); });

TEST(VoiceCheck, JsonGivesTheSameFacts)
{
    TempFolder dir;
    writeVoice(dir.path(), with(folderA(), {}, {"30"}), {{"7", Tone{16000, SF_FORMAT_PCM_16, 0.05}}});
    const auto doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(voiceCheckJson(checkVoice(dir.path().string()))));
    ASSERT_TRUE(doc.isObject());
    const QJsonObject root = doc.object();
    EXPECT_EQ(root["status"].toInt(), 1);
    EXPECT_EQ(root["folder"].toString().toStdString(), dir.path().string());

    std::map<QString, QJsonObject> byName;
    for (const auto& v : root["sounds"].toArray())
        byName[v.toObject()["name"].toString()] = v.toObject();
    EXPECT_EQ(byName.size(), 153u);
    EXPECT_EQ(byName["30"]["state"].toString(), "missing");
    EXPECT_TRUE(byName["30"]["required"].toBool());
    EXPECT_EQ(byName["7"]["state"].toString(), "playable");
    EXPECT_EQ(byName["7"]["file"].toString(), "7.wav");
    EXPECT_EQ(byName["7"]["format"].toString(), "16000 Hz, mono, 16-bit PCM");
    EXPECT_EQ(byName["kuku"]["state"].toString(), "missing");
    EXPECT_FALSE(byName["kuku"]["required"].toBool());

    const QJsonArray wrong = root["wrongTimes"].toArray();
    ASSERT_EQ(wrong.size(), 240);
    EXPECT_EQ(wrong[0].toObject()["time"].toString(), "00:30");
    EXPECT_EQ(wrong[0].toObject()["heard"].toArray(), (QJsonArray{"0", "sata", "0", "minuta"}));
    EXPECT_EQ(wrong[0].toObject()["faults"].toArray(), QJsonArray{"minute number wrong"});

    const QJsonArray groups = root["faultGroups"].toArray();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].toObject()["where"].toString(), "minutes 30 to 39 of every hour");
    EXPECT_EQ(groups[0].toObject()["count"].toInt(), 240);
    EXPECT_EQ(groups[0].toObject()["example"].toString(), "01:30");

    const QJsonArray notes = root["notes"].toArray();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].toObject()["kind"].toString(), "loudness");
    EXPECT_EQ(notes[0].toObject()["files"].toArray(), QJsonArray{"7.wav"});
    EXPECT_DOUBLE_EQ(notes[0].toObject()["db"].toDouble(), -20.0);
}

// A folder with no recordings: the clock says nothing at all, and the report
// says so rather than quoting an empty sentence.
TEST(VoiceCheck, NothingHeardIsToldAsSuch)
{
    TempFolder dir;
    const VoiceCheck check = checkVoice(dir.path().string());
    const std::string text = voiceCheckText(check);

    std::istringstream in(text);
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    for (const char* line : {
             "Wrongly spoken: 1440 of 1440 minutes",
             "  every minute of the day: no hour number; nothing is heard at 01:00",
             "  every minute of the day: no hour word; nothing is heard at 01:00",
             "  minutes 1 to 59 of every hour: no minute number; nothing is heard at 01:01",
             "  minutes 1 to 59 of every hour: no minute word; nothing is heard at 01:01",
         })
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\nin\n" << text;
    EXPECT_EQ(text.find("heard as"), std::string::npos) << text;

    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(voiceCheckJson(check)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray wrong = doc.object()["wrongTimes"].toArray();
    ASSERT_EQ(wrong.size(), 1440);
    for (const auto& time : wrong) {
        ASSERT_TRUE(time.toObject()["heard"].isArray());
        EXPECT_TRUE(time.toObject()["heard"].toArray().isEmpty());
    }
}

// A real folder that lists many more entries than it holds recordings, and
// counts its listings.
class CrowdedFolder : public FileProbe {
public:
    CrowdedFolder(std::string folder, size_t others) : folder_(std::move(folder)), others_(others) {}
    bool isRegularFile(const std::string& path) const override { return systemFileProbe().isRegularFile(path); }
    std::optional<std::vector<std::string>> listFolder(const std::string& folder) const override
    {
        ++listings;
        auto entries = systemFileProbe().listFolder(folder);
        if (entries && folder == folder_) {
            for (size_t i = 0; i < others_; ++i)
                entries->push_back("take" + std::to_string(i) + ".wav");
        }
        return entries;
    }
    mutable int listings = 0;

private:
    std::string folder_;
    size_t others_;
};

// Every sentence of the day looks the folder up again: a folder of 100,000
// other files is listed once, and the look-ups see only what can be a recording.
TEST(VoiceCheck, AFolderOfManyFilesIsListedOnce)
{
    TempFolder dir;
    writeVoice(dir.path(), with(folderA(), {"kuku"}));
    writeBytes(dir.path() / "notes.txt", "not a recording");
    const std::string folder = dir.path().string();
    const CrowdedFolder crowded(folder, 100000);

    const VoiceCheck check = checkVoice(folder, crowded);
    EXPECT_EQ(crowded.listings, 1);
    EXPECT_EQ(check.status(), 0);

    const FolderSnapshot snapshot(crowded);
    const auto entries = snapshot.listFolder(folder);
    ASSERT_TRUE(entries.has_value());
    std::set<std::string> expected;
    for (const std::string& name : with(folderA(), {"kuku"}))
        expected.insert(name + ".wav");
    EXPECT_EQ(std::set<std::string>(entries->begin(), entries->end()), expected);
    EXPECT_EQ(entries->size(), expected.size());
    const std::vector<std::string> names = {"kuku", "0", "minuta", "ponoc"};
    std::vector<std::optional<std::string>> found;
    for (const std::string& name : names)
        found.push_back(findRecording(folder, name, snapshot));
    EXPECT_EQ(crowded.listings, 2); // the check's and the snapshot's
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(found[i], findRecording(folder, names[i], crowded)) << names[i];
}

struct RunCase {
    const char* label;
    const char* folder; // "DIR" stands for a good voice folder, "NONE" for a path that is not there, "" for itself
    bool json;
    int status;
    const char* outStarts; // what the report printed starts with
    const char* err;
};

const std::vector<RunCase> kRunCases = {
    {"text", "DIR", false, 0, "Voice folder: ", ""},
    {"json", "DIR", true, 0, "{", ""},
    {"folder not there", "NONE", false, 2, "", "horavox: cannot read the voice folder NONE\n"},
    {"folder not there, json", "NONE", true, 2, "{", "horavox: cannot read the voice folder NONE\n"},
    {"empty folder name", "", false, 2, "", "horavox: the voice folder name is empty\n"},
    {"empty folder name, json", "", true, 2, "", "horavox: the voice folder name is empty\n"},
};

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.label;
}

class VoiceCheckRun : public ::testing::TestWithParam<RunCase> {};

std::string replaced(std::string text, const std::string& what, const std::string& by)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

TEST_P(VoiceCheckRun, GivesTheStatusAndPrintsTheReport)
{
    const RunCase& c = GetParam();
    TempFolder dir;
    fs::create_directories(dir.path() / "voice");
    writeVoice(dir.path() / "voice", folderA());
    const std::string good = (dir.path() / "voice").string();
    const std::string none = (dir.path() / "none").string();

    std::ostringstream out;
    std::ostringstream err;
    const std::string folder = std::string(c.folder) == "DIR"    ? good
                               : std::string(c.folder) == "NONE" ? none
                                                                 : c.folder;
    EXPECT_EQ(runVoiceCheck(folder, c.json, out, err), c.status);
    EXPECT_EQ(out.str().substr(0, std::string(c.outStarts).size()), c.outStarts);
    if (*c.outStarts == '\0') {
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(err.str(), replaced(c.err, "NONE", none));
    if (*c.outStarts == '{') {
        const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(out.str()));
        EXPECT_EQ(doc.object()["status"].toInt(), c.status);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, VoiceCheckRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& test) { return testName(test.param.label); });

// ---- the check in another language ------------------------------------------

// A small language of the test's own: "it is" 14 "hours" 21 "minutes", with
// an optional "half past" that stands for the minutes at half past.
Language toyLanguage()
{
    Language toy{"xx", "toy", "Toy", "en", {}, {}};
    for (int n = 0; n < 60; ++n)
        toy.sounds.push_back(requiredSound(std::to_string(n), "n" + std::to_string(n)));
    toy.sounds.push_back(requiredSound("hours", "hours"));
    toy.sounds.push_back(requiredSound("minutes", "minutes"));
    toy.sounds.push_back(optionalSound("half", "half past"));
    toy.sounds.push_back(signalSound("chime", "ding", "at every full hour"));
    toy.sounds.push_back(optionalSound("lead", "it is"));
    toy.sounds.push_back(optionalSound("close", "", "closing words", false));
    toy.speak = [](int h, int m, SentenceSink& sink) {
        if (m == 0)
            sink.play("chime");
        sink.play("lead");
        const bool half = m == 30 && sink.has("half");
        if (half)
            sink.play("half");
        sink.play(std::to_string(h));
        sink.play("hours");
        if (m != 0 && !half) {
            sink.play(std::to_string(m));
            sink.play("minutes");
        }
        sink.play("close");
    };
    return toy;
}

std::set<std::string> toyRequired()
{
    std::set<std::string> names{"hours", "minutes"};
    for (int n = 0; n < 60; ++n)
        names.insert(std::to_string(n));
    return names;
}

struct ToyCase {
    const char* label;
    std::function<void(const fs::path&)> make;
    size_t wrongMinutes;
    // The text report's lines on wrong minutes.
    Lines wrongLines;
};

void PrintTo(const ToyCase& c, std::ostream* os)
{
    *os << c.label;
}

const ToyCase kToyCases[] = {
    {"OnlyTheRequired", [](const fs::path& d) { writeVoice(d, toyRequired()); }, 0, {}},
    {"WithTheFrameAndHalf",
     [](const fs::path& d) {
         writeVoice(d, with(toyRequired(), {"half", "chime", "lead", "close"}));
     },
     0,
     {}},
    {"HourWordMissing",
     [](const fs::path& d) { writeVoice(d, with(toyRequired(), {"lead"}, {"hours"})); },
     1440,
     {"  every minute of the day: other words than the time's; 01:00 is heard as \"it is n1\", not \"n1 hours\""}},
    {"ThirtyMissing",
     [](const fs::path& d) { writeVoice(d, with(toyRequired(), {}, {"30"})); },
     24,
     {"  minute 30 of every hour: other words than the time's; 01:30 is heard as \"n1 hours minutes\", not "
      "\"n1 hours n30 minutes\""}},
    {"NothingHeard",
     [](const fs::path& d) {
         writeVoice(d, with(toyRequired(), {}, {"1", "hours"}));
     },
     1440,
     {"  every minute of the day: other words than the time's; nothing is heard at 01:00, not \"n1 hours\""}},
    {"HalfStandsForThirty", [](const fs::path& d) { writeVoice(d, with(toyRequired(), {"half"}, {"30"})); }, 0, {}},
    {"HalfThereButNotPlayable",
     [](const fs::path& d) {
         writeVoice(d, toyRequired());
         writeBytes(d / "half.wav", "");
     },
     24,
     {"  minute 30 of every hour: other words than the time's; 01:30 is heard as \"n1 hours\", not "
      "\"n1 hours n30 minutes\""}},
};

class ToyLanguageCheck : public ::testing::TestWithParam<ToyCase> {};

TEST_P(ToyLanguageCheck, JudgesByTheLanguagesOwnWords)
{
    const ToyCase& c = GetParam();
    const Language toy = toyLanguage();
    TempFolder dir;
    c.make(dir.path());
    const VoiceCheck check = checkVoice(dir.path().string(), systemFileProbe(), &toy);
    EXPECT_EQ(check.status(), c.wrongMinutes == 0 ? 0 : 1);
    ASSERT_EQ(check.sounds.size(), toy.sounds.size());
    EXPECT_EQ(check.wrongTimes.size(), c.wrongMinutes);
    for (const WrongTime& w : check.wrongTimes)
        EXPECT_EQ(w.faults, std::vector<TimeFault>{TimeFault::SaidDifferently}) << clockText(w.hour, w.minute);
    const std::string text = voiceCheckText(check);
    EXPECT_NE(text.find("Language: toy (Toy, xx)\n"), std::string::npos) << text;
    Lines wrong;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is heard as ") != std::string::npos || line.find("nothing is heard") != std::string::npos)
            wrong.push_back(line);
    }
    EXPECT_EQ(wrong, c.wrongLines);
}

INSTANTIATE_TEST_SUITE_P(Folders, ToyLanguageCheck, ::testing::ValuesIn(kToyCases),
                         [](const auto& test) { return testName(test.param.label); });

// Every language the clock speaks: a folder of only its required recordings
// speaks every minute of the day, as its own check says.
class RequiredOnly : public ::testing::TestWithParam<const char*> {};

TEST_P(RequiredOnly, PassesTheCheck)
{
    const Language* language = findLanguage(GetParam());
    ASSERT_NE(language, nullptr);
    if (!isSpoken(*language))
        GTEST_SKIP() << language->englishName << " has no sound table yet";
    TempFolder dir;
    std::set<std::string> required;
    for (const Sound& sound : language->sounds) {
        if (sound.required)
            required.insert(sound.name);
    }
    writeVoice(dir.path(), required);
    writeBytes(dir.path() / "voice.ini", std::string("[Voice]\nLanguage=") + GetParam() + "\n");
    const VoiceCheck check = checkVoice(dir.path().string());
    EXPECT_EQ(check.language.language, language);
    EXPECT_EQ(check.wrongTimes.size(), 0u) << voiceCheckText(check);
    EXPECT_EQ(check.status(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, RequiredOnly,
                         ::testing::Values("hr", "en", "de", "fr", "es", "it", "pt", "nl", "pl", "cs", "sl", "sr", "ru",
                                           "uk"),
                         [](const auto& test) { return std::string(test.param); });

TEST(VoiceCheck, AnUnknownLanguageIsToldAndTakenAsCroatian)
{
    TempFolder dir;
    writeVoice(dir.path(), folderA());
    writeBytes(dir.path() / "Voice.ini", "[Voice]\nLanguage=xx\n");
    const VoiceCheck check = checkVoice(dir.path().string());
    EXPECT_EQ(check.status(), 0);
    const std::string text = voiceCheckText(check);
    EXPECT_NE(text.find("Language: hrvatski (Croatian, hr): Voice.ini names the language \"xx\", which Horavox does "
                        "not know; the voice is taken as Croatian\n"),
              std::string::npos)
        << text;
    const auto json = QJsonDocument::fromJson(QByteArray::fromStdString(voiceCheckJson(check))).object();
    EXPECT_EQ(json["language"].toString(), "hr");
    EXPECT_TRUE(json["languageProblem"].toString().contains("\"xx\""));
}

// A voice.ini that is no file makes the voice Croatian, and the check says
// why rather than passing over it.
TEST(VoiceCheck, AVoiceFileThatIsNoFileIsTold)
{
    TempFolder dir;
    writeVoice(dir.path(), folderA());
    ASSERT_EQ(::mkfifo((dir.path() / "Voice.ini").c_str(), 0600), 0);
    const VoiceCheck check = checkVoice(dir.path().string());
    EXPECT_EQ(check.status(), 0);
    const std::string text = voiceCheckText(check);
    EXPECT_NE(text.find("Voice.ini is a FIFO, not a file; the voice is taken as Croatian"), std::string::npos) << text;
}

// A check nobody waits for any more ends where it is asked next: before the
// next recording or the next minute, and says it was cancelled.
struct CancelCase {
    const char* label;
    int cancelAtAsk; // 0: never
    bool allMeasured;
};

class CancelledCheck : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelledCheck, EndsAtTheNextRecording)
{
    const CancelCase& c = GetParam();
    TempFolder dir;
    writeVoice(dir.path(), folderA());
    const size_t names = soundNames(*findLanguage("hr")).size();
    int asks = 0;
    const VoiceCheck check =
        checkVoice(dir.path().string(), systemFileProbe(), nullptr, [&] { return ++asks == c.cancelAtAsk; });
    EXPECT_EQ(check.cancelled, c.cancelAtAsk != 0);
    const size_t measured = c.allMeasured ? names : static_cast<size_t>(c.cancelAtAsk - 1);
    EXPECT_EQ(check.sounds.size(), measured);
    if (c.cancelAtAsk != 0) {
        EXPECT_EQ(asks, c.cancelAtAsk);
        EXPECT_EQ(check.status(), 2);
    } else {
        EXPECT_EQ(static_cast<size_t>(asks), names + 24 * 60);
        EXPECT_EQ(check.status(), 0);
    }
}

const CancelCase kCancelCases[] = {
    {"before the first recording", 1, false},
    {"before the fourth recording", 4, false},
    {"while the minutes are spoken", 200, true},
    {"never", 0, true},
};

INSTANTIATE_TEST_SUITE_P(Asks, CancelledCheck, ::testing::ValuesIn(kCancelCases),
                         [](const auto& test) { return testName(test.param.label); });

// A recording of many hours whose sound is a sparse file of gigabytes: only
// its first minute is read, its length comes from its header.
TEST(VoiceCheck, AHugeRecordingIsMeasuredFromItsStart)
{
    TempFolder dir;
    writeVoice(dir.path(), folderA());
    const fs::path path = dir.path() / "sata.wav";
    const uint32_t rate = 16000;
    const uint32_t dataBytes = 0xFFF00000u;
    const std::string header = pcmHeader(rate, 1, dataBytes);
    writeBytes(path, header);
    fs::resize_file(path, header.size() + dataBytes);

    const VoiceCheck check = checkVoice(dir.path().string());
    const auto sound =
        std::find_if(check.sounds.begin(), check.sounds.end(), [](const SoundCheck& s) { return s.name == "sata"; });
    ASSERT_NE(sound, check.sounds.end());
    EXPECT_EQ(sound->state, SoundState::Playable) << sound->problem;
    EXPECT_DOUBLE_EQ(sound->seconds, static_cast<double>(dataBytes / 2) / rate);
    EXPECT_TRUE(sound->silent);
}

} // namespace
