#include "app/MainWindow.h"

#include "about/AboutBox.h"
#include "app/Buttons.h"
#include "app/FontDialog.h"
#include "app/Layout.h"
#include "app/MenuStyle.h"
#include "app/WindowSettings.h"
#include "base/Application.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"
#include "desktop/DoNotDisturb.h"
#include "paths/Locations.h"
#include "schedule/Schedule.h"
#include "settings/QuietSettings.h"
#include "settings/SettingsStore.h"
#include "widgets/Pictures.h"
#include "widgets/ShadowLabel.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace horavox {

namespace {

// Pure blue, as the current voice always had; on a dark button face it would
// hardly show, so a dark theme gets a lighter blue.
QColor currentVoiceColor(const QColor& face)
{
    return face.lightness() >= 128 ? QColor(0, 0, 255) : QColor(90, 140, 255);
}

const int kTrayIconLatestMs = 1000;
// After giving in to a size below the minimum, the window asks once more
// then, and it settles a while after a request made while the frame was
// held; both wait for the user to let go of the frame (a stacking manager
// refuses or drops every request while the frame is held), but no longer
// than the limit.
const int kSpringBackRetryMs = 1000;
const int kSpringBackSettleMs = 1000;
const int kSpringBackHeldPollMs = 250;
const int kSpringBackHeldLimitMs = 60000;

bool x11PointerButtonHeld(const QWidget* window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle())
        return false;
    xcb_connection_t* c = x11->connection();
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, static_cast<xcb_window_t>(window->winId())), nullptr),
        &std::free);
    return reply && (reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0;
}

// A top-level widget of its own class would be a mere "filler" to a screen
// reader; the main window is a window.
QAccessibleInterface* windowFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(MainWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// Where the default voice may be installed, as the speech takes folders.
std::vector<std::string> installedDataFolders()
{
    std::vector<std::string> folders;
    for (const QString& folder : dataFolders())
        folders.push_back(folder.toStdString());
    return folders;
}

} // namespace

MainWindow::MainWindow(AudioOutput& output, WallClock now, QWidget* parent)
    : QWidget(parent),
      playback_(output),
      now_(std::move(now)),
      speech_(voices_, playback_, now_),
      schedule_({.wallClock = now_,
                 .monotonicMs = [this] { return monotonic_.elapsed(); },
                 .speak = [this] { speakOnSchedule(); },
                 .busy = [this] { return playback_.busy(); },
                 .planned = [this](int interval,
                                   QTime next) { statusBar_->showMessage(statusText(interval, next, QLocale())); },
                 .doNotDisturb = [this] { return respectDoNotDisturb_ && doNotDisturb_ && doNotDisturb_->active(); }})
{
    monotonic_.start();
    springBackSettle_.setSingleShot(true);
    springBackSettle_.setInterval(kSpringBackSettleMs);
    connect(&springBackSettle_, &QTimer::timeout, this, [this] {
        afterPointerRelease(
            [this] {
                if (const std::optional<QSize> given = springBack_.settle(size()))
                    resize(*given);
            },
            kSpringBackSettleMs);
    });
    pointerButtonHeld_ = [this] { return x11PointerButtonHeld(this); };
    speech_.setDataDirs(installedDataFolders());
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&windowFactory);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("Prozor"));
    setWindowTitle(QStringLiteral("Horavox..."));
    setWindowIcon(programIcon());
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(11);
    setFont(designFont);
    setOuterGeometry(QRect(QPoint(381, 201), outerSizeForClient(QSize(246, 125))));
    buildControls();
    buildMenu();
    settingsHost_ = std::make_unique<WindowSettings>(
        *this, StoredControls{clock_, intervalSlider_, &voices_, analogueAction_, automaticAction_, fontAction_});
    settings_ = std::make_unique<SettingsStore>(*settingsHost_);
    connect(&voices_, &VoiceModel::changed, this, &MainWindow::showVoices);
    // The X11 session manager asks before the session ends; it may end us
    // without a close, so the settings are saved now.
    connectGuarded(qApp, &QGuiApplication::commitDataRequest, this, [this] { settings_->saveSettings(false); });
    // Before the first plan, so that it already skips the quiet hours.
    guarded([this] { reloadQuietSettings(); });
    guarded([this] { initialise(); });
}

