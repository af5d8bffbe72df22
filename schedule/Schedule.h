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

// Local date and time as milliseconds, the zone ignored, so that a
// daylight-saving change shows as a jump of the wall clock.
qint64 localWallMs(const QDateTime& t);

// The locale's long time format with every time-zone field and the
// punctuation that only framed it removed ("HH:mm:ss (t)" -> "HH:mm:ss").
QString longTimeFormatWithoutZone(const QLocale& locale);

// "    Every 15 min, next time at  10:15:00" (time in the locale's long
// format, no zone).
QString statusText(int intervalMinutes, QTime t, const QLocale& locale);

} // namespace horavox
