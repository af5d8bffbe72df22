#pragma once
#include "modules/ModuleEntry.h"
#include "settings/UserSettings.h"

#include <QDialog>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSocketNotifier;
class QTabWidget;
class QThread;
class QTimeEdit;
class QTimer;

namespace horavox {

class ReportPage;

// What the settings window needs of the running clock.
class SettingsClock {
public:
    virtual ~SettingsClock() = default;
    virtual UserSettings userSettings() const = 0;
    // Changes the running clock at once and writes the settings file; a
    // failed write is told by the clock.
    virtual void applyUserSettings(const UserSettings& settings) = 0;
    // Speaks the time now from the folder, leaving the current voice alone.
    virtual void listen(const std::string& folder) = 0;
    // Where a folder's recordings are looked up (a default name leads to the
    // installed voice).
    virtual std::string folderHeard(const std::string& folder) const = 0;
};

// The voice check of a folder; runs on a worker thread and ends soon after
// `cancelled` turns true. Nothing when the check is not available.
using VoiceChecker =
    std::function<std::optional<VoiceVerdict>(const std::string& folder, const std::atomic<bool>& cancelled)>;

// The settings window: for each voice its folder, whether it takes part, the
// voice check's verdict and report, a recording session and a sample; the
// automatic voice change; the quiet hours and do-not-disturb. Non-modal:
// the clock goes on speaking behind it. Opened, it shows what the clock has
// now; OK and Apply hand the clock what it shows, Cancel and Esc drop it.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    SettingsWindow(SettingsClock& clock, VoiceChecker checker, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // From the menu: shows what the clock has now, or raises the window
    // where it is open already.
    void present();
    // What the controls say now, as the clock would take it.
    UserSettings shownSettings() const;
    // Apply: the clock takes what the window shows; nothing when nothing differs.
    // A new folder whose check finds minutes not spoken right is asked
    // about first; false when the user would rather not (nothing changes).
    bool apply();
    // A voice the clock took from elsewhere (the recorder): its controls
    // show it, whatever was typed there.
    void showVoice(int voice);

    // The program the recorder runs as; the clock's own by default.
    void setRecorderProgram(const QString& program) { recorderProgram_ = program; }

    // Controls, for the tests.
    QLineEdit* folderEdit(int voice) const { return voices_[voice - 1].folder; }
    QCheckBox* takesPartBox(int voice) const { return voices_[voice - 1].takesPart; }
    QLabel* verdictLabel(int voice) const { return voices_[voice - 1].verdict; }
    QLabel* languageLabel(int voice) const { return voices_[voice - 1].language; }
    QPushButton* detailsButton(int voice) const { return voices_[voice - 1].details; }
    QTabWidget* voicePages() const { return pages_; }
    QCheckBox* automaticBox() const { return automatic_; }
    QCheckBox* quietBox() const { return quiet_; }
    QTimeEdit* quietFrom() const { return from_; }
    QTimeEdit* quietTo() const { return to_; }
    QCheckBox* doNotDisturbBox() const { return doNotDisturb_; }
    // Whether voice checks are still to come or running.
    bool checking() const;

public slots:
    void accept() override;

    // The check's verdict in one line, in the window's language.
    static QString verdictText(const VoiceVerdict& verdict);

signals:
    // A voice check has ended and its verdict is shown.
    void verdictShown(int voice);

private:
    struct VoiceRow {
        QLineEdit* folder = nullptr;
        QPushButton* browse = nullptr;
        QCheckBox* takesPart = nullptr;
        QPushButton* listen = nullptr;
        QPushButton* details = nullptr;
        QPushButton* record = nullptr;
        QLabel* verdict = nullptr;
        QLabel* language = nullptr; // the language the folder's voice speaks in
        QTimer* recheck = nullptr;
        QSocketNotifier* recorder = nullptr; // while a recorder runs for the voice
        std::string stored;                  // the folder the clock had when shown
        std::string checkedFolder;           // the folder heard, as the verdict was worked out for it
        bool ticked = false;                 // "Takes part" ticked for a folder typed since shown
        std::optional<VoiceVerdict> result;
    };

    QWidget* voicePage(int voice);
    void showSettings(const UserSettings& settings);
    void showVoiceRow(int voice, const std::string& folder, bool takesPart);
    std::string folderOf(int voice) const;
    void folderEdited(int voice);
    void browse(int voice);
    void requestCheck(int voice);
    void startNextCheck();
    void checkDone(int voice, const std::string& folder, const std::optional<VoiceVerdict>& result,
                   const std::string& language);
    void showDetails(int voice);
    void record(int voice);
    void quietToggled();
    bool unfinishedVoicesAccepted();
    std::optional<VoiceVerdict> verdictOf(int voice);

    SettingsClock& clock_;
    VoiceChecker checker_;
    QString recorderProgram_;
    std::array<VoiceRow, 3> voices_;
    QTabWidget* pages_ = nullptr;
    QCheckBox* automatic_ = nullptr;
    QCheckBox* quiet_ = nullptr;
    QTimeEdit* from_ = nullptr;
    QTimeEdit* to_ = nullptr;
    QCheckBox* doNotDisturb_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QDialog* report_ = nullptr;
    ReportPage* reportPage_ = nullptr;
    std::array<bool, 3> checkWanted_{};
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancelWorker_; // the running check's
};

} // namespace horavox