MainWindow::~MainWindow()
{
    // The last chance to keep the settings when no close completed a save.
    guarded([this] { settings_->saveSettings(true); });
}

void MainWindow::setVisible(bool visible)
{
    if (visible && !shownOnce_) {
        shownOnce_ = true;
        guarded([this] { settings_->restoreSettings(); });
        // The restored voice number, boxes and folders reach the voice
        // controls only through a layout pass.
        guarded([this] { layOut(); });
        // The tray icon and the do-not-disturb watch wait for the first
        // paint, as both talk to the session bus; a window that starts
        // minimized gets no paint.
        QTimer::singleShot(kTrayIconLatestMs, this, &MainWindow::joinDesktop);
    }
    QWidget::setVisible(visible);
    // The window manager's answers to our size requests come to the window.
    if (visible && windowHandle())
        windowHandle()->installEventFilter(this);
}

void MainWindow::buildControls()
{
    clock_ = new ClockWidget(this);
    clock_->setObjectName(QStringLiteral("Sat"));
    clock_->move(MainLayout::SatLeft, 0);
    clock_->setToolTip(QStringLiteral("Click the right button..."));
    clock_->setWallClock(now_);
    clock_->installEventFilter(this);
    connectGuarded(clock_, &ClockWidget::ticked, this, [this] { schedule_.tick(); });

    intervalSlider_ = new IntervalSlider(this);
    intervalSlider_->setObjectName(QStringLiteral("Int"));
    intervalSlider_->setGeometry(0, 0, MainLayout::IntWidth, 80);
    intervalSlider_->setToolTip(QStringLiteral("Here we set how often should I talk"));
    connectGuarded(intervalSlider_, &IntervalSlider::valueChanged, this, [this] { onIntervalChanged(); });

    speakButton_ = new PictureButton(speakerIcon(), QStringLiteral("&what's the time?"), this);
    speakButton_->setObjectName(QStringLiteral("Dugme"));
    speakButton_->setToolTip(QStringLiteral("Click here and I'll tell you something :)"));
    connectGuarded(speakButton_, &QPushButton::clicked, this, [this] { speakNow(); });

    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        voiceButtons_[i] = new VoiceButton(this);
        voiceButtons_[i]->setObjectName(QStringLiteral("but%1").arg(n));
        voiceButtons_[i]->setAccessibleName(QStringLiteral("Voice %1").arg(n));
        // The voice buttons take no focus; Ctrl+1..3 reach them from the keyboard.
        voiceButtons_[i]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        connectGuarded(voiceButtons_[i], &QAbstractButton::clicked, this, [this, n] { voices_.select(n); });

        voiceBoxes_[i] = new QCheckBox(this);
        voiceBoxes_[i]->setObjectName(QStringLiteral("cb%1").arg(n));
        voiceBoxes_[i]->setAccessibleName(QStringLiteral("Voice %1 takes part").arg(n));
        const int side = i == 0 ? 15 : 17;
        voiceBoxes_[i]->resize(side, side);
        voiceBoxes_[i]->setAutoFillBackground(true);
        connect(voiceBoxes_[i], &QCheckBox::toggled, this, [this, n](bool on) {
            guarded([this, n, on] { voices_.setTakesPart(n, on); });
            // A box the model kept as it was (voice 1) must show so again.
            showVoices();
        });

        folderLabels_[i] = new QLabel(this);
        folderLabels_[i]->setObjectName(QStringLiteral("Path%1").arg(n));
        folderLabels_[i]->setEnabled(false);
        folderLabels_[i]->hide();
    }
    nextLabel_ = new QLabel(this);
    nextLabel_->setObjectName(QStringLiteral("Next"));
    nextLabel_->setEnabled(false);
    nextLabel_->hide();

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("Status"));
    statusBar_->setSizeGripEnabled(true);

    setTabOrder(intervalSlider_, speakButton_);
    setTabOrder(speakButton_, voiceBoxes_[0]);
    setTabOrder(voiceBoxes_[0], voiceBoxes_[1]);
    setTabOrder(voiceBoxes_[1], voiceBoxes_[2]);
    showVoices();
}

