#include "audio/PulseConnection.h"

#include <pulse/error.h>

#include <algorithm>

namespace horavox {

namespace {

// A server that neither answers nor plays for this long is taken for hung
// (stopped, swapped out, deadlocked): the wait gives up rather than hold the
// program. Auto timing updates come at least every 1.5 s while a stream lives,
// so a server that works always shows progress in time.
constexpr pa_usec_t kStallUsec = 3 * PA_USEC_PER_SEC;
// A re-armed wake-up this close to the armed one is left alone: every re-arm
// wakes the loop thread.
constexpr pa_usec_t kWakeSlackUsec = 2'000;

// Mixers list the clock under its own name and icon.
ProplistPtr clientProperties()
{
    ProplistPtr props(pa_proplist_new());
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_NAME, "Horavox");
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ID, "horavox");
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ICON_NAME, "horavox");
    return props;
}

} // namespace

ProplistPtr pulseStreamProperties(const char* role)
{
    ProplistPtr props(pa_proplist_new());
    if (role)
        pa_proplist_sets(props.get(), PA_PROP_MEDIA_ROLE, role);
    // Mixers show a stream's own icon before its application's.
    pa_proplist_sets(props.get(), PA_PROP_MEDIA_ICON_NAME, "horavox");
    return props;
}

PulseOutcome PulseConnection::connect()
{
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return PulseOutcome::Failed;
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Horavox", clientProperties().get());
    if (!context_)
        return PulseOutcome::Failed;
    pa_context_set_state_callback(context_, onContextState, this);
    // A missing socket fails at once.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return PulseOutcome::Failed;
    if (pa_threaded_mainloop_start(loop_) < 0)
        return PulseOutcome::Failed;
    running_ = true;
    const Lock lock(loop_);
    return waitUntil([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; });
}

std::string PulseConnection::failureText(PulseOutcome outcome) const
{
    if (outcome == PulseOutcome::Hung)
        return "the sound server does not answer";
    const int error = context_ ? pa_context_errno(context_) : 0;
    if (error != 0)
        return pa_strerror(error);
    return "the sound server cannot be reached";
}

void PulseConnection::stopEvents()
{
    if (running_)
        pa_threaded_mainloop_stop(loop_);
    running_ = false;
}

PulseConnection::~PulseConnection()
{
    // With the event thread stopped nothing else touches these objects, and
    // nothing below waits for an answer: whatever is still queued for the
    // server is dropped with the socket.
    stopEvents();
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

bool PulseConnection::broken() const
{
    return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
}

PulseOutcome PulseConnection::waitUntil(const std::function<bool()>& ready)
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
        return PulseOutcome::Failed;
    }
    PulseOutcome outcome;
    for (;;) {
        if (broken()) {
            outcome = PulseOutcome::Failed;
            break;
        }
        if (ready()) {
            outcome = PulseOutcome::Done;
            break;
        }
        if (hung_) {
            outcome = PulseOutcome::Hung;
            break;
        }
        pa_threaded_mainloop_wait(loop_);
    }
    waiting_ = false;
    return outcome;
}

void PulseConnection::wakeAt(pa_usec_t when)
{
    if (wakeArmedAt_ != PA_USEC_INVALID && std::max(when, wakeArmedAt_) - std::min(when, wakeArmedAt_) < kWakeSlackUsec)
        return;
    if (wakeTimer_)
        pa_context_rttime_restart(context_, wakeTimer_, when);
    else
        wakeTimer_ = pa_context_rttime_new(context_, when, onWake, this);
    wakeArmedAt_ = wakeTimer_ ? when : PA_USEC_INVALID;
}

void PulseConnection::onContextState(pa_context*, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    c->progress();
    c->signal();
}

void PulseConnection::onStallCheck(pa_mainloop_api*, pa_time_event* event, const struct timeval*, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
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

void PulseConnection::onWake(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    c->wakeArmedAt_ = PA_USEC_INVALID;
    c->signal();
}

} // namespace horavox
