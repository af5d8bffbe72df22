#pragma once
#include "app/Buttons.h"
#include "app/FontDialog.h"
#include "app/MainWindow.h"
#include "base/Application.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"
#include "speech/AudioOutput.h"
#include "support/FakeOutput.h"
#include "support/Windows.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace horavox {

using test::activate;
using test::FakeOutput;

// A window's child by its object name, the name the settings file and the
// accessibility tree know it by. A missing name ends the test run: every
// check after it would be meaningless.
template <typename T = QWidget> T* byName(const QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child named %s", name);
    return found;
}

// The main window's controls by their object names.
class MainWindowControls {
public:
    virtual ~MainWindowControls() = default;
    virtual const QObject* window() const = 0;

    ClockWidget* clock() const { return byName<ClockWidget>(window(), "Sat"); }
    IntervalSlider* slider() const { return byName<IntervalSlider>(window(), "Int"); }
    QPushButton* speakButton() const { return byName<QPushButton>(window(), "Dugme"); }
    QStatusBar* status() const { return byName<QStatusBar>(window(), "Status"); }
    VoiceButton* voiceButton(int i) const { return byName<VoiceButton>(window(), voiceButtonName(i)); }
    QCheckBox* voiceBox(int i) const { return byName<QCheckBox>(window(), voiceBoxName(i)); }
    QLabel* next() const { return byName<QLabel>(window(), "Next"); }
    QMenu* contextMenu() const { return byName<QMenu>(window(), "Desni"); }
    QAction* analogAction() const { return byName<QAction>(window(), "Analogni"); }
    QAction* autoAction() const { return byName<QAction>(window(), "Auto"); }
    QAction* fontAction() const { return byName<QAction>(window(), "FontSata"); }
    FontDialog* fontDialog() const { return byName<FontDialog>(window(), "SatFont"); }

private:
    // Index 0..2 as the arrays of voice controls count them.
    static const char* voiceButtonName(int i) { return i == 0 ? "but1" : i == 1 ? "but2" : "but3"; }
    static const char* voiceBoxName(int i) { return i == 0 ? "cb1" : i == 1 ? "cb2" : "cb3"; }
};

// The fixed local time the window tests run at.
// The letter after the '&' of a caption, in lower case; none without one.
inline QChar mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

inline const QDateTime kTestNow(QDate(2026, 12, 16), QTime(21, 45, 5));

// A main window as at a first start: an empty settings folder of its own,
// errors collected instead of shown, the fixed test time. Tests call
// startWindow() in init() and stopWindow() in cleanup().
class FirstRunWindow : public MainWindowControls {
protected:
    const QObject* window() const override { return window_.get(); }

    void startWindow(AudioOutput& output)
    {
        errors_.clear();
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
        Application::setErrorHandler([this](const QString& m) { errors_ << m; });
        window_ = std::make_unique<MainWindow>(output, [] { return kTestNow; });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Closing saves into the settings folder, which is still there.
    void stopWindow()
    {
        window_.reset();
        Application::setErrorHandler(nullptr);
    }

    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<MainWindow> window_;
    QStringList errors_;
};

} // namespace horavox
