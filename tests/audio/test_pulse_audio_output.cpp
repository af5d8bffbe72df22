// Plays real files through libsndfile and a real PulseAudio daemon. The
// playback and gapless tests run under with-pulse.sh (private daemon, null sink
// "out"); the failure tests point the client at servers of their own.
#include "audio/PulseAudioInput.h"
#include "audio/PulseAudioOutput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using horavox::PulseAudioInput;
using horavox::PulseAudioOutput;
using horavox::test::TempFolder;
using namespace std::chrono_literals;

namespace {

// A sine tone that runs to the file's last sample: no fade, no silence at the ends.
void writeTone(const fs::path& path, int format, int rate, int channels, double seconds, double hz)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<sf_count_t>(seconds * rate);
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i * channels + c)] =
                0.5f * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    EXPECT_EQ(sf_writef_float(file, samples.data(), frames), frames);
    sf_close(file);
}

std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    ::pclose(pipe);
    return out;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            result.push_back(line);
    return result;
}

// Each pactl call is a new client of the server and takes the next client
// index, so two readings that differ by one prove nobody else connected between.
int clientIndex()
{
    for (const auto& line : lines(run("pactl info")))
        if (line.rfind("Client Index: ", 0) == 0)
            return std::stoi(line.substr(14));
    return -1;
}

std::vector<std::string> sinkInputs()
{
    return lines(run("pactl list short sink-inputs"));
}
std::vector<std::string> sourceOutputs()
{
    return lines(run("pactl list short source-outputs"));
}

// Streams of an earlier test go away asynchronously once their client is freed.
void waitUntilNoStreams()
{
    while (!sinkInputs().empty() || !sourceOutputs().empty())
        std::this_thread::sleep_for(20ms);
}

