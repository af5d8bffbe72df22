#pragma once
#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <functional>
#include <memory>
#include <string>

namespace horavox {

// How a wait on the sound server ended.
enum class PulseOutcome { Done, Failed, Hung };

struct ProplistFree {
    void operator()(pa_proplist* p) const { pa_proplist_free(p); }
};
using ProplistPtr = std::unique_ptr<pa_proplist, ProplistFree>;

// A stream's properties: its own icon, and `role` (e.g. "event") when given.
ProplistPtr pulseStreamProperties(const char* role);

// One connection to the sound server with its own event thread, the base of
// playback and capture. Methods run on the owner's thread; callbacks on the
// event thread; what both touch is used only under the event thread's lock.
//
// No wait is unbounded: a server that makes no progress for a few seconds
// (stopped, swapped out, deadlocked) ends the wait as Hung. Destruction never
// waits on the server: the socket is simply closed.
class PulseConnection {
public:
    virtual ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Connects to the default server ($PULSE_SERVER, client.conf, the user's
    // runtime folder, as every libpulse client does).
    PulseOutcome connect();
    // Why the connection failed or `outcome` came about, for people.
    std::string failureText(PulseOutcome outcome) const;

protected:
    class Lock {
    public:
        explicit Lock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
        ~Lock() { pa_threaded_mainloop_unlock(loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    PulseConnection() = default;
    // Ends the event thread; the owner's destructor calls it before freeing
    // its streams, since nothing else may touch them afterwards.
    void stopEvents();
    // The context failed; owners add their streams.
    virtual bool broken() const;
    // Waits on the event thread until ready() holds, the connection breaks,
    // or the server has made no progress for the stall time. Lock held.
    PulseOutcome waitUntil(const std::function<bool()>& ready);
    // Wakes a waiting waitUntil() at `when` (pa_rtclock time) to look again.
    void wakeAt(pa_usec_t when);
    // The server did something: a stall is counted from here.
    void progress() { lastProgress_ = pa_rtclock_now(); }
    void signal() { pa_threaded_mainloop_signal(loop_, 0); }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;

private:
    static void onContextState(pa_context* context, void* self);
    static void onStallCheck(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* self);
    static void onWake(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* self);

    bool running_ = false;
    pa_time_event* stallTimer_ = nullptr;
    bool stallArmed_ = false;
    pa_time_event* wakeTimer_ = nullptr;
    pa_usec_t wakeArmedAt_ = PA_USEC_INVALID;
    bool waiting_ = false;
    bool hung_ = false;
    pa_usec_t lastProgress_ = 0;
};

} // namespace horavox
