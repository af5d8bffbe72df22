#include "PulseAudioOutput.h"
#include "RecordingFile.h"

#include <pulse/channelmap.h>
#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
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
// A server that neither asks for data nor plays any for this long is taken for
// hung (stopped, swapped out, deadlocked): the sentence gives up rather than
// hold the program. Auto timing updates come at least every 1.5 s while a
// stream lives, so a server that plays always shows progress in time.
constexpr pa_usec_t kStallUsec = 3 * PA_USEC_PER_SEC;
// A re-armed wake-up this close to the armed one is left alone: every re-arm
// wakes the loop thread.
constexpr pa_usec_t kWakeSlackUsec = 2'000;
// A stream left open this long has run dry; a sentence after it starts afresh.
constexpr auto kIdleClose = 1s;
constexpr size_t kChunkFrames = 4096;

enum class Outcome { Done, Failed, Hung };

struct ProplistFree {
    void operator()(pa_proplist* p) const { pa_proplist_free(p); }
};
using ProplistPtr = std::unique_ptr<pa_proplist, ProplistFree>;

// Mixers list the clock under its own name and icon; "event" files it with
// short notification sounds rather than music or video.
ProplistPtr clientProperties()
{
    ProplistPtr props(pa_proplist_new());
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_NAME, "Horavox");
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ID, "horavox");
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ICON_NAME, "horavox");
    return props;
}

ProplistPtr streamProperties()
{
    ProplistPtr props(pa_proplist_new());
    pa_proplist_sets(props.get(), PA_PROP_MEDIA_ROLE, "event");
    // Mixers show a stream's own icon before its application's.
    pa_proplist_sets(props.get(), PA_PROP_MEDIA_ICON_NAME, "horavox");
    return props;
}

} // namespace