void MainWindow::buildMenu()
{
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("Desni"));
    menuStyle_ = std::make_unique<RaisedMenuStyle>();
    contextMenu_->setStyle(menuStyle_.get());
    auto add = [this](const char* name, const QString& caption, const QKeySequence& key, bool checkable,
                      void (MainWindow::*handler)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(checkable);
        action->setChecked(checkable);
        connect(action, &QAction::triggered, this, [this, action, checkable, handler] {
            // The handlers own their check marks; undo the toggle Qt made first.
            if (checkable)
                action->setChecked(!action->isChecked());
            guarded([this, handler] { (this->*handler)(); });
        });
        action->setShortcutVisibleInContextMenu(true);
        contextMenu_->addAction(action);
        addAction(action);
        // Qt passes the key of a disabled item on to the focused control;
        // ours is swallowed instead.
        auto* swallow = new QShortcut(key, this);
        swallow->setContext(Qt::WindowShortcut);
        swallow->setEnabled(!action->isEnabled());
        connect(action, &QAction::enabledChanged, swallow, [swallow](bool on) { swallow->setEnabled(!on); });
        return action;
    };
    analogueAction_ = add("Analogni", QStringLiteral("&Analogue"), QKeySequence(QStringLiteral("Ctrl+A")), true,
                          &MainWindow::toggleAnalogue);
    automaticAction_ = add("Auto", QStringLiteral("Automatic"), QKeySequence(QStringLiteral("Ctrl+P")), true,
                           &MainWindow::toggleAutomatic);
    connect(automaticAction_, &QAction::toggled, &voices_, &VoiceModel::setAutomatic);
    fontAction_ = add("FontSata", QStringLiteral("&Font"), QKeySequence(QStringLiteral("Ctrl+F")), false,
                      &MainWindow::chooseClockFont);
    aboutAction_ = add("About1", QStringLiteral("Ab&out..."), QKeySequence(Qt::Key_F1), false, &MainWindow::showAbout);

    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* opener = new QShortcut(key, this);
        opener->setContext(Qt::WindowShortcut);
        connect(opener, &QShortcut::activated, this, &MainWindow::openMenuFromKeyboard);
    }
}

void MainWindow::joinDesktop()
{
    if (joinedDesktop_)
        return;
    joinedDesktop_ = true;
    buildTrayIcon();
    watchDoNotDisturb();
}

