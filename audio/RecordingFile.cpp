#include "audio/RecordingFile.h"

#include <pulse/sample.h>
#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>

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

// libsndfile notes "(should be N)" in its log when a chunk reaches past the
// end of the file.
bool logSaysCutShort(SNDFILE* file)
{
    std::array<char, 4096> log{};
    sf_command(file, SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size()));
    return std::strstr(log.data(), "should be") != nullptr;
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
        fault_ = startsLikeAudio(handle_->fd) ? RecordingFault::Truncated : RecordingFault::NotAudio;
        return;
    }
    cutShort_ = logSaysCutShort(handle_->file);
    if (info.channels <= 0 || info.channels > kMaxChannels || info.samplerate <= 0 || info.samplerate > kMaxRate) {
        fault_ = RecordingFault::NotAudio;
        return;
    }
    if (info.frames <= 0) {
        fault_ = cutShort_ ? RecordingFault::Truncated : RecordingFault::Empty;
        return;
    }
    fault_ = RecordingFault::None;
    sampleRate_ = info.samplerate;
    channels_ = info.channels;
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
