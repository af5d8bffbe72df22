#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace horavox {

// The modal about window: program name, credits and the help text.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // The help text in the window's language, before it is wrapped to fit.
    static QStringList helpLines();

    QListWidget* helpList = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool placed_ = false;
};

} // namespace horavox
