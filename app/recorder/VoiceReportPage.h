#pragma once
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace horavox {

struct VoiceCheck;

// The exit status when the user cancels the folder dialog: nothing was
// checked or recorded, so it cannot say that all is well.
inline constexpr int kFolderNotChosen = 1;

// Asks for a voice folder with the desktop's folder dialog; empty on Cancel.
QString askForVoiceFolder(const QString& title);

// The plain first line of a report: whether every time of day is spoken and
// what stands in the way.
QString voiceCheckSummary(const VoiceCheck& check);

// The voice check's report, read-only, to be read with the keys or a screen
// reader, and a Close button. Esc and Enter close it as well (done()).
class VoiceReportPage : public QWidget {
    Q_OBJECT
public:
    explicit VoiceReportPage(QWidget* parent = nullptr);

    void showCheck(const VoiceCheck& check);
    // The check's exit status: 0 when every minute is spoken right.
    int status() const { return status_; }
    QPlainTextEdit* report() const { return report_; }

signals:
    void done();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* report_;
    QPushButton* close_;
    int status_ = 2;
};

// `--check-voice` without a folder on a desktop: the report in a window of
// its own.
class VoiceReportWindow : public VoiceReportPage {
    Q_OBJECT
public:
    explicit VoiceReportWindow(const QString& folder);
};

} // namespace horavox
