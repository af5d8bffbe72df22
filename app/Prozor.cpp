/*
 * Runs the clock window: builds its controls, menu and tray icon, and speaks the time on a click
 * or when the clock raises its alarm. The voice state lives in panel_; handlers change it there
 * and syncVoiceControls copies it to the widgets. An alarm speaks first and then plans the next
 * one through ScheduleNext. Settings are restored at the first show, and saved at a close and
 * again on destruction. A close asked for during a sentence is put off until SpeakTime has spoken
 * it. Layout works on the outer size, so it runs on resizes and when the frame's extent changes.
 */
#include "Prozor.h"

#include "AboutBox.h"
#include "Application.h"
#include "FontDialog.h"
#include "MenuStyle.h"
#include "Layout.h"
#include "WholeNumber.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"
#include "Schedule.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <stdexcept>

namespace horavox {

// Shared by the whole process, not held per window; 0 means no interval has been set yet, which
// FormCreate replaces with 15.
uint16_t IntervalMinutes = 0;

namespace {

const QColor clBlue(0, 0, 255);

QColor indicatorColor(Indicator i, const QPalette& palette)
{
    return i == Indicator::Blue ? clBlue : palette.color(QPalette::Button);
}

} // namespace

Prozor::Prozor(AudioOutput& output, Now now, QWidget* parent)
    : QWidget(parent),
      playback_(output),
      now_(std::move(now)),
      speech_(panel_, playback_, [this] { return now_().time(); })
{
    setObjectName(QStringLiteral("Prozor"));
    setWindowTitle(QStringLiteral("Horavox..."));
    setWindowIcon(QIcon(QStringLiteral(":/assets/horavox.svg")));
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(11);
    setFont(designFont);
    move(381, 201);
    // Reaches no handler yet: Qt holds back a hidden widget's resize event until the widget is
    // shown, and by then Status, which resizeEvent uses, exists.
    resize(246, 125);
    buildControls();
    buildMenu();
    buildTrayIcon();
    SatFont = new FontDialog(this);
    guarded([this] { FormCreate(); });
}

Prozor::~Prozor()
{
    // The last chance to keep the settings when no close completed a save.
    guarded([this] { store_.SaveSettings(true); });
}

void Prozor::setVisible(bool visible)
{
    if (visible && !shownOnce_) {
        // Set before the restore, so that showing the window again from inside it cannot start a
        // second one.
        shownOnce_ = true;
        guarded([this] { store_.RestoreSettings(); });
        // The restored voice number, boxes and folders reach the indicators
        // and hints only through a layout pass.
        guarded([this] { FormResize(); });
    }
    QWidget::setVisible(visible);
}

void Prozor::buildControls()
{
    Sat = new ClockWidget(this);
    Sat->setObjectName(QStringLiteral("Sat"));
    Sat->move(MainLayout::SatLeft, 0);
    Sat->setToolTip(QStringLiteral("Click the right button..."));
    Sat->setTimeSource(now_);
    Sat->setBusyCheck([this] { return playback_.busy(); });
    Sat->setAlarmHour(13);
    Sat->setAlarmMinute(17);
    Sat->setAlarmSecond(30);
    Sat->installEventFilter(this);
    connect(Sat, &ClockWidget::alarm, this, [this] { guarded([this] { SatAlarm(); }); });
    connect(Sat, &ClockWidget::replanNeeded, this, [this] { guarded([this] { ScheduleNext(); }); });

    Int = new IntervalSlider(this);
    Int->setObjectName(QStringLiteral("Int"));
    Int->setGeometry(0, 0, MainLayout::IntWidth, 80);
    Int->setToolTip(QStringLiteral("Here we set how often should I talk"));
    connect(Int, &IntervalSlider::valueChanged, this, [this] { guarded([this] { IntChange(); }); });

    Dugme = new PictureButton(QIcon(QStringLiteral(":/assets/speaker.svg")),
                              QStringLiteral("&what's the time?"), this);
    Dugme->setObjectName(QStringLiteral("Dugme"));
    Dugme->setToolTip(QStringLiteral("Click here and I'll tell you something :)"));
    connect(Dugme, &QPushButton::clicked, this, [this] { guarded([this] { DugmeClick(); }); });

    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        but[i] = new VoiceButton(this);
        but[i]->setObjectName(QStringLiteral("but%1").arg(n));
        connect(but[i], &QAbstractButton::clicked, this, [this, n] { guarded([this, n] { butClick(n); }); });

        cb[i] = new QCheckBox(this);
        cb[i]->setObjectName(QStringLiteral("cb%1").arg(n));
        const int side = i == 0 ? 15 : 17;
        cb[i]->resize(side, side);
        cb[i]->setAutoFillBackground(true);
        connect(cb[i], &QCheckBox::toggled, this, [this, n](bool checked) { setBoxFromUser(n, checked); });

        Path[i] = new QLabel(QStringLiteral("Path%1").arg(n), this);
        Path[i]->setObjectName(QStringLiteral("Path%1").arg(n));
        Path[i]->setEnabled(false);
        Path[i]->hide();
    }
    Next = new QLabel(QStringLiteral("3"), this);
    Next->setObjectName(QStringLiteral("Next"));
    Next->setEnabled(false);
    Next->hide();

