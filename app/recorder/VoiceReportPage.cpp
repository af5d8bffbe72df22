/*
 * Turns the result of a voice check into words for the user, as a summary line or a full report.
 * The same summary heads the plain text and the page in the window, so the two agree. The window
 * runs the check in its constructor and has its status before it is shown.
 */
#include "recorder/VoiceReportPage.h"

#include "voicetools/VoiceCheck.h"

#include <QDir>
#include <QFileDialog>
#include <algorithm>

namespace horavox {

QString askForVoiceFolder(const QString& title)
{
    return QFileDialog::getExistingDirectory(nullptr, title, QDir::homePath(), QFileDialog::ShowDirsOnly);
}

// The wrong times alone decide between the two verdicts. With 2 required recordings absent, 30
// wrong times and 1 note it reads "Not yet: 2 required recordings are missing or not playable; 30
// of 1440 minutes are not spoken right. 1 note on the sound."
QString voiceCheckSummary(const VoiceCheck& check)
{
    if (!check.folderReadable)
        return VoiceReportPage::tr("The folder cannot be read.");
    // Recordings that are not required do not count, whatever their state.
    const auto missing = std::count_if(check.sounds.begin(), check.sounds.end(), [](const SoundCheck& s) {
        return s.required && s.state != SoundState::Playable;
    });
    const auto notes = check.notes.size();
    const QString onSound = notes == 0 ? QString()
                            : notes == 1
                                ? VoiceReportPage::tr(" 1 note on the sound.")
                                : VoiceReportPage::tr(" %n notes on the sound.", nullptr, static_cast<int>(notes));
    if (check.wrongTimes.empty())
        return VoiceReportPage::tr("All is spoken right: every minute of the day is complete and correct.") + onSound;
    const QString lacking = missing == 0   ? QString()
                            : missing == 1 ? VoiceReportPage::tr("1 required recording is missing or not playable; ")
                                           : VoiceReportPage::tr("%n required recordings are missing or not playable; ",
                                                                 nullptr, static_cast<int>(missing));
    //: Opens the summary of an unfinished voice, followed by what is missing and how many minutes are wrong.
    return VoiceReportPage::tr("Not yet: ") + lacking
           + VoiceReportPage::tr("%n of 1440 minutes are not spoken right.", nullptr,
                                 static_cast<int>(check.wrongTimes.size()))
           + onSound;
}

QString voiceCheckReport(const VoiceCheck& check)
{
    return voiceCheckSummary(check) + QStringLiteral("\n\n") + QString::fromStdString(voiceCheckText(check));
}

void VoiceReportPage::showCheck(const VoiceCheck& check)
{
    showReport(voiceCheckSummary(check), QString::fromStdString(voiceCheckText(check)), check.status());
}

VoiceReportWindow::VoiceReportWindow(const QString& folder)
{
    setWindowTitle(tr("Voice check - %1").arg(QDir::toNativeSeparators(folder)));
    resize(640, 480);
    // The check runs on the calling thread, so the window can appear only after it has ended.
    showCheck(checkVoice(QFile::encodeName(folder).toStdString()));
    connect(this, &VoiceReportPage::done, this, &QWidget::close);
}

} // namespace horavox
