#pragma once
#include "settings/QuietSettings.h"

#include <QObject>
#include <QString>

class QMenu;

class QSystemTrayIcon;
class QWidget;

namespace horavox {

class DoNotDisturbMonitor;
class SpeakingSchedule;

// The clock on the desktop: its icon in the notification area, and its quiet
// hours and the desktop's do-not-disturb switch as the settings file asks.
// Both the icon and the switch talk to the session bus, so they wait until
// join(), after the window's first paint.
class DesktopIntegration : public QObject {
    Q_OBJECT
public:
    DesktopIntegration(QWidget& window, SpeakingSchedule& schedule, QString settingsFile);

    // At the window's first paint, or a second after the first show at the
    // latest: a window that starts minimized gets no paint.
    void joinWhenShown();
    void join();
    bool joined() const { return joined_; }

    // Reads the quiet hours and the do-not-disturb setting from the settings
    // file again and plans afresh if the quiet hours changed.
    void reloadQuietSettings();
    // The quiet hours and the do-not-disturb setting as the settings window
    // applies them; plans afresh if the quiet hours changed.
    void applyQuietSettings(const QuietSettings& quiet);
    const QuietSettings& quietSettings() const { return quiet_; }
    // Whether the desktop's do-not-disturb switch is followed.
    bool respectsDoNotDisturb() const { return respectDoNotDisturb_; }
    // Whether do-not-disturb keeps the clock quiet now.
    bool keepsQuiet() const;

    // The window comes back from the taskbar and the window the user worked
    // in last comes to the front (the tray icon's click, a second start).
    void bringToFront();

    // The tray icon's menu on its right button: "Show" first; the window
    // adds its own items.
    QMenu* trayMenu() const { return trayMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

signals:
    // keepsQuiet() may have changed.
    void quietChanged();

private:
    void showTrayIcon();
    void watchDoNotDisturb();

    QWidget& window_;
    SpeakingSchedule& schedule_;
    QString settingsFile_;
    QSystemTrayIcon* trayIcon_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QuietSettings quiet_;
    DoNotDisturbMonitor* doNotDisturb_ = nullptr;
    bool respectDoNotDisturb_ = true;
    bool joined_ = false;
};

} // namespace horavox
