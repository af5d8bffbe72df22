#include "PulseAudioOutput.h"

#include <pulse/simple.h>
#include <pulse/timeval.h>
#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace horavox {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Server-side buffer we ask for: enough that a writer delayed by a busy
// machine does not let the sink run dry in the middle of a recording.
constexpr pa_usec_t kBufferUsec = 250'000;
// Playback starts (and restarts after a run-dry) once this much is queued, so
// even a very short recording starts at once.
constexpr pa_usec_t kPrebufUsec = 10'000;
// play() returns once no more than this is left to be heard; the next file
// has that long to start before a hole opens.
constexpr pa_usec_t kReturnAheadUsec = 120'000;
constexpr auto kPollInterval = 2ms;
// A stream left open this long has run dry; a sentence after it starts afresh.
constexpr auto kIdleClose = 1s;
constexpr sf_count_t kChunkFrames = 4096;

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

} // namespace

PulseAudioOutput::~PulseAudioOutput()
{
    finish();
}

bool PulseAudioOutput::play(const std::string& path)
{
    // O_NONBLOCK: a FIFO named like a recording must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const FdCloser fdCloser{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;

    SF_INFO info{};
    const SndFilePtr file(sf_open_fd(fd, SFM_READ, &info, SF_FALSE));
    if (!file || info.frames <= 0 || info.channels <= 0 || info.channels > static_cast<int>(PA_CHANNELS_MAX)
        || info.samplerate <= 0 || static_cast<uint32_t>(info.samplerate) > PA_RATE_MAX)
        return false;

    // Decode before touching the server: a file that yields nothing is never heard.
    const auto channels = static_cast<size_t>(info.channels);
    std::vector<float> chunk(static_cast<size_t>(kChunkFrames) * channels);
    sf_count_t frames = sf_readf_float(file.get(), chunk.data(), kChunkFrames);
    if (frames <= 0)
        return false;

    if (!ensureStream(static_cast<uint32_t>(info.samplerate), static_cast<uint8_t>(info.channels)))
        return false;

    uint64_t written = 0;
    while (frames > 0) {
        int error = 0;
        const size_t bytes = static_cast<size_t>(frames) * channels * sizeof(float);
        if (pa_simple_write(stream_, chunk.data(), bytes, &error) < 0) {
            closeStream(false);
            return false;
        }
        written += static_cast<uint64_t>(frames);
        frames = sf_readf_float(file.get(), chunk.data(), kChunkFrames);
    }
    const bool decoded = sf_error(file.get()) == SF_ERR_NO_ERROR;

    // Return while the last moments still sound so the next file joins seamlessly; finish() hears them out.
    if (!waitUntilNearlyPlayed(written * PA_USEC_PER_SEC / static_cast<uint64_t>(info.samplerate))) {
        closeStream(false);
        return false;
    }
    lastUse_ = Clock::now();
    return decoded;
}

void PulseAudioOutput::finish()
{
    closeStream(true);
}

bool PulseAudioOutput::ensureStream(uint32_t rate, uint8_t channels)
{
    if (stream_ && Clock::now() - lastUse_ > kIdleClose)
        closeStream(false);   // long played out; the server may even have restarted since
    if (stream_ && (rate != rate_ || channels != channels_))
        closeStream(true);
    if (stream_)
        return true;

    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_FLOAT32NE;
    sampleFormat.rate = rate;
    sampleFormat.channels = channels;
    if (!pa_sample_spec_valid(&sampleFormat))
        return false;

    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferUsec, &sampleFormat));
    attr.prebuf = static_cast<uint32_t>(pa_usec_to_bytes(kPrebufUsec, &sampleFormat));
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);

    // A NULL server follows $PULSE_SERVER, client.conf and $XDG_RUNTIME_DIR as
    // every libpulse client does; a missing socket fails at once.
    int error = 0;
    stream_ = pa_simple_new(nullptr, "Horavox", PA_STREAM_PLAYBACK, nullptr, "Spoken time",
                            &sampleFormat, nullptr, &attr, &error);
    if (!stream_)
        return false;
    rate_ = rate;
    channels_ = channels;
    return true;
}

void PulseAudioOutput::closeStream(bool drain)
{
    if (!stream_)
        return;
    if (drain) {
        int error = 0;
        pa_simple_drain(stream_, &error);
    }
    pa_simple_free(stream_);
    stream_ = nullptr;
}

bool PulseAudioOutput::waitUntilNearlyPlayed(pa_usec_t fileUsec)
{
    // Our part of the queue is at most the file or the buffer; on a sink whose
    // own latency alone exceeds the threshold, time is the only measure.
    const pa_usec_t queued = std::min(fileUsec, kBufferUsec);
    const auto deadline = Clock::now()
        + std::chrono::microseconds(queued > kReturnAheadUsec ? queued - kReturnAheadUsec : 0);
    for (;;) {
        int error = 0;
        const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
        if (latency == static_cast<pa_usec_t>(-1))
            return false;
        if (latency <= kReturnAheadUsec || Clock::now() >= deadline)
            return true;
        std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace horavox
