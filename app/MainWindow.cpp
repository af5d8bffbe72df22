#include "app/MainWindow.h"
#include "app/Buttons.h"
#include "app/ContextMenu.h"
#include "app/Layout.h"
#include "app/SizeKeeper.h"
#include "app/Termination.h"
#include "app/VoiceControls.h"
#include "app/WindowSettings.h"
#include "base/Application.h"
#include "clock/ClockAccessible.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"
#include "desktop/DesktopIntegration.h"
#include "modules/SoundModule.h"
#include "paths/Locations.h"
#include "schedule/Schedule.h"
#include "settings/SettingsStore.h"
#include "speech/VoiceLanguage.h"
#include "widgets/Pictures.h"
#include "widgets/ShadowLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>
#include <utility>

namespace horavox {

namespace {

// The main window as the settings window sees it.
class ClockForSettings : public SettingsClock {
public:
    ClockForSettings(MainWindow& window, const Speech& speech) : window_(window), speech_(speech) {}
    UserSettings userSettings() const override { return window_.userSettings(); }
    void applyUserSettings(const UserSettings& settings) override { window_.applyUserSettings(settings); }
    void listen(const std::string& folder) override { window_.listen(folder); }
    std::string folderHeard(const std::string& folder) const override { return speech_.folderHeard(folder); }

private:
    MainWindow& window_;
    const Speech& speech_;
};

// The voice tools' module, loaded at the first check: the clock starts
// without the sound libraries they need.
VoiceChecker moduleVoiceChecker()
{
    auto module = std::make_shared<const SoundModule>(SoundModule::voiceToolsPath());
    if (!module->error().empty())
        std::fprintf(stderr, "horavox: no voice check: %s\n", module->error().c_str());
    return [module](const std::string& folder, const std::atomic<bool>& cancelled) {
        return module->voiceVerdict(folder, cancelled);
    };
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
                 .planned =
                     [this](int interval, QTime next) {
                         statusBar_->showMessage(
                             statusText(interval, next, QLocale(), desktop_ && desktop_->keepsQuiet()));
                     },
                 .doNotDisturb = [this] { return desktop_ && desktop_->keepsQuiet(); }})
{
    monotonic_.start();
    speech_.setDataDirs(dataFolders(), defaultVoiceLanguage());
    readAsWindow(staticMetaObject);
    setObjectName(QStringLiteral("Prozor"));
    setWindowTitle(tr("Horavox..."));
    setWindowIcon(programIcon());
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(11);
    setFont(designFont);
    sizeKeeper_ = new SizeKeeper(*this);
    setOuterGeometry(QRect(QPoint(381, 201), outerSizeForClient(QSize(246, 125))));
    buildControls();
    settingsHost_ = std::make_unique<WindowSettings>(
        *this, StoredControls{clock_, intervalSlider_, &voices_, contextMenu_->analogAction(),
                              contextMenu_->automaticAction(), contextMenu_->fontAction()});
    settings_ = std::make_unique<SettingsStore>(*settingsHost_);
    desktop_ = new DesktopIntegration(*this, schedule_, settings_->filePath());
    connectGuarded(desktop_, &DesktopIntegration::quietChanged, this, [this] { schedule_.doNotDisturbChanged(); });
    //: The tray menu's item for the main window's "what's the time?" button: the same words, as a menu writes them.
    QAction* speak = desktop_->trayMenu()->addAction(tr("&What's the time?"));
    speak->setObjectName(QStringLiteral("traySpeak"));
    connectGuarded(speak, &QAction::triggered, this, [this] { speakTime(); });
    desktop_->trayMenu()->addAction(contextMenu_->settingsAction());
    desktop_->trayMenu()->addAction(contextMenu_->quitAction());
    // The X11 session manager asks before the session ends; it may end us
    // without a close, so the settings are saved now.
    connectGuarded(qApp, &QGuiApplication::commitDataRequest, this, [this] { settings_->saveSettings(false); });
    // Before the first plan, so that it already skips the quiet hours.
    guarded([this] { desktop_->reloadQuietSettings(); });
    guarded([this] { initialise(); });
}

MainWindow::~MainWindow()
{
    // The last chance to keep the settings when the window was never closed
    // (the session ended the loop); too late for a box.
    if (!closed_)
        save(true, false);
}

void MainWindow::setVisible(bool visible)
{
    if (visible && !shownOnce_) {
        shownOnce_ = true;
        guarded([this] { settings_->restoreSettings(); });
        // The restored voice number, boxes and folders reach the voice
        // controls only through a layout pass.
        guarded([this] { layOut(); });
        desktop_->joinWhenShown();
    }
    // Closed by a signal during the start, from an error box's loop.
    if (visible && closed_ && terminationRequested())
        return;
    QWidget::setVisible(visible);
    if (visible)
        sizeKeeper_->watchHandle();
}

void MainWindow::buildControls()
{
    clock_ = new ClockWidget(this);
    clock_->setObjectName(QStringLiteral("Sat"));
    clock_->move(MainLayout::ClockLeft, 0);
    clock_->setToolTip(tr("Click the right button..."));
    clock_->setWallClock(now_);
    connectGuarded(clock_, &ClockWidget::ticked, this, [this] { schedule_.tick(); });

    intervalSlider_ = new IntervalSlider(this);
    intervalSlider_->setObjectName(QStringLiteral("Int"));
    intervalSlider_->setGeometry(0, 0, MainLayout::SliderWidth, 80);
    intervalSlider_->setToolTip(tr("Here we set how often should I talk"));
    connectGuarded(intervalSlider_, &IntervalSlider::valueChanged, this,
                   [this] { schedule_.setInterval(intervalForPosition(intervalSlider_->value())); });

    speakButton_ = new PictureButton(speakerIcon(), tr("&what's the time?"), this);
    speakButton_->setObjectName(QStringLiteral("Dugme"));
    speakButton_->setToolTip(tr("Click here and I'll tell you something :)"));
    connectGuarded(speakButton_, &QPushButton::clicked, this, [this] {
        speakTime();
        intervalSlider_->setFocus();
    });
    // Alt+W speaks in every language, also where the translated caption
    // underlines another letter (a second binding of the same key would make
    // both ambiguous).
    const QKeySequence speakKey(Qt::ALT | Qt::Key_W);
    if (QKeySequence::mnemonic(speakButton_->text()) != speakKey) {
        auto* shortcut = new QShortcut(speakKey, this);
        connect(shortcut, &QShortcut::activated, speakButton_, &QPushButton::click);
    }

    voiceControls_ = new VoiceControls(*this, voices_);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("Status"));
    statusBar_->setSizeGripEnabled(true);

