/*
 * Builds the icons from plain drawing functions instead of image files. Each public function wraps
 * one drawing in an icon engine and hands that to a QIcon, which owns it; when the icon is
 * painted, the engine maps the drawing's units to the wanted rectangle and calls the function. Pen
 * and brush carry over from one shape to the next, so the order of calls inside a drawing matters.
 */
#include "widgets/Pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace horavox {

namespace {

using Drawing = void (*)(QPainter&);

// Draws a picture given on 32 x 32 units into whatever square it is asked
// for; pixmaps (window and tray icons) come from the same drawing.
class PaintedIconEngine : public QIconEngine {
public:
    explicit PaintedIconEngine(Drawing draw) : draw_(draw) {}

    // Mode and state are not looked at, so a disabled icon gets the same drawing.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Moving comes before scaling, so the offset is not scaled: in a 16 x 16 rectangle at (8,
        // 8), point (32, 32) lands at (24, 24).
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        draw_(*painter);
        painter->restore();
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(draw_); }

private:
    Drawing draw_;
};

QPen pen(const QColor& color, qreal width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    return QPen(color, width, Qt::SolidLine, cap, Qt::MiterJoin);
}

// The curve reaches halfway to its control point: ends at x 14 and a control at 18 bulge to 16.
// The brush is left cleared for the caller.
void drawWave(QPainter& p, QPointF from, QPointF control, QPointF to)
{
    QPainterPath wave(from);
    wave.quadTo(control, to);
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

void drawProgramIcon(QPainter& p)
{
    const QColor ink(0x20, 0x20, 0x20);
    p.setPen(pen(QColor(0xd0, 0x10, 0x10), 2));
    p.setBrush(Qt::white);
    // Half of the 2-unit pen falls outside the outline, so a rectangle from 1 to 31 covers 0 to 32
    // without being cut off.
    p.drawRect(QRectF(1, 1, 30, 30));

    p.setPen(pen(ink, 1.5));
    p.setBrush(QColor(0xff, 0xf8, 0xd0));
    p.drawEllipse(QPointF(17, 14), 10.5, 10.5);
    p.setPen(pen(ink, 1.2));
    p.drawLine(QPointF(17, 4.5), QPointF(17, 6.5));
    p.drawLine(QPointF(26.5, 14), QPointF(24.5, 14));
    p.drawLine(QPointF(17, 23.5), QPointF(17, 21.5));
    p.drawLine(QPointF(7.5, 14), QPointF(9.5, 14));
    p.setPen(pen(Qt::black, 1.6, Qt::RoundCap));
    p.drawLine(QPointF(17, 14), QPointF(17, 7.5));
    p.setPen(pen(Qt::black, 2, Qt::RoundCap));
    p.drawLine(QPointF(17, 14), QPointF(22, 16));

    const QColor speaker(0x30, 0x30, 0x30);
    p.setPen(Qt::NoPen);
    p.setBrush(speaker);
    p.drawRect(QRectF(3, 22, 3, 4));
    p.drawPolygon(QPolygonF{QPointF(6, 22), QPointF(10, 19), QPointF(10, 29), QPointF(6, 26)});
    p.setPen(pen(speaker, 1));
    drawWave(p, QPointF(11.5, 21.5), QPointF(13.5, 24), QPointF(11.5, 26.5));
}

void drawSpeaker(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawRect(QRectF(1, 5, 4, 6));
    p.drawPolygon(QPolygonF{QPointF(5, 5), QPointF(10, 1), QPointF(10, 15), QPointF(5, 11)});
    p.setPen(pen(QColor(0x1a, 0x5f, 0xd0), 1));
    drawWave(p, QPointF(11.5, 5.5), QPointF(13, 8), QPointF(11.5, 10.5));
    drawWave(p, QPointF(12.8, 3.5), QPointF(15.5, 8), QPointF(12.8, 12.5));
    drawWave(p, QPointF(14, 1.5), QPointF(18, 8), QPointF(14, 14.5));
}

} // namespace

QIcon programIcon()
{
    return QIcon(new PaintedIconEngine(drawProgramIcon));
}

QIcon speakerIcon()
{
    return QIcon(new PaintedIconEngine(drawSpeaker));
}

} // namespace horavox
