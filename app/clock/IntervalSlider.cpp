/*
 * Draws a hand-shaped thumb on a vertical track and turns mouse and key input into one of four
 * positions. Geometry starts from the two end centres: thumbCentre interpolates between them,
 * nearestPosition inverts it by comparing distances, and painting, clicking and dragging all go
 * through these two. Changes of the position pass through setValue, which clamps, repaints, tells
 * screen readers and then emits the signal. During a drag dragY_ holds the drawn place while
 * value_ holds the nearest position, so the picture moves smoothly and the value in steps.
 */
#include "clock/IntervalSlider.h"
#include "clock/ClockAccessible.h"
#include "schedule/Schedule.h"
#include "widgets/ShadowLabel.h"

#include <QAccessible>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace horavox {

namespace {

// A small hand pointing right, toward the labels; drawn in code so the slider
// needs no picture file.
QPixmap drawHand(int side, qreal dpr)
{
    // The pixmap is sized in device pixels and then tagged with the ratio, so the painter still
    // works in logical units: side 16 at ratio 2 gives 32 by 32 pixels.
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is given on a 16 by 16 grid and stretched to the wanted side.
    p.scale(side / 16.0, side / 16.0);
    // Index finger along y = 8, the thumb's centre line.
    QPainterPath hand;
    hand.moveTo(1.5, 7.5);
    hand.lineTo(5, 4.2); // back of the hand up to the thumb
    hand.quadTo(6.8, 3.8, 6.5, 5.5);
    hand.lineTo(6.3, 6.5);
    hand.lineTo(14, 6.5); // index finger
    hand.quadTo(15.6, 8, 14, 9.5);
    hand.lineTo(10, 9.5);
    hand.quadTo(11, 10.5, 10, 11.5); // folded fingers
    hand.quadTo(11, 12.8, 9.5, 13.5);
    hand.lineTo(4, 13.5);
    hand.quadTo(1.5, 13.5, 1.5, 11);
    hand.closeSubpath();
    p.setPen(QPen(QColor(32, 32, 32), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 232, 192));
    p.drawPath(hand);
    return pm;
}

QPixmap greyCopy(const QPixmap& pm)
{
    // ARGB32 keeps colour apart from alpha, so the grey can be computed without regard to the
    // antialiased edge's transparency.
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Halving and lifting squeezes 0..255 into 96..223, which makes the hand pale and low
            // in contrast; alpha stays as it was.
            const int g = qGray(line[x]) / 2 + 96;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(img);
}

} // namespace

IntervalSlider::IntervalSlider(QWidget* parent) : QWidget(parent)
{
    installClockAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());

    makeThumb();

    static const char* const names[] = {"l10", "l15", "l30", "l60"};
    static const char* const captions[] = {"10", "15", "30", "60"};
    // Indexed by position, so the tops run from the lowest label (position 0) to the highest.
    static const int tops[] = {90, 61, 33, 5};
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new ShadowLabel(QString::fromLatin1(captions[i]), this);
        labels_[i]->setObjectName(QString::fromLatin1(names[i]));
        labels_[i]->setGeometry(23, tops[i], 14, 13);
        // Clicks on a label belong to the slider.
        labels_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

int IntervalSlider::topCentreY() const
{
    return EdgeSize + ThumbSize / 2;
}

int IntervalSlider::bottomCentreY() const
{
    // The maximum keeps the bottom from rising above the top in a very low widget;
    // mouseMoveEvent's clamp needs that order.
    return std::max(topCentreY(), height() - EdgeSize - ThumbSize / 2);
}

QPoint IntervalSlider::thumbCentre(int position) const
{
    const int span = bottomCentreY() - topCentreY();
    // Adding MaxValue / 2 rounds the division to the nearest pixel. At height 105 the centres run
    // from 93 to 12, a span of 81, and position 1 lies at 93 - (81 + 1) / 3 = 66.
    return {EdgeSize + ThumbSize / 2, bottomCentreY() - (position * span + MaxValue / 2) / MaxValue};
}

