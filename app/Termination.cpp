#include "app/Termination.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace horavox {

namespace {

// A signal handler may do next to nothing; it wakes the event loop through
// this pair, and the loop does the rest.
int wakePair[2] = {-1, -1};
bool requested = false;

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(wakePair[0], &byte, 1);
    errno = saved;
}

// Lets every modal loop return first, so whatever its caller does with the
// result is done before the settings are saved; a box opened meanwhile is
// closed too.
void closeModalsThenWindow(QPointer<QWidget> window)
{
    while (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    QTimer::singleShot(0, window, [window] {
        if (!window)
            return;
        if (QApplication::activeModalWidget())
            closeModalsThenWindow(window);
        else
            window->close();
    });
}

} // namespace

void catchTermination()
{
    if (wakePair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakePair) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sig, &action, nullptr);
}

void closeOnTermination(QWidget& window)
{
    catchTermination();
    if (wakePair[1] < 0)
        return;
    auto* notifier = new QSocketNotifier(wakePair[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [target = QPointer<QWidget>(&window)] {
        char bytes[16];
        while (::read(wakePair[1], bytes, sizeof bytes) > 0) {
        }
        requested = true;
        closeModalsThenWindow(target);
    });
}

bool terminationRequested()
{
    return requested;
}

} // namespace horavox
