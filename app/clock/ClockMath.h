#pragma once
#include <QChar>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTime>

class QFont;
class QLocale;

namespace horavox::clockmath {

// Hand directions in degrees clockwise from twelve o'clock; the hour and
// minute hands move on between their marks.
struct HandAngles {
    double hour;
    double minute;
    double second;
};
HandAngles handAngles(QTime t);

// The dial: centred, as large as fits, and circular on screen even when the
// pixels are not square (rx / ry == dpiX / dpiY).
struct Dial {
    QPointF centre;
    double rx;
    double ry;
};
Dial dialGeometry(QSizeF size, double dpiX, double dpiY);

// Point at `fraction` of the radius in direction `degrees`.
QPointF pointOnDial(const Dial& dial, double degrees, double fraction);

// Character height that fits hh:mm:ss into a control of `size`:
// min(round(4/5 (h - 4)), round(1000 (w - 30) / sampleWidthAt1000)), never
// below 1; `current` when w <= 30 or h <= 4.
int fitFontHeight(QSize size, int current, double sampleWidthAt1000);

// Width of "88888888" in `font` at character height 1000 pixels.
double sampleWidthAt1000(const QFont& font);

// The separator the locale puts between hours and minutes; ':' if unclear.
QChar timeSeparator(const QLocale& locale);

// The digital face: hh:mm:ss, 24-hour, leading zeros, the locale's separator.
QString digitalText(QTime t, const QLocale& locale);

} // namespace horavox::clockmath
