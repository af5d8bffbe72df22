#include "audio/PulseAudioInput.h"
#include "audio/PulseConnection.h"

#include <pulse/channelmap.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <cstring>

namespace horavox {

namespace {

// What the server hands over at a time: small enough for a live level meter.
constexpr pa_usec_t kFragmentUsec = 30'000;
// An input that has delivered nothing for this long while capturing is taken
// for gone (the server hangs, the device vanished).
constexpr pa_usec_t kSilentInputUsec = 3 * PA_USEC_PER_SEC;

} // namespace

// The connection and its capture stream. Captured sound collects in buffer_,
// under the event thread's lock, until take() moves it out.
class PulseAudioInput::Connection : public PulseConnection {
public:
    Connection() = default;
    ~Connection() override
    {
        stopEvents();
        closeStream();
    }

    // Ready to capture, or why not for people in error.
    bool open(unsigned rate, std::string& error)
    {
        PulseOutcome outcome = connect();
        if (outcome == PulseOutcome::Done)
            outcome = openStream(rate);
        if (outcome != PulseOutcome::Done) {
            error = "No sound input: " + failureText(outcome);
            return false;
        }
        return true;
    }

    bool take(std::vector<float>& out)
    {
        const Lock lock(loop_);
        if (broken() || pa_rtclock_now() - lastData_ > kSilentInputUsec)
            return false;
        out.insert(out.end(), buffer_.begin(), buffer_.end());
        buffer_.clear();
        return true;
    }

private:
    bool broken() const override
    {
        return PulseConnection::broken() || (stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)));
    }

    PulseOutcome openStream(unsigned rate)
    {
        const Lock lock(loop_);
        // Native float order, so captured bytes are floats as they come.
        pa_sample_spec sampleSpec{};
        sampleSpec.format = PA_SAMPLE_FLOAT32NE;
        sampleSpec.rate = rate;
        sampleSpec.channels = 1;
        pa_channel_map map{};
        if (!pa_sample_spec_valid(&sampleSpec) || !pa_channel_map_init_mono(&map))
            return PulseOutcome::Failed;
        stream_ = pa_stream_new_with_proplist(context_, "Voice recording", &sampleSpec, &map,
                                              pulseStreamProperties(nullptr).get());
        if (!stream_)
            return PulseOutcome::Failed;
        pa_stream_set_state_callback(stream_, onStreamState, this);
        pa_stream_set_read_callback(stream_, onRead, this);

        pa_buffer_attr attr{};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(-1);
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(kFragmentUsec, &sampleSpec));
        if (pa_stream_connect_record(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY) < 0)
            return PulseOutcome::Failed;
        const PulseOutcome outcome = waitUntil([this] { return pa_stream_get_state(stream_) == PA_STREAM_READY; });
        lastData_ = pa_rtclock_now();
        return outcome;
    }

    void closeStream()
    {
        if (!stream_)
            return;
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_read_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }

    static void onStreamState(pa_stream*, void* self)
    {
        auto* c = static_cast<Connection*>(self);
        c->progress();
        c->signal();
    }

    static void onRead(pa_stream* stream, size_t, void* self)
    {
        auto* c = static_cast<Connection*>(self);
        const void* data = nullptr;
        size_t bytes = 0;
        while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            const size_t count = bytes / sizeof(float);
            if (data) {
                const size_t at = c->buffer_.size();
                c->buffer_.resize(at + count);
                std::memcpy(c->buffer_.data() + at, data, count * sizeof(float));
            } else {
                c->buffer_.resize(c->buffer_.size() + count, 0.0f); // a hole: what was lost stays silent
            }
            pa_stream_drop(stream);
        }
        c->lastData_ = pa_rtclock_now();
        c->progress();
    }

    pa_stream* stream_ = nullptr;
    std::vector<float> buffer_;
    pa_usec_t lastData_ = 0;
};

PulseAudioInput::PulseAudioInput() = default;

PulseAudioInput::~PulseAudioInput() = default;

bool PulseAudioInput::start(unsigned rate, std::string& error)
{
    stop();
    auto connection = std::make_unique<Connection>();
    if (!connection->open(rate, error))
        return false;
    connection_ = std::move(connection);
    return true;
}

bool PulseAudioInput::take(std::vector<float>& out)
{
    if (connection_ && connection_->take(out))
        return true;
    connection_.reset(); // failed for good: later calls fail at once
    return false;
}

void PulseAudioInput::stop()
{
    connection_.reset();
}

} // namespace horavox
