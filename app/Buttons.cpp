#include "Buttons.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace horavox {

VoiceButton::VoiceButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    color_ = palette().color(QPalette::Button);
}

void VoiceButton::setColor(const QColor& c)
{
    if (c == color_)
        return;
    color_ = c;
    update();
}

void VoiceButton::enterEvent(QEnterEvent*)
{
    hovered_ = true;
    update();
}

void VoiceButton::leaveEvent(QEvent*)
{
    hovered_ = false;
    update();
}

void VoiceButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, color_);
    if (!(hovered_ && isEnabled()) && !isDown())
        return;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor topLeft = isDown() ? dark : light;
    const QColor bottomRight = isDown() ? light : dark;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

PictureButton::PictureButton(const QIcon& picture, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), picture_(picture)
{
    setCursor(Qt::PointingHandCursor);
}

bool PictureButton::event(QEvent* e)
{
    // Alt+W speaks at once; Qt would first show the button pressed for 100 ms.
    if (e->type() == QEvent::Shortcut && isEnabled()) {
        click();
        return true;
    }
    return QPushButton::event(e);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    const int side = qMin(32, height() - 4);
    if (side > 0)
        picture_.paint(&p, QRect(2, 2, side, side));

    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect textRect = rect().adjusted(0, 0, -5, -5);
    p.drawText(textRect, Qt::AlignRight | Qt::AlignBottom | Qt::TextShowMnemonic, text());
}

} // namespace horavox
