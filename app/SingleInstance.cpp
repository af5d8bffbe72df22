/*
 * Lets one clock run per socket path and lets later starts pass it a command. A lock file decides
 * who is first: the winner listens on a local socket and turns the lines it reads into signals,
 * while a loser connects as a client and waits for "ok". joinRunningClock ties both sides
 * together, calling claim and then, only if the lock is held elsewhere, send. The static helpers
 * build the socket path from the runtime folder, user id and display, so clocks on different
 * displays normally don't meet.
 */
#include "SingleInstance.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace horavox {

namespace {

// Longer lines are no command of ours; the sender is dropped.
constexpr qint64 kMaxLine = 256;

// Asks the kernel who is at the other end, so the sender cannot simply claim an identity. A failed
// query counts as a stranger.
bool peerIsUs(const QLocalSocket* socket)
{
    ucred cred{};
    socklen_t size = sizeof cred;
    return ::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0
           && cred.uid == ::getuid();
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath))
{
}

SingleInstance::~SingleInstance()
{
    // The server closes while the lock is still held. In the other order a new clock could already
    // be listening on the same path when this one removes its socket.
    if (server_)
        server_->close();
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

SingleInstance::Role SingleInstance::claim()
{
    if (socketPath_.isEmpty())
        return Role::Unavailable;
    const QByteArray lock = QFile::encodeName(lockPath());
    // O_CLOEXEC keeps a started program from inheriting the descriptor and with it the lock. With
    // O_NOFOLLOW a symbolic link at this path makes the open fail.
    lockFd_ = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ < 0)
        return Role::Unavailable;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // Read errno before close, which may overwrite it. Only EWOULDBLOCK means another holder;
        // other errors give Unavailable.
        const bool held = errno == EWOULDBLOCK;
        ::close(lockFd_);
        lockFd_ = -1;
        return held ? Role::Running : Role::Unavailable;
    }
    // Holding the lock, any socket file there is left from a clock that ended
    // without removing it.
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    // Takes effect only if set before listen.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_->nextPendingConnection())
            serve(client);
    });
    // The lock alone decides the role, so a failed listen only warns and the result is still
    // First.
    if (!server_->listen(socketPath_))
        qWarning("horavox: cannot listen on %s: %s", qPrintable(socketPath_), qPrintable(server_->errorString()));
    return Role::First;
}

void SingleInstance::serve(QLocalSocket* client)
{
    // Connected before the peer check so that a rejected client is deleted too; otherwise sockets
    // would pile up under the server.
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    if (!peerIsUs(client)) {
        client->abort();
        return;
    }
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
        while (client->canReadLine()) {
            const QByteArray command = client->readLine(kMaxLine + 1).trimmed();
            if (command == "raise") {
                // The reply confirms a known command, not that its handlers have finished.
                client->write("ok\n");
                emit raiseRequested();
            } else if (command == "quiet") {
                client->write("ok\n");
                emit quietSettingsChanged();
            } else {
                client->write("unknown\n");
            }
        }
        // No full line is left here, so this measures an unfinished one: 256 bytes may wait for
        // their newline, 257 end the connection.
        if (client->bytesAvailable() > kMaxLine)
            client->abort();
    });
}

bool SingleInstance::send(const QString& command, int waitMs)
{
    // One deadline covers connecting, writing and reading, so each wait gets only what the earlier
    // steps left.
    const QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    // The running clock may have taken the lock a moment ago and not yet listen.
    for (;;) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(command.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return socket.readLine(kMaxLine).trimmed() == "ok";
}

QString SingleInstance::folderFor(const QString& runtimeDir, unsigned uid)
{
    // The XDG rule: a relative runtime dir is to be ignored.
    if (!runtimeDir.isEmpty() && runtimeDir.startsWith(QLatin1Char('/')))
        return runtimeDir + QStringLiteral("/horavox");
    // User 1000 gets /tmp/horavox-1000; the id keeps users of the shared /tmp apart.
    return QStringLiteral("/tmp/horavox-%1").arg(uid);
}

QString SingleInstance::socketNameFor(const QString& display)
{
    // For example, ":0" becomes "clock-_0" and "wayland-0" becomes "clock-wayland-0".
    QString name;
    for (const QChar ch : display)
        name += (ch.isLetterOrNumber() && ch.unicode() < 128) || ch == QLatin1Char('.') || ch == QLatin1Char('-')
                    ? ch
                    : QLatin1Char('_');
    // A socket path has room for some 100 bytes; a long display name (a
    // Wayland socket's path) is cut and told apart by a hash.
    if (name.size() > 40)
        name = name.left(24) + QLatin1Char('-')
               + QString::fromLatin1(
                   QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    return QStringLiteral("clock-") + (name.isEmpty() ? QStringLiteral("nodisplay") : name);
}

// An existing folder is accepted only if it passes the same check as a new one. lstat doesn't
// follow a symbolic link, so a link fails S_ISDIR; mode 0700 passes and 0755 fails.
bool SingleInstance::makePrivateFolder(const QString& folder, unsigned uid)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 077) == 0;
}

QString SingleInstance::defaultSocketPath()
{
    const unsigned uid = ::getuid();
    const QString folder = folderFor(qEnvironmentVariable("XDG_RUNTIME_DIR"), uid);
    // The empty path makes claim answer Unavailable.
    if (!makePrivateFolder(folder, uid))
        return {};
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    return folder + QLatin1Char('/') + socketNameFor(display);
}

// Returns nullopt when this clock holds the lock or could not check, 0 when the running clock
// answered "ok", and 1 when it did not.
std::optional<int> joinRunningClock(SingleInstance& instance)
{
    switch (instance.claim()) {
    case SingleInstance::Role::First: return std::nullopt;
    case SingleInstance::Role::Unavailable:
        qWarning("horavox: no private folder for the running-clock socket; not checking for another clock");
        return std::nullopt;
    case SingleInstance::Role::Running: break;
    }
    if (instance.send(QStringLiteral("raise")))
        return 0;
    qWarning("horavox: a clock already runs here but does not answer (%s)", qPrintable(instance.socketPath()));
    return 1;
}

} // namespace horavox
