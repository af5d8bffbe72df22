#pragma once
#include <QMenu>
#include <memory>

namespace horavox {

class AboutWindow;
class ClockWidget;
class FontDialog;
class RaisedMenuStyle;

// The window's one menu (`Desni`): the clock's face, the automatic voice
// change, the clock's font and the about window, then the settings window
// and the end of the program, each also a short-cut of the window. The menu
// keeps its own check marks; the font dialog and the about window are made on
// first use: most runs never open them.
class ContextMenu : public QMenu {
    Q_OBJECT
public:
    ContextMenu(QWidget& window, ClockWidget& clock);
    ~ContextMenu() override;

    QAction* analogAction() const { return analog_; }
    QAction* automaticAction() const { return automatic_; }
    QAction* fontAction() const { return font_; }
    QAction* aboutAction() const { return about_; }
    QAction* settingsAction() const { return settings_; }
    QAction* quitAction() const { return quit_; }

    bool analog() const { return analog_->isChecked(); }
    // The face the check mark asks for.
    void showFace();
    AboutWindow& aboutWindow();

    // The menu key and Shift+F10: the menu opens at the control with the
    // focus, its first item chosen, so that a screen reader reads that item.
    void openFromKeyboard();

signals:
    void settingsRequested();

private:
    QAction* addItem(const char* name, const QString& caption, const QKeySequence& key, bool checkable,
                     void (ContextMenu::*handler)());
    void toggleAnalog();
    void toggleAutomatic();
    void chooseClockFont();
    void showAbout();
    void openSettings();
    void quit();

    QWidget& window_;
    ClockWidget& clock_;
    FontDialog* fontDialog_ = nullptr;
    AboutWindow* aboutWindow_ = nullptr;
    std::unique_ptr<RaisedMenuStyle> style_;
    QAction* analog_ = nullptr;
    QAction* automatic_ = nullptr;
    QAction* font_ = nullptr;
    QAction* about_ = nullptr;
    QAction* settings_ = nullptr;
    QAction* quit_ = nullptr;
};

} // namespace horavox