    Status = new QStatusBar(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setSizeGripEnabled(true);

    setTabOrder(Int, Dugme);
    setTabOrder(Dugme, cb[0]);
    setTabOrder(cb[0], cb[1]);
    setTabOrder(cb[1], cb[2]);
    syncVoiceControls();
}

void Prozor::buildMenu()
{
    Desni = new QMenu(this);
    Desni->setObjectName(QStringLiteral("Desni"));
    menuStyle_ = std::make_unique<RaisedMenuStyle>();
    Desni->setStyle(menuStyle_.get());
    auto add = [this](const char* name, const QString& caption, const QKeySequence& key, bool checkable,
                      void (Prozor::*handler)()) {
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
        Desni->addAction(action);
        addAction(action);
        // Qt passes the key of a disabled item on to the focused control;
        // ours is swallowed instead.
        auto* swallow = new QShortcut(key, this);
        swallow->setContext(Qt::WindowShortcut);
        // Exactly one of the two is enabled at a time: Qt treats two enabled shortcuts with the
        // same key as ambiguous and would not trigger the action.
        swallow->setEnabled(!action->isEnabled());
        connect(action, &QAction::enabledChanged, swallow, [swallow](bool on) { swallow->setEnabled(!on); });
        return action;
    };
    Analogni = add("Analogni", QStringLiteral("&Analogue"), QKeySequence(QStringLiteral("Ctrl+A")), true,
                   &Prozor::AnalogniClick);
    Auto = add("Auto", QStringLiteral("Automatic"), QKeySequence(QStringLiteral("Ctrl+P")), true,
               &Prozor::AutoClick);
    connect(Auto, &QAction::toggled, this, [this](bool on) { panel_.AutoChecked = on; });
    FontSata = add("FontSata", QStringLiteral("&Font"), QKeySequence(QStringLiteral("Ctrl+F")), false,
                   &Prozor::FontSataClick);
    About1 = add("About1", QStringLiteral("Ab&out..."), QKeySequence(Qt::Key_F1), false, &Prozor::About1Click);
}

QSize Prozor::outerSize() const
{
    return frameGeometry().size();
}

// Subtracts the current frame from the wanted size. Before the window manager has framed the
// window that frame is 0 x 0, so the client gets the full size for now and outerIntent_ keeps the
// wanted size for event() to correct.
void Prozor::setOuterSize(int width, int height)
{
    const QSize extra = frameGeometry().size() - size();
    if (!frameKnown_)
        outerIntent_ = QSize(width, height);
    resize(width - extra.width(), height - extra.height());
}

void Prozor::FormCreate()
{
    if (IntervalMinutes == 0) {
        IntervalMinutes = 15;
        // Position 1 stands for 15 minutes. When this moves the slider, valueChanged runs
        // IntChange at once, which stores the interval again and plans.
        Int->setValue(1);
    }
    panel_.ButtonColor[0] = Indicator::Blue;
    panel_.BoxColor[0] = Indicator::Blue;
    panel_.setChecked(1, true);
    panel_.setChecked(2, false);
    panel_.setChecked(3, false);
    syncVoiceControls();
    setOuterSize(190, 120);
    ScheduleNext();
    // Comes last because it throws on a caption that is no number; by then the size and the first
    // plan are already in place.
    loadVoiceIndex();
}

// Keeps only the low 16 bits of the number, read as signed: 65537 gives 1, and 40000 gives -25536.
// Text that does not parse throws, leaving VoiceIndex as it was.
void Prozor::loadVoiceIndex()
{
    const auto v = parseWholeNumber(panel_.NextCaption);
    if (!v)
        throw std::runtime_error("'" + panel_.NextCaption + "' is not a valid integer value");
    panel_.VoiceIndex = static_cast<int16_t>(static_cast<uint32_t>(*v) & 0xFFFF);
}

// One full layout pass: raise the size to the minimum, place the controls, then carry the panel's
// state to buttons and hints. In a visible window setOuterSize re-enters this through resizeEvent,
// and the nested pass finds that dimension already raised. A throw from loadVoiceIndex comes after
// the placing but skips the enabling and the hints.
void Prozor::FormResize()
{
    const auto face = [this] {
        Sat->setShowMode(Analogni->isChecked() ? ClockWidget::scAnalog : ClockWidget::scDigital);
    };
    face();
    QSize outer = outerSize();
    if (outer.width() < MainLayout::MinWidth) {
        setOuterSize(MainLayout::MinWidth, outer.height());
        // outer was read once, so it is updated by hand: 190 x 120 becomes 220 x 120 here and 220
        // x 150 in the next step, and computeLayout needs the final size.
        outer.setWidth(MainLayout::MinWidth);
    }
    if (outer.height() < MainLayout::MinHeight) {
        setOuterSize(outer.width(), MainLayout::MinHeight);
        outer.setHeight(MainLayout::MinHeight);
    }

    const MainLayout l = computeLayout(outer.width(), outer.height());
    Sat->setGeometry(l.sat);
    Dugme->setGeometry(l.dugme);
    Int->resize(MainLayout::IntWidth, l.intHeight);
    const std::pair<const char*, int> labelTops[] = {
        {"l60", l.l60Top}, {"l30", l.l30Top}, {"l15", l.l15Top}, {"l10", l.l10Top}};
    for (const auto& [name, top] : labelTops) {
        if (auto* label = Int->findChild<QWidget*>(QLatin1String(name)))
            label->move(label->x(), top);
    }
    for (int i = 0; i < 3; ++i) {
        but[i]->setGeometry(l.but[i]);
        cb[i]->move(l.box[i]);
    }

    loadVoiceIndex();
    panel_.repaintIndicators();
    for (int i = 0; i < 3; ++i)
        panel_.ButtonEnabled[i] = panel_.Checked[i];
    syncVoiceControls();
    for (int i = 0; i < 3; ++i) {
        const QString hint = QString::fromStdString(panel_.PathCaption[i]);
        but[i]->setToolTip(hint);
        cb[i]->setToolTip(hint);
    }
    face();
}

// Copies one way only, from panel_ to the widgets; call it after changing panel_, or the window
// keeps showing the old state.
void Prozor::syncVoiceControls()
{
    for (int i = 0; i < 3; ++i) {
        but[i]->setColor(indicatorColor(panel_.ButtonColor[i], palette()));
        but[i]->setEnabled(panel_.ButtonEnabled[i]);
        QPalette pal = cb[i]->palette();
        pal.setColor(QPalette::Window, indicatorColor(panel_.BoxColor[i], palette()));
        cb[i]->setPalette(pal);
        // Without the block, setChecked would emit toggled and come back through setBoxFromUser,
        // writing to panel_ and starting another copy in the middle of this one.
        const QSignalBlocker block(cb[i]);
        cb[i]->setChecked(panel_.Checked[i]);
        Path[i]->setText(QString::fromStdString(panel_.PathCaption[i]));
    }
    Next->setText(QString::fromStdString(panel_.NextCaption));
}

void Prozor::setBoxFromUser(int n, bool checked)
{
    guarded([this, n, checked] {
        panel_.setChecked(n, checked);
    });
    // Done after the guarded change, so the box shows what panel_ holds and not just what was
    // clicked.
    syncVoiceControls();
}

void Prozor::butClick(int n)
{
    panel_.butClick(n);
    syncVoiceControls();
}

// closeEvent sets closeAfterSentence_ when a close arrives while a sentence plays. The flag is
// cleared first and the close is queued with a zero timer, so callers such as SatAlarm finish
// their remaining steps before the window closes.
void Prozor::SpeakTime()
{
    speech_.SpeakTime();
    syncVoiceControls();
    if (closeAfterSentence_) {
        closeAfterSentence_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void Prozor::DugmeClick()
{
    SpeakTime();
    Int->setFocus();
}

void Prozor::IntChange()
{
    IntervalMinutes = static_cast<uint16_t>(intervalForPosition(Int->value()));
    ScheduleNext();
}

void Prozor::ScheduleNext()
{
    const QDateTime now = now_();
    const QTime next = nextSpeakingTime(now.time(), IntervalMinutes);
    Status->showMessage(statusText(IntervalMinutes, next, QLocale()));
    Sat->plan(next, now);
}

void Prozor::SatAlarm()
{
    Sat->setCursor(Qt::WaitCursor);
    SpeakTime();
    ScheduleNext();
    Sat->setCursor(Qt::ArrowCursor);
}

void Prozor::AnalogniClick()
{
    // Takes the state before the switch: leaving the analogue face (checked) enables Font, and
    // returning to it disables Font.
    FontSata->setEnabled(Analogni->isChecked());
    Analogni->setChecked(!Analogni->isChecked());
    Sat->setShowMode(Analogni->isChecked() ? ClockWidget::scAnalog : ClockWidget::scDigital);
}

void Prozor::AutoClick()
{
    Auto->setChecked(!Auto->isChecked());
}

void Prozor::FontSataClick()
{
    // buildMenu leaves Font enabled while Analogni starts checked, so the state is tested here as
    // well.
    if (Analogni->isChecked())
        return;
    SatFont->setClockFont({Sat->font(), Sat->fontColor()});
    SatFont->exec();
    // Read whichever way the dialog ended. After a cancel this is the font handed in above, or the
    // last one taken over with Apply.
    const ChosenFont chosen = SatFont->clockFont();
    Sat->setFontColor(chosen.color);
    Sat->setFont(chosen.font);
}

void Prozor::About1Click()
{
    if (AboutBox_)
        AboutBox_->exec();
}

void Prozor::buildTrayIcon()
{
    RxTrayIcon1 = new QSystemTrayIcon(QIcon(QStringLiteral(":/assets/horavox.svg")), this);
    RxTrayIcon1->setObjectName(QStringLiteral("RxTrayIcon1"));
    connect(RxTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            guarded([this] { RxTrayIcon1DblClick(); });
    });
    RxTrayIcon1->show();
}

void Prozor::RxTrayIcon1DblClick()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // A visible About box comes to the front in place of the window. Whichever is chosen is left
    // alone when hidden or disabled.
    QWidget* front = (AboutBox_ && AboutBox_->isVisible()) ? static_cast<QWidget*>(AboutBox_) : this;
    if (front->isVisible() && front->isEnabled()) {
        front->raise();
        front->activateWindow();
    }
}

void Prozor::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutStatusBar();
    guarded([this] { FormResize(); });
}

