#include "schedule/Alarm.h"
#include "schedule/Schedule.h"

#include <cstdlib>
#include <stdexcept>

namespace horavox {

namespace {

constexpr qint64 DayMs = 24 * 60 * 60 * 1000;

} // namespace

Alarm::Alarm(WallClock clock) : clock_(std::move(clock)) {}

void Alarm::setAlarmHour(int hour)
{
    if (hour < 0 || hour > 23)
        throw std::out_of_range("alarm hour out of range");
    setField(hour, time_.minute(), time_.second());
}

void Alarm::setAlarmMinute(int minute)
{
    if (minute < 0 || minute > 59)
        throw std::out_of_range("alarm minute out of range");
    setField(time_.hour(), minute, time_.second());
}

void Alarm::setAlarmSecond(int second)
{
    if (second < 0 || second > 59)
        throw std::out_of_range("alarm second out of range");
    setField(time_.hour(), time_.minute(), second);
}

void Alarm::setField(int hour, int minute, int second)
{
    time_ = QTime(hour, minute, second);
    armed_ = armedAt(clock_().time());
}

bool Alarm::armedAt(QTime now) const
{
    return now < time_ || time_ == QTime(0, 0, 0);
}

void Alarm::plan(QTime target, QTime madeAt)
{
    time_ = QTime(target.hour(), target.minute(), target.second());
    armed_ = armedAt(madeAt);
}

AlarmCheck Alarm::check(const QDateTime& now, qint64 monotonicMs)
{
    const QTime t = now.time();
    const qint64 wall = localWallMs(now);
    const bool jumped =
        ticked_ && std::llabs((wall - lastWallMs_) - (monotonicMs - lastMonotonicMs_)) > JumpToleranceMs;

    // Did the end of the alarm minute come between the previous tick and this
    // one while armed? Then no tick fell inside the minute.
    bool missed = false;
    if (ticked_ && armed_ && !jumped) {
        const qint64 endOfDay = QTime(time_.hour(), time_.minute()).msecsSinceStartOfDay() + 60 * 1000;
        qint64 end = lastWallMs_ - lastWallMs_ % DayMs + endOfDay;
        if (end <= lastWallMs_)
            end += DayMs;
        missed = end <= wall;
    }
    ticked_ = true;
    if (jumped)
        lastFiredMinute_ = -1;
    lastWallMs_ = wall;
    lastMonotonicMs_ = monotonicMs;

    const bool inAlarmMinute = t.hour() == time_.hour() && t.minute() == time_.minute() && t.second() >= time_.second();
    // A jump that lands inside the armed minute (a resume or a clock step to
    // 10:15:02, the spring change onto 03:00) is not late: go off as usual.
    if (enabled_ && inAlarmMinute && (armed_ || !jumped)) {
        if (!armed_)
            return AlarmCheck::None;
        armed_ = false;
        // A clock stepped back a little during the sentence brings the same
        // minute round again; it is spoken once, then planned past.
        const qint64 minute = wall / 60000;
        if (minute == lastFiredMinute_)
            return AlarmCheck::Replan;
        lastFiredMinute_ = minute;
        return AlarmCheck::Fire;
    }
    armed_ = armedAt(t);
    return enabled_ && (jumped || missed) ? AlarmCheck::Replan : AlarmCheck::None;
}

} // namespace horavox
