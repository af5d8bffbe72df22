#pragma once
#include "settings/SettingsHost.h"

class QAction;

namespace horavox {

class ClockWidget;
class IntervalSlider;
class MainWindow;
class VoiceModel;

// The parts of the main window whose state the settings file keeps.
struct StoredControls {
    ClockWidget* clock;
    IntervalSlider* interval;
    VoiceModel* voices;
    QAction* analog;
    QAction* automatic;
    QAction* clockFont;
};

// The main window as the settings store sees it.
class WindowSettings : public SettingsHost {
public:
    WindowSettings(MainWindow& window, const StoredControls& controls) : w_(window), c_(controls) {}

    WindowPlacement placement() const override;
    void setPlacement(const WindowPlacement& placement) override;
    void setWindowState(WindowState state) override;
    void setMaximizedPosition(const QPoint& position) override { maxPosition_ = position; }
    QSize screenSize() const override;
    int pixelsPerInch() const override;
    QSize sizeableFrameSize() const override;
    bool applicationMinimized() const override;

    QString focusedControlName() const override;
    bool focusControl(const QString& name) override;

    std::string caption(Caption which) const override;
    void setCaption(Caption which, const std::string& text) override;

    ClockFont clockFont() const override;
    void setFontCharset(int charset) override { charset_ = charset & 0xFF; }
    void setFontColor(int32_t color) override;
    void setFontHeight(int height) override;
    void setFontName(const std::string& name) override;
    void setFontPitch(FontPitch pitch) override;
    void setFontSize(int points) override;
    void setFontStyle(FontStyles style) override;

    int sliderValue() const override;
    void setSliderValue(int value) override;

    bool toggle(Toggle which) const override;
    void setToggle(Toggle which, bool on) override;

    ShowMode showMode() const override;
    void setShowMode(ShowMode mode) override;

private:
    MainWindow& w_;
    StoredControls c_;
    QPoint maxPosition_{-1, -1};
    QPoint minPosition_{-1, -1};      // as the file has it; the window has none
    bool restoreToMaximized_ = false; // read from the file for the first show
    int charset_ = 0;
    FontPitch pitch_ = FontPitch::Default;
    // Colours the clock cannot show as such (system colors other than window
    // text) are kept so a save writes back what was read.
    int32_t colorCode_ = kWindowTextColor;
    // The name as the file spelled it: bytes that are not UTF-8 go back
    // unchanged while the clock shows that font.
    std::string fontNameBytes_;
};

} // namespace horavox