    setTabOrder(intervalSlider_, speakButton_);
    setTabOrder(speakButton_, voiceControls_->box(0));
    setTabOrder(voiceControls_->box(0), voiceControls_->box(1));
    setTabOrder(voiceControls_->box(1), voiceControls_->box(2));

    contextMenu_ = new ContextMenu(*this, *clock_);
    connect(contextMenu_->automaticAction(), &QAction::toggled, &voices_, &VoiceModel::setAutomatic);
    connectGuarded(contextMenu_, &ContextMenu::settingsRequested, this, [this] { openSettings(); });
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
    contextMenu_->showFace();
    sizeKeeper_->keep();
    const QSize outer = outerSizeForClient(size().expandedTo(minimumClientSize()));

    const MainLayout l = computeLayout(outer.width(), outer.height());
    clock_->setGeometry(l.clock);
    speakButton_->setGeometry(l.speakButton);
    intervalSlider_->resize(MainLayout::SliderWidth, l.sliderHeight);
    for (int position = 0; position < 4; ++position) {
        QWidget* label = intervalSlider_->label(position);
        label->move(label->x(), l.labelTops[position]);
    }
    voiceControls_->place(l);

    voices_.refresh();
    contextMenu_->showFace();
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
    afterSentence();
}

void MainWindow::listen(const std::string& folder)
{
    speech_.speakTimeFrom(folder);
    afterSentence();
}

