#pragma once
#include "schedule/WallClock.h"
#include <QDateTime>
#include <QTime>

#include <functional>

namespace horavox {

// What a clock tick asks of the alarm's owner.
enum class AlarmCheck {
    None,   // nothing to do
    Fire,   // the planned minute has begun: raise the alarm event
    Replan, // the plan was missed or the wall clock jumped: plan afresh from now
};

// The clock's alarm, without a window. Time of day in whole seconds, an
// enabled flag and an armed flag:
//  - every set of a field re-arms by the current time: armed exactly when
//    now < alarm time, or the alarm time is 00:00:00;
//  - a tick in the alarm's hour and minute, at or after its second, fires once
//    if armed; every other tick re-arms by the same rule.
// On top of that a tick reports Replan instead of staying silent until the
// same time tomorrow when the armed time went by without a tick inside its
// minute (thread busy), or when the local wall clock moved by more than
// JumpToleranceMs against the monotonic clock since the previous tick (sleep,
// clock set, daylight-saving change). A jump that lands inside the armed
// minute fires instead; nothing fires after its minute has ended.
class Alarm {
public:
    static constexpr qint64 JumpToleranceMs = 5000;

    explicit Alarm(WallClock clock);

    // Out-of-range values throw std::out_of_range and change nothing.
    void setAlarmHour(int hour);
    void setAlarmMinute(int minute);
    void setAlarmSecond(int second);
    int alarmHour() const { return time_.hour(); }
    int alarmMinute() const { return time_.minute(); }
    int alarmSecond() const { return time_.second(); }
    QTime alarmTime() const { return time_; }

    void setAlarmEnabled(bool enabled) { enabled_ = enabled; }
    bool alarmEnabled() const { return enabled_; }
    bool isArmed() const { return armed_; }

    // Sets the whole alarm time at once and arms relative to the moment the
    // plan was computed from, not to a fresh clock read, so a plan made in the
    // last instant before a grid point is still armed for it.
    void plan(QTime target, QTime madeAt);
    void plan(QTime target, const QDateTime& madeAt) { plan(target, madeAt.time()); }

    // One tick: `now` is local wall time, `monotonicMs` a clock that never
    // jumps (and, like CLOCK_MONOTONIC, need not run during suspend).
    AlarmCheck check(const QDateTime& now, qint64 monotonicMs);

private:
    void setField(int hour, int minute, int second);
    bool armedAt(QTime now) const;

    WallClock clock_;
    QTime time_{0, 0, 0};
    bool enabled_ = true;
    bool armed_ = false;
    bool ticked_ = false;
    qint64 lastWallMs_ = 0; // local date and time read as if it had no zone
    qint64 lastMonotonicMs_ = 0;
    qint64 lastFiredMinute_ = -1; // local wall minute of the last Fire
};

} // namespace horavox
