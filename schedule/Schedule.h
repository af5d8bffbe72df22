#pragma once
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace horavox {

// Slider position 0..3 (bottom to top) to minutes: 10, 15, 30, 60.
// Throws std::out_of_range for any other position.
int intervalForPosition(int position);

// First point of the grid (multiples of intervalMinutes past each full hour)
// strictly after the minute of `now`; wraps past midnight to 00:00:00.
// Throws std::invalid_argument when intervalMinutes is not positive.
QTime nextSpeakingTime(QTime now, int intervalMinutes);

// A daily quiet span at minute resolution: from `from` up to, not including,
// `to`, so the grid point at `to` is spoken again. Crosses midnight when `to`
// is earlier than `from`. Equal or unset ends mean no quiet hours.
struct QuietHours {
    QTime from;
    QTime to;

    bool none() const;
    bool contains(QTime t) const;
    // True when no grid point of the interval lies outside the span.
    bool coversEveryGridPoint(int intervalMinutes) const;

    friend bool operator==(const QuietHours&, const QuietHours&) = default;
};

// The first grid point after the minute of `now` that is not quiet; a null
// time when every grid point is quiet.
QTime nextSpokenTime(QTime now, int intervalMinutes, const QuietHours& quiet);

// Local date and time as milliseconds, the zone ignored, so that a
// daylight-saving change shows as a jump of the wall clock.
qint64 localWallMs(const QDateTime& t);

// The locale's long time format with every time-zone field and the
// punctuation that only framed it removed ("HH:mm:ss (t)" -> "HH:mm:ss").
QString longTimeFormatWithoutZone(const QLocale& locale);

// "    Every 15 min, next time at  10:15:00" (time in the locale's long
// format, no zone); for a null time, when quiet hours take the whole day,
// "    Every 15 min, quiet all day"; while the desktop's do-not-disturb keeps
// the clock quiet, "    Every 15 min, quiet: do not disturb".
QString statusText(int intervalMinutes, QTime t, const QLocale& locale, bool doNotDisturb = false);

} // namespace horavox
