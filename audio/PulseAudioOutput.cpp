#include "audio/PulseAudioOutput.h"
#include "audio/PulseConnection.h"
#include "audio/RecordingFile.h"

#include <pulse/channelmap.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <cstdint>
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
// A stream left open this long has run dry; a sentence after it starts afresh.
constexpr auto kIdleClose = 1s;
constexpr size_t kChunkFrames = 4096;

using Outcome = PulseOutcome;

} // namespace

// The connection of a sentence and its stream.
class PulseAudioOutput::Connection : public PulseConnection {
public:
    // Connected, or null with why not in outcome.
    static std::unique_ptr<Connection> open(Outcome& outcome);
    ~Connection() override;

    bool healthy();
    bool plays(unsigned rate, unsigned channels) const { return stream_ && rate_ == rate && channels_ == channels; }
    bool hasStream() const { return stream_ != nullptr; }
    // Replaces the stream (hear the old one out first).
    Outcome openStream(unsigned rate, unsigned channels);
    // Writes as fast as the server asks for data.
    Outcome write(const float* samples, size_t bytes);
    // Until at most kReturnAheadUsec is left to be heard, or, on a sink whose
    // own latency alone exceeds that, until the time the sound needs to get
    // there has passed.
    Outcome waitUntilNearlyPlayed(pa_usec_t soundUsec);
    Outcome drain();

private:
    Connection() = default;
    bool broken() const override;
    void closeStream();

    static void onStreamState(pa_stream* stream, void* self);
    static void onWriteRequest(pa_stream* stream, size_t bytes, void* self);
    static void onLatencyUpdate(pa_stream* stream, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);

    pa_stream* stream_ = nullptr;
    unsigned rate_ = 0;
    unsigned channels_ = 0;
    int64_t readIndex_ = INT64_MIN;
    enum class Drain { Idle, Pending, Done, Failed } drain_ = Drain::Idle;
};

std::unique_ptr<PulseAudioOutput::Connection> PulseAudioOutput::Connection::open(Outcome& outcome)
{
    std::unique_ptr<Connection> c(new Connection);
    outcome = c->connect();
    return outcome == Outcome::Done ? std::move(c) : nullptr;
}

PulseAudioOutput::Connection::~Connection()
{
    stopEvents();
    closeStream();
}

bool PulseAudioOutput::Connection::healthy()
{
    const Lock lock(loop_);
    return !broken();
}

bool PulseAudioOutput::Connection::broken() const
{
    return PulseConnection::broken() || (stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)));
}

void PulseAudioOutput::Connection::closeStream()
{
    if (!stream_)
        return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_latency_update_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    rate_ = 0;
    channels_ = 0;
}

Outcome PulseAudioOutput::Connection::openStream(unsigned rate, unsigned channels)
{
    const Lock lock(loop_);
    closeStream();

    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_FLOAT32NE;
    sampleFormat.rate = rate;
    sampleFormat.channels = static_cast<uint8_t>(channels);
    pa_channel_map map{};
    if (!pa_sample_spec_valid(&sampleFormat) || !pa_channel_map_init_extend(&map, channels, PA_CHANNEL_MAP_DEFAULT))
        return Outcome::Failed;

    stream_ =
        pa_stream_new_with_proplist(context_, "Spoken time", &sampleFormat, &map, pulseStreamProperties("event").get());
    if (!stream_)
        return Outcome::Failed;
    pa_stream_set_state_callback(stream_, onStreamState, this);
    pa_stream_set_write_callback(stream_, onWriteRequest, this);
    pa_stream_set_latency_update_callback(stream_, onLatencyUpdate, this);
    readIndex_ = INT64_MIN;

    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferUsec, &sampleFormat));
    attr.prebuf = static_cast<uint32_t>(pa_usec_to_bytes(kPrebufUsec, &sampleFormat));
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_ADJUST_LATENCY
                                                      | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0)
        return Outcome::Failed;

    const Outcome outcome = waitUntil([&] { return pa_stream_get_state(stream_) == PA_STREAM_READY; });
    if (outcome == Outcome::Done) {
        rate_ = rate;
        channels_ = channels;
    }
    return outcome;
}

