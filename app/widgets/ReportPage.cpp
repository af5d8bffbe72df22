#include "widgets/ReportPage.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace horavox {

ReportPage::ReportPage(QWidget* parent)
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
    connect(close_, &QPushButton::clicked, this, &ReportPage::done);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(report_);
    layout->addLayout(buttons);
    setTabOrder(report_, close_);
}

void ReportPage::showReport(const QString& summary, const QString& details, int status)
{
    status_ = status;
    report_->setPlainText(summary + QStringLiteral("\n\n") + details);
    report_->setAccessibleDescription(summary);
    report_->moveCursor(QTextCursor::Start);
    report_->setFocus();
}

void ReportPage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit done(); return;
    default: QWidget::keyPressEvent(event);
    }
}

} // namespace horavox
