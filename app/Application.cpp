/*
 * Catches exceptions thrown by event handlers and reports them, so that the event loop carries on.
 * notify() and guarded() pass the text to showError(). That hands it to the handler given to
 * setErrorHandler() or, without one, opens a modal box.
 */
#include "Application.h"
#include "Fonts.h"

#include <QFileInfo>
#include <QMessageBox>
#include <exception>

namespace horavox {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    installFontSubstitutes();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
    // An event whose handler threw counts as not handled.
    return false;
}

QString Application::title()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("horavox");
    return name.left(1).toUpper() + name.mid(1).toLower();
}

namespace {
Application::ErrorHandler errorHandler;
}

void Application::setErrorHandler(ErrorHandler handler)
{
    errorHandler = std::move(handler);
}

void Application::showError(const QString& message)
{
    if (errorHandler) {
        errorHandler(message);
        return;
    }
    // One box at a time: a handler that fails on every resize must not stack them.
    static bool showing = false;
    if (showing)
        return;
    // exec() runs a nested event loop, so another handler can fail and re-enter here; its message
    // is then dropped.
    showing = true;
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok);
    box.exec();
    showing = false;
}

// Exceptions of other types pass through, up to notify() while an event is being delivered.
void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        Application::showError(QString::fromUtf8(e.what()));
    }
}

} // namespace horavox
