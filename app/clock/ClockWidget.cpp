/*
 * Draws the clock face and keeps it in step with the wall clock. A single-shot timer drives
 * tick(), which re-arms it, asks for a repaint of the part that changes and emits ticked().
 * Painting records the second and the text rectangle it drew, and the next tick reads both to
 * decide whether and where to repaint. The analog background comes from a cached pixmap with the
 * hands drawn over it, while size and font changes both lead to fitFont().
 */
#include "clock/ClockWidget.h"
#include "clock/ClockAccessible.h"
#include "clock/ClockMath.h"
#include "schedule/SpeakingSchedule.h"

#include <QApplication>
#include <QDrag>
#include <QEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace horavox {

namespace {
// A smaller dial is not drawn at all.
constexpr double kSmallestRadius = 4;
} // namespace

ClockWidget::ClockWidget(QWidget* parent) : QWidget(parent), now_(&systemWallClock), timer_(new QTimer(this))
{
    installClockAccessibility();
    QFont f(QStringLiteral("Comic Sans MS"));
    // Sized in pixels because fitFont() compares pixelSize(), which is -1 for a font sized in
    // points.
    f.setPixelSize(40);
    setFont(f);
    // Qt no longer clears the background, so paintEvent() must cover the whole face itself, with
    // the dial picture or a plain fill.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Each delay is worked out anew from the wall clock, so a late tick does not shift the ones
    // after it.
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &ClockWidget::tick);
    scheduleTick();
}

ClockWidget::~ClockWidget() = default;

void ClockWidget::setShowMode(ShowMode mode)
{
    if (mode == showMode_)
        return;
    showMode_ = mode;
    // The whole face, since the modes differ in background too and a tick repaints only
    // changingRect().
    update();
}

void ClockWidget::setFontColor(const QColor& color)
{
    fontColor_ = color;
    update();
}

QColor ClockWidget::effectiveFontColor() const
{
    return fontColor_.isValid() ? fontColor_ : palette().color(QPalette::WindowText);
}

QString ClockWidget::shownTime() const
{
    return clockmath::digitalText(now_().time(), locale());
}

void ClockWidget::setWallClock(WallClock clock)
{
    now_ = std::move(clock);
    // Starting a running timer restarts it, which drops the delay computed from the previous
    // clock.
    scheduleTick();
}

void ClockWidget::scheduleTick()
{
    timer_->start(msUntilNextTick(now_().time()));
}

void ClockWidget::tick()
{
    // Re-arm first: a handler that runs a local event loop (playback) keeps
    // the face going.
    scheduleTick();
    // Both faces show whole seconds: a tick within the painted second would
    // redraw the same picture and cost the desktop a wake-up for nothing.
    // Only the hands or the digits change; redrawing just them keeps the
    // controls that overlap the face (the interval slider) out of it.
    const QDateTime now = now_();
    // paintedSecond_ is set by paintEvent(), not here, so a repaint that has not happened yet is
    // asked for again at the next tick. The test is for inequality, so a clock set back repaints
    // as well.
    if (now.toSecsSinceEpoch() != paintedSecond_)
        update(changingRect(now.time()));
    // Emitted on each tick, even when the face needed no repaint.
    emit ticked();
}

void ClockWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitFont();
}

void ClockWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A font set from outside keeps its family but has its height fitted again.
    if (event->type() == QEvent::FontChange)
        fitFont();
}

void ClockWidget::fitFont()
{
    // setFont() below sends a FontChange at once, which comes back here through changeEvent(); the
    // flag ends that recursion.
    if (fitting_)
        return;
    QFont f = font();
    // The sample is measured at a fixed 1000 pixels, so the result does not depend on the present
    // height and a second call settles on the same value. A control too small to fit returns the
    // present height, and nothing changes.
    const int height = clockmath::fitFontHeight(size(), f.pixelSize(), clockmath::sampleWidthAt1000(f));
    if (height == f.pixelSize() || height <= 0)
        return;
    fitting_ = true;
    f.setPixelSize(height);
    setFont(f);
    fitting_ = false;
    update();
}

QRect ClockWidget::changingRect(QTime t) const
{
    if (showMode_ == ShowMode::Digital) {
        // The new text is centred and may be narrower than the old one, so the rectangle painted
        // last is included; otherwise edges of old digits could stay behind. Before the first
        // digital paint that rectangle is null and adds nothing.
        const QRect text = fontMetrics().boundingRect(rect(), Qt::AlignCenter, clockmath::digitalText(t, locale()));
        // A glyph may reach past its advance; a few pixels of room cover it.
        return text.united(paintedText_).adjusted(-4, -4, 4, 4) & rect();
    }
    const clockmath::Dial dial = faceDial();
    // The longest hand reaches 0.8 of the dial; its pen and antialiasing a
    // little further.
    const double rx = dial.rx * 0.8 + 4;
    // With square pixels a 195 by 75 face has a radius of 37.5, so both half-widths are 34 and the
    // dial's outer rim is left alone.
    const double ry = dial.ry * 0.8 + 4;
    return QRectF(dial.centre.x() - rx, dial.centre.y() - ry, 2 * rx, 2 * ry).toAlignedRect() & rect();
}

void ClockWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (showMode_ == ShowMode::Analog)
        p.drawPixmap(0, 0, dialPicture());
    else
        p.fillRect(rect(), palette().color(QPalette::Button));
    // The clock is read once, so that the recorded second is the one drawn.
    const QDateTime now = now_();
    paintedSecond_ = now.toSecsSinceEpoch();
    const QTime t = now.time();
    if (showMode_ == ShowMode::Analog)
        paintAnalog(p, t);
    else
        paintDigital(p, t);
}