Outcome PulseAudioOutput::Connection::write(const float* samples, size_t bytes)
{
    const Lock lock(loop_);
    const size_t frameBytes = channels_ * sizeof(float);
    const auto* data = reinterpret_cast<const uint8_t*>(samples);
    while (bytes > 0) {
        size_t room = 0;
        const Outcome outcome = waitUntil([&] {
            room = pa_stream_writable_size(stream_);
            return room != static_cast<size_t>(-1) && room >= frameBytes;
        });
        if (outcome != Outcome::Done)
            return outcome;
        size_t n = std::min(room, bytes);
        n -= n % frameBytes;
        if (pa_stream_write(stream_, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return Outcome::Failed;
        data += n;
        bytes -= n;
    }
    return Outcome::Done;
}

Outcome PulseAudioOutput::Connection::waitUntilNearlyPlayed(pa_usec_t soundUsec)
{
    const Lock lock(loop_);
    // Our part of the queue is at most the file or the buffer; on a sink whose
    // own latency alone exceeds the threshold, time is the only measure.
    const pa_usec_t queued = std::min(soundUsec, kBufferUsec);
    const pa_usec_t deadline = pa_rtclock_now() + (queued > kReturnAheadUsec ? queued - kReturnAheadUsec : 0);
    const Outcome outcome = waitUntil([&] {
        const pa_usec_t now = pa_rtclock_now();
        if (now >= deadline)
            return true;
        pa_usec_t latency = 0;
        int negative = 0;
        if (pa_stream_get_latency(stream_, &latency, &negative) < 0) {
            wakeAt(deadline); // no timing yet; its first update wakes us too
            return false;
        }
        if (negative || latency <= kReturnAheadUsec)
            return true;
        // Played out in real time from here: no need to look before then.
        wakeAt(std::min(deadline, now + latency - kReturnAheadUsec));
        return false;
    });
    return outcome;
}

Outcome PulseAudioOutput::Connection::drain()
{
    const Lock lock(loop_);
    pa_operation* op = pa_stream_drain(stream_, onDrained, this);
    if (!op)
        return Outcome::Failed;
    drain_ = Drain::Pending;
    Outcome outcome = waitUntil([&] { return drain_ != Drain::Pending; });
    if (outcome == Outcome::Done && drain_ == Drain::Failed)
        outcome = Outcome::Failed;
    if (drain_ == Drain::Pending)
        pa_operation_cancel(op);
    pa_operation_unref(op);
    drain_ = Drain::Idle;
    return outcome;
}

void PulseAudioOutput::Connection::onStreamState(pa_stream*, void* self)
{
    auto* c = static_cast<Connection*>(self);
    c->progress();
    c->signal();
}

void PulseAudioOutput::Connection::onWriteRequest(pa_stream*, size_t, void* self)
{
    auto* c = static_cast<Connection*>(self);
    c->progress();
    c->signal();
}

void PulseAudioOutput::Connection::onLatencyUpdate(pa_stream* stream, void* self)
{
    auto* c = static_cast<Connection*>(self);
    // An answer alone is no progress; the server playing on is.
    const pa_timing_info* timing = pa_stream_get_timing_info(stream);
    if (timing && !timing->read_index_corrupt && timing->read_index != c->readIndex_) {
        c->readIndex_ = timing->read_index;
        c->progress();
    }
    c->signal();
}

void PulseAudioOutput::Connection::onDrained(pa_stream*, int success, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (c->drain_ == Drain::Pending)
        c->drain_ = success ? Drain::Done : Drain::Failed;
    c->progress();
    c->signal();
}

PulseAudioOutput::PulseAudioOutput() = default;

PulseAudioOutput::~PulseAudioOutput() = default;

bool PulseAudioOutput::play(const std::string& path)
{
    RecordingFile file(path);
    if (file.fault() != RecordingFault::None)
        return false;

    // Decode before touching the server: a file that yields nothing is never heard.
    const auto channels = static_cast<size_t>(file.channels());
    std::vector<float> chunk(kChunkFrames * channels);
    size_t frames = file.read(chunk.data(), kChunkFrames);
    if (frames == 0)
        return false;

    const bool played = playBlocks(static_cast<unsigned>(file.sampleRate()), static_cast<unsigned>(channels),
                                   [&, first = true](const float*& block) mutable {
                                       if (!first)
                                           frames = file.read(chunk.data(), kChunkFrames);
                                       first = false;
                                       block = chunk.data();
                                       return frames;
                                   });
    return played && file.decodedCleanly();
}

bool PulseAudioOutput::playSamples(const float* samples, size_t frames, unsigned rate, unsigned channels)
{
    if (!samples || frames == 0 || channels == 0 || channels > PA_CHANNELS_MAX)
        return false;
    size_t at = 0;
    return playBlocks(rate, channels, [&](const float*& block) {
        const size_t n = std::min(kChunkFrames, frames - at);
        block = samples + at * channels;
        at += n;
        return n;
    });
}

bool PulseAudioOutput::playBlocks(unsigned rate, unsigned channels, const NextBlock& next)
{
    // The server stopped answering earlier in this sentence: the rest of it
    // is not worth another wait.
    if (sentenceAbandoned_ || stopped_)
        return false;
    if (!ensureStream(rate, channels))
        return false;

    uint64_t written = 0;
    const float* block = nullptr;
    for (size_t frames = next(block); frames > 0; frames = next(block)) {
        // Checked between blocks: a block waits at most for the server's buffer.
        if (stopped_)
            return false;
        const Outcome outcome = connection_->write(block, frames * channels * sizeof(float));
        if (outcome != Outcome::Done) {
            fail(outcome == Outcome::Hung);
            return false;
        }
        written += frames;
    }

    // Return while the last moments still sound so the next sound joins seamlessly; finish() hears them out.
    const Outcome outcome = connection_->waitUntilNearlyPlayed(written * PA_USEC_PER_SEC / rate);
    if (outcome != Outcome::Done) {
        fail(outcome == Outcome::Hung);
        return false;
    }
    lastUse_ = Clock::now();
    return true;
}

void PulseAudioOutput::finish()
{
    if (connection_ && connection_->hasStream() && !stopped_)
        connection_->drain();
    connection_.reset();
    sentenceAbandoned_ = false;
    stopped_ = false;
}

void PulseAudioOutput::stop()
{
    stopped_ = true;
}

bool PulseAudioOutput::ensureStream(unsigned rate, unsigned channels)
{
    if (connection_ && Clock::now() - lastUse_ > kIdleClose)
        connection_.reset(); // long played out; the server may even have restarted since
    if (connection_ && !connection_->healthy())
        connection_.reset(); // the server went away: try afresh
    if (connection_ && connection_->hasStream() && !connection_->plays(rate, channels)) {
        const Outcome outcome = connection_->drain();
        if (outcome != Outcome::Done) {
            fail(outcome == Outcome::Hung);
            return false;
        }
    }
    if (connection_ && connection_->plays(rate, channels))
        return true;

    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_FLOAT32NE;
    sampleFormat.rate = rate;
    sampleFormat.channels = static_cast<uint8_t>(channels);
    if (!pa_sample_spec_valid(&sampleFormat))
        return false;

    Outcome outcome = Outcome::Done;
    if (!connection_)
        connection_ = Connection::open(outcome);
    if (connection_)
        outcome = connection_->openStream(rate, channels);
    if (outcome != Outcome::Done) {
        fail(outcome == Outcome::Hung);
        return false;
    }
    return true;
}

void PulseAudioOutput::fail(bool serverHung)
{
    connection_.reset();
    if (serverHung)
        sentenceAbandoned_ = true;
}

} // namespace horavox
