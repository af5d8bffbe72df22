#include "startup/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace horavox {

namespace {

// Longer lines are no command of ours; the sender is dropped.
constexpr qsizetype kMaxLine = 256;

// False when the path does not fit a socket address.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || static_cast<size_t>(bytes.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

bool peerIsUs(int fd)
{
    ucred cred{};
    socklen_t size = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::getuid();
}

// Waits for `events` on a non-blocking socket until the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, static_cast<int>(deadline.remainingTime()));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath))
{
}

SingleInstance::~SingleInstance()
{
    for (QSocketNotifier* client : findChildren<QSocketNotifier*>()) {
        if (client != serverNotifier_)
            ::close(static_cast<int>(client->socket()));
    }
    if (serverFd_ >= 0) {
        ::close(serverFd_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

SingleInstance::Role SingleInstance::claim()
{
    if (socketPath_.isEmpty())
        return Role::Unavailable;
    const QByteArray lock = QFile::encodeName(lockPath());
    lockFd_ = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ < 0)
        return Role::Unavailable;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(lockFd_);
        lockFd_ = -1;
        return held ? Role::Running : Role::Unavailable;
    }
    if (!listen())
        qWarning("horavox: cannot listen on %s: %s", qPrintable(socketPath_), std::strerror(errno));
    return Role::First;
}

bool SingleInstance::listen()
{
    sockaddr_un address{};
    if (!socketAddress(socketPath_, address)) {
        errno = ENAMETOOLONG;
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Holding the lock, any socket file there is left from a clock that ended
    // without removing it.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, 0600) != 0 || ::listen(fd, 8) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    serverFd_ = fd;
    serverNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(serverNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptClients);
    return true;
}

void SingleInstance::acceptClients()
{
    for (;;) {
        const int fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (!peerIsUs(fd)) {
            ::close(fd);
            continue;
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        auto pending = std::make_shared<QByteArray>();
        connect(notifier, &QSocketNotifier::activated, this,
                [this, fd, notifier, pending] { serve(fd, notifier, *pending); });
    }
}

void SingleInstance::serve(int fd, QSocketNotifier* notifier, QByteArray& pending)
{
    char buffer[512];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    bool done = got <= 0;
    if (!done) {
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            const bool known = command == "raise" || command == "quiet";
            // The answers are a few bytes; a peer that does not read them loses them.
            const char* reply = known ? "ok\n" : "unknown\n";
            (void)::send(fd, reply, std::strlen(reply), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (command == "raise")
                emit raiseRequested();
            else if (command == "quiet")
                emit quietSettingsChanged();
        }
        done = pending.size() > kMaxLine;
    }
    if (done) {
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(fd);
    }
}

bool SingleInstance::send(const QString& command, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    sockaddr_un address{};
    if (!socketAddress(socketPath_, address))
        return false;
    FdCloser socket{-1};
    // The running clock may have taken the lock a moment ago and not yet listen.
    for (;;) {
        socket.fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (socket.fd < 0)
            return false;
        if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        ::close(socket.fd);
        socket.fd = -1;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    const QByteArray line = command.toUtf8() + '\n';
    for (qsizetype sent = 0; sent < line.size();) {
        if (!waitFor(socket.fd, POLLOUT, deadline))
            return false;
        const ssize_t n =
            ::send(socket.fd, line.constData() + sent, static_cast<size_t>(line.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        sent += n > 0 ? n : 0;
    }
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= kMaxLine) {
        if (!waitFor(socket.fd, POLLIN, deadline))
            return false;
        char buffer[64];
        const ssize_t n = ::recv(socket.fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        if (n > 0)
            answer.append(buffer, n);
    }
    return answer.left(answer.indexOf('\n')).trimmed() == "ok";
}

QString SingleInstance::folderFor(const QString& runtimeDir, unsigned uid)
{
    // The XDG rule: a relative runtime dir is to be ignored.
    if (!runtimeDir.isEmpty() && runtimeDir.startsWith(QLatin1Char('/')))
        return runtimeDir + QStringLiteral("/horavox");
    return QStringLiteral("/tmp/horavox-%1").arg(uid);
}

QString SingleInstance::socketNameFor(const QString& display)
{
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
    if (!makePrivateFolder(folder, uid))
        return {};
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    return folder + QLatin1Char('/') + socketNameFor(display);
}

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
