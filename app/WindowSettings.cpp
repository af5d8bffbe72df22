/*
 * Translates between the numbers of the settings file and the live window, in both directions.
 * Getters work out their answer from the widgets, the voice model and the actions at the time of
 * the call; setters apply what was read to the same objects. A few members keep what those objects
 * cannot express, such as the font's charset or a minimized position, so that a later save returns
 * it. On restoring, setPlacement() has to run before setWindowState(), which reads the flag it
 * stores.
 */
#include "app/WindowSettings.h"

#include "app/Layout.h"
#include "app/MainWindow.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"

#include <QAction>
#include <QCheckBox>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace horavox {

namespace {

// Numbers from the file are bounded before any arithmetic, to what a screen
// can use: X11 places windows within 16-bit coordinates, and no screen is
// 10,000 pixels tall.
constexpr int kMaxCoordinate = 32767;
constexpr int kMaxFontPixels = 10000;

// Placement flags: a minimized position is set; restore to maximized.
constexpr int32_t kMinPositionSet = 1;
constexpr int32_t kRestoreToMaximized = 2;
const QPoint kNoPosition(-1, -1);

int coordinate(int32_t n)
{
    return std::clamp<int32_t>(n, -kMaxCoordinate, kMaxCoordinate);
}

QPoint boundedPoint(const QPoint& p)
{
    return {coordinate(p.x()), coordinate(p.y())};
}

// Right and bottom lie one past the last pixel, unlike QRect::right() and bottom(): left 10 and
// width 100 give 110, and setPlacement() gets the width back as 110 - 10.
EdgeRect edges(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

WindowPlacement WindowSettings::placement() const
{
    WindowPlacement p;
    // Each flag only while it is true: a bit kept from the file would never clear.
    p.minPosition = minPosition_;
    if (minPosition_ != kNoPosition)
        p.flags |= kMinPositionSet;
    if (w_.isMinimized() && (w_.windowState() & Qt::WindowMaximized))
        p.flags |= kRestoreToMaximized;
    // Minimized is tested before maximized because both can hold at once; such a window yields 2,
    // and the flag above carries the rest.
    p.showCmd = !w_.isVisible() ? 0 : w_.isMinimized() ? 2 : w_.isMaximized() ? 3 : 1;
    p.maxPosition = maxPosition_;
    // The normal rectangle is the outer one, the client's with the classic
    // frame; while maximized or minimized Qt keeps the client's normal one.
    const bool normal = !w_.isMinimized() && !w_.isMaximized();
    p.normalRect = edges(outerForClient(normal ? w_.geometry() : w_.normalGeometry()));
    return p;
}

void WindowSettings::setPlacement(const WindowPlacement& p)
{
    // The window has no minimized position of its own; one the file flags is
    // kept so that it goes back as it came.
    const QPoint minimized = boundedPoint(p.minPosition);
    minPosition_ = (p.flags & kMinPositionSet) ? minimized : kNoPosition;
    restoreToMaximized_ = p.flags & kRestoreToMaximized;
    maxPosition_ = boundedPoint(p.maxPosition);
    // Each edge is bounded before the subtraction, so width and height stay within 65534 either
    // way and cannot overflow.
    const int left = coordinate(p.normalRect.left), top = coordinate(p.normalRect.top);
    w_.setOuterGeometry(QRect(left, top, coordinate(p.normalRect.right) - left, coordinate(p.normalRect.bottom) - top));
}

void WindowSettings::setWindowState(WindowState state)
{
    Qt::WindowStates s = Qt::WindowNoState;
    // Both bits together make the window come back maximized when it is restored. Without an
    // earlier setPlacement() the flag is false and it comes back normal.
    if (state == WindowState::Minimized)
        s = Qt::WindowMinimized | (restoreToMaximized_ ? Qt::WindowMaximized : Qt::WindowNoState);
    else if (state == WindowState::Maximized)
        s = Qt::WindowMaximized;
    w_.setWindowState(s);
}

QSize WindowSettings::screenSize() const
{
    const QScreen* screen = w_.screen();
    return screen ? screen->geometry().size() : QSize();
}

int WindowSettings::pixelsPerInch() const
{
    const QScreen* screen = w_.screen();
    // The fallback must not be zero, since clockFont() divides by this result.
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

QSize WindowSettings::sizeableFrameSize() const
{
    return {kClassicFrame.left(), kClassicFrame.bottom()};
}

bool WindowSettings::applicationMinimized() const
{
    return w_.isMinimized();
}

QString WindowSettings::focusedControlName() const
{
    // focusWidget() also answers while the window is inactive. The window itself counts as no
    // control and gives an empty string.
    const QWidget* focus = w_.focusWidget();
    return (focus && focus != &w_ && w_.isAncestorOf(focus)) ? focus->objectName() : QString();
}

bool WindowSettings::focusControl(const QString& name)
{
    // The first child whose name matches, in any letter case, decides: if it cannot take the
    // focus, the search ends with false.
    for (QWidget* child : w_.findChildren<QWidget*>()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (child->focusPolicy() == Qt::NoFocus || !child->isVisibleTo(&w_) || !child->isEnabledTo(&w_)
            || !child->isEnabled())
            return false;
        child->setFocus();
        return true;
    }
    return false;
}

std::string WindowSettings::caption(Caption which) const
{
    const VoiceState& s = c_.voices->state();
    // The folders are indexed from 0, while setCaption() adds 1 because the model's setters count
    // voices from 1.
    return which == Caption::NextVoice ? s.nextCaption : s.folders[static_cast<int>(which)];
}

void WindowSettings::setCaption(Caption which, const std::string& text)
{
    if (which == Caption::NextVoice)
        c_.voices->setNextCaption(text);
    else
        c_.voices->setFolder(static_cast<int>(which) + 1, text);
}

ClockFont WindowSettings::clockFont() const
{
    const QFont f = c_.clock->font();
    ClockFont c;
    c.charset = charset_;
    const QColor color = c_.clock->fontColor();
    // Red is the lowest byte: red 255, green 128, blue 0 give 255 + 256 * 128 = 33023. An invalid
    // color has no parts to pack, so the kept code goes back.
    c.color = color.isValid() ? color.red() + 256 * color.green() + 65536 * color.blue() : colorCode_;
    // A 16 pixel font gives -16, and at 96 pixels per inch the size below is 16 * 72 / 96 = 12
    // points. A font set in points has no pixel size and is converted first.
    c.height = -(f.pixelSize() > 0 ? f.pixelSize() : qRound(f.pointSizeF() * pixelsPerInch() / 72.0));
    c.name = f.family() == QString::fromUtf8(fontNameBytes_) ? fontNameBytes_ : f.family().toStdString();
    c.pitch = pitch_;
    c.size = qRound(-c.height * 72.0 / pixelsPerInch());
    c.style = (f.bold() ? FontStyles(FontStyle::Bold) : 0u) | (f.italic() ? FontStyles(FontStyle::Italic) : 0u)
              | (f.underline() ? FontStyles(FontStyle::Underline) : 0u)
              | (f.strikeOut() ? FontStyles(FontStyle::StrikeOut) : 0u);
    return c;
}

void WindowSettings::setFontColor(int32_t color)
{
    if (color < 0) {
        // System colors follow the palette; only window text is drawn as such.
        colorCode_ = color;
        c_.clock->setFontColor(QColor());
        return;
    }
    // Drops a system color kept earlier, so that a later save cannot bring it back.
    colorCode_ = kWindowTextColor;
    c_.clock->setFontColor(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
}

void WindowSettings::setFontHeight(int height)
{
    if (height == 0)
        return;
    QFont f = c_.clock->font();
    // The sign is dropped: -16 and 16 both give 16 pixels. Clamping comes first because the
    // absolute value of the lowest int does not fit an int.
    f.setPixelSize(std::abs(std::clamp(height, -kMaxFontPixels, kMaxFontPixels)));
    c_.clock->setFont(f);
}

void WindowSettings::setFontName(const std::string& name)
{
    fontNameBytes_ = name;
    QFont f = c_.clock->font();
    f.setFamily(QString::fromUtf8(name));
    c_.clock->setFont(f);
}

void WindowSettings::setFontPitch(FontPitch pitch)
{
    // Kept beside the font, which knows only fixed or not; clockFont() reports this value.
    pitch_ = pitch;
    QFont f = c_.clock->font();
    f.setFixedPitch(pitch == FontPitch::Fixed);
    c_.clock->setFont(f);
}

void WindowSettings::setFontSize(int points)
{
    // Working in double avoids integer overflow, and the clamp keeps qRound() in range. 12 points
    // at 96 pixels per inch are 16 pixels; 0 points end as height 0, which setFontHeight()
    // ignores.
    const double pixels =
        std::clamp(points * double(pixelsPerInch()) / 72.0, double(-kMaxFontPixels), double(kMaxFontPixels));
    setFontHeight(-qRound(pixels));
}

void WindowSettings::setFontStyle(FontStyles style)
{
    QFont f = c_.clock->font();
    f.setBold(style & FontStyle::Bold);
    f.setItalic(style & FontStyle::Italic);
    f.setUnderline(style & FontStyle::Underline);
    f.setStrikeOut(style & FontStyle::StrikeOut);
    c_.clock->setFont(f);
}

int WindowSettings::sliderValue() const
{
    return c_.interval->value();
}

void WindowSettings::setSliderValue(int value)
{
    c_.interval->setValue(value);
}

bool WindowSettings::toggle(Toggle which) const
{
    switch (which) {
    case Toggle::Voice1TakesPart:
    case Toggle::Voice2TakesPart:
    case Toggle::Voice3TakesPart: return c_.voices->state().takesPart[static_cast<int>(which)];
    case Toggle::Analog: return c_.analog->isChecked();
    case Toggle::Automatic: return c_.automatic->isChecked();
    // Here the state is whether the action can be used, not whether it is checked.
    case Toggle::FontEnabled: return c_.clockFont->isEnabled();
    }
    return false;
}

void WindowSettings::setToggle(Toggle which, bool on)
{
    switch (which) {
    case Toggle::Voice1TakesPart:
    case Toggle::Voice2TakesPart:
    case Toggle::Voice3TakesPart: c_.voices->setTakesPart(static_cast<int>(which) + 1, on); break;
    case Toggle::Analog: c_.analog->setChecked(on); break;
    case Toggle::Automatic: c_.automatic->setChecked(on); break;
    case Toggle::FontEnabled: c_.clockFont->setEnabled(on); break;
    }
}

ShowMode WindowSettings::showMode() const
{
    return c_.clock->showMode();
}

void WindowSettings::setShowMode(ShowMode mode)
{
    c_.clock->setShowMode(mode);
}

} // namespace horavox
