#pragma once
#include "schedule/Alarm.h"
#include "schedule/Schedule.h"

#include <QDateTime>
#include <QTime>
#include <functional>
#include <optional>

namespace horavox {

// The clock ticks kTickLagMs after every half second of the wall clock, so the
// digits change just after the real second does.
inline constexpr int kTickPeriodMs = 500;
inline constexpr int kTickLagMs = 5;

// Milliseconds from wall time `now` to the next tick: kTickLagMs after the
// next half-second boundary (6 to 505).
int msUntilNextTick(QTime now);

// The speaking schedule without a window. It owns the interval and the alarm
// and runs the whole flow; the window only forwards its clock's ticks and
// supplies the callbacks. Everything runs on the caller's (UI) thread.
//
// tick(): held (returns at once) before the interval is set, while busy()
// says a sentence is playing, and while its own handling of an earlier tick
// runs (speak() may run an event loop that ticks again). Otherwise it reads
// both clocks once and checks the alarm:
//   Fire:   speak(), then plan;
//   Replan: plan (sleep, clock set, daylight-saving change, missed minute);
//   None:   nothing more.
// Planning (setInterval, scheduleNext, and after the above) reads both clocks
// once, picks the next grid point, arms the alarm, then calls
// planned(interval, next). So a tick that speaks calls, in this order: busy,
// wallClock, monotonicMs, doNotDisturb, speak, wallClock, monotonicMs, planned. If speak
// throws, the next time is still planned, then the exception goes on.
//
// A grid minute is spoken once. It comes round again only when the wall clock
// is set back by kRepeatAfterStepBackMs or more after it was spoken (the
// repeated hour in autumn, a clock set back by hand); a smaller step back
// (a time-server correction) plans past it. A grid time that does not exist
// on its day (the skipped hour in spring) is planned as the first grid time
// after the gap.
//
// Quiet hours take their grid points out of the plan, so the status line
// names the first grid point after the span; when they hold every grid point
// nothing is planned (planned() gets a null time) and ticks do nothing. While
// doNotDisturb() says so, a grid point that comes is passed over unspoken and
// the next one planned, as if it had been spoken.
class SpeakingSchedule {
public:
    struct Callbacks {
        WallClock wallClock;                                          // local wall time
        std::function<qint64()> monotonicMs;                          // never jumps; need not run during suspend
        std::function<void()> speak;                                  // speaks the time; returns once it has been heard
        std::function<bool()> busy;                                   // a sentence is playing (optional)
        std::function<void(int intervalMinutes, QTime next)> planned; // for the status line (optional)
        std::function<bool()> doNotDisturb;                           // the desktop asks for quiet (optional)
    };

    static constexpr qint64 kRepeatAfterStepBackMs = 10 * 60 * 1000;

    // Plans nothing until setInterval.
    explicit SpeakingSchedule(Callbacks callbacks);

    // Minutes between spoken times (10, 15, 30 or 60 from the slider); plans
    // from now. Throws std::invalid_argument for minutes < 1 and keeps the
    // old interval and plan.
    void setInterval(int minutes);
    // 0 until setInterval.
    int interval() const { return interval_; }
    // The desktop's do-not-disturb switch changed: the plan is told again,
    // so that the status line says why the next time passes in silence.
    void doNotDisturbChanged();

    // Plans afresh from now. Throws std::logic_error while the interval is 0.
    void scheduleNext();

    // Plans afresh from now once the interval is set.
    void setQuietHours(const QuietHours& quiet);
    const QuietHours& quietHours() const { return quiet_; }

    // One clock tick (from the clock widget's timer).
    void tick();

    // The planned time of day; null before the first plan and while quiet
    // hours hold every grid point.
    QTime nextTime() const { return next_; }

    // The alarm behind the plan (its fields, enabled flag and armed state).
    // Setting a field moves the alarm until the next plan; nextTime() and the
    // status line keep the planned time.
    Alarm& alarm() { return alarm_; }
    const Alarm& alarm() const { return alarm_; }

private:
    struct Spoken {
        qint64 minute; // local wall minute, zone ignored
        qint64 wallMs; // local wall time, zone ignored
        qint64 monotonicMs;
    };

    void plan(const QDateTime& now, qint64 monotonicMs);
    bool spokenBefore(qint64 minute, const QDateTime& now, qint64 monotonicMs) const;

    Callbacks callbacks_;
    Alarm alarm_;
    int interval_ = 0;
    QuietHours quiet_;
    QTime next_;
    std::optional<Spoken> lastSpoken_;
    bool handling_ = false;
};

} // namespace horavox
