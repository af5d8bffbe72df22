#include "startup/Display.h"
#include "i18n/Translations.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace horavox {

namespace {

// The value after a Qt option that takes one, or nothing.
QString optionValue(const std::vector<std::string>& args, const std::string& option)
{
    const auto at = std::find(args.begin(), args.end(), option);
    return at != args.end() && at + 1 != args.end() ? QString::fromLocal8Bit(*(at + 1)) : QString();
}

bool xcbReachable(const QString& display)
{
    if (display.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

// libwayland's own rule: a relative name is a socket in the runtime dir.
bool waylandReachable(const QString& name, const QString& runtimeDir)
{
    if (!name.startsWith(QLatin1Char('/')) && runtimeDir.isEmpty())
        return false;
    const QByteArray path =
        QFile::encodeName(name.startsWith(QLatin1Char('/')) ? name : runtimeDir + QLatin1Char('/') + name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return reached;
}

// The platforms Qt tries when none is named: Wayland first when there is
// any sign of it, then X, which is also the last resort.
QStringList defaultPlatforms(const DisplayEnvironment& env)
{
    QStringList platforms;
    if (!env.waylandDisplay.isEmpty() || env.sessionType == QLatin1String("wayland"))
        platforms << QStringLiteral("wayland");
    platforms << QStringLiteral("xcb");
    return platforms;
}

} // namespace

DisplayEnvironment systemDisplayEnvironment(const std::vector<std::string>& args)
{
    DisplayEnvironment env;
    env.platform = optionValue(args, "-platform");
    if (env.platform.isEmpty())
        env.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    env.display = optionValue(args, "-display");
    if (env.display.isEmpty())
        env.display = qEnvironmentVariable("DISPLAY");
    env.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    env.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    env.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    return env;
}

QString displayProblem(const DisplayEnvironment& env)
{
    const QStringList platforms =
        env.platform.isEmpty() ? defaultPlatforms(env) : env.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList tried;
    for (const QString& platform : platforms) {
        // "name:option,option"
        const QString name = platform.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb")) {
            if (xcbReachable(env.display))
                return {};
            tried << (env.display.isEmpty() ? translate("horavox::Display", "DISPLAY is not set")
                                            : QStringLiteral("DISPLAY=") + env.display);
        } else if (name.startsWith(QLatin1String("wayland"))) {
            // Without WAYLAND_DISPLAY the client library tries "wayland-0".
            const QString socket = env.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : env.waylandDisplay;
            if (waylandReachable(socket, env.runtimeDir))
                return {};
            tried << QStringLiteral("WAYLAND_DISPLAY=") + socket;
        } else {
            // offscreen and minimal need no display; eglfs, linuxfb, vnc and
            // the like are Qt's to judge.
            return {};
        }
    }
    return translate("horavox::Display", "cannot open a display (%1): is a desktop session running?")
        .arg(tried.join(QStringLiteral(", ")));
}

} // namespace horavox
