#pragma once
#include <QApplication>
#include <functional>

namespace horavox {

// The application object: any error that escapes an event handler is shown in
// the standard error box and the program goes on with the next event.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Title of error boxes: the program file's name, first letter upper case.
    static QString title();
    // Shows the standard error box, one at a time; the full stop is added here.
    static void showError(const QString& message);

    // Where error texts go instead of the box (tests); nullptr restores the box.
    using ErrorHandler = std::function<void(const QString&)>;
    static void setErrorHandler(ErrorHandler handler);
};

// Runs a handler; an exception it raises is shown as the error box shows it.
void guarded(const std::function<void()>& handler);

// Connects a signal to a handler that runs guarded; the signal's arguments
// are not passed on.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)] { guarded(handler); });
}

} // namespace horavox
