#pragma once
#include "base/UiPlayback.h"
#include "schedule/SpeakingSchedule.h"
#include "settingswindow/SettingsWindow.h"
#include "speech/Speech.h"
#include "speech/VoiceModel.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QWidget>
#include <memory>

class QStatusBar;

namespace horavox {

class AboutWindow;
class ClockWidget;
class ContextMenu;
class DesktopIntegration;
class IntervalSlider;
class PictureButton;
class SettingsStore;
class SettingsWindow;
class SoundModule;
class SizeKeeper;
class VoiceControls;
class WindowSettings;

// The main window: creates the clock, the interval slider, "what's the
// time?", the voice controls, the status line, the context menu and the
// desktop integration, and wires them together; runs the layout pass, keeps
// the settings from the first show to the close, and holds layout and close
// while a sentence plays. Its controls carry their design names as object
// names (see ARCHITECTURE.md for the glossary); tests and the settings file
// find them by those names.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(AudioOutput& output, WallClock now = &systemWallClock, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Outer size and place: the client area with the classic frame around
    // it (kClassicFrame), whatever frame the window manager draws.
    QSize outerSize() const;
    void setOuterSize(int width, int height);
    void setOuterGeometry(const QRect& outer);

    VoiceModel& voices() { return voices_; }
    const VoiceModel& voices() const { return voices_; }
    bool speaking() const { return playback_.busy(); }
    const SpeakingSchedule& schedule() const { return schedule_; }
    DesktopIntegration& desktop() { return *desktop_; }
    SizeKeeper& sizeKeeper() { return *sizeKeeper_; }

    AboutWindow& aboutWindow();
    ContextMenu& contextMenu() { return *contextMenu_; }

    // The settings window, made on first use; "Settings..." shows it.
    SettingsWindow& settingsWindow();
    void openSettings();
    // How the settings window checks a voice; by default the voice module's
    // check, the module loaded when the window is first made.
    void setVoiceChecker(VoiceChecker checker) { voiceChecker_ = std::move(checker); }

    // What the settings window shows and changes. Applying changes the
    // voices, boxes, buttons and hints, the automatic voice change, the quiet
    // hours with the plan and the status line, and writes the settings file
    // when anything changed.
    UserSettings userSettings() const;
    void applyUserSettings(const UserSettings& settings);
    // A voice handed over by the recorder: voice n takes the folder and
    // takes part, as an Apply would make it.
    void useVoice(int voice, const QByteArray& folder);
    // Speaks the time now from the folder, the current voice left as it is.
    void listen(const std::string& folder);

    void setVisible(bool visible) override;

    // The window closed for good, and whether the settings could not be saved
    // then (the exit status says so).
    bool closed() const { return closed_; }
    bool saveFailed() const { return saveFailed_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;

private:
    void buildControls();
    void initialise();
    void layOut();
    void requestLayout();
    void speakTime();
    void speakOnSchedule();
    void save(bool destroying, bool boxAllowed);
    void afterSentence();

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
    VoiceControls* voiceControls_ = nullptr;
    ContextMenu* contextMenu_ = nullptr;
    DesktopIntegration* desktop_ = nullptr;
    SizeKeeper* sizeKeeper_ = nullptr;
    std::unique_ptr<WindowSettings> settingsHost_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SettingsClock> settingsClock_;
    SettingsWindow* settingsWindow_ = nullptr;
    VoiceChecker voiceChecker_;

    bool shownOnce_ = false;
    bool closed_ = false;
    bool saveFailed_ = false;
    bool closeAfterSentence_ = false;
    bool layoutPending_ = false; // asked for while a sentence played
};

} // namespace horavox
