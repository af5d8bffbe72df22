#pragma once
#include <QString>
#include <QTimer>

class QWidget;

namespace horavox::test {

// Makes `window` the active window, as a click on it would: keys and
// shortcuts reach only the active window. False if it never became active.
[[nodiscard]] bool activate(QWidget* window);

// Answers a modal box named `box` when it comes up, by clicking its button
// named `button`; keeps what the box said (its text, a line break, its
// informative text). Stops answering when destroyed.
class ModalAnswer : public QObject {
public:
    ModalAnswer(const QString& box, const QString& button);
    bool asked() const { return !said_.isNull(); }
    const QString& said() const { return said_; }

private:
    QTimer poll_;
    QString said_;
};

} // namespace horavox::test
