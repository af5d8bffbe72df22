#pragma once
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <string>

namespace horavox {

// The system colour "window text" (index 8) as a colour number: bit 31 marks a
// system colour. The clock's default font colour.
constexpr int32_t kWindowTextColor = -2147483640;

// Rectangle by its edges, as the settings file keeps it: right = left + width,
// bottom = top + height (unlike QRect::right()).
struct EdgeRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    friend bool operator==(const EdgeRect&, const EdgeRect&) = default;
};

// The window's placement in the terms of the settings file.
struct WindowPlacement {
    int32_t flags = 0;          // bit 0: minimized position set; bit 1: restore to maximized
    int32_t showCmd = 0;        // 1 normal, 2 minimized, 3 maximized (0 while hidden)
    QPoint minPosition{-1, -1}; // -1,-1: never set
    QPoint maxPosition{-1, -1};
    EdgeRect normalRect; // outer rectangle when neither minimized nor maximized

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

enum class WindowState { Normal, Minimized, Maximized };

// The settings file spells these as the design did (ValueCodec's tables):
// scDigital, fpDefault, fsBold...
enum class ShowMode { Digital, Analog };
enum class FontPitch { Default, Variable, Fixed };

enum FontStyle : unsigned {
    Bold = 1u << 0,
    Italic = 1u << 1,
    Underline = 1u << 2,
    StrikeOut = 1u << 3,
};
using FontStyles = unsigned; // a combination of FontStyle bits

// The clock font as the settings file stores it.
struct ClockFont {
    int charset = 0;                    // 0..255; 0 is the ANSI character set
    int32_t color = kWindowTextColor;   // r + 256 g + 65536 b, or a system colour (bit 31 + index)
    int height = -40;                   // negative: character height in pixels
    std::string name = "Comic Sans MS"; // bytes as the file holds them, as captions are
    FontPitch pitch = FontPitch::Default;
    int size = 30; // points: -height * 72 / pixels per inch, rounded
    FontStyles style = 0;
};

// The hidden labels whose captions are stored: Path1..Path3 and Next.
enum class Caption { Folder1, Folder2, Folder3, NextVoice };

// The stored check marks and enabled states: cb1..cb3.Checked,
// Analogni.Checked, Auto.Checked, FontSata.Enabled.
enum class Toggle { Voice1TakesPart, Voice2TakesPart, Voice3TakesPart, Analog, Automatic, FontEnabled };

// What the settings store needs of the main window. Every setter of a stored
// property must go through the control's own setter, so that its usual events
// run (and do not run when the value does not change).
class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // Placement. setPlacement applies flags, the minimized and maximized
    // positions and the normal rectangle (position and size); it ignores
    // showCmd, the state comes through setWindowState.
    virtual WindowPlacement placement() const = 0;
    virtual void setPlacement(const WindowPlacement& placement) = 0;
    virtual void setWindowState(WindowState state) = 0;
    virtual void setMaximizedPosition(const QPoint& position) = 0;
    virtual QSize screenSize() const = 0;
    virtual int pixelsPerInch() const = 0;
    // Frame width and height of a window with a sizeable border.
    virtual QSize sizeableFrameSize() const = 0;
    virtual bool applicationMinimized() const = 0;

    // Focus. The name is a control's object name; empty when none has the focus.
    // focusControl looks the name up without regard to letter case and returns
    // false, doing nothing, when no such control can take the focus.
    virtual QString focusedControlName() const = 0;
    virtual bool focusControl(const QString& name) = 0;

    // Stored properties.
    // Captions are bytes as the file holds them: folder names need not be
    // UTF-8, and must come back to the file unchanged.
    virtual std::string caption(Caption which) const = 0;
    virtual void setCaption(Caption which, const std::string& text) = 0;

    virtual ClockFont clockFont() const = 0;
    virtual void setFontCharset(int charset) = 0; // keeps the low byte
    virtual void setFontColor(int32_t color) = 0;
    virtual void setFontHeight(int height) = 0;
    virtual void setFontName(const std::string& name) = 0; // never empty, at most 31 characters
    virtual void setFontPitch(FontPitch pitch) = 0;
    virtual void setFontSize(int points) = 0; // sets the height from the pixels per inch
    virtual void setFontStyle(FontStyles style) = 0;

    virtual int sliderValue() const = 0;        // Int.Value
    virtual void setSliderValue(int value) = 0; // the slider limits it to 0..3

    virtual bool toggle(Toggle which) const = 0;
    virtual void setToggle(Toggle which, bool on) = 0;

    virtual ShowMode showMode() const = 0; // Sat.ShowMode
    virtual void setShowMode(ShowMode mode) = 0;
};

} // namespace horavox