int IntervalSlider::nearestPosition(int y) const
{
    int best = MinValue;
    for (int v = MinValue + 1; v <= MaxValue; ++v) {
        // The strict comparison leaves a tie with the lower position.
        if (std::abs(thumbCentre(v).y() - y) < std::abs(thumbCentre(best).y() - y))
            best = v;
    }
    return best;
}

QRect IntervalSlider::thumbRect(int centreY) const
{
    return {EdgeSize, centreY - ThumbSize / 2, ThumbSize, ThumbSize};
}

void IntervalSlider::setValue(int value)
{
    value = std::clamp(value, MinValue, MaxValue);
    if (value == value_)
        return;
    // Stored before the events and the signal go out, so a receiver that reads value() gets the
    // new position.
    value_ = value;
    update();
    if (QAccessible::isActive()) {
        // A screen reader announces the new interval, also while dragging.
        QAccessibleValueChangeEvent changed(this, intervalForPosition(value_));
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    emit valueChanged(value_);
}

QString IntervalSlider::valueText(int position)
{
    return tr("every %1 minutes").arg(intervalForPosition(position));
}

// The target must lie in MinValue..MaxValue: setValue clamps, so the loop would never reach one
// outside. nearestPosition keeps to that range. From 0 to 3 the signal reports 1, 2 and 3.
void IntervalSlider::stepTo(int target)
{
    // One change per position passed, as a drag across them reports.
    while (value_ != target)
        setValue(value_ + (target > value_ ? 1 : -1));
}

void IntervalSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));

    // Sunken groove along the thumb's path.
    const int x = EdgeSize + ThumbSize / 2;
    const int top = topCentreY(), bottom = bottomCentreY();
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(x - 1, top, x - 1, bottom);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(x + 1, top, x + 1, bottom);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawLine(x, top, x, bottom);

    // A point beside each position.
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::WindowText));
    for (int v = MinValue; v <= MaxValue; ++v)
        p.drawRect(1, thumbCentre(v).y() - 1, 2, 2);

    // Drawn for the screen's pixels: a picture scaled up would be blurred.
    if (thumb_.devicePixelRatio() != devicePixelRatioF())
        makeThumb();
    const int centreY = dragging_ ? dragY_ : thumbCentre(value_).y();
    p.drawPixmap(thumbRect(centreY).topLeft(), isEnabled() ? thumb_ : thumbGrey_);
}

void IntervalSlider::makeThumb()
{
    const qreal dpr = devicePixelRatioF();
    thumb_ = drawHand(ThumbSize, dpr);
    thumbGrey_ = greyCopy(thumb_);
}

void IntervalSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int y = qRound(event->position().y());
    if (!thumbRect(thumbCentre(value_).y()).contains(event->position().toPoint()))
        setValue(nearestPosition(y)); // a click on the track jumps there
    // A press on the track starts a drag too, from the position just jumped to.
    dragging_ = true;
    dragY_ = thumbCentre(value_).y();
    // Keeps the thumb from jumping under the pointer: grabbed at y = 90 with its centre at 93, the
    // offset is 3, and a move to 70 puts the centre at 73.
    dragOffset_ = dragY_ - y;
    update();
}

void IntervalSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragY_ = std::clamp(qRound(event->position().y()) + dragOffset_, topCentreY(), bottomCentreY());
    update();
    stepTo(nearestPosition(dragY_));
}

void IntervalSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    // The value already followed the moves, so releasing only lets the next paint snap the thumb
    // to the centre of value_.
    dragging_ = false;
    update();
}

void IntervalSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    // At either end setValue clamps the step back to the current position, and nothing is emitted.
    case Qt::Key_PageUp: setValue(value_ + 1); break;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_PageDown: setValue(value_ - 1); break;
    case Qt::Key_Home: setValue(MinValue); break;
    case Qt::Key_End: setValue(MaxValue); break;
    default: QWidget::keyPressEvent(event);
    }
}

} // namespace horavox
