#include "audio/RecordingFile.h"

#include <pulse/sample.h>
#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace horavox {

namespace {

// What a sound server stream accepts.
constexpr int kMaxChannels = static_cast<int>(PA_CHANNELS_MAX);
constexpr int kMaxRate = static_cast<int>(PA_RATE_MAX);

// Starts of the containers libsndfile reads whose header can be cut short.
bool startsLikeAudio(int fd)
{
    std::array<char, 4> magic{};
    if (::pread(fd, magic.data(), magic.size(), 0) != static_cast<ssize_t>(magic.size()))
        return false;
    for (const char* known : {"RIFF", "RIFX", "RF64", "FORM", "riff", ".snd", "fLaC", "OggS", "caff"}) {
        if (std::memcmp(magic.data(), known, magic.size()) == 0)
            return true;
    }
    return false;
}

struct Layout {
    int rate = 0;
    int channels = 0;
};

// The rate and channels a WAV header announces, read without libsndfile, which
// refuses a file with no rate or channels before saying what it found.
std::optional<Layout> wavLayout(int fd)
{
    std::array<unsigned char, 12> riff{};
    if (::pread(fd, riff.data(), riff.size(), 0) != static_cast<ssize_t>(riff.size()))
        return std::nullopt;
    const bool big = std::memcmp(riff.data(), "RIFX", 4) == 0;
    if ((!big && std::memcmp(riff.data(), "RIFF", 4) != 0 && std::memcmp(riff.data(), "RF64", 4) != 0)
        || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    const auto number = [big](const unsigned char* p, int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<uint32_t>(p[big ? bytes - 1 - i : i]) << (8 * i);
        return value;
    };
    // A bounded walk: a header of many small chunks is not a recording anyway.
    off_t at = 12;
    for (int chunk = 0; chunk < 64; ++chunk) {
        std::array<unsigned char, 16> head{};
        if (::pread(fd, head.data(), head.size(), at) != static_cast<ssize_t>(head.size()))
            return std::nullopt;
        const uint32_t size = number(head.data() + 4, 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0)
            return Layout{static_cast<int>(std::min<uint32_t>(number(head.data() + 12, 4), INT32_MAX)),
                          static_cast<int>(number(head.data() + 10, 2))};
        at += 8 + static_cast<off_t>(size) + (size & 1);
    }
    return std::nullopt;
}

// Rate first: a header with neither is called out for the rate.
RecordingFault layoutFault(const Layout& layout)
{
    if (layout.rate <= 0 || layout.rate > kMaxRate)
        return RecordingFault::UnplayableRate;
    if (layout.channels <= 0 || layout.channels > kMaxChannels)
        return RecordingFault::UnplayableChannels;
    return RecordingFault::None;
}

// libsndfile notes "(should be N)" in its log when a chunk reaches past the
// end of the file: on a chunk's line, which it does not indent. Indented lines
// are the fields of a chunk, where a rounded byte rate of ADPCM is noted the
// same way although the file is whole.
bool logSaysCutShort(SNDFILE* file)
{
    std::array<char, 4096> log{};
    sf_command(file, SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size()) - 1);
    for (const char* line = log.data(); *line;) {
        const char* end = std::strchr(line, '\n');
        const std::string_view text(line, end ? static_cast<size_t>(end - line) : std::strlen(line));
        if (!text.empty() && text.front() != ' ' && text.front() != '\t'
            && text.find("(should be") != std::string_view::npos)
            return true;
        if (!end)
            break;
        line = end + 1;
    }
    return false;
}

} // namespace

struct RecordingFile::Handle {
    int fd = -1;
    SNDFILE* file = nullptr;
    ~Handle()
    {
        if (file)
            sf_close(file);
        if (fd >= 0)
            ::close(fd);
    }
};

RecordingFile::RecordingFile(const std::string& path) : handle_(std::make_unique<Handle>())
{
    // O_NONBLOCK: a FIFO named like a recording must not wait for a writer.
    handle_->fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle_->fd < 0) {
        fault_ = RecordingFault::Unreadable;
        return;
    }
    struct stat st {};
    if (::fstat(handle_->fd, &st) != 0) {
        fault_ = RecordingFault::Unreadable;
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        fault_ = RecordingFault::NotRegularFile;
        return;
    }
    if (st.st_size == 0) {
        fault_ = RecordingFault::Empty;
        return;
    }

    // libsndfile gets a descriptor of its own: some versions close the one
    // they are given when they cannot open it.
    const int own = ::fcntl(handle_->fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        fault_ = RecordingFault::Unreadable;
        return;
    }
    SF_INFO info{};
    handle_->file = sf_open_fd(own, SFM_READ, &info, SF_TRUE);
    if (!handle_->file) {
        const auto layout = wavLayout(handle_->fd);
        if (layout && layoutFault(*layout) != RecordingFault::None) {
            sampleRate_ = layout->rate;
            channels_ = layout->channels;
            fault_ = layoutFault(*layout);
            return;
        }
        fault_ = startsLikeAudio(handle_->fd) ? RecordingFault::Truncated : RecordingFault::NotAudio;
        return;
    }
    cutShort_ = logSaysCutShort(handle_->file);
    sampleRate_ = info.samplerate;
    channels_ = info.channels;
    if (const RecordingFault fault = layoutFault({info.samplerate, info.channels}); fault != RecordingFault::None) {
        fault_ = fault;
        return;
    }
    if (info.frames <= 0) {
        fault_ = cutShort_ ? RecordingFault::Truncated : RecordingFault::Empty;
        return;
    }
    fault_ = RecordingFault::None;
    format_ = info.format;
    frames_ = info.frames;
}

RecordingFile::~RecordingFile() = default;

size_t RecordingFile::read(float* out, size_t frames)
{
    if (fault_ != RecordingFault::None)
        return 0;
    const sf_count_t got = sf_readf_float(handle_->file, out, static_cast<sf_count_t>(frames));
    return got > 0 ? static_cast<size_t>(got) : 0;
}

bool RecordingFile::decodedCleanly() const
{
    return fault_ == RecordingFault::None && sf_error(handle_->file) == SF_ERR_NO_ERROR;
}

} // namespace horavox
