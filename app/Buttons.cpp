/*
 * Paints and drives two kinds of push button and describes one of them to screen readers. In
 * VoiceButton, setColor() and the hover events store state and request a repaint, and paintEvent()
 * turns that state into a flat, raised or sunken face. The first instance registers
 * buttonFactory(), through which Qt obtains a VoiceButtonAccessible that reads its answers live
 * from the button. Both buttons intercept the short-cut event in event().
 */
#include "app/Buttons.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace horavox {

namespace {

// Qt's own button interface would call a button with a checked state a check
// box; this one stays a push button and marks the current voice as checked.
class VoiceButtonAccessible : public QAccessibleWidget {
public:
    explicit VoiceButtonAccessible(VoiceButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    // The cast holds because buttonFactory() makes this interface for VoiceButton objects only.
    VoiceButton* button() const { return static_cast<VoiceButton*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Set by hand: isCurrent(), not the check state of QAbstractButton, is what gets
        // announced.
        s.checkable = true;
        s.checked = button()->isCurrent();
        s.pressed = button()->isDown();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator)
            return button()->shortcut().toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return button()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && button()->isEnabled())
            button()->click();
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return {};
    }
};

QAccessibleInterface* buttonFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(VoiceButton::staticMetaObject.className()))
        return new VoiceButtonAccessible(static_cast<VoiceButton*>(object));
    // A null result leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

VoiceButton::VoiceButton(QWidget* parent) : QAbstractButton(parent)
{
    // The initialiser of a local static runs once, so later buttons do not install the factory
    // again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&buttonFactory);
        return true;
    }();
    (void)factoryInstalled;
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

void VoiceButton::setCurrent(bool current)
{
    if (current == current_)
        return;
    current_ = current;
    // The event names the state that flipped, not its new value. A reader asks state() for that,
    // so current_ must be set first. paintEvent() does not use current_, hence no update().
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent e(this, changed);
        QAccessible::updateAccessibility(&e);
    }
}

bool VoiceButton::event(QEvent* e)
{
    // At once (Qt would first show the press for 100 ms), never while disabled.
    if (e->type() == QEvent::Shortcut) {
        if (isEnabled())
            click();
        // Handled even while disabled, so the key goes no further.
        return true;
    }
    return QAbstractButton::event(e);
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
    // Light falls from the top left: a raised face has light top and left edges, and a press swaps
    // the two colours.
    const QColor topLeft = isDown() ? dark : light;
    const QColor bottomRight = isDown() ? light : dark;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the shared corners at top right and bottom left take this colour.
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
    // Without text and icon the style draws just the button itself; both are painted by hand
    // below.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    // At most 32 pixels, with a margin of 2 above and below: a height of 30 gives 26, a height of
    // 40 gives 32. At a height of 4 or less no picture is drawn.
    const int side = qMin(32, height() - 4);
    if (side > 0)
        picture_.paint(&p, QRect(2, 2, side, side));

    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect textRect = rect().adjusted(0, 0, -5, -5);
    p.drawText(textRect, Qt::AlignRight | Qt::AlignBottom | Qt::TextShowMnemonic, text());
}

} // namespace horavox
