/*
 * Stands in for the main window in tests, keeping its whole state in public members that a test
 * sets beforehand and inspects afterwards. The store drives it through the SettingsHost overrides,
 * whose getters read those members and whose setters change them. Some setters also imitate side
 * effects of real controls or count what reached them. A test can make chosen setters throw by
 * naming one in throwOnSetter.
 */
#pragma once
#include "settings/SettingsHost.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace horavox::test {

// The main window as the settings store sees it, in its state after FormCreate,
// with the control behaviour the store relies on: the slider limits its value
// and reports only changes, cb1's click handler checks it again.
class FakeHost : public SettingsHost {
public:
    // The showCmd held here is never handed out, since placement() derives it from state on each
    // call.
    WindowPlacement windowPlacement{0, 0, {-1, -1}, {-1, -1}, {381, 201, 601, 351}};
    WindowState state = WindowState::Normal;
    QSize screen{1024, 768};
    int ppi = 96;
    QSize frame{4, 4};
    bool minimizedApp = false;
    QString focused;
    QStringList focusable{"Int", "Dugme", "cb1", "cb2", "cb3"};

    std::map<Caption, std::string> captions{{Caption::Folder1, "Path1"},
                                            {Caption::Folder2, "Path2"},
                                            {Caption::Folder3, "Path3"},
                                            {Caption::NextVoice, "3"}};
    ClockFont font;
    int slider = 1;
    std::array<bool, 6> toggles{true, false, false, true, true, true};
    ShowMode mode = ShowMode::Analog;

    // What the store did.
    int placementsApplied = 0;
    std::vector<WindowState> statesSet;
    std::vector<int> sliderValuesPassed;
    int sliderChangeEvents = 0;
    std::array<int, 3> checkBoxClicks{};
    // Heeded only by setPlacement, setCaption and setFontHeight; the name of any other setter has
    // no effect.
    std::string throwOnSetter; // name of a setter that fails, for failure tests

    WindowPlacement placement() const override
    {
        WindowPlacement p = windowPlacement;
        p.showCmd = state == WindowState::Minimized ? 2 : state == WindowState::Maximized ? 3 : 1;
        return p;
    }
    void setPlacement(const WindowPlacement& p) override
    {
        // Throws before anything changes, so a failed call leaves both the counter and the old
        // placement as they were.
        maybeThrow("setPlacement");
        ++placementsApplied;
        // Copied field by field to leave out p.showCmd: applying a placement does not change
        // state, which only setWindowState does.
        windowPlacement.flags = p.flags;
        windowPlacement.minPosition = p.minPosition;
        windowPlacement.maxPosition = p.maxPosition;
        windowPlacement.normalRect = p.normalRect;
    }
    void setWindowState(WindowState s) override
    {
        statesSet.push_back(s);
        state = s;
    }
    // Changes the placement without counting in placementsApplied, so that counter stands for
    // setPlacement calls alone.
    void setMaximizedPosition(const QPoint& p) override { windowPlacement.maxPosition = p; }
    QSize screenSize() const override { return screen; }
    int pixelsPerInch() const override { return ppi; }
    QSize sizeableFrameSize() const override { return frame; }
    bool applicationMinimized() const override { return minimizedApp; }

    QString focusedControlName() const override { return focused; }
    // Ignores case but stores the spelling from focusable: "INT" leaves focused as "Int". An
    // unknown name returns false and keeps the old focus.
    bool focusControl(const QString& name) override
    {
        for (const QString& control : focusable) {
            if (control.compare(name, Qt::CaseInsensitive) == 0) {
                focused = control;
                return true;
            }
        }
        return false;
    }

    std::string caption(Caption which) const override { return captions.at(which); }
    void setCaption(Caption which, const std::string& text) override
    {
        maybeThrow("setCaption");
        captions[which] = text;
    }

    ClockFont clockFont() const override { return font; }
    // Keeps the low byte only, so 494 is stored as 238 and -1 as 255.
    void setFontCharset(int charset) override { font.charset = charset & 0xFF; }
    void setFontColor(int32_t color) override { font.color = color; }
    void setFontHeight(int height) override
    {
        maybeThrow("setFontHeight");
        font.height = height;
        // Height and size follow each other, so the later of the two setters wins. At 96 ppi a
        // height of -14 gives 10.5, rounded to size 11, while setting size 11 gives height -15:
        // the round trip is not exact.
        font.size = static_cast<int>(std::lround(-height * 72.0 / ppi));
    }
    void setFontName(const std::string& name) override { font.name = name; }
    void setFontPitch(FontPitch pitch) override { font.pitch = pitch; }
    void setFontSize(int points) override
    {
        font.size = points;
        font.height = -static_cast<int>(std::lround(points * ppi / 72.0));
    }
    void setFontStyle(FontStyles style) override { font.style = style; }

    int sliderValue() const override { return slider; }
    void setSliderValue(int value) override
    {
        // Records the value as passed, before limiting. From slider 1, passing 7 records 7, stores
        // 3 and counts one change; passing 9 next records 9 but counts nothing.
        sliderValuesPassed.push_back(value);
        const int limited = value < 0 ? 0 : value > 3 ? 3 : value;
        if (limited != slider) {
            slider = limited;
            ++sliderChangeEvents;
        }
    }

    bool toggle(Toggle which) const override { return toggles[static_cast<int>(which)]; }
    void setToggle(Toggle which, bool on) override
    {
        const int i = static_cast<int>(which);
        // Setting the present value is no click. This also keeps a store that writes unchanged
        // toggles from raising the click counts.
        if (toggles[i] == on)
            return;
        toggles[i] = on;
        // Only the first three toggles count clicks. When voice 1 is switched off here, the nested
        // call switches it on again and counts a second click; it ends there because that call
        // passes true.
        if (i < 3) {
            ++checkBoxClicks[i];
            if (which == Toggle::Voice1TakesPart && !on)
                setToggle(Toggle::Voice1TakesPart, true); // voice 1 always takes part
        }
    }

    ShowMode showMode() const override { return mode; }
    void setShowMode(ShowMode m) override { mode = m; }

private:
    void maybeThrow(const char* setter) const
    {
        if (throwOnSetter == setter)
            throw std::runtime_error(std::string(setter) + " failed");
    }
};

} // namespace horavox::test
