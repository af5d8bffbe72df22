#pragma once
#include "Buttons.h"
#include "SettingsStore.h"
#include "Speech.h"
#include "UiPlayback.h"
#include "VoicePanel.h"
#include "WindowSettings.h"

#include <QDateTime>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QStatusBar;
class QSystemTrayIcon;

namespace horavox {

class AboutBox;
class ClockWidget;
class FontDialog;
class IntervalSlider;
class RaisedMenuStyle;

// Speaking interval; 0 until the main window exists.
extern uint16_t IntervalMinutes;

// The main window.
class Prozor : public QWidget {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;

    Prozor(AudioOutput& output, Now now = &QDateTime::currentDateTime, QWidget* parent = nullptr);
    ~Prozor() override;

    // Outer size, frame and title bar included.
    QSize outerSize() const;
    void setOuterSize(int width, int height);

    int16_t voiceIndex() const { return panel_.VoiceIndex; }
    VoicePanel& panel() { return panel_; }
    bool speaking() const { return playback_.busy(); }

    // Handlers.
    void FormCreate();
    void FormResize();
    void DugmeClick();
    void IntChange();
    void SatAlarm();
    void ScheduleNext();
    void SpeakTime();
    void butClick(int n);
    void AnalogniClick();
    void AutoClick();
    void FontSataClick();
    void About1Click();
    void RxTrayIcon1DblClick();

    // The about window, created after this one.
    void setAboutBox(AboutBox* box) { AboutBox_ = box; }

    // Controls, by their design names.
    ClockWidget* Sat = nullptr;
    PictureButton* Dugme = nullptr;
    QStatusBar* Status = nullptr;
    IntervalSlider* Int = nullptr;
    std::array<VoiceButton*, 3> but{};
    std::array<QCheckBox*, 3> cb{};
    std::array<QLabel*, 3> Path{};
    QLabel* Next = nullptr;
    QMenu* Desni = nullptr;
    QAction* Analogni = nullptr;
    QAction* Auto = nullptr;
    QAction* FontSata = nullptr;
    QAction* About1 = nullptr;
    QSystemTrayIcon* RxTrayIcon1 = nullptr;
    FontDialog* SatFont = nullptr;
    AboutBox* AboutBox_ = nullptr;

    // Shows the voice state on the controls, without raising their events.
    void syncVoiceControls();

    SettingsStore& settings() { return store_; }
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void buildMenu();
    void buildTrayIcon();
    void layoutStatusBar();
    void setBoxFromUser(int n, bool checked);
    // VoiceIndex from the caption of Next; throws on text that is no whole number.
    void loadVoiceIndex();

    VoicePanel panel_;
    UiPlayback playback_;
    Now now_;
    Speech speech_;
    std::unique_ptr<RaisedMenuStyle> menuStyle_;
    WindowSettings settingsHost_{*this};
    SettingsStore store_{settingsHost_};
    QSize lastFrameExtra_{-1, -1};
    // Outer size asked for before the window manager told the frame's size.
    QSize outerIntent_;
    bool frameKnown_ = false;
    bool shownOnce_ = false;
    QPoint dragStart_;
    bool inResize_ = false;
    bool closeAfterSentence_ = false;
};

} // namespace horavox