void MainWindow::buildTrayIcon()
{
    trayIcon_ = new QSystemTrayIcon(programIcon(), this);
    trayIcon_->setObjectName(QStringLiteral("RxTrayIcon1"));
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

QSize MainWindow::outerSize() const
{
    return outerSizeForClient(size());
}

void MainWindow::setOuterSize(int width, int height)
{
    resize(clientSizeForOuter(QSize(width, height)));
}

// The client goes where the classic frame would put it; with a position
// given, window managers leave the client there and draw their frame around.
void MainWindow::setOuterGeometry(const QRect& outer)
{
    setGeometry(clientForOuter(outer));
}

// The window's first state, before the settings are read.
void MainWindow::initialise()
{
    if (schedule_.interval() == 0) {
        // Position 1 is 15 minutes; the slider's change sets the interval.
        intervalSlider_->setValue(1);
    }
    voices_.highlight(1);
    voices_.setTakesPart(1, true);
    voices_.setTakesPart(2, false);
    voices_.setTakesPart(3, false);
    setOuterSize(190, 120);
    schedule_.scheduleNext();
    voices_.refresh();
}

// Runs on every change of the window's size: keeps the window at its minimum
// and places every control for the outer size. A window manager that keeps
// the window smaller (a tiling one) has it laid out as the minimum, clipped.
void MainWindow::layOut()
{
    const auto showFace = [this] {
        clock_->setShowMode(analogueAction_->isChecked() ? ShowMode::scAnalog : ShowMode::scDigital);
    };
    showFace();
    if (!isVisible())
        resize(size().expandedTo(minimumClientSize()));
    else if (const std::optional<QSize> ask = springBack_.request(size()))
        askWindowManager(*ask);
    const QSize outer = outerSizeForClient(size().expandedTo(minimumClientSize()));

    const MainLayout l = computeLayout(outer.width(), outer.height());
    clock_->setGeometry(l.sat);
    speakButton_->setGeometry(l.dugme);
    intervalSlider_->resize(MainLayout::IntWidth, l.intHeight);
    const int labelTops[] = {l.l10Top, l.l15Top, l.l30Top, l.l60Top};
    for (int position = 0; position < 4; ++position) {
        QWidget* label = intervalSlider_->label(position);
        label->move(label->x(), labelTops[position]);
    }
    for (int i = 0; i < 3; ++i) {
        voiceButtons_[i]->setGeometry(l.but[i]);
        voiceBoxes_[i]->move(l.box[i]);
    }

    voices_.refresh();
    showFace();
}

// The one place where the voice state reaches the controls; no control
// raises its own event on the way.
void MainWindow::showVoices()
{
    const VoiceState& s = voices_.state();
    const QColor face = palette().color(QPalette::Button);
    for (int i = 0; i < 3; ++i) {
        const QColor color = s.highlighted[i] ? currentVoiceColor(face) : face;
        voiceButtons_[i]->setColor(color);
        voiceButtons_[i]->setEnabled(s.selectable[i]);
        QPalette pal = voiceBoxes_[i]->palette();
        pal.setColor(QPalette::Window, color);
        voiceBoxes_[i]->setPalette(pal);
        const QSignalBlocker block(voiceBoxes_[i]);
        voiceBoxes_[i]->setChecked(s.takesPart[i]);
        // Folder names are bytes; a name that is no valid UTF-8 still shows.
        const QString folder = QString::fromLocal8Bit(s.folders[i]);
        folderLabels_[i]->setText(folder);
        voiceButtons_[i]->setToolTip(folder);
        voiceBoxes_[i]->setToolTip(folder);
        // Set apart from the hint, so that a screen reader hears of the change.
        voiceButtons_[i]->setAccessibleDescription(folder);
        voiceBoxes_[i]->setAccessibleDescription(folder);
        voiceButtons_[i]->setCurrent(s.highlighted[i]);
    }
    nextLabel_->setText(QString::fromLocal8Bit(s.nextCaption));
}

// The layout pass, unless a sentence is playing: like input, it waits until
// the sentence is over, so no error box can open in the middle of one.
void MainWindow::requestLayout()
{
    if (speaking()) {
        layoutPending_ = true;
        return;
    }
    guarded([this] { layOut(); });
}

void MainWindow::speakTime()
{
    speech_.speakTime();
    if (std::exchange(layoutPending_, false))
        guarded([this] { layOut(); });
    if (closeAfterSentence_) {
        closeAfterSentence_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void MainWindow::speakNow()
{
    speakTime();
    intervalSlider_->setFocus();
}

void MainWindow::onIntervalChanged()
{
    schedule_.setInterval(intervalForPosition(intervalSlider_->value()));
}

// The schedule plans the next time once this returns.
void MainWindow::speakOnSchedule()
{
    clock_->setCursor(Qt::WaitCursor);
    speakTime();
    clock_->setCursor(Qt::ArrowCursor);
}

void MainWindow::toggleAnalogue()
{
    fontAction_->setEnabled(analogueAction_->isChecked());
    analogueAction_->setChecked(!analogueAction_->isChecked());
    clock_->setShowMode(analogueAction_->isChecked() ? ShowMode::scAnalog : ShowMode::scDigital);
}

void MainWindow::toggleAutomatic()
{
    automaticAction_->setChecked(!automaticAction_->isChecked());
}

void MainWindow::chooseClockFont()
{
    if (analogueAction_->isChecked())
        return;
    // Made on first use: listing the font families is a good part of a start.
    if (!fontDialog_)
        fontDialog_ = new FontDialog(this);
    fontDialog_->setClockFont({clock_->font(), clock_->fontColor()});
    fontDialog_->exec();
    const ChosenFont chosen = fontDialog_->clockFont();
    clock_->setFontColor(chosen.color);
    clock_->setFont(chosen.font);
}

AboutBox& MainWindow::aboutBox()
{
    if (!aboutBox_)
        aboutBox_ = new AboutBox(this);
    return *aboutBox_;
}

void MainWindow::showAbout()
{
    aboutBox().exec();
}

// The tray icon's double-click: the window comes back from the taskbar and
// the window the user worked in last comes to the front: the about window,
// the font dialog or an error box while one is open.
void MainWindow::bringToFront()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = this;
    if (front->isVisible() && front->isEnabled()) {
        front->raise();
        front->activateWindow();
    }
}

void MainWindow::reloadQuietSettings()
{
    const QuietSettings quiet = loadQuietSettings(settings_->filePath());
    respectDoNotDisturb_ = quiet.respectDoNotDisturb;
    const QuietHours hours = quiet.hasQuietHours() ? QuietHours{quiet.from, quiet.to} : QuietHours{};
    if (!(hours == schedule_.quietHours()))
        schedule_.setQuietHours(hours);
    watchDoNotDisturb();
}

// Only while the setting asks for it, and only once the window is painted.
void MainWindow::watchDoNotDisturb()
{
    if (!joinedDesktop_)
        return;
    if (!doNotDisturb_)
        doNotDisturb_ = new DoNotDisturbMonitor(this);
    if (respectDoNotDisturb_)
        doNotDisturb_->start();
    else
        doNotDisturb_->stop();
}

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    statusBar_->setGeometry(0, height() - 20, width(), 20);
    requestLayout();
}

bool MainWindow::event(QEvent* e)
{
    const bool result = QWidget::event(e);
    // The desktop changed its colours (a dark theme): the current voice's
    // colour is chosen against the button face.
    if (e->type() == QEvent::PaletteChange)
        showVoices();
    if (e->type() == QEvent::Paint && !joinedDesktop_)
        QTimer::singleShot(0, this, &MainWindow::joinDesktop);
    return result;
}

void MainWindow::askWindowManager(QSize size)
{
    const bool held = frameHeld();
    resize(size);
    if (held)
        springBackSettle_.start();
}

void MainWindow::afterPointerRelease(const std::function<void()>& then, int waitedMs)
{
    if (waitedMs < kSpringBackHeldLimitMs && frameHeld()) {
        QTimer::singleShot(kSpringBackHeldPollMs, this,
                           [this, then, waitedMs] { afterPointerRelease(then, waitedMs + kSpringBackHeldPollMs); });
        return;
    }
    guarded(then);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == windowHandle() && e->type() == QEvent::Resize
        && springBack_.reported(static_cast<QResizeEvent*>(e)->size()))
        QTimer::singleShot(kSpringBackRetryMs, this, [this] {
            afterPointerRelease(
                [this] {
                    if (const std::optional<QSize> ask = springBack_.retry(size()))
                        askWindowManager(*ask);
                },
                kSpringBackRetryMs);
        });
    // Dragging the clock starts a drag that nothing accepts: the pointer shows
    // "no drop" until the button is released, and nothing else happens.
    if (watched == clock_ && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)) {
        const auto* me = static_cast<QMouseEvent*>(e);
        if (e->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            dragStart_ = me->position().toPoint();
        } else if (e->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)
                   && (me->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
            auto* drag = new QDrag(clock_);
            drag->setMimeData(new QMimeData);
            drag->exec(Qt::MoveAction);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* e)
{
    // On X11 the menu key arrives as this event rather than as a short-cut.
    if (e->reason() == QContextMenuEvent::Keyboard)
        openMenuFromKeyboard();
    else
        contextMenu_->popup(e->globalPos());
}

// The menu key and Shift+F10: the menu opens at the control with the focus,
// its first item chosen, so that a screen reader reads that item.
void MainWindow::openMenuFromKeyboard()
{
    const QWidget* at = focusWidget() ? focusWidget() : this;
    contextMenu_->popup(at->mapToGlobal(at->rect().center()));
    contextMenu_->setActiveAction(contextMenu_->actions().constFirst());
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (speaking()) {
        // Nothing of ours runs in the middle of a sentence; close right after it.
        closeAfterSentence_ = true;
        e->ignore();
        return;
    }
    guarded([this] { settings_->saveSettings(false); });
    e->accept();
}

} // namespace horavox
