#pragma once
#include "app/Layout.h"
#include "base/UiPlayback.h"
#include "schedule/SpeakingSchedule.h"
#include "speech/Speech.h"
#include "speech/VoiceModel.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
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
class DoNotDisturbMonitor;
class FontDialog;
class IntervalSlider;
class PictureButton;
class RaisedMenuStyle;
class SettingsStore;
class VoiceButton;
class WindowSettings;

// The main window: the clock, the interval slider, "what's the time?", the
// voice buttons and boxes, the status line, the context menu and the tray
// icon. Its controls carry their design names as object names (see
// ARCHITECTURE.md for the glossary); tests and the settings file find them
// by those names.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(AudioOutput& output, WallClock now = &QDateTime::currentDateTime, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Outer size and place: the client area with the classic frame around
    // it (kClassicFrame), whatever frame the window manager draws.
    QSize outerSize() const;
    void setOuterSize(int width, int height);
    void setOuterGeometry(const QRect& outer);

    VoiceModel& voices() { return voices_; }
    const VoiceModel& voices() const { return voices_; }
    bool speaking() const { return playback_.busy(); }

    // The about window, made on first use: most runs never open it.
    AboutBox& aboutBox();

    void setVisible(bool visible) override;

    // The window comes back from the taskbar and the window the user worked
    // in last comes to the front (the tray icon's double-click, a second start).
    void bringToFront();
    // Reads the quiet hours and the do-not-disturb setting from the settings
    // file again and plans afresh if the quiet hours changed.
    void reloadQuietSettings();
    const SpeakingSchedule& schedule() const { return schedule_; }
    // Whether the desktop's do-not-disturb switch is followed.
    bool respectsDoNotDisturb() const { return respectDoNotDisturb_; }
    // Whether a pointer button is held anywhere on the desktop (X11; false
    // elsewhere). Tests stand in for the desktop's pointer.
    using ButtonQuery = std::function<bool()>;
    void setPointerButtonQuery(ButtonQuery query) { pointerButtonHeld_ = std::move(query); }

protected:
    void resizeEvent(QResizeEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void buildMenu();
    void joinDesktop();
    void buildTrayIcon();
    void initialise();
    void layOut();
    void requestLayout();
    void showVoices();
    void speakTime();
    void speakNow();
    void onIntervalChanged();
    void speakOnSchedule();
    void toggleAnalogue();
    void toggleAutomatic();
    void chooseClockFont();
    void showAbout();
    void openMenuFromKeyboard();
    void watchDoNotDisturb();
    // Resizes to a size asked of the window manager; settles a while later
    // when the frame is held.
    void askWindowManager(QSize size);
    bool frameHeld() const { return pointerButtonHeld_ && pointerButtonHeld_(); }
    // Runs `then` once no pointer button is held (polled), waitedMs into the wait.
    void afterPointerRelease(const std::function<void()>& then, int waitedMs);

    VoiceModel voices_;
    UiPlayback playback_;
    WallClock now_;
    Speech speech_;
    QElapsedTimer monotonic_;
    SpeakingSchedule schedule_;

    ClockWidget* clock_ = nullptr;
    PictureButton* speakButton_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    IntervalSlider* intervalSlider_ = nullptr;
    std::array<VoiceButton*, 3> voiceButtons_{};
    std::array<QCheckBox*, 3> voiceBoxes_{};
    std::array<QLabel*, 3> folderLabels_{};
    QLabel* nextLabel_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    QAction* analogueAction_ = nullptr;
    QAction* automaticAction_ = nullptr;
    QAction* fontAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    FontDialog* fontDialog_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    std::unique_ptr<RaisedMenuStyle> menuStyle_;
    std::unique_ptr<WindowSettings> settingsHost_;
    std::unique_ptr<SettingsStore> settings_;
    DoNotDisturbMonitor* doNotDisturb_ = nullptr;
    bool respectDoNotDisturb_ = true;
    bool joinedDesktop_ = false; // tray icon and do-not-disturb watch started

    SpringBack springBack_;
    ButtonQuery pointerButtonHeld_;
    QTimer springBackSettle_; // a while after a request made while the frame was held
    bool shownOnce_ = false;
    QPoint dragStart_;
    bool closeAfterSentence_ = false;
    bool layoutPending_ = false; // asked for while a sentence played
};

} // namespace horavox
