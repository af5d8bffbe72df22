#include "desktop/DesktopIntegration.h"
#include "base/Application.h"
#include "desktop/DoNotDisturb.h"
#include "schedule/SpeakingSchedule.h"
#include "settings/QuietSettings.h"
#include "widgets/Pictures.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace horavox {

namespace {

const int kJoinLatestMs = 1000;

} // namespace

DesktopIntegration::DesktopIntegration(QWidget& window, SpeakingSchedule& schedule, QString settingsFile)
    : QObject(&window),
      window_(window),
      schedule_(schedule),
      settingsFile_(std::move(settingsFile)),
      trayMenu_(new QMenu(&window))
{
    trayMenu_->setObjectName(QStringLiteral("trayMenu"));
    QAction* show = trayMenu_->addAction(tr("S&how"));
    show->setObjectName(QStringLiteral("trayShow"));
    connect(show, &QAction::triggered, this, [this] { guarded([this] { bringToFront(); }); });
}

void DesktopIntegration::joinWhenShown()
{
    window_.installEventFilter(this);
    QTimer::singleShot(kJoinLatestMs, this, &DesktopIntegration::join);
}

bool DesktopIntegration::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == &window_ && e->type() == QEvent::Paint && !joined_)
        QTimer::singleShot(0, this, &DesktopIntegration::join);
    return QObject::eventFilter(watched, e);
}

void DesktopIntegration::join()
{
    if (joined_)
        return;
    joined_ = true;
    window_.removeEventFilter(this);
    showTrayIcon();
    watchDoNotDisturb();
}

void DesktopIntegration::showTrayIcon()
{
    trayIcon_ = new QSystemTrayIcon(programIcon(), &window_);
    trayIcon_->setObjectName(QStringLiteral("RxTrayIcon1"));
    trayIcon_->setContextMenu(trayMenu_);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A StatusNotifier host (KDE, GNOME's AppIndicator, every Wayland
        // desktop) reports its click as Trigger and never a double-click; it
        // places the icon itself, so Qt knows no geometry for it. An XEmbed
        // tray sends Trigger for the first click of each double-click too.
        const bool hostActivates = reason == QSystemTrayIcon::Trigger && trayIcon_->geometry().isEmpty();
        if (reason == QSystemTrayIcon::DoubleClick || hostActivates)
            guarded([this] { bringToFront(); });
    });
    trayIcon_->show();
}

void DesktopIntegration::reloadQuietSettings()
{
    applyQuietSettings(loadQuietSettings(settingsFile_));
}

void DesktopIntegration::applyQuietSettings(const QuietSettings& quiet)
{
    quiet_ = quiet;
    const bool wasQuiet = keepsQuiet();
    respectDoNotDisturb_ = quiet.respectDoNotDisturb;
    const QuietHours hours = quiet.hasQuietHours() ? QuietHours{quiet.from, quiet.to} : QuietHours{};
    if (!(hours == schedule_.quietHours()))
        schedule_.setQuietHours(hours);
    watchDoNotDisturb();
    if (keepsQuiet() != wasQuiet)
        emit quietChanged();
}

// The window the user worked in last comes to the front: the about window,
// the font dialog or an error box while one is open.
void DesktopIntegration::bringToFront()
{
    if (window_.isMinimized())
        window_.setWindowState((window_.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = &window_;
    if (front->isVisible() && front->isEnabled()) {
        front->raise();
        front->activateWindow();
    }
}

bool DesktopIntegration::keepsQuiet() const
{
    return respectDoNotDisturb_ && doNotDisturb_ && doNotDisturb_->active();
}

// Only while the setting asks for it, and only once the window is painted.
void DesktopIntegration::watchDoNotDisturb()
{
    if (!joined_)
        return;
    if (!doNotDisturb_) {
        doNotDisturb_ = new DoNotDisturbMonitor(this);
        connect(doNotDisturb_, &DoNotDisturbMonitor::activeChanged, this, &DesktopIntegration::quietChanged);
    }
    if (respectDoNotDisturb_)
        doNotDisturb_->start();
    else
        doNotDisturb_->stop();
}

} // namespace horavox
