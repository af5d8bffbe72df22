#include "schedule/SpeakingSchedule.h"
#include "schedule/Schedule.h"

#include <QTimeZone>
#include <stdexcept>

namespace horavox {

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;

// The same count as localWallMs() / kMinuteMs, for a time that may not exist.
qint64 localMinute(QDate day, QTime t)
{
    return day.toJulianDay() * 24 * 60 + t.hour() * 60 + t.minute();
}

// Whether `t` on `day` is a time the wall clock of `like` ever shows: not
// inside a daylight-saving gap. Qt either refuses such a time or moves it
// past the gap, depending on the version.
bool shownOnWallClock(QDate day, QTime t, const QDateTime& like)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const QDateTime d(day, t, like.timeRepresentation());
#else
    const QDateTime d =
        like.timeSpec() == Qt::TimeZone
            ? QDateTime(day, t, like.timeZone())
            : QDateTime(day, t, like.timeSpec(), like.timeSpec() == Qt::OffsetFromUTC ? like.offsetFromUtc() : 0);
#endif
    return d.isValid() && d.date() == day && d.time() == t;
}

} // namespace

int msUntilNextTick(QTime now)
{
    return kTickPeriodMs - now.msec() % kTickPeriodMs + kTickLagMs;
}

SpeakingSchedule::SpeakingSchedule(Callbacks callbacks)
    : callbacks_(std::move(callbacks)), alarm_([this] { return callbacks_.wallClock(); })
{
}

void SpeakingSchedule::setInterval(int minutes)
{
    if (minutes < 1)
        throw std::invalid_argument("speaking interval must be positive");
    interval_ = minutes;
    scheduleNext();
}

void SpeakingSchedule::scheduleNext()
{
    if (interval_ == 0)
        throw std::logic_error("speaking interval not set");
    const QDateTime now = callbacks_.wallClock();
    plan(now, callbacks_.monotonicMs());
}

void SpeakingSchedule::doNotDisturbChanged()
{
    if (interval_ != 0 && callbacks_.planned)
        callbacks_.planned(interval_, next_);
}

void SpeakingSchedule::setQuietHours(const QuietHours& quiet)
{
    quiet_ = quiet;
    if (interval_ != 0)
        scheduleNext();
}

void SpeakingSchedule::plan(const QDateTime& now, qint64 monotonicMs)
{
    if (quiet_.coversEveryGridPoint(interval_)) {
        next_ = QTime();
        if (callbacks_.planned)
            callbacks_.planned(interval_, next_);
        return;
    }
    QDate day = now.date();
    QTime next = nextSpeakingTime(now.time(), interval_);
    if (next < now.time())
        day = day.addDays(1);
    // A gap is at most a few hours, only one minute was spoken last and some
    // grid point is not quiet, so this ends within a day's grid points; the
    // bound only guards odd zones.
    for (int step = 0; step < 24 * 60; ++step) {
        if (shownOnWallClock(day, next, now) && !quiet_.contains(next)
            && !spokenBefore(localMinute(day, next), now, monotonicMs))
            break;
        const QTime after = nextSpeakingTime(next, interval_);
        if (after < next)
            day = day.addDays(1);
        next = after;
    }
    next_ = next;
    alarm_.plan(next_, now);
    if (callbacks_.planned)
        callbacks_.planned(interval_, next_);
}

bool SpeakingSchedule::spokenBefore(qint64 minute, const QDateTime& now, qint64 monotonicMs) const
{
    if (!lastSpoken_ || lastSpoken_->minute != minute)
        return false;
    // How far the wall clock has been set back since: the wall time that went
    // by falls short of the time that really went by.
    const qint64 setBack = (monotonicMs - lastSpoken_->monotonicMs) - (localWallMs(now) - lastSpoken_->wallMs);
    return setBack < kRepeatAfterStepBackMs;
}

void SpeakingSchedule::tick()
{
    if (handling_ || interval_ == 0 || next_.isNull() || (callbacks_.busy && callbacks_.busy()))
        return;
    const QDateTime now = callbacks_.wallClock();
    const qint64 monotonic = callbacks_.monotonicMs();
    const AlarmCheck result = alarm_.check(now, monotonic);
    if (result == AlarmCheck::None)
        return;

    handling_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{handling_};
    if (result == AlarmCheck::Fire) {
        const qint64 wall = localWallMs(now);
        lastSpoken_ = Spoken{wall / kMinuteMs, wall, monotonic};
        try {
            if (!callbacks_.doNotDisturb || !callbacks_.doNotDisturb())
                callbacks_.speak();
        } catch (...) {
            // A failed sentence must not leave the alarm spent until tomorrow.
            scheduleNext();
            throw;
        }
    }
    scheduleNext();
}

} // namespace horavox
