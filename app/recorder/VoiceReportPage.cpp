#include "recorder/VoiceReportPage.h"

#include "voicetools/VoiceCheck.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace horavox {

QString askForVoiceFolder(const QString& title)
{
    return QFileDialog::getExistingDirectory(nullptr, title, QDir::homePath(), QFileDialog::ShowDirsOnly);
}

QString voiceCheckSummary(const VoiceCheck& check)
{
    if (!check.folderReadable)
        return VoiceReportPage::tr("The folder cannot be read.");
    const auto missing = std::count_if(check.sounds.begin(), check.sounds.end(), [](const SoundCheck& s) {
        return s.required && s.state != SoundState::Playable;
    });
    const auto notes = check.notes.size();
    const QString onSound = notes == 0   ? QString()
                            : notes == 1 ? VoiceReportPage::tr(" 1 note on the sound.")
                                         : VoiceReportPage::tr(" %1 notes on the sound.").arg(notes);
    if (check.wrongTimes.empty())
        return VoiceReportPage::tr("All is spoken right: every minute of the day is complete and correct.") + onSound;
    const QString lacking =
        missing == 0   ? QString()
        : missing == 1 ? VoiceReportPage::tr("1 required recording is missing or not playable; ")
                       : VoiceReportPage::tr("%1 required recordings are missing or not playable; ").arg(missing);
    return VoiceReportPage::tr("Not yet: ") + lacking
           + VoiceReportPage::tr("%1 of 1440 minutes are not spoken right.").arg(check.wrongTimes.size()) + onSound;
}

VoiceReportPage::VoiceReportPage(QWidget* parent)
    : QWidget(parent), report_(new QPlainTextEdit(this)), close_(new QPushButton(tr("&Close"), this))
{
    report_->setObjectName(QStringLiteral("report"));
    report_->setReadOnly(true);
    // A caret that the arrow keys move, so a screen reader reads line by line.
    report_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report_->setAccessibleName(tr("Voice check"));
    report_->setTabChangesFocus(true);
    close_->setObjectName(QStringLiteral("close"));
    close_->setAutoDefault(true);
    close_->setAccessibleName(tr("Close"));
    connect(close_, &QPushButton::clicked, this, &VoiceReportPage::done);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(report_);
    layout->addLayout(buttons);
    setTabOrder(report_, close_);
}

void VoiceReportPage::showCheck(const VoiceCheck& check)
{
    status_ = check.status();
    const QString summary = voiceCheckSummary(check);
    report_->setPlainText(summary + QStringLiteral("\n\n") + QString::fromStdString(voiceCheckText(check)));
    report_->setAccessibleDescription(summary);
    report_->moveCursor(QTextCursor::Start);
    report_->setFocus();
}

void VoiceReportPage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit done(); return;
    default: QWidget::keyPressEvent(event);
    }
}

VoiceReportWindow::VoiceReportWindow(const QString& folder)
{
    setWindowTitle(tr("Voice check - %1").arg(QDir::toNativeSeparators(folder)));
    resize(640, 480);
    showCheck(checkVoice(QFile::encodeName(folder).toStdString()));
    connect(this, &VoiceReportPage::done, this, &QWidget::close);
}

} // namespace horavox