// One connection to the server, with its own event thread, and the stream of
// the current sentence. Every method is called from the owner's thread; the
// callbacks run on the event thread. What the callbacks touch is read and
// written only under the event thread's lock.
class PulseAudioOutput::Connection {
public:
    // Connected, or null with why not in outcome.
    static std::unique_ptr<Connection> open(Outcome& outcome);
    // Never waits for the server: the socket is simply closed.
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool healthy();
    bool plays(unsigned rate, unsigned channels) const { return stream_ && rate_ == rate && channels_ == channels; }
    bool hasStream() const { return stream_ != nullptr; }
    // Replaces the stream (hear the old one out first).
    Outcome openStream(unsigned rate, unsigned channels);
    // Writes as fast as the server asks for data.
    Outcome write(const float* samples, size_t bytes);
    // Until at most kReturnAheadUsec is left to be heard, or, on a sink whose
    // own latency alone exceeds that, until the time the file needs to get
    // there has passed.
    Outcome waitUntilNearlyPlayed(pa_usec_t fileUsec);
    Outcome drain();

private:
    class Lock {
    public:
        explicit Lock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
        ~Lock() { pa_threaded_mainloop_unlock(loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    Connection() = default;
    bool broken() const;
    template <typename Ready> Outcome waitUntil(Ready ready);
    void wakeAt(pa_usec_t when);
    void closeStream();
    void progress() { lastProgress_ = pa_rtclock_now(); }
    void signal() { pa_threaded_mainloop_signal(loop_, 0); }

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWriteRequest(pa_stream* stream, size_t bytes, void* self);
    static void onLatencyUpdate(pa_stream* stream, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
    static void onStallCheck(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* self);
    static void onWake(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    bool running_ = false;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    unsigned rate_ = 0;
    unsigned channels_ = 0;

    pa_time_event* stallTimer_ = nullptr;
    bool stallArmed_ = false;
    pa_time_event* wakeTimer_ = nullptr;
    pa_usec_t wakeArmedAt_ = PA_USEC_INVALID;

    bool waiting_ = false;
    bool hung_ = false;
    pa_usec_t lastProgress_ = 0;
    int64_t readIndex_ = INT64_MIN;
    enum class Drain { Idle, Pending, Done, Failed } drain_ = Drain::Idle;
};

std::unique_ptr<PulseAudioOutput::Connection> PulseAudioOutput::Connection::open(Outcome& outcome)
{
    outcome = Outcome::Failed;
    std::unique_ptr<Connection> c(new Connection);
    c->loop_ = pa_threaded_mainloop_new();
    if (!c->loop_)
        return nullptr;
    c->context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(c->loop_), "Horavox", clientProperties().get());
    if (!c->context_)
        return nullptr;
    pa_context_set_state_callback(c->context_, onContextState, c.get());
    // A NULL server follows $PULSE_SERVER, client.conf and $XDG_RUNTIME_DIR as
    // every libpulse client does; a missing socket fails at once.
    if (pa_context_connect(c->context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return nullptr;
    if (pa_threaded_mainloop_start(c->loop_) < 0)
        return nullptr;
    c->running_ = true;

    {
        const Lock lock(c->loop_);
        outcome = c->waitUntil([&] { return pa_context_get_state(c->context_) == PA_CONTEXT_READY; });
    }
    if (outcome != Outcome::Done)
        return nullptr;
    return c;
}

PulseAudioOutput::Connection::~Connection()
{
    // With the event thread stopped nothing else touches these objects, and
    // nothing below waits for an answer: whatever is still queued for the
    // server is dropped with the socket.
    if (running_)
        pa_threaded_mainloop_stop(loop_);
    closeStream();
    if (loop_) {
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
        if (stallTimer_)
            api->time_free(stallTimer_);
        if (wakeTimer_)
            api->time_free(wakeTimer_);
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_)
        pa_threaded_mainloop_free(loop_);
}

bool PulseAudioOutput::Connection::healthy()
{
    const Lock lock(loop_);
    return !broken();
}

bool PulseAudioOutput::Connection::broken() const
{
    return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))
           || (stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)));
}

// Waits on the event thread until ready() holds, the connection fails, or the
// server has made no progress for kStallUsec. Called with the lock held.
template <typename Ready> Outcome PulseAudioOutput::Connection::waitUntil(Ready ready)
{
    waiting_ = true;
    hung_ = false;
    progress();
    if (!stallArmed_) {
        if (stallTimer_)
            pa_context_rttime_restart(context_, stallTimer_, lastProgress_ + kStallUsec);
        else
            stallTimer_ = pa_context_rttime_new(context_, lastProgress_ + kStallUsec, onStallCheck, this);
        stallArmed_ = stallTimer_ != nullptr;
    }
    if (!stallArmed_) { // no wait without its time-out
        waiting_ = false;
        return Outcome::Failed;
    }
    Outcome outcome;
    for (;;) {
        if (broken()) {
            outcome = Outcome::Failed;
            break;
        }
        if (ready()) {
            outcome = Outcome::Done;
            break;
        }
        if (hung_) {
            outcome = Outcome::Hung;
            break;
        }
        pa_threaded_mainloop_wait(loop_);
    }
    waiting_ = false;
    return outcome;
}

void PulseAudioOutput::Connection::wakeAt(pa_usec_t when)
{
    if (wakeArmedAt_ != PA_USEC_INVALID && std::max(when, wakeArmedAt_) - std::min(when, wakeArmedAt_) < kWakeSlackUsec)
        return;
    if (wakeTimer_)
        pa_context_rttime_restart(context_, wakeTimer_, when);
    else
        wakeTimer_ = pa_context_rttime_new(context_, when, onWake, this);
    wakeArmedAt_ = wakeTimer_ ? when : PA_USEC_INVALID;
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

    stream_ = pa_stream_new_with_proplist(context_, "Spoken time", &sampleFormat, &map, streamProperties().get());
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

Outcome PulseAudioOutput::Connection::waitUntilNearlyPlayed(pa_usec_t fileUsec)
{
    const Lock lock(loop_);
    // Our part of the queue is at most the file or the buffer; on a sink whose
    // own latency alone exceeds the threshold, time is the only measure.
    const pa_usec_t queued = std::min(fileUsec, kBufferUsec);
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

void PulseAudioOutput::Connection::onContextState(pa_context*, void* self)
{
    auto* c = static_cast<Connection*>(self);
    c->progress();
    c->signal();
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

void PulseAudioOutput::Connection::onStallCheck(pa_mainloop_api*, pa_time_event* event, const struct timeval*,
                                                void* self)
{
    auto* c = static_cast<Connection*>(self);
    c->stallArmed_ = false; // fired: the next wait arms it afresh
    if (!c->waiting_)
        return;
    if (pa_rtclock_now() - c->lastProgress_ >= kStallUsec) {
        c->hung_ = true;
        c->signal();
        return;
    }
    pa_context_rttime_restart(c->context_, event, c->lastProgress_ + kStallUsec);
    c->stallArmed_ = true;
}

void PulseAudioOutput::Connection::onWake(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    auto* c = static_cast<Connection*>(self);
    c->wakeArmedAt_ = PA_USEC_INVALID;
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

    // The server stopped answering earlier in this sentence: the rest of it
    // is not worth another wait.
    if (sentenceAbandoned_)
        return false;
    if (!ensureStream(static_cast<unsigned>(file.sampleRate()), static_cast<unsigned>(channels)))
        return false;

    uint64_t written = 0;
    while (frames > 0) {
        const Outcome outcome = connection_->write(chunk.data(), frames * channels * sizeof(float));
        if (outcome != Outcome::Done) {
            fail(outcome == Outcome::Hung);
            return false;
        }
        written += frames;
        frames = file.read(chunk.data(), kChunkFrames);
    }
    const bool decoded = file.decodedCleanly();

    // Return while the last moments still sound so the next file joins seamlessly; finish() hears them out.
    const Outcome outcome =
        connection_->waitUntilNearlyPlayed(written * PA_USEC_PER_SEC / static_cast<uint64_t>(file.sampleRate()));
    if (outcome != Outcome::Done) {
        fail(outcome == Outcome::Hung);
        return false;
    }
    lastUse_ = Clock::now();
    return decoded;
}

void PulseAudioOutput::finish()
{
    if (connection_ && connection_->hasStream())
        connection_->drain();
    connection_.reset();
    sentenceAbandoned_ = false;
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
