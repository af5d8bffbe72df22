/*
 * Lays out a read-only text above a row of buttons and reports through done() when the reader is
 * finished, by the Close button or a key. The page does not hide or delete itself; that is left to
 * whoever listens to done(). Lines and buttons added later are placed by position, which relies on
 * the button row staying last in the layout.
 */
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
    // With this set, Enter clicks the button while it has the focus.
    close_->setAutoDefault(true);
    close_->setAccessibleName(tr("Close"));
    connect(close_, &QPushButton::clicked, this, &ReportPage::done);

    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    buttons_->addWidget(close_);
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(report_, 1);
    layout_->addLayout(buttons_);
    setTabOrder(report_, close_);
}

void ReportPage::addLine(QWidget* line)
{
    // The button row is the last item, so a new line goes just before it and below the lines added
    // earlier.
    layout_->insertWidget(layout_->count() - 1, line);
}

void ReportPage::addButton(QPushButton* button)
{
    // Added buttons fill the places before the stretch, which keeps them at the left edge and
    // Close at the right.
    buttons_->insertWidget(extraButtons_, button);
    QWidget* before =
        extraButtons_ == 0 ? static_cast<QWidget*>(report_) : buttons_->itemAt(extraButtons_ - 1)->widget();
    ++extraButtons_;
    // Linking each button after the one before it gives report, first, second, Close.
    setTabOrder(before, button);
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
