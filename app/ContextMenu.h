#pragma once
#include <QMenu>
#include <memory>

namespace horavox {

class RaisedMenuStyle;

// The window's one menu (`Desni`): the face, the automatic voice change, the
// clock font and the about window, each also a short-cut of the window. The
// menu keeps its own check marks; what they mean is the window's business.
class ContextMenu : public QMenu {
    Q_OBJECT
public:
    explicit ContextMenu(QWidget& window);
    ~ContextMenu() override;

    QAction* analogAction() const { return analog_; }
    QAction* automaticAction() const { return automatic_; }
    QAction* fontAction() const { return font_; }
    QAction* aboutAction() const { return about_; }

    bool analog() const { return analog_->isChecked(); }

    // The menu key and Shift+F10: the menu opens at the control with the
    // focus, its first item chosen, so that a screen reader reads that item.
    void openFromKeyboard();

signals:
    void faceChanged();
    void fontChosen();
    void aboutChosen();

private:
    QAction* addItem(const char* name, const QString& caption, const QKeySequence& key, bool checkable,
                     void (ContextMenu::*handler)());
    void toggleAnalog();
    void toggleAutomatic();

    QWidget& window_;
    std::unique_ptr<RaisedMenuStyle> style_;
    QAction* analog_ = nullptr;
    QAction* automatic_ = nullptr;
    QAction* font_ = nullptr;
    QAction* about_ = nullptr;
};

} // namespace horavox
