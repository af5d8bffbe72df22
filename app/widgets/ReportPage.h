#pragma once
#include <QWidget>

class QPlainTextEdit;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace horavox {

// A report, read-only, to be read with the keys or a screen reader, and a
// Close button. Esc and Enter close it as well (done()).
class ReportPage : public QWidget {
    Q_OBJECT
public:
    explicit ReportPage(QWidget* parent = nullptr);

    // The summary is the report's first line and what a screen reader hears
    // first; `status` is kept for the caller.
    void showReport(const QString& summary, const QString& details, int status);
    int status() const { return status_; }
    QPlainTextEdit* report() const { return report_; }
    // More below the report: a line above the buttons, and buttons left of
    // Close, in the order added; the tab order follows them.
    void addLine(QWidget* line);
    void addButton(QPushButton* button);

signals:
    void done();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* report_;
    QPushButton* close_;
    QVBoxLayout* layout_;
    QHBoxLayout* buttons_;
    int extraButtons_ = 0;
    int status_ = 2;
};

} // namespace horavox