void Prozor::layoutStatusBar()
{
    Status->setGeometry(0, height() - 20, width(), 20);
}

bool Prozor::event(QEvent* e)
{
    const bool result = QWidget::event(e);
    // The frame becomes known only once the window manager has framed the
    // window; the layout works on the outer size, so it runs again then.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Expose || e->type() == QEvent::Show) && isVisible()) {
        const QSize extra = frameGeometry().size() - size();
        if (extra != lastFrameExtra_) {
            lastFrameExtra_ = extra;
            // Happens once, at the first non-zero frame. With 220 x 150 wanted and a frame adding
            // 8 x 27, the client shrinks to 212 x 123. frameKnown_ is set before the resize so
            // that the layout it triggers no longer overwrites outerIntent_.
            if (!frameKnown_ && !extra.isNull()) {
                frameKnown_ = true;
                if (outerIntent_.isValid())
                    resize(outerIntent_ - extra);
            }
            // Needed besides the resize above: when the client size stays the same Qt sends no
            // resize event, yet the outer size has changed.
            guarded([this] { FormResize(); });
        }
    }
    return result;
}

bool Prozor::eventFilter(QObject* watched, QEvent* e)
{
    // Dragging the clock starts a drag that nothing accepts: the pointer shows
    // "no drop" until the button is released, and nothing else happens.
    if (watched == Sat && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)) {
        const auto* me = static_cast<QMouseEvent*>(e);
        if (e->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            dragStart_ = me->position().toPoint();
        } else if (e->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)
                   && (me->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
            // QDrag does not start without mime data, so it gets an empty set, which it then owns.
            // exec returns when the drag ends; returning true keeps the move from reaching the
            // clock.
            auto* drag = new QDrag(Sat);
            drag->setMimeData(new QMimeData);
            drag->exec(Qt::MoveAction);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void Prozor::contextMenuEvent(QContextMenuEvent* e)
{
    Desni->popup(e->globalPos());
}

void Prozor::closeEvent(QCloseEvent* e)
{
    if (speaking()) {
        // Nothing of ours runs in the middle of a sentence; close right after it.
        closeAfterSentence_ = true;
        // Keeps the window open; an accepted close event would hide it while the sentence still
        // plays.
        e->ignore();
        return;
    }
    guarded([this] { store_.SaveSettings(false); });
    e->accept();
}

} // namespace horavox
