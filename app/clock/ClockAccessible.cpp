#include "clock/ClockAccessible.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"
#include "schedule/Schedule.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <cmath>

namespace horavox {

namespace {

// A label whose text is read afresh at every request: the face changes every
// second, and an event each time would keep a screen reader talking.
class ClockFaceAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ClockFaceAccessible(ClockWidget* clock) : QAccessibleWidget(clock, QAccessible::StaticText) {}

    ClockWidget* clock() const { return static_cast<ClockWidget*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QCoreApplication::translate("horavox::ClockWidget", "Clock");
        if (t == QAccessible::Value)
            return clock()->shownTime();
        return QAccessibleWidget::text(t);
    }

    // Read only, one piece of text without a caret or a selection.
    QString text(int startOffset, int endOffset) const override
    {
        return clock()->shownTime().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(clock()->shownTime().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Where the digital face draws the character, in screen coordinates; a
    // screen reader's review of the window reads only text it can place.
    QRect characterRect(int offset) const override
    {
        const QString shown = clock()->shownTime();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics fm(clock()->font());
        const QPoint centre = clock()->rect().center();
        const int left = centre.x() - fm.horizontalAdvance(shown) / 2 + fm.horizontalAdvance(shown.left(offset));
        const QRect local(left, centre.y() - fm.height() / 2, fm.horizontalAdvance(shown.at(offset)), fm.height());
        return {clock()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// The value is the interval in minutes rather than the position, so that a
// screen reader announcing a change says something that means something.
class IntervalSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit IntervalSliderAccessible(IntervalSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    IntervalSlider* slider() const { return static_cast<IntervalSlider*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The position labels are part of the slider's own picture; its value
    // text says what they say.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (widget()->accessibleName().isEmpty())
                //: The slider's name for screen readers: how often the clock announces the time.
                return QCoreApplication::translate("horavox::IntervalSlider", "Speaking interval");
            break;
        case QAccessible::Value: return IntervalSlider::valueText(slider()->value());
        // Also the description: a bridge that carries no value text (AT-SPI
        // in Qt 6.4) still lets a listener hear it.
        case QAccessible::Description:
            if (widget()->accessibleDescription().isEmpty())
                return IntervalSlider::valueText(slider()->value());
            break;
        default: break;
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return intervalForPosition(slider()->value()); }
    void setCurrentValue(const QVariant& value) override
    {
        // The position whose interval is nearest to the minutes asked for.
        const double minutes = value.toDouble();
        int best = IntervalSlider::MinValue;
        for (int p = IntervalSlider::MinValue + 1; p <= IntervalSlider::MaxValue; ++p) {
            if (std::abs(intervalForPosition(p) - minutes) < std::abs(intervalForPosition(best) - minutes))
                best = p;
        }
        slider()->setValue(best);
    }
    QVariant maximumValue() const override { return intervalForPosition(IntervalSlider::MaxValue); }
    QVariant minimumValue() const override { return intervalForPosition(IntervalSlider::MinValue); }
    // Every interval is a multiple of five minutes.
    QVariant minimumStepSize() const override { return 5; }
};

QAccessibleInterface* clockFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ClockWidget::staticMetaObject.className()))
        return new ClockFaceAccessible(static_cast<ClockWidget*>(object));
    if (className == QLatin1String(IntervalSlider::staticMetaObject.className()))
        return new IntervalSliderAccessible(static_cast<IntervalSlider*>(object));
    return nullptr;
}

const QMetaObject* windowClass = nullptr;

QAccessibleInterface* windowFactory(const QString& className, QObject* object)
{
    if (windowClass && className == QLatin1String(windowClass->className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void readAsWindow(const QMetaObject& window)
{
    static const bool installed = [] {
        QAccessible::installFactory(&windowFactory);
        return true;
    }();
    (void)installed;
    windowClass = &window;
}

void installClockAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&clockFactory);
        return true;
    }();
    (void)installed;
}

} // namespace horavox