void ClockWidget::paintDigital(QPainter& p, QTime t)
{
    const QString text = clockmath::digitalText(t, locale());
    p.setFont(font());
    p.setPen(effectiveFontColor());
    // The last argument receives the rectangle the text took up, which changingRect() needs at the
    // next tick.
    p.drawText(rect(), Qt::AlignCenter, text, &paintedText_);
}

clockmath::Dial ClockWidget::faceDial() const
{
    return clockmath::dialGeometry(QSizeF(size()), logicalDpiX(), logicalDpiY());
}

const QPixmap& ClockWidget::dialPicture()
{
    const qreal ratio = devicePixelRatioF();
    const QPalette& pal = palette();
    // The order matters: colors[0] is the background fill below. Comparing the list catches a
    // palette or font colour change without any explicit reset of the cache.
    const QList<QColor> colors{pal.color(QPalette::Button), pal.color(QPalette::Light), pal.color(QPalette::Dark),
                               dotsColor_, effectiveFontColor()};
    if (dial_.deviceIndependentSize() != QSizeF(size()) || dial_.devicePixelRatio() != ratio || colors != dialColors_) {
        dial_ = QPixmap((QSizeF(size()) * ratio).toSize());
        // Set before the painter opens, so that drawing uses widget coordinates: at a ratio of 2,
        // a 195 by 75 face gets 390 by 150 pixels.
        dial_.setDevicePixelRatio(ratio);
        dialColors_ = colors;
        QPainter p(&dial_);
        p.fillRect(rect(), colors[0]);
        paintDial(p);
    }
    return dial_;
}

void ClockWidget::paintDial(QPainter& p)
{
    using namespace clockmath;
    const Dial dial = faceDial();
    const double r = std::min(dial.rx, dial.ry);
    if (r < kSmallestRadius)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    // The lower bounds keep dots visible on small dials: a radius of 20 would give 1.2 and 0.4,
    // and gets 1.5 and 0.75.
    const double big = std::max(1.5, r * 0.06);
    const double small = std::max(0.75, r * 0.02);
    // rx is at least kSmallestRadius here, so the division is sound; the ratio keeps dots round on
    // screen when pixels are not square.
    const double aspect = dial.ry / dial.rx;
    for (int i = 0; i < 60; ++i) {
        const QPointF c = pointOnDial(dial, i * 6.0, 0.9);
        if (i % 5 == 0) {
            // Raised dot: light edge up-left, dark edge down-right.
            const QRectF box(c.x() - big, c.y() - big * aspect, 2 * big, 2 * big * aspect);
            p.setPen(Qt::NoPen);
            p.setBrush(dotsColor_);
            p.drawEllipse(box);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(palette().color(QPalette::Light), 1));
            // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock: this
            // half runs from 45 to 225 degrees, the dark one from there back to 45.
            p.drawArc(box, 45 * 16, 180 * 16);
            p.setPen(QPen(palette().color(QPalette::Dark), 1));
            p.drawArc(box, 225 * 16, 180 * 16);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(effectiveFontColor());
            p.drawEllipse(QRectF(c.x() - small, c.y() - small * aspect, 2 * small, 2 * small * aspect));
        }
    }
}

void ClockWidget::paintAnalog(QPainter& p, QTime t)
{
    using namespace clockmath;
    const Dial dial = faceDial();
    const double r = std::min(dial.rx, dial.ry);
    if (r < kSmallestRadius)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = effectiveFontColor();
    const double aspect = dial.ry / dial.rx;

    // Outlined arrow from a short tail through two shoulders to the tip.
    const auto hand = [&](double degrees, double length, double width) {
        const QPointF tip = pointOnDial(dial, degrees, length);
        const QPointF tail = pointOnDial(dial, degrees + 180.0, 0.12);
        const QPointF left = pointOnDial(dial, degrees - 90.0, width);
        const QPointF right = pointOnDial(dial, degrees + 90.0, width);
        // Subtracting the centre turns a point into a shift along the hand. The hour hand, of
        // length 0.5, has its shoulders 0.075 of the radius ahead of the centre and 0.07 to either
        // side.
        const QPointF shoulderOffset = pointOnDial(dial, degrees, length * 0.15) - dial.centre;
        const QPointF arrow[] = {tail, left + shoulderOffset, tip, right + shoulderOffset};
        p.setPen(QPen(ink, std::max(1.0, r * 0.02), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The fill is opaque, so the minute hand, drawn second, hides the hour hand where they
        // cross.
        p.setBrush(palette().color(QPalette::Button));
        p.drawPolygon(arrow, 4);
    };
    const HandAngles a = handAngles(t);
    hand(a.hour, 0.5, 0.07);
    hand(a.minute, 0.78, 0.06);

    p.setPen(QPen(ink, std::max(1.0, r * 0.012), Qt::SolidLine, Qt::RoundCap));
    // Drawn after both arrows so that the second hand and its hub lie on top.
    p.drawLine(dial.centre, pointOnDial(dial, a.second, 0.8));
    p.setBrush(ink);
    p.drawEllipse(dial.centre, r * 0.03, r * 0.03 * aspect);
}

void ClockWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragStart_ = event->position().toPoint();
    // Passed on: the window under the clock sees the press too.
    QWidget::mousePressEvent(event);
}

void ClockWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Below the system's drag distance the move counts as an unsteady click and goes to the base
    // class.
    if ((event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
        auto* drag = new QDrag(this);
        // The data is empty but must be set, since QDrag refuses to start without any.
        drag->setMimeData(new QMimeData);
        drag->exec(Qt::MoveAction);
        return;
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace horavox
