/*
 * Stateless arithmetic and text for the clock face, from a time, a size, a font or a locale. An
 * analog face passes the Dial from dialGeometry on to pointOnDial, with angles from handAngles. A
 * digital face takes its text from digitalText and its font height from fitFontHeight, which needs
 * the width measured by sampleWidthAt1000.
 */
#include "clock/ClockMath.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace horavox::clockmath {

HandAngles handAngles(QTime t)
{
    // Each hand carries the fraction of the faster one: 21:45:30 gives s = 30, m = 45.5 and h =
    // 9.758, so 292.75, 273 and 180 degrees. Milliseconds are dropped, so the second hand jumps.
    const double s = t.second();
    const double m = t.minute() + s / 60.0;
    const double h = t.hour() % 12 + m / 60.0;
    return {h * 30.0, m * 6.0, s * 6.0};
}

Dial dialGeometry(QSizeF size, double dpiX, double dpiY)
{
    if (dpiX <= 0 || dpiY <= 0)
        dpiX = dpiY = 1;
    // Common radius in inches, then back to pixels on each axis.
    const double inches = std::max(0.0, std::min(size.width() / 2 / dpiX, size.height() / 2 / dpiY));
    return {QPointF(size.width() / 2, size.height() / 2), inches * dpiX, inches * dpiY};
}

QPointF pointOnDial(const Dial& dial, double degrees, double fraction)
{
    // Screen y grows downwards, hence the minus before the cosine: 0 degrees points up and 90 to
    // the right.
    const double a = degrees * std::numbers::pi / 180.0;
    return dial.centre + QPointF(std::sin(a) * dial.rx * fraction, -std::cos(a) * dial.ry * fraction);
}

int fitFontHeight(QSize size, int current, double sampleWidthAt1000)
{
    const int w = size.width();
    const int h = size.height();
    if (w <= 30 || h <= 4 || sampleWidthAt1000 <= 0)
        return current;
    // For 195 by 75 and a sample width of 4500, the height allows 57 and the width 37, so 37 wins.
    const long byHeight = std::lround(4.0 / 5.0 * (h - 4));
    const long byWidth = std::lround(1000.0 * (w - 30) / sampleWidthAt1000);
    return static_cast<int>(std::max(1L, std::min(byHeight, byWidth)));
}

double sampleWidthAt1000(const QFont& font)
{
    QFont f(font);
    f.setPixelSize(1000);
    return QFontMetricsF(f).horizontalAdvance(QStringLiteral("88888888"));
}

QChar timeSeparator(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const auto isHour = [](QChar c) { return c == u'h' || c == u'H'; };
    const auto hour = std::find_if(format.begin(), format.end(), isHour);
    if (hour == format.end())
        return u':';
    qsizetype i = hour - format.begin();
    while (i < format.size() && isHour(format.at(i)))
        ++i;
    // "HH.mm" yields the dot; where a space or quoted text follows the hours, the colon below is
    // used.
    if (i + 1 < format.size() && format.at(i + 1) == u'm') {
        const QChar c = format.at(i);
        if (!c.isLetterOrNumber() && !c.isSpace() && c != u'\'')
            return c;
    }
    return u':';
}

QString digitalText(QTime t, const QLocale& locale)
{
    const QChar sep = timeSeparator(locale);
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(t.hour()) + sep + two(t.minute()) + sep + two(t.second());
}

} // namespace horavox::clockmath
