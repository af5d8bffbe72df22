#pragma once
#include "audio/AudioInput.h"
#include "base/UiPlayback.h"
#include "speech/AudioOutput.h"
#include "voicetools/VoiceRecording.h"

#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace horavox {

class VoiceReportPage;

// `horavox --record-voice`: records a voice folder sound name by sound name.
// Keys first: Space starts a take (and stops one early), Enter keeps it,
// R records again, P plays the take or the saved recording, N or Right skips,
// Left or B goes back, Esc discards a take or else ends the session. The end
// shows the voice check's report and offers to use the folder as voice 1, 2
// or 3 of the clock (not a folder with no recording); the window's status is
// the check's. Nothing is written
// before Enter, but for the folder's voice.ini when another language is
// chosen.
class RecorderWindow : public QWidget {
    Q_OBJECT
public:
    enum class State {
        Ready,        // nothing going on; the step may be recorded already
        Waiting,      // a take runs, nothing said yet
        Recording,    // a take runs and hears speech
        TakeReady,    // a take waits to be kept, heard or done again
        NothingHeard, // the last take held no speech
        Failed,       // the input or the write failed; `message()` says why
        Ended,        // the report is shown
    };

    // `folder` is the file system's bytes, not necessarily text.
    RecorderWindow(const std::string& folder, const std::vector<std::string>& only, AudioInput& input,
                   AudioOutput& output, QWidget* parent = nullptr);
    ~RecorderWindow() override;

    const std::vector<RecordingStep>& steps() const { return steps_; }
    size_t step() const { return step_; }
    State state() const { return state_; }
    // What the state line says.
    QString message() const;
    // The voice check's status once the session has ended, else 1.
    int status() const;

public slots:
    void recordOrStop(); // Space
    void keep();         // Enter
    void redo();         // R
    void play();         // P
    void next();         // N, Right
    void back();         // Left, B
    void escape();       // Esc
    void endSession();
    // "Use as voice n" on the end page; asks first when the check finds
    // minutes not spoken right, and may go back to recording instead.
    void useAsVoice(int voice);
    // The language chosen in the window (a code): written to the folder's
    // voice.ini, and the steps asked for in it.
    void setLanguage(const QString& code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startTake();
    void poll();
    void finishTake();
    void discardTake();
    void goTo(size_t step, const QString& detail = {});
    void moveOn(const QString& detail = {});
    void setState(State state, const QString& detail = {});
    void showStep();
    void resume();
    void updateControls();
    QString progressText() const;

    std::string folder_;
    std::vector<std::string> only_;
    AudioInput& input_;
    UiPlayback output_;
    std::vector<RecordingStep> steps_;
    size_t step_ = 0;
    unsigned rate_;
    State state_ = State::Ready;
    QString detail_; // an error, or what was saved last
    std::optional<TakeRecorder> take_;
    ProcessedTake ready_;
    QTimer poll_;

    QStackedWidget* pages_;
    QComboBox* language_;
    QLabel* name_;
    QLabel* say_;
    QLabel* note_;
    QLabel* required_;
    QLabel* progress_;
    QLabel* stateLabel_;
    QProgressBar* level_;
    QPushButton* record_;
    QPushButton* keep_;
    QPushButton* redo_;
    QPushButton* play_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* finish_;
    VoiceReportPage* report_;
    QLabel* handedOver_;
    std::vector<QPushButton*> useAs_;
    QString verdict_; // the check at the end, in one line
};

} // namespace horavox