// A child process that dies with the test (setpriv sets its parent-death signal).
class Child {
public:
    Child(std::vector<std::string> args, const std::optional<fs::path>& stdoutFile = std::nullopt,
          const std::vector<std::string>& extraEnv = {})
    {
        args.insert(args.begin(), {"setpriv", "--pdeathsig", "KILL"});
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        std::vector<std::string> env(extraEnv);
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const auto overridden = [&](const std::string& x) {
                return entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
            };
            if (std::none_of(extraEnv.begin(), extraEnv.end(), overridden))
                env.push_back(entry);
        }
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile ? stdoutFile->c_str() : "/dev/null",
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "setpriv", &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { stop(SIGTERM); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    void stop(int signal)
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, signal);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // A signal that leaves the child in place (SIGSTOP, SIGCONT).
    void send(int signal)
    {
        if (pid_ > 0)
            ::kill(pid_, signal);
    }

private:
    pid_t pid_ = -1;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Everything written to stderr while it lives.
class StderrCapture {
public:
    explicit StderrCapture(const fs::path& file) : file_(file)
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    std::string finish()
    {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        std::ifstream in(file_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    fs::path file_;
    int saved_;
};

// --- Playable recordings -------------------------------------------------

struct Playable {
    const char* name;
    int format;
    int rate;
    int channels;
    std::optional<long> cutTo; // bytes kept of the written file
    const char* streamFormat;  // the stream the server must be playing
};

void PrintTo(const Playable& p, std::ostream* os)
{
    *os << p.name;
}

class PlayableRecording : public ::testing::TestWithParam<Playable> {
protected:
    void SetUp() override { waitUntilNoStreams(); }
    TempFolder dir;
};

TEST_P(PlayableRecording, IsPlayedOnAStreamOfItsOwnFormat)
{
    const Playable& p = GetParam();
    const fs::path file = dir.path() / "13.WAV";
    writeTone(file, p.format, p.rate, p.channels, 0.25, 440);
    if (p.cutTo)
        fs::resize_file(file, static_cast<uintmax_t>(*p.cutTo));

    PulseAudioOutput out;
    EXPECT_TRUE(out.play(file));
    // The stream stays open until the sentence ends, so the server shows it now.
    const auto streams = sinkInputs();
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_NE(streams[0].find(p.streamFormat), std::string::npos) << streams[0];
    out.finish();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PlayableRecording,
    ::testing::Values(Playable{"Pcm16Stereo44k", SF_FORMAT_PCM_16, 44100, 2, {}, "float32le 2ch 44100Hz"},
                      Playable{"Pcm16Mono8k", SF_FORMAT_PCM_16, 8000, 1, {}, "float32le 1ch 8000Hz"},
                      Playable{"FloatMono44k", SF_FORMAT_FLOAT, 44100, 1, {}, "float32le 1ch 44100Hz"},
                      Playable{"FloatStereo8k", SF_FORMAT_FLOAT, 8000, 2, {}, "float32le 2ch 8000Hz"},
                      Playable{"Unsigned8Mono8k", SF_FORMAT_PCM_U8, 8000, 1, {}, "float32le 1ch 8000Hz"},
                      Playable{"Unsigned8Stereo44k", SF_FORMAT_PCM_U8, 44100, 2, {}, "float32le 2ch 44100Hz"},
                      Playable{"Pcm24Mono22k", SF_FORMAT_PCM_24, 22050, 1, {}, "float32le 1ch 22050Hz"},
                      // A recording cut short in its samples plays what it holds.
                      Playable{"CutInSamples", SF_FORMAT_PCM_16, 8000, 1, 1000, "float32le 1ch 8000Hz"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PulseAudioOutputSentence, FormatsChangeBetweenRecordings)
{
    waitUntilNoStreams();
    TempFolder dir;
    const struct {
        const char* name;
        int format, rate, channels;
    } files[] = {
        {"ispred", SF_FORMAT_PCM_16, 8000, 1},
        {"10", SF_FORMAT_PCM_16, 44100, 2},
        {"sati", SF_FORMAT_FLOAT, 44100, 2},
        {"15", SF_FORMAT_PCM_U8, 8000, 1},
    };
    for (const auto& f : files)
        writeTone(dir.path() / (std::string(f.name) + ".WAV"), f.format, f.rate, f.channels, 0.1, 600);

    PulseAudioOutput out;
    for (const auto& f : files)
        EXPECT_TRUE(out.play(dir.path() / (std::string(f.name) + ".WAV"))) << f.name;
    out.finish();
    // finish() hears the sentence out and lets go of the stream.
    while (!sinkInputs().empty())
        std::this_thread::sleep_for(20ms);
}

// --- Files that must not be played -----------------------------------------

struct Bad {
    const char* name;
    std::function<void(const fs::path&)> make; // creates the entry at the given path
    bool needsUnprivileged = false;
};

void PrintTo(const Bad& b, std::ostream* os)
{
    *os << b.name;
}

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path) << text;
}

void writeCutWav(const fs::path& path, long keep)
{
    writeTone(path, SF_FORMAT_PCM_16, 8000, 1, 0.2, 440);
    fs::resize_file(path, static_cast<uintmax_t>(keep));
}

class BadRecording : public ::testing::TestWithParam<Bad> {
protected:
    void SetUp() override { waitUntilNoStreams(); }
    TempFolder dir;
};

TEST_P(BadRecording, IsRefusedSilentlyWithoutContactingTheServer)
{
    const Bad& bad = GetParam();
    if (bad.needsUnprivileged && ::geteuid() == 0)
        GTEST_SKIP() << "root reads files without permission; this row needs an ordinary user";
    const fs::path file = dir.path() / "5.WAV";
    bad.make(file);

    PulseAudioOutput out;
    const int clientBefore = clientIndex();
    ASSERT_GE(clientBefore, 0) << "no sound server for the test";
    StderrCapture err(dir.path() / "stderr.txt");
    const bool played = out.play(file);
    const std::string printed = err.finish();

    EXPECT_FALSE(played);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(clientIndex(), clientBefore + 1) << "the player connected to the server";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadRecording,
    ::testing::Values(Bad{"NotAudio", [](const fs::path& p) { writeText(p, "ispred 10 sati\n"); }},
                      Bad{"ZeroLength", [](const fs::path& p) { writeText(p, ""); }},
                      Bad{"HeaderOnly", [](const fs::path& p) { writeCutWav(p, 44); }},
                      Bad{"CutInHeader", [](const fs::path& p) { writeCutWav(p, 20); }},
                      Bad{"NoFrames",
                          [](const fs::path& p) {
                              SF_INFO header{};
                              header.samplerate = 8000;
                              header.channels = 1;
                              header.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
                              sf_close(sf_open(p.c_str(), SFM_WRITE, &header));
                          }},
                      Bad{"NoPermission",
                          [](const fs::path& p) {
                              writeTone(p, SF_FORMAT_PCM_16, 8000, 1, 0.2, 440);
                              fs::permissions(p, fs::perms::none);
                          },
                          true},
                      Bad{"Missing", [](const fs::path&) {}},
                      Bad{"Directory", [](const fs::path& p) { fs::create_directory(p); }},
                      // Opened the ordinary way these would wait for a writer or never end.
                      Bad{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
                      Bad{"EndlessDevice", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
                      Bad{"Socket",
                          [](const fs::path& p) {
                              sockaddr_un addr{};
                              addr.sun_family = AF_UNIX;
                              ASSERT_LT(p.string().size(), sizeof addr.sun_path);
                              std::strcpy(addr.sun_path, p.c_str());
                              const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                              ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
                              ::listen(fd, 1);
                              ::close(fd); // the socket file stays behind
                          }}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Gapless sentences ----------------------------------------------------

// Capture of out.monitor in the sink's own format, so nothing is resampled.
constexpr int kRate = 44100;
constexpr double kToneHz[] = {500, 800, 1200};

std::vector<int16_t> readCapture(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    return samples;
}

struct Capture {
    std::vector<int16_t> samples; // interleaved stereo
    size_t frames() const { return samples.size() / 2; }
    bool silent(size_t frame) const
    {
        return std::abs(samples[2 * frame]) <= 64 && std::abs(samples[2 * frame + 1]) <= 64;
    }
    std::optional<std::pair<size_t, size_t>> soundSpan() const
    {
        std::optional<std::pair<size_t, size_t>> span;
        for (size_t i = 0; i < frames(); ++i)
            if (!silent(i))
                span = std::make_pair(span ? span->first : i, i);
        return span;
    }
    size_t longestSilence(size_t from, size_t to) const
    {
        size_t longest = 0, run = 0;
        for (size_t i = from; i <= to; ++i) {
            run = silent(i) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }
    // How many frames, counted back from frame `last`, hold the end of a tone
    // of `frames` frames at `hz` as writeTone makes it, sample for sample:
    // all of them when the tone was heard to its end.
    size_t toneHeardUpTo(size_t last, double hz, size_t frames) const
    {
        size_t n = 0;
        for (; n < frames && n <= last; ++n) {
            const size_t k = frames - 1 - n;
            const double expected = 0.5 * 32767 * std::sin(2 * M_PI * hz * static_cast<double>(k) / kRate);
            if (std::abs(samples[2 * (last - n)] - expected) > 64)
                break;
        }
        return n;
    }
    // Which tone sounds in each 10 ms window (-1: none), by Goertzel power;
    // runs shorter than 40 ms (transitions) are dropped and repeats merged.
    std::vector<int> toneSequence(size_t from, size_t to) const
    {
        const size_t window = kRate / 100;
        std::vector<int> labels;
        for (size_t w = from; w + window <= to + 1; w += window) {
            int best = -1;
            double bestPower = 1e3 * window * window; // floor well above silence
            for (int k = 0; k < 3; ++k) {
                const double coeff = 2 * std::cos(2 * M_PI * kToneHz[k] / kRate);
                double s1 = 0, s2 = 0;
                for (size_t i = w; i < w + window; ++i) {
                    const double s0 = samples[2 * i] + coeff * s1 - s2;
                    s2 = s1;
                    s1 = s0;
                }
                const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
                if (power > bestPower) {
                    bestPower = power;
                    best = k;
                }
            }
            labels.push_back(best);
        }
        std::vector<int> sequence;
        for (size_t i = 0; i < labels.size();) {
            size_t j = i;
            while (j < labels.size() && labels[j] == labels[i])
                ++j;
            if (j - i >= 4 && labels[i] >= 0 && (sequence.empty() || sequence.back() != labels[i]))
                sequence.push_back(labels[i]);
            i = j;
        }
        return sequence;
    }
};

// Records out.monitor while silence keeps the sink running, so the capture
// goes on in real time after a sentence and its end can be seen.
class SinkRecording {
public:
    explicit SinkRecording(const fs::path& file)
        : file_(file),
          silence_({"pacat", "--raw", "--rate=44100", "--channels=2", "--format=s16le", "--device=out", "/dev/zero"}),
          recorder_({"parec", "--raw", "--rate=44100", "--channels=2", "--format=s16le", "--latency-msec=20",
                     "--device=out.monitor"},
                    file)
    {
    }
    // Until both streams run and the capture has begun.
    bool waitUntilRecording()
    {
        while (sinkInputs().size() < 1 || sourceOutputs().size() < 1) {
            if (!silence_.running() || !recorder_.running())
                return false;
            std::this_thread::sleep_for(20ms);
        }
        while (fs::file_size(file_) == 0)
            std::this_thread::sleep_for(20ms);
        return true;
    }
    // Until the capture shows a sentence followed by 300 ms of silence: the
    // capture and the sentence's first and last sounding frames.
    std::pair<Capture, std::pair<size_t, size_t>> waitForSentence()
    {
        Capture capture;
        for (;;) {
            std::this_thread::sleep_for(50ms);
            capture.samples = readCapture(file_);
            const auto found = capture.soundSpan();
            if (found && capture.frames() - found->second > kRate * 3 / 10) {
                recorder_.stop(SIGTERM);
                return {capture, *found};
            }
        }
    }

private:
    fs::path file_;
    Child silence_;
    Child recorder_;
};

struct GapCase {
    const char* name;
    bool finishBetween; // end the sentence after every recording
    bool expectHole;
};

void PrintTo(const GapCase& g, std::ostream* os)
{
    *os << g.name;
}

class Gapless : public ::testing::TestWithParam<GapCase> {
protected:
    void SetUp() override { waitUntilNoStreams(); }
    TempFolder dir;
};

TEST_P(Gapless, RecordingsOfASentenceJoinWithoutAHole)
{
    const GapCase& gc = GetParam();
    std::vector<fs::path> tones;
    for (int k = 0; k < 3; ++k) {
        tones.push_back(dir.path() / ("tone" + std::to_string(k) + ".WAV"));
        writeTone(tones.back(), SF_FORMAT_PCM_16, kRate, 2, 0.2, kToneHz[k]);
    }

    SinkRecording recording(dir.path() / "capture.raw");
    ASSERT_TRUE(recording.waitUntilRecording());

    {
        PulseAudioOutput out;
        for (const auto& tone : tones) {
            ASSERT_TRUE(out.play(tone));
            if (gc.finishBetween)
                out.finish();
        }
        out.finish();
    }

    const auto [capture, span] = recording.waitForSentence();

    EXPECT_EQ(capture.toneSequence(span.first, span.second), (std::vector<int>{0, 1, 2}))
        << "the capture does not hold the three recordings in order";
    const size_t hole = capture.longestSilence(span.first, span.second);
    std::cout << "[ measured ] longest silence inside the sentence: " << hole << " frames ("
              << 1000.0 * static_cast<double>(hole) / kRate << " ms)\n";
    const size_t holeFrames = kRate / 1000; // 1 ms: a sine of these tones is never silent so long
    if (gc.expectHole)
        EXPECT_GE(hole, holeFrames) << "the detector should see the hole a drained stream leaves";
    else
        EXPECT_LT(hole, holeFrames) << "silence between two recordings of a sentence";
}

INSTANTIATE_TEST_SUITE_P(Sentences, Gapless,
                         ::testing::Values(GapCase{"OneSentence", false, false},
                                           // Control: draining after every file leaves holes, and the check sees them.
                                           GapCase{"SentenceEndedAfterEachRecording", true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- The end of a sentence ------------------------------------------------

struct EndCase {
    const char* name;
    double lastSeconds; // length of the sentence's last recording
};

void PrintTo(const EndCase& e, std::ostream* os)
{
    *os << e.name;
}

class LastRecording : public ::testing::TestWithParam<EndCase> {
protected:
    void SetUp() override { waitUntilNoStreams(); }
    TempFolder dir;
};

// play() returns while the end of a recording still sounds; finish() must let
// that end be heard, not drop it with the stream.
TEST_P(LastRecording, IsHeardToItsLastSample)
{
    const EndCase& ec = GetParam();
    constexpr double kFirstSeconds = 0.2;
    const fs::path first = dir.path() / "ispred.WAV";
    const fs::path last = dir.path() / "iza.WAV";
    writeTone(first, SF_FORMAT_PCM_16, kRate, 2, kFirstSeconds, kToneHz[0]);
    writeTone(last, SF_FORMAT_PCM_16, kRate, 2, ec.lastSeconds, kToneHz[2]);

    SinkRecording recording(dir.path() / "capture.raw");
    ASSERT_TRUE(recording.waitUntilRecording());
    {
        PulseAudioOutput out;
        ASSERT_TRUE(out.play(first));
        ASSERT_TRUE(out.play(last));
        out.finish();
    }
    const auto [capture, span] = recording.waitForSentence();

    // The last tone lasts whole periods, so its last sample is a loud one and
    // ends the sound; from there back it must be there sample for sample.
    const auto lastFrames = static_cast<size_t>(ec.lastSeconds * kRate);
    const size_t heard = capture.toneHeardUpTo(span.second, kToneHz[2], lastFrames);
    std::cout << "[ measured ] last recording heard for " << heard << " of its " << lastFrames << " frames\n";
    EXPECT_EQ(heard, lastFrames) << "the last recording was not heard to its end";
}

INSTANTIATE_TEST_SUITE_P(Endings, LastRecording,
                         // Lengths of whole periods of the 1200 Hz tone (4 periods = 147 frames).
                         ::testing::Values(EndCase{"ShorterThanWhatPlayLeavesToBeHeard", 0.06}, EndCase{"Short", 0.3},
                                           EndCase{"LongerThanTheServerBuffer", 1.0}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- What mixers show -----------------------------------------------------

// The properties of the only stream on the server ("key = \"value\"" lines).
std::map<std::string, std::string> sinkInputProperties()
{
    std::map<std::string, std::string> props;
    for (const auto& line : lines(run("pactl list sink-inputs"))) {
        const auto eq = line.find(" = \"");
        if (eq == std::string::npos || line.back() != '"')
            continue;
        const auto keyStart = line.find_first_not_of(" \t");
        props[line.substr(keyStart, eq - keyStart)] = line.substr(eq + 4, line.size() - eq - 5);
    }
    return props;
}

TEST(StreamIdentity, MixersListTheStreamAsTheClock)
{
    waitUntilNoStreams();
    TempFolder dir;
    const fs::path file = dir.path() / "13.WAV";
    writeTone(file, SF_FORMAT_PCM_16, 8000, 1, 0.2, 440);

    PulseAudioOutput out;
    ASSERT_TRUE(out.play(file));
    // The stream stays open until the sentence ends.
    ASSERT_EQ(sinkInputs().size(), 1u);
    const auto props = sinkInputProperties();
    const std::pair<std::string, std::string> expected[] = {
        {"application.name", "Horavox"}, {"application.id", "horavox"}, {"application.icon_name", "horavox"},
        {"media.role", "event"},         {"media.name", "Spoken time"}, {"media.icon_name", "horavox"},
    };
    for (const auto& [key, value] : expected) {
        const auto found = props.find(key);
        EXPECT_EQ(found == props.end() ? "(missing)" : found->second, value) << key;
    }
    out.finish();
}

// --- Without a working server ---------------------------------------------

class NoServer : public ::testing::TestWithParam<const char*> {
protected:
    TempFolder dir;
};

TEST_P(NoServer, PlayFailsAndLaterCallsFailToo)
{
    const ScopedEnv server("PULSE_SERVER", GetParam());
    const fs::path file = dir.path() / "5.WAV";
    writeTone(file, SF_FORMAT_PCM_16, 8000, 1, 0.2, 440);

    PulseAudioOutput out;
    EXPECT_FALSE(out.play(file));
    EXPECT_FALSE(out.play(file));
    out.finish();
}

INSTANTIATE_TEST_SUITE_P(Servers, NoServer, ::testing::Values("unix:/nonexistent/pulse/native", "tcp:127.0.0.1:1"),
                         [](const auto& test) {
                             return std::string(test.index == 0 ? "MissingSocket" : "RefusedPort");
                         });

// A daemon of the test's own in a runtime folder that outlives it.
class Daemon {
public:
    explicit Daemon(const fs::path& runtime)
        : runtime_(runtime),
          child_({"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--load=module-null-sink sink_name=out",
                  "--load=module-native-protocol-unix"},
                 std::nullopt,
                 {"XDG_RUNTIME_DIR=" + runtime.string(), "XDG_CONFIG_HOME=" + (runtime / "config").string()})
    {
    }
    std::string server() const { return "unix:" + (runtime_ / "pulse" / "native").string(); }
    // Until pactl gets an answer; false when the daemon died instead.
    bool waitUntilReady()
    {
        const std::string probe = "pactl --server=" + server() + " info >/dev/null 2>&1";
        while (std::system(probe.c_str()) != 0) {
            if (!child_.running())
                return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }
    void kill() { child_.stop(SIGKILL); }
    void freeze() { child_.send(SIGSTOP); }
    void thaw() { child_.send(SIGCONT); }

private:
    fs::path runtime_;
    Child child_;
};

TEST(ServerGone, PlayFailsWhileItIsGoneAndRecoversWithANewServer)
{
    TempFolder runtime; // mode 0700, as a runtime folder must be
    const fs::path file = runtime.path() / "5.WAV";
    writeTone(file, SF_FORMAT_PCM_16, 44100, 2, 0.2, 440);

    auto first = std::make_unique<Daemon>(runtime.path());
    ASSERT_TRUE(first->waitUntilReady());
    const ScopedEnv server("PULSE_SERVER", first->server());

    PulseAudioOutput out;
    ASSERT_TRUE(out.play(file));
    first->kill(); // mid-sentence: the stream is still open
    EXPECT_FALSE(out.play(file)) << "played into a dead server";
    EXPECT_FALSE(out.play(file)) << "no server to connect to";
    first.reset();

    Daemon second(runtime.path());
    ASSERT_TRUE(second.waitUntilReady());
    EXPECT_TRUE(out.play(file)) << "did not reconnect";
    EXPECT_TRUE(out.play(file));
    out.finish();
}

// Ends the test program when a step hangs. A guard against waiting forever,
// generous on purpose: no step is expected to come anywhere near it.
class HangGuard {
public:
    explicit HangGuard(std::string what)
        : what_(std::move(what)), thread_([this] {
              std::unique_lock lock(mutex_);
              if (!wake_.wait_for(lock, 20s, [this] { return done_; })) {
                  std::fprintf(stderr, "hung for 20 s: %s\n", what_.c_str());
                  std::_Exit(1);
              }
          })
    {
    }
    ~HangGuard()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

enum class AfterFreeze { NextRecording, EndOfSentence, Close, NextSentence };

struct FreezeCase {
    const char* name;
    AfterFreeze after;
    int connectionsWhileStopped; // attempts the player may make meanwhile
};

void PrintTo(const FreezeCase& f, std::ostream* os)
{
    *os << f.name;
}

class FrozenServer : public ::testing::TestWithParam<FreezeCase> {};

// A server that stops answering (here stopped with SIGSTOP, its socket still
// open) mid-sentence or between sentences: the sentence gives up instead of
// waiting for it, and the one after it plays once the server answers again.
TEST_P(FrozenServer, SentenceGivesUpAndTheNextPlaysOnceItAnswers)
{
    TempFolder runtime;
    const fs::path file = runtime.path() / "5.WAV";
    // Longer than the server's buffer: no play() can hand it over without the
    // server asking for more.
    writeTone(file, SF_FORMAT_PCM_16, 44100, 2, 0.5, 440);

    Daemon daemon(runtime.path());
    ASSERT_TRUE(daemon.waitUntilReady());
    const ScopedEnv server("PULSE_SERVER", daemon.server());

    auto out = std::make_unique<PulseAudioOutput>();
    ASSERT_TRUE(out->play(file));
    if (GetParam().after == AfterFreeze::NextSentence)
        out->finish();
    const int clientBefore = clientIndex();
    ASSERT_GE(clientBefore, 0);

    daemon.freeze();
    {
        const HangGuard guard(std::string("the player waited on a stopped server: ") + GetParam().name);
        switch (GetParam().after) {
        case AfterFreeze::NextRecording:
            EXPECT_FALSE(out->play(file)) << "played into a stopped server";
            EXPECT_FALSE(out->play(file)) << "the sentence went on after the server stopped answering";
            out->finish();
            break;
        case AfterFreeze::EndOfSentence: out->finish(); break;
        case AfterFreeze::Close: out.reset(); break;
        case AfterFreeze::NextSentence:
            EXPECT_FALSE(out->play(file)) << "connected to a stopped server";
            EXPECT_FALSE(out->play(file)) << "the sentence went on after the server did not answer";
            out->finish();
            break;
        }
    }
    daemon.thaw();

    // Connections queued on the stopped server's socket are taken up now:
    // the rest of the given-up sentence must not have tried again.
    EXPECT_EQ(clientIndex(), clientBefore + 1 + GetParam().connectionsWhileStopped)
        << "connections of the player to the stopped server";

    const HangGuard guard("the sentence after the server came back");
    if (!out)
        out = std::make_unique<PulseAudioOutput>();
    EXPECT_TRUE(out->play(file)) << "the next sentence did not play";
    EXPECT_TRUE(out->play(file));
    out->finish();
}

INSTANTIATE_TEST_SUITE_P(Frozen, FrozenServer,
                         ::testing::Values(FreezeCase{"NextRecording", AfterFreeze::NextRecording, 0},
                                           FreezeCase{"EndOfSentence", AfterFreeze::EndOfSentence, 0},
                                           FreezeCase{"Close", AfterFreeze::Close, 0},
                                           FreezeCase{"NextSentence", AfterFreeze::NextSentence, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- Capture ----------------------------------------------------------------

// Power of `hz` in `samples` (Goertzel), per sample squared: a sine of
// amplitude A gives about A * A / 4.
double tonePower(const std::vector<float>& samples, double hz, unsigned rate)
{
    const double coeff = 2 * std::cos(2 * M_PI * hz / rate);
    double s1 = 0, s2 = 0;
    for (float v : samples) {
        const double s0 = v + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double n = static_cast<double>(samples.size());
    return (s1 * s1 + s2 * s2 - coeff * s1 * s2) / (n * n);
}

// The loud part of a capture: from the first to the last sample above `floor`.
std::vector<float> loudPart(const std::vector<float>& samples, float floor)
{
    const auto loud = [floor](float v) { return std::fabs(v) > floor; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::vector<float>(first, last) : std::vector<float>{};
}

struct CaptureCase {
    const char* name;
    unsigned playRate;
    unsigned captureRate;
    double hz;
    double amplitude;
};

void PrintTo(const CaptureCase& c, std::ostream* os)
{
    *os << c.name;
}

class CaptureOfTheSink : public ::testing::TestWithParam<CaptureCase> {
protected:
    void SetUp() override { waitUntilNoStreams(); }
};

// A tone played from memory into the sink is captured from its monitor, the
// default input of the test daemon: the capture holds that tone at its level.
TEST_P(CaptureOfTheSink, HoldsTheTonePlayedFromMemory)
{
    const CaptureCase& c = GetParam();
    const HangGuard guard(std::string("capture while playing: ") + c.name);
    const size_t toneFrames = c.playRate * 6 / 10;
    std::vector<float> tone(toneFrames);
    for (size_t i = 0; i < toneFrames; ++i)
        tone[i] = static_cast<float>(c.amplitude * std::sin(2 * M_PI * c.hz * static_cast<double>(i) / c.playRate));

    // Silence keeps the sink running, so its monitor goes on in real time.
    Child silence({"pacat", "--raw", "--rate=44100", "--channels=2", "--format=s16le", "--device=out", "/dev/zero"});
    while (sinkInputs().empty())
        std::this_thread::sleep_for(20ms);

    PulseAudioInput input;
    std::string error;
    ASSERT_TRUE(input.start(c.captureRate, error)) << error;
    std::vector<float> captured;
    // The capture runs before the tone starts.
    while (captured.size() < c.captureRate / 10) {
        ASSERT_TRUE(input.take(captured));
        std::this_thread::sleep_for(20ms);
    }

    bool played = false;
    std::atomic<bool> over{false};
    std::thread player([&] {
        PulseAudioOutput out;
        played = out.playSamples(tone.data(), tone.size(), c.playRate, 1);
        out.finish();
        over = true;
    });
    // Until the tone is over and some silence after it is in.
    size_t afterwards = 0;
    while (afterwards < c.captureRate / 2) {
        std::this_thread::sleep_for(20ms);
        const size_t before = captured.size();
        ASSERT_TRUE(input.take(captured)) << "the input failed while capturing";
        if (over)
            afterwards += captured.size() - before;
    }
    player.join();
    input.stop();
    input.stop();
    ASSERT_TRUE(played);

    const std::vector<float> sound = loudPart(captured, static_cast<float>(c.amplitude / 10));
    ASSERT_FALSE(sound.empty()) << "nothing of the tone was captured";
    // About the tone's length: a stream that joins a running sink may miss a
    // few tens of milliseconds on the monitor.
    EXPECT_GT(static_cast<double>(sound.size()) / c.captureRate, 0.5);
    EXPECT_LT(static_cast<double>(sound.size()) / c.captureRate, 0.62);

    // Frequency by zero crossings: two per period.
    size_t crossings = 0;
    for (size_t i = 1; i < sound.size(); ++i)
        crossings += (sound[i - 1] < 0) != (sound[i] < 0);
    const double seconds = static_cast<double>(sound.size()) / c.captureRate;
    EXPECT_NEAR(crossings / (2 * seconds), c.hz, c.hz * 0.02);
    // The tone stands out from its neighbours by far.
    const double power = tonePower(sound, c.hz, c.captureRate);
    EXPECT_GT(power, 100 * tonePower(sound, c.hz * 1.5, c.captureRate));
    // Level: a sine's RMS is its amplitude / sqrt(2).
    double energy = 0;
    for (float v : sound)
        energy += static_cast<double>(v) * v;
    const double rmsDb = 10 * std::log10(energy / static_cast<double>(sound.size()));
    EXPECT_NEAR(rmsDb, 20 * std::log10(c.amplitude / std::sqrt(2.0)), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Tones, CaptureOfTheSink,
                         ::testing::Values(CaptureCase{"SameRate", 44100, 44100, 1000, 0.5},
                                           CaptureCase{"QuietLowTone", 16000, 16000, 300, 0.05},
                                           CaptureCase{"CapturedAtAnotherRate", 48000, 22050, 2000, 0.3}),
                         [](const auto& test) { return std::string(test.param.name); });

// The input's stream is listed under the clock's name, and only while it captures.
TEST(CaptureOfTheSinkStream, ListedWhileCapturing)
{
    waitUntilNoStreams();
    PulseAudioInput input;
    std::string error;
    ASSERT_TRUE(input.start(16000, error)) << error;
    EXPECT_EQ(sourceOutputs().size(), 1u);
    input.stop();
    waitUntilNoStreams(); // hangs, and the ctest time-out fails it, when the stream stays
}

class NoInputServer : public ::testing::TestWithParam<const char*> {};

TEST_P(NoInputServer, StartFailsWithAReasonForPeople)
{
    const ScopedEnv server("PULSE_SERVER", GetParam());
    const HangGuard guard("start() without a server");
    PulseAudioInput input;
    std::string error;
    EXPECT_FALSE(input.start(16000, error));
    EXPECT_EQ(error.rfind("No sound input: ", 0), 0u) << error;
    EXPECT_GT(error.size(), std::string("No sound input: ").size());
    std::vector<float> out;
    EXPECT_FALSE(input.take(out));
    EXPECT_TRUE(out.empty());
    input.stop();
}

INSTANTIATE_TEST_SUITE_P(InputServers, NoInputServer,
                         ::testing::Values("unix:/nonexistent/pulse/native", "tcp:127.0.0.1:1"), [](const auto& test) {
                             return std::string(test.index == 0 ? "MissingSocket" : "RefusedPort");
                         });

enum class InputTrouble { FrozenBeforeStart, FrozenWhileCapturing, KilledWhileCapturing, FrozenThenDestroyed };

struct InputTroubleCase {
    const char* name;
    InputTrouble trouble;
};

void PrintTo(const InputTroubleCase& c, std::ostream* os)
{
    *os << c.name;
}

class InputServerTrouble : public ::testing::TestWithParam<InputTroubleCase> {};

// A server that stops answering or goes away: start() and take() give up
// instead of waiting for it, and the input lets go of it without waiting.
TEST_P(InputServerTrouble, GivesUpWithoutHanging)
{
    TempFolder runtime;
    Daemon daemon(runtime.path());
    ASSERT_TRUE(daemon.waitUntilReady());
    const ScopedEnv server("PULSE_SERVER", daemon.server());
    const HangGuard guard(std::string("the input waited on the server: ") + GetParam().name);

    auto input = std::make_unique<PulseAudioInput>();
    std::string error;
    std::vector<float> out;
    if (GetParam().trouble == InputTrouble::FrozenBeforeStart) {
        daemon.freeze();
        EXPECT_FALSE(input->start(16000, error));
        EXPECT_EQ(error, "No sound input: the sound server does not answer");
        daemon.thaw();
        return;
    }
    ASSERT_TRUE(input->start(16000, error)) << error;
    // Captures while the server runs.
    while (out.empty()) {
        ASSERT_TRUE(input->take(out));
        std::this_thread::sleep_for(20ms);
    }
    switch (GetParam().trouble) {
    case InputTrouble::FrozenBeforeStart: break;
    case InputTrouble::FrozenWhileCapturing: daemon.freeze(); break;
    case InputTrouble::KilledWhileCapturing: daemon.kill(); break;
    case InputTrouble::FrozenThenDestroyed:
        daemon.freeze();
        input.reset();
        daemon.thaw();
        return;
    }
    while (input->take(out))
        std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(input->take(out)) << "failed once, the input must stay failed";
    input.reset();
    daemon.thaw();
}

INSTANTIATE_TEST_SUITE_P(InputTroubles, InputServerTrouble,
                         ::testing::Values(InputTroubleCase{"FrozenBeforeStart", InputTrouble::FrozenBeforeStart},
                                           InputTroubleCase{"FrozenWhileCapturing", InputTrouble::FrozenWhileCapturing},
                                           InputTroubleCase{"KilledWhileCapturing", InputTrouble::KilledWhileCapturing},
                                           InputTroubleCase{"FrozenThenDestroyed", InputTrouble::FrozenThenDestroyed}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
