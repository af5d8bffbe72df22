// Plays real files through libsndfile and a real PulseAudio daemon. The
// playback and gapless tests run under with-pulse.sh (private daemon, null sink
// "out"); the failure tests point the client at servers of their own.
#include "PulseAudioOutput.h"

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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Checks PulseAudioOutput from the outside: each test writes WAV files into a temporary folder,
// calls play() and finish(), and compares the results with what pactl lists, what a recorder
// captures from the sink's monitor, or what lands on stderr. Parameter tables supply the formats,
// bad inputs, sentence shapes and server addresses. Tests that count streams or clients first poll
// until the shared server lists no stream, because leftovers of an earlier test would spoil the
// count. Helper objects undo their effects (folder, child process, environment) in their
// destructors, so their declaration order in a test matters.
extern char** environ;

namespace fs = std::filesystem;
using horavox::PulseAudioOutput;
using namespace std::chrono_literals;

namespace {

class TempDir {
public:
    TempDir()
    {
        // mkdtemp() replaces the six X characters in place, so it needs this writable string,
        // which afterwards holds the real name.
        std::string templ = (fs::temp_directory_path() / "horavox-audio.XXXXXX").string();
        if (!::mkdtemp(templ.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = templ;
    }
    ~TempDir()
    {
        // The error_code overloads keep the destructor from throwing. The owner's rights on the
        // folder are added back first, since entries cannot be removed from a folder without them;
        // an entry that has no permissions itself, as in the NoPermission row, is no obstacle.
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A sine tone that runs to the file's last sample: no fade, no silence at the ends.
void writeTone(const fs::path& path, int format, int rate, int channels, double seconds, double hz)
{
    // libsndfile wants this structure filled in before a file is opened for writing. The `format`
    // argument carries just the sample encoding; the WAV container is added here.
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A failed ASSERT returns from writeTone() alone: the calling test is marked as failed but
    // carries on.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // The fraction is cut off: 0.25 s at 22050 Hz gives 5512 frames, not 5512.5.
    const auto frames = static_cast<sf_count_t>(seconds * rate);
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    // Each channel gets the same sample, so a later check may look at one channel only. The peak
    // of 0.5 becomes about 16384 in 16-bit samples, far above the limit of 64 that
    // Capture::silent() uses.
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i * channels + c)] =
                0.5f * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    EXPECT_EQ(sf_writef_float(file, samples.data(), frames), frames);
    sf_close(file);
}

// Runs the command through the shell and returns its standard output. The exit status is not
// passed on: a command that fails without printing and one with nothing to print both give an
// empty string.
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

// Blank lines are dropped so that the size of the result is the number of entries pactl listed,
// and empty output gives an empty vector.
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
    // rfind() with position 0 tests for a prefix. The prefix is 14 characters long, so "Client
    // Index: 27" yields 27. Without an answer from a server no line matches and the result is -1.
    for (const auto& line : lines(run("pactl info")))
        if (line.rfind("Client Index: ", 0) == 0)
            return std::stoi(line.substr(14));
    return -1;
}

// Playing streams are sink inputs and recording streams are source outputs; the short listing
// prints one line for each, so size() counts streams.
std::vector<std::string> sinkInputs() { return lines(run("pactl list short sink-inputs")); }
std::vector<std::string> sourceOutputs() { return lines(run("pactl list short source-outputs")); }

// Streams of an earlier test go away asynchronously once their client is freed.
void waitUntilNoStreams()
{
    // Both kinds are polled because the gapless test leaves a player and a recorder behind. The
    // loop has no time limit of its own.
    while (!sinkInputs().empty() || !sourceOutputs().empty())
        std::this_thread::sleep_for(20ms);
}

// A child process that dies with the test (setpriv sets its parent-death signal).
class Child {
public:
    Child(std::vector<std::string> args, const std::optional<fs::path>& stdoutFile = std::nullopt,
          const std::vector<std::string>& extraEnv = {})
    {
        // setpriv replaces itself with the given program and keeps its process id, so pid_ and the
        // signals sent to it belong to that program.
        args.insert(args.begin(), {"setpriv", "--pdeathsig", "KILL"});
        std::vector<char*> argv;
        // These pointers refer to the characters inside `args`, so the vector and its strings must
        // stay unchanged until the spawn call. The list has to end with a null pointer.
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        // The extra entries go in first, and an inherited entry of the same name is left out
        // below, so the child sees one value per overridden name.
        std::vector<std::string> env(extraEnv);
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const auto overridden = [&](const std::string& x) {
                // Compares up to and including the "=". For "XDG_RUNTIME_DIR=..." find() gives 15,
                // so 16 characters are compared. Including the "=" keeps a name from matching a
                // longer one: "HOME=" does not override "HOMEDIR=/x".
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
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                         stdoutFile ? stdoutFile->c_str() : "/dev/null",
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // After a failed spawn the id is not usable; -1 makes running() return false and stop() do
        // nothing. A program that setpriv cannot start shows up later, as a child that is no
        // longer running.
        if (posix_spawnp(&pid_, "setpriv", &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { stop(SIGTERM); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // waitpid() with WNOHANG gives 0 while the child lives, its id once it has exited and -1 after
    // that, so a dead child reads as false on each call.
    bool running()
    {
        return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0;
    }
    // Waits until the process is really gone, which the server tests need before they go on.
    // Resetting pid_ makes a second call harmless, as when the destructor follows an explicit
    // stop.
    void stop(int signal)
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, signal);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Keeps the name as a pointer, so the name must outlive the object; the tests pass literals.
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        // The old value is copied before setenv(), which may invalidate the pointer getenv()
        // returned. An empty optional means the variable did not exist, so the destructor can tell
        // "unset" from "set to nothing".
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
    // Redirects the file descriptor itself, so output that a library writes is caught as well as
    // output from the test program. The flush sends text buffered earlier to the old target
    // instead of the file.
    explicit StderrCapture(const fs::path& file)
        : file_(file)
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    // Call once: this is where stderr is put back, not in a destructor. The flush comes first so
    // that buffered text still reaches the file, and the file is read only after the redirection
    // has ended.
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
    // The libsndfile encoding without the container, which writeTone() adds.
    int format;
    int rate;
    int channels;
    std::optional<long> cutTo;   // bytes kept of the written file
    // Looked for as a substring of pactl's line. The rows expect float32le whatever the file's
    // encoding is; only rate and channel count follow the file.
    const char* streamFormat;            // the stream the server must be playing
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const Playable& p, std::ostream* os) { *os << p.name; }

class PlayableRecording : public ::testing::TestWithParam<Playable> {
protected:
    void SetUp() override { waitUntilNoStreams(); }
    TempDir dir;
};

TEST_P(PlayableRecording, IsPlayedOnAStreamOfItsOwnFormat)
{
    const Playable& p = GetParam();
    const fs::path file = dir.path() / "13.WAV";
    writeTone(file, p.format, p.rate, p.channels, 0.25, 440);
    // For the CutInSamples row the full file has 2000 frames, 4000 bytes after a 44-byte header.
    // Cut to 1000 bytes it keeps 956 bytes of samples: 478 frames, or about 60 ms.
    if (p.cutTo)
        fs::resize_file(file, static_cast<uintmax_t>(*p.cutTo));

    PulseAudioOutput out;
    EXPECT_TRUE(out.play(file));
    // The stream stays open until the sentence ends, so the server shows it now.
    const auto streams = sinkInputs();
    // ASSERT rather than EXPECT, because the next line reads streams[0].
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_NE(streams[0].find(p.streamFormat), std::string::npos) << streams[0];
    out.finish();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PlayableRecording,
    ::testing::Values(
        Playable{"Pcm16Stereo44k", SF_FORMAT_PCM_16, 44100, 2, {}, "float32le 2ch 44100Hz"},
        Playable{"Pcm16Mono8k", SF_FORMAT_PCM_16, 8000, 1, {}, "float32le 1ch 8000Hz"},
        Playable{"FloatMono44k", SF_FORMAT_FLOAT, 44100, 1, {}, "float32le 1ch 44100Hz"},
        Playable{"FloatStereo8k", SF_FORMAT_FLOAT, 8000, 2, {}, "float32le 2ch 8000Hz"},
        Playable{"Unsigned8Mono8k", SF_FORMAT_PCM_U8, 8000, 1, {}, "float32le 1ch 8000Hz"},
        Playable{"Unsigned8Stereo44k", SF_FORMAT_PCM_U8, 44100, 2, {}, "float32le 2ch 44100Hz"},
        Playable{"Pcm24Mono22k", SF_FORMAT_PCM_24, 22050, 1, {}, "float32le 1ch 22050Hz"},
        // A recording cut short in its samples plays what it holds.
        Playable{"CutInSamples", SF_FORMAT_PCM_16, 8000, 1, 1000, "float32le 1ch 8000Hz"}),
    [](const auto& info) { return std::string(info.param.name); });

// One object plays the four files without finish() in between. Rate and channel count change at
// the first and last step; the middle step changes only the sample encoding.
TEST(PulseAudioOutputSentence, FormatsChangeBetweenRecordings)
{
    waitUntilNoStreams();
    TempDir dir;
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
    // `out` stays alive during the wait below, so the stream has to disappear because of this call
    // and not because of the destructor.
    out.finish();
    // finish() hears the sentence out and lets go of the stream.
    while (!sinkInputs().empty())
        std::this_thread::sleep_for(20ms);
}

// --- Files that must not be played -----------------------------------------

struct Bad {
    const char* name;
    std::function<void(const fs::path&)> make;   // creates the entry at the given path
    bool needsUnprivileged = false;
};

void PrintTo(const Bad& b, std::ostream* os) { *os << b.name; }

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path) << text;
}

// The full file is 44 bytes of header and 3200 bytes of samples. Keeping 44 leaves a header that
// still promises samples; keeping 20 ends inside the header.
void writeCutWav(const fs::path& path, long keep)
{
    writeTone(path, SF_FORMAT_PCM_16, 8000, 1, 0.2, 440);
    fs::resize_file(path, static_cast<uintmax_t>(keep));
}

class BadRecording : public ::testing::TestWithParam<Bad> {
protected:
    void SetUp() override { waitUntilNoStreams(); }
    TempDir dir;
};

TEST_P(BadRecording, IsRefusedSilentlyWithoutContactingTheServer)
{
    const Bad& bad = GetParam();
    if (bad.needsUnprivileged && ::geteuid() == 0)
        GTEST_SKIP() << "root reads files without permission; this row needs an ordinary user";
    const fs::path file = dir.path() / "5.WAV";
    bad.make(file);

    PulseAudioOutput out;
    // Read after the player is constructed and just before play(), so the comparison covers play()
    // alone.
    const int clientBefore = clientIndex();
    ASSERT_GE(clientBefore, 0) << "no sound server for the test";
    StderrCapture err(dir.path() / "stderr.txt");
    const bool played = out.play(file);
    // Ends the redirection before the checks, so that their failure messages go to the real
    // stderr.
    const std::string printed = err.finish();

    EXPECT_FALSE(played);
    EXPECT_EQ(printed, "");
    // With a first reading of 7 this one must be 8; a connection made by play() would take 8 and
    // push it to 9.
    EXPECT_EQ(clientIndex(), clientBefore + 1) << "the player connected to the server";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadRecording,
    ::testing::Values(
        Bad{"NotAudio", [](const fs::path& p) { writeText(p, "ispred 10 sati\n"); }},
        Bad{"ZeroLength", [](const fs::path& p) { writeText(p, ""); }},
        Bad{"HeaderOnly", [](const fs::path& p) { writeCutWav(p, 44); }},
        Bad{"CutInHeader", [](const fs::path& p) { writeCutWav(p, 20); }},
        Bad{"NoFrames",
            [](const fs::path& p) {
                // Opened and closed without writing: a complete header that announces zero frames,
                // unlike HeaderOnly, whose header announces samples that are not there.
                SF_INFO info{};
                info.samplerate = 8000;
                info.channels = 1;
                info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
                sf_close(sf_open(p.c_str(), SFM_WRITE, &info));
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
                // Strictly less, to leave room for the terminating zero that strcpy() adds.
                ASSERT_LT(p.string().size(), sizeof addr.sun_path);
                std::strcpy(addr.sun_path, p.c_str());
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
                ::listen(fd, 1);
                ::close(fd);   // the socket file stays behind
            }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Gapless sentences ----------------------------------------------------

// Capture of out.monitor in the sink's own format, so nothing is resampled.
constexpr int kRate = 44100;
// The index in this table is the label toneSequence() reports. Each tone has whole periods in a 10
// ms window (5, 8 and 12), which keeps the detectors from responding to each other's tones, and
// whole periods in 0.2 s, so one recording joins the next without a jump.
constexpr double kToneHz[] = {500, 800, 1200};

// May run while the recorder is still writing: an odd last byte is dropped by the division, so
// 4003 bytes give 2001 samples. The bytes are taken over in host order, which for s16le means a
// little-endian machine.
std::vector<int16_t> readCapture(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    return samples;
}

struct Capture {
    std::vector<int16_t> samples;   // interleaved stereo
    size_t frames() const { return samples.size() / 2; }
    // Both channels must be within 64 of zero, roughly 54 dB below full scale. The sample is
    // widened to int before abs(), so -32768 is no special case.
    bool silent(size_t frame) const
    {
        return std::abs(samples[2 * frame]) <= 64 && std::abs(samples[2 * frame + 1]) <= 64;
    }
    // First and last sounding frame, both inclusive, or nothing when all is silent. Quiet frames
    // in between, such as zero crossings or a hole, do not split the span.
    std::optional<std::pair<size_t, size_t>> soundSpan() const
    {
        std::optional<std::pair<size_t, size_t>> span;
        for (size_t i = 0; i < frames(); ++i)
            if (!silent(i))
                span = std::make_pair(span ? span->first : i, i);
        return span;
    }
    // `to` is inclusive and must be below frames(). A single sounding frame resets the run.
    size_t longestSilence(size_t from, size_t to) const
    {
        size_t longest = 0, run = 0;
        for (size_t i = from; i <= to; ++i) {
            run = silent(i) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }
    // Which tone sounds in each 10 ms window (-1: none), by Goertzel power;
    // runs shorter than 40 ms (transitions) are dropped and repeats merged.
    std::vector<int> toneSequence(size_t from, size_t to) const
    {
        const size_t window = kRate / 100;
        std::vector<int> labels;
        // `to` is inclusive, hence the + 1. A last window that is not complete is ignored.
        for (size_t w = from; w + window <= to + 1; w += window) {
            int best = -1;
            // A sine of amplitude A gives a power of about (A * window / 2) squared, so this floor
            // corresponds to an amplitude near 63, while the test tones have about 16384.
            double bestPower = 1e3 * window * window;   // floor well above silence
            for (int k = 0; k < 3; ++k) {
                const double coeff = 2 * std::cos(2 * M_PI * kToneHz[k] / kRate);
                double s1 = 0, s2 = 0;
                for (size_t i = w; i < w + window; ++i) {
                    // Only the left channel is used; writeTone() puts the same signal in both.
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
            // Four windows are 40 ms, while a 0.2 s tone fills about twenty. Labels of 19 times 0,
            // once -1, then 19 times 1 give {0, 1}. Since repeats merge, a hole within one tone
            // does not show here; longestSilence() measures it.
            if (j - i >= 4 && labels[i] >= 0 && (sequence.empty() || sequence.back() != labels[i]))
                sequence.push_back(labels[i]);
            i = j;
        }
        return sequence;
    }
};

struct GapCase {
    const char* name;
    bool finishBetween;   // end the sentence after every recording
    bool expectHole;
};

void PrintTo(const GapCase& g, std::ostream* os) { *os << g.name; }

class Gapless : public ::testing::TestWithParam<GapCase> {
protected:
    void SetUp() override { waitUntilNoStreams(); }
    TempDir dir;
};

TEST_P(Gapless, RecordingsOfASentenceJoinWithoutAHole)
{
    const GapCase& gc = GetParam();
    std::vector<fs::path> tones;
    for (int k = 0; k < 3; ++k) {
        tones.push_back(dir.path() / ("tone" + std::to_string(k) + ".WAV"));
        writeTone(tones.back(), SF_FORMAT_PCM_16, kRate, 2, 0.2, kToneHz[k]);
    }

    // Silence keeps the sink running, so the capture goes on in real time
    // after the sentence and its end can be seen.
    Child silence({"pacat", "--raw", "--rate=44100", "--channels=2", "--format=s16le",
                   "--device=out", "/dev/zero"});
    const fs::path captureFile = dir.path() / "capture.raw";
    // The low latency makes the capture file grow in small steps.
    Child recorder({"parec", "--raw", "--rate=44100", "--channels=2", "--format=s16le",
                    "--latency-msec=20", "--device=out.monitor"},
                   captureFile);
    // Both streams must be up before anything is played. If either child has died its stream will
    // never appear, so the assertion ends the wait.
    while (sinkInputs().size() < 1 || sourceOutputs().size() < 1) {
        ASSERT_TRUE(silence.running() && recorder.running());
        std::this_thread::sleep_for(20ms);
    }
    // The recorder has opened its file by the time its stream is listed, so file_size() finds it.
    // Waiting for the first bytes makes sure the start of the sentence is captured.
    while (fs::file_size(captureFile) == 0)
        std::this_thread::sleep_for(20ms);

    {
        PulseAudioOutput out;
        for (const auto& tone : tones) {
            ASSERT_TRUE(out.play(tone));
            if (gc.finishBetween)
                out.finish();
        }
        out.finish();
    }

    // Wait until the capture shows the sentence followed by 300 ms of silence.
    Capture capture;
    std::pair<size_t, size_t> span;
    for (;;) {
        std::this_thread::sleep_for(50ms);
        capture.samples = readCapture(captureFile);
        const auto found = capture.soundSpan();
        // More than 13230 frames after the last sound. The index is below frames(), so the
        // subtraction cannot wrap. A hole in the control case has to stay shorter than this, or
        // the wait could end before the last tone.
        if (found && capture.frames() - found->second > kRate * 3 / 10) {
            span = *found;
            break;
        }
    }
    recorder.stop(SIGTERM);

    EXPECT_EQ(capture.toneSequence(span.first, span.second), (std::vector<int>{0, 1, 2}))
        << "the capture does not hold the three recordings in order";
    const size_t hole = capture.longestSilence(span.first, span.second);
    std::cout << "[ measured ] longest silence inside the sentence: " << hole << " frames ("
              << 1000.0 * static_cast<double>(hole) / kRate << " ms)\n";
    // 44 frames. At a zero crossing even the 500 Hz tone moves by over 1000 per frame, so it stays
    // within the silence limit for about one frame.
    const size_t holeFrames = kRate / 1000;   // 1 ms: a sine of these tones is never silent so long
    if (gc.expectHole)
        EXPECT_GE(hole, holeFrames) << "the detector should see the hole a drained stream leaves";
    else
        EXPECT_LT(hole, holeFrames) << "silence between two recordings of a sentence";
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, Gapless,
    ::testing::Values(GapCase{"OneSentence", false, false},
                      // Control: draining after every file leaves holes, and the check sees them.
                      GapCase{"SentenceEndedAfterEachRecording", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Without a working server ---------------------------------------------

class NoServer : public ::testing::TestWithParam<const char*> {
protected:
    TempDir dir;
};

TEST_P(NoServer, PlayFailsAndLaterCallsFailToo)
{
    // Set before the player exists, so that its client library finds this address when it
    // connects.
    const ScopedEnv server("PULSE_SERVER", GetParam());
    const fs::path file = dir.path() / "5.WAV";
    writeTone(file, SF_FORMAT_PCM_16, 8000, 1, 0.2, 440);

    PulseAudioOutput out;
    EXPECT_FALSE(out.play(file));
    EXPECT_FALSE(out.play(file));
    // Must return although no stream was ever opened.
    out.finish();
}

INSTANTIATE_TEST_SUITE_P(Servers, NoServer,
                         ::testing::Values("unix:/nonexistent/pulse/native", "tcp:127.0.0.1:1"),
                         [](const auto& info) { return std::string(info.index == 0 ? "MissingSocket" : "RefusedPort"); });

// A daemon of the test's own in a runtime folder that outlives it.
class Daemon {
public:
    // With -n the daemon loads no default script, so it has just the two modules named here. The
    // runtime variable decides where its socket goes, which server() relies on, and the negative
    // idle time keeps it up without clients.
    explicit Daemon(const fs::path& runtime)
        : runtime_(runtime),
          child_({"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                  "--load=module-null-sink sink_name=out", "--load=module-native-protocol-unix"},
                 std::nullopt,
                 {"XDG_RUNTIME_DIR=" + runtime.string(), "XDG_CONFIG_HOME=" + (runtime / "config").string()})
    {
    }
    std::string server() const { return "unix:" + (runtime_ / "pulse" / "native").string(); }
    // Until pactl gets an answer; false when the daemon died instead.
    bool waitUntilReady()
    {
        // Names the server explicitly, because PULSE_SERVER is set only after this wait. pactl
        // exits with 0 once it gets an answer.
        const std::string probe = "pactl --server=" + server() + " info >/dev/null 2>&1";
        while (std::system(probe.c_str()) != 0) {
            if (!child_.running())
                return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }
    // SIGKILL leaves the daemon no chance to close its connections in order or tidy its folder.
    void kill() { child_.stop(SIGKILL); }

private:
    fs::path runtime_;
    Child child_;
};

TEST(ServerGone, PlayFailsWhileItIsGoneAndRecoversWithANewServer)
{
    // Declared first and so removed last, after both daemons have stopped using it.
    TempDir runtime;   // mode 0700, as a runtime folder must be
    const fs::path file = runtime.path() / "5.WAV";
    writeTone(file, SF_FORMAT_PCM_16, 44100, 2, 0.2, 440);

    auto first = std::make_unique<Daemon>(runtime.path());
    ASSERT_TRUE(first->waitUntilReady());
    // Stays right for the second daemon too, since the address depends only on the shared runtime
    // folder.
    const ScopedEnv server("PULSE_SERVER", first->server());

    PulseAudioOutput out;
    ASSERT_TRUE(out.play(file));
    first->kill();   // mid-sentence: the stream is still open
    // This call still holds the stream of the killed daemon; the next one has to connect anew and
    // finds nobody.
    EXPECT_FALSE(out.play(file)) << "played into a dead server";
    EXPECT_FALSE(out.play(file)) << "no server to connect to";
    first.reset();

    Daemon second(runtime.path());
    ASSERT_TRUE(second.waitUntilReady());
    // The same object must recover by itself, without finish() after the failures. The second
    // play() then continues the sentence on the new connection.
    EXPECT_TRUE(out.play(file)) << "did not reconnect";
    EXPECT_TRUE(out.play(file));
    out.finish();
}

} // namespace
