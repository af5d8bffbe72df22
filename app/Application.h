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
    static void showError(const QString& message);
};

// Runs a handler; an exception it raises is shown as the error box shows it.
void guarded(const std::function<void()>& handler);

} // namespace horavox
