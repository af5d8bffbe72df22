/*
 * Builds the window's menu and carries out its items. addItem() ties each action to a member
 * function and adds it to the window too, so that its short-cut works while the menu is closed. A
 * triggered action runs its handler inside guarded(). The analogue check mark is the state that
 * showFace() and chooseClockFont() go by, while the settings window is merely requested by a
 * signal.
 */
#include "app/ContextMenu.h"
#include "about/AboutWindow.h"
#include "app/FontDialog.h"
#include "app/MenuStyle.h"
#include "base/Application.h"
#include "clock/ClockWidget.h"

#include <QAction>
#include <QShortcut>

namespace horavox {

ContextMenu::ContextMenu(QWidget& window, ClockWidget& clock)
    : QMenu(&window), window_(window), clock_(clock), style_(std::make_unique<RaisedMenuStyle>())
{
    setObjectName(QStringLiteral("Desni"));
    // setStyle() does not take ownership; style_ keeps the object alive.
    setStyle(style_.get());
    analog_ =
        addItem("Analogni", tr("&Analogue"), QKeySequence(QStringLiteral("Ctrl+A")), true, &ContextMenu::toggleAnalog);
    automatic_ =
        addItem("Auto", tr("Automatic"), QKeySequence(QStringLiteral("Ctrl+P")), true, &ContextMenu::toggleAutomatic);
    font_ =
        addItem("FontSata", tr("&Font"), QKeySequence(QStringLiteral("Ctrl+F")), false, &ContextMenu::chooseClockFont);
    about_ = addItem("About1", tr("Ab&out..."), QKeySequence(Qt::Key_F1), false, &ContextMenu::showAbout);
    addSeparator();
    settings_ = addItem("Settings", tr("&Settings..."), QKeySequence(Qt::CTRL | Qt::Key_Comma), false,
                        &ContextMenu::openSettings);
    quit_ = addItem("Quit", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), false, &ContextMenu::quit);

    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* opener = new QShortcut(key, &window);
        opener->setContext(Qt::WindowShortcut);
        connect(opener, &QShortcut::activated, this, &ContextMenu::openFromKeyboard);
    }
}

ContextMenu::~ContextMenu() = default;

QAction* ContextMenu::addItem(const char* name, const QString& caption, const QKeySequence& key, bool checkable,
                              void (ContextMenu::*handler)())
{
    auto* action = new QAction(caption, &window_);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(checkable);
    // Checkable items start out checked; on the others this has no effect.
    action->setChecked(checkable);
    connect(action, &QAction::triggered, this, [this, action, checkable, handler] {
        // The handlers own their check marks; undo the toggle Qt made first.
        if (checkable)
            action->setChecked(!action->isChecked());
        guarded([this, handler] { (this->*handler)(); });
    });
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
    window_.addAction(action);
    // Qt passes the key of a disabled item on to the focused control; ours
    // is swallowed instead.
    auto* swallow = new QShortcut(key, &window_);
    swallow->setContext(Qt::WindowShortcut);
    // Live exactly while the action is disabled. Two enabled short-cuts on one key would be
    // ambiguous to Qt, and the action would not trigger.
    swallow->setEnabled(!action->isEnabled());
    connect(action, &QAction::enabledChanged, swallow, [swallow](bool on) { swallow->setEnabled(!on); });
    return action;
}

void ContextMenu::toggleAnalog()
{
    // Reads the mark before it flips: if it was checked, the font item becomes enabled, the mark
    // goes off and showFace() selects Digital. showFace() must come last, as it reads the new
    // mark.
    font_->setEnabled(analog_->isChecked());
    analog_->setChecked(!analog_->isChecked());
    showFace();
}

void ContextMenu::showFace()
{
    clock_.setShowMode(analog() ? ShowMode::Analog : ShowMode::Digital);
}

void ContextMenu::chooseClockFont()
{
    if (analog())
        return;
    // A child of the window, which deletes it; later calls reuse the same dialog.
    if (!fontDialog_)
        fontDialog_ = new FontDialog(&window_);
    fontDialog_->editClockFont(clock_);
}

AboutWindow& ContextMenu::aboutWindow()
{
    if (!aboutWindow_)
        aboutWindow_ = new AboutWindow(&window_);
    return *aboutWindow_;
}

void ContextMenu::showAbout()
{
    aboutWindow().exec();
}

void ContextMenu::openSettings()
{
    emit settingsRequested();
}

// As the close button does: the settings are saved, a sentence ends first.
void ContextMenu::quit()
{
    window_.close();
}

void ContextMenu::toggleAutomatic()
{
    automatic_->setChecked(!automatic_->isChecked());
}

void ContextMenu::openFromKeyboard()
{
    // Without a focused control the menu opens at the middle of the window.
    const QWidget* at = window_.focusWidget() ? window_.focusWidget() : &window_;
    popup(at->mapToGlobal(at->rect().center()));
    // popup() returns at once, unlike exec(), so the item can be chosen with the menu already
    // open. The first item is the one the constructor added first.
    setActiveAction(actions().constFirst());
}

} // namespace horavox