// What waited for the sentence.
void MainWindow::afterSentence()
{
    if (std::exchange(layoutPending_, false))
        guarded([this] { layOut(); });
    if (closeAfterSentence_) {
        closeAfterSentence_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

// The schedule plans the next time once this returns.
void MainWindow::speakOnSchedule()
{
    clock_->setCursor(Qt::WaitCursor);
    speakTime();
    clock_->setCursor(Qt::ArrowCursor);
}

AboutWindow& MainWindow::aboutWindow()
{
    return contextMenu_->aboutWindow();
}

SettingsWindow& MainWindow::settingsWindow()
{
    if (!settingsWindow_) {
        if (!voiceChecker_)
            voiceChecker_ = moduleVoiceChecker();
        settingsClock_ = std::make_unique<ClockForSettings>(*this, speech_);
        settingsWindow_ = new SettingsWindow(*settingsClock_, voiceChecker_, this);
    }
    return *settingsWindow_;
}

void MainWindow::openSettings()
{
    settingsWindow().present();
}

UserSettings MainWindow::userSettings() const
{
    const VoiceState& v = voices_.state();
    UserSettings s;
    s.folders = v.folders;
    s.takesPart = v.takesPart;
    s.automatic = contextMenu_->automaticAction()->isChecked();
    s.quiet = desktop_->quietSettings();
    return s;
}

void MainWindow::applyUserSettings(const UserSettings& settings)
{
    const UserSettings before = userSettings();
    const SettingsChanges c = changesBetween(before, settings);
    if (!c.any())
        return;
    for (int n = 1; n <= 3; ++n) {
        if (c.folder[n - 1])
            voices_.setFolder(n, settings.folders[n - 1]);
        if (c.takesPart[n - 1])
            voices_.setTakesPart(n, settings.takesPart[n - 1]);
    }
    if (c.automatic)
        contextMenu_->automaticAction()->setChecked(settings.automatic);
    if (c.quiet)
        desktop_->applyQuietSettings(settings.quiet);
    // Written at once, so that a crash loses nothing; told as at the close.
    try {
        settings_->saveChanges(c, before.quiet, settings.quiet);
        reportUnwritten();
        // The file may hold quiet settings edited by hand that this change
        // left as they were: the clock follows the file, as after --quiet.
        if (c.quiet)
            desktop_->reloadQuietSettings();
    } catch (const SettingsError& error) {
        std::fprintf(stderr, "horavox: %s: %s.\n", error.what(), settings_->lastSaveFailure().c_str());
        Application::showError(QString::fromUtf8(error.what()));
    }
}

void MainWindow::useVoice(int voice, const QByteArray& folder)
{
    if (voice < 1 || voice > 3)
        return;
    // The recorder refuses such a name already; one sent by hand is not
    // kept either, so that the file stays writable.
    if (const QString problem = folderNameProblem(folder.toStdString()); !problem.isEmpty()) {
        std::fprintf(stderr, "horavox: voice %d: %s\n", voice, problem.toLocal8Bit().constData());
        return;
    }
    // Not in the middle of a sentence: its next word would come from the new folder.
    if (speaking()) {
        QTimer::singleShot(100, this, [this, voice, folder] { guarded([&] { useVoice(voice, folder); }); });
        return;
    }
    UserSettings s = userSettings();
    s.folders[voice - 1] = folder.toStdString();
    s.takesPart[voice - 1] = true;
    applyUserSettings(s);
    if (settingsWindow_ && settingsWindow_->isVisible())
        settingsWindow_->showVoice(voice);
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
    // The desktop changed its colors (a dark theme): the current voice's
    // color is chosen against the button face.
    if (e->type() == QEvent::PaletteChange)
        voiceControls_->show();
    return result;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* e)
{
    // On X11 the menu key arrives as this event rather than as a short-cut.
    if (e->reason() == QContextMenuEvent::Keyboard)
        contextMenu_->openFromKeyboard();
    else
        contextMenu_->popup(e->globalPos());
}

// The failure is told on standard error and in the exit status.
// A failure is told on standard error with its reason; in the error box only
// when someone is there to answer it, else in the exit status.
void MainWindow::save(bool destroying, bool boxAllowed)
{
    try {
        settings_->saveSettings(destroying);
        reportUnwritten();
    } catch (const SettingsError& error) {
        std::fprintf(stderr, "horavox: %s: %s.\n", error.what(), settings_->lastSaveFailure().c_str());
        if (boxAllowed)
            Application::showError(QString::fromUtf8(error.what()));
        else
            saveFailed_ = true;
    }
}

// The entry points refuse such values; one that got through costs only its own key.
void MainWindow::reportUnwritten() const
{
    for (const std::string& key : settings_->unwrittenKeys())
        std::fprintf(stderr, "horavox: %s is not one line and was kept as it was in the file.\n", key.c_str());
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (speaking()) {
        // Nothing of ours runs in the middle of a sentence: it stops, and the
        // close follows right after it.
        closeAfterSentence_ = true;
        playback_.stop();
        e->ignore();
        return;
    }
    save(false, !terminationRequested());
    closed_ = true;
    if (settingsWindow_)
        settingsWindow_->close();
    e->accept();
}

} // namespace horavox
