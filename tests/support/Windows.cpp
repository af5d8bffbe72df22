#include "support/Windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace horavox::test {

bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

ModalAnswer::ModalAnswer(const QString& box, const QString& button)
{
    // The box runs its own event loop: the answer can only come from a timer.
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, [this, box, button] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || shown->objectName() != box)
            return;
        said_ = shown->text() + QLatin1Char('\n') + shown->informativeText();
        if (auto* b = shown->findChild<QPushButton*>(button))
            b->click();
    });
    poll_.start();
}

} // namespace horavox::test
