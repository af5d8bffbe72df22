#include "base/Application.h"
#include "base/Fonts.h"
#include "i18n/Translations.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <exception>
#include <sys/socket.h>
#include <xcb/xcb.h>

namespace horavox {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    installFontSubstitutes();
    loadTranslations();
    // A repaint of the face is one image of some 60 KB, and a Unix socket
    // counts as writable only while less than a quarter of its send buffer is
    // queued: with the default buffer every repaint waits for the X server.
    // Qt's offscreen platform offers the interface without a connection.
    auto* x11 = nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        const int size = 1 << 20;
        setsockopt(xcb_get_file_descriptor(x11->connection()), SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(tr("Unknown error"));
    }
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
    showing = true;
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok);
    box.exec();
    showing = false;
}

void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        Application::showError(QString::fromUtf8(e.what()));
    }
}

} // namespace horavox
