#pragma once
#include "widgets/ReportPage.h"

#include <QString>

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
// The summary, a blank line and the check's text report.
QString voiceCheckReport(const VoiceCheck& check);

// The voice check's report page; its status is the check's exit status, 0
// when every minute is spoken right.
class VoiceReportPage : public ReportPage {
    Q_OBJECT
public:
    using ReportPage::ReportPage;

    void showCheck(const VoiceCheck& check);
};

// `--check-voice` without a folder on a desktop: the report in a window of
// its own.
class VoiceReportWindow : public VoiceReportPage {
    Q_OBJECT
public:
    explicit VoiceReportWindow(const QString& folder);
};

} // namespace horavox
