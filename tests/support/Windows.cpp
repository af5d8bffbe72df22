#include "support/Windows.h"

#include <QTest>
#include <QWidget>

namespace horavox::test {

bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace horavox::test
