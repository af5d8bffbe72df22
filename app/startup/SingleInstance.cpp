#include "startup/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cctype>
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

// Longer lines are no command of ours; the sender is dropped. The longest is
// a voice hand-over with a folder name of PATH_MAX bytes.
constexpr qsizetype kMaxLine = 64 + 2 * 4096;
// A start sends one command and waits for the answer; more connections than
// this at once are no starts of ours, and the oldest makes way for the new.
constexpr int kMaxClients = 16;
// A start connects and sends at once; one that has not finished by then
// only holds a descriptor.
constexpr int kSilenceMs = 3000;
// After an accept that failed for want of descriptors, how long until the
// next try.
constexpr int kListenPauseMs = 1000;
// Raises passed on to the window: at most four a second.
constexpr int kRaiseGapMs = 250;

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

// ASCII letters, digits, '.' and '-' as they are, anything else '_'.
QString fileNamePart(const QString& text)
{
    QString name;
    for (const QChar ch : text)
        name += (ch.isLetterOrNumber() && ch.unicode() < 128) || ch == QLatin1Char('.') || ch == QLatin1Char('-')
                    ? ch
                    : QLatin1Char('_');
    return name;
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
    : QObject(parent),
      socketPath_(std::move(socketPath)),
      resumeListening_(new QTimer(this)),
      lateClients_(new QTimer(this)),
      raiseGap_(new QTimer(this)),
      maxClients_(kMaxClients),
      silenceMs_(kSilenceMs)
{
    raiseGap_->setSingleShot(true);
    raiseGap_->setInterval(kRaiseGapMs);
    connect(raiseGap_, &QTimer::timeout, this, [this] {
        if (std::exchange(raisePending_, false))
            raise();
    });
    resumeListening_->setSingleShot(true);
    connect(resumeListening_, &QTimer::timeout, this, [this] { serverNotifier_->setEnabled(true); });
    lateClients_->setSingleShot(true);
    connect(lateClients_, &QTimer::timeout, this, &SingleInstance::dropLateClients);
}

SingleInstance::~SingleInstance()
{
    release();
}

void SingleInstance::release()
{
    for (const Client& client : clients_)
        closeClient(client);
    clients_.clear();
    resumeListening_->stop();
    if (serverNotifier_) {
        serverNotifier_->setEnabled(false);
        std::exchange(serverNotifier_, nullptr)->deleteLater();
    }
    if (serverFd_ >= 0) {
        ::close(std::exchange(serverFd_, -1));
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
    if (lockFd_ >= 0)
        ::close(std::exchange(lockFd_, -1));
}

void SingleInstance::setRaiseGap(int ms)
{
    raiseGap_->setInterval(ms);
}

void SingleInstance::setClientLimits(int maxClients, int silenceMs)
{
    maxClients_ = std::max(1, maxClients);
    silenceMs_ = silenceMs;
}

SingleInstance::Role SingleInstance::claim()
{
    if (socketPath_.isEmpty()) {
        problem_ = QStringLiteral("no private folder for the running-clock socket");
        return Role::Unavailable;
    }
    const QByteArray lock = QFile::encodeName(lockPath());
    const auto openLock = [&] { return ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); };
    lockFd_ = openLock();
    struct stat st {};
    if (lockFd_ < 0 && errno == ELOOP && ::lstat(lock.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Only this user can write in the folder, so the link is their own
        // leftover; the lock file takes its place, and what it points to is
        // left alone.
        ::unlink(lock.constData());
        lockFd_ = openLock();
    }
    if (lockFd_ < 0) {
        problem_ = QStringLiteral("cannot open the lock file %1: %2")
                       .arg(lockPath(), QString::fromLocal8Bit(std::strerror(errno)));
        return Role::Unavailable;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(lockFd_);
        lockFd_ = -1;
        if (error == EWOULDBLOCK)
            return Role::Running;
        problem_ = QStringLiteral("cannot lock %1: %2").arg(lockPath(), QString::fromLocal8Bit(std::strerror(error)));
        return Role::Unavailable;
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
    // Holding the lock, anything at the socket path is left from a clock that
    // ended without removing it.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::fchmodat(AT_FDCWD, address.sun_path, 0600, AT_SYMLINK_NOFOLLOW) != 0 || ::listen(fd, 8) != 0) {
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
    // A bound's worth at a time, so that a flood of connections cannot keep
    // the clients already taken from being read.
    for (int taken = 0; taken < maxClients_; ++taken) {
        ++acceptCalls_;
        const int fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            // The connection stays queued and the socket readable: without a
            // free descriptor every turn of the event loop would come back
            // here. The oldest client makes room; with none, wait a while.
            if ((errno == EMFILE || errno == ENFILE) && !clients_.empty()) {
                dropClient(clients_.begin());
                continue;
            }
            pauseListening();
            return;
        }
        if (!peerIsUs(fd)) {
            ::close(fd);
            continue;
        }
        if (clients_.size() >= static_cast<size_t>(maxClients_))
            dropClient(clients_.begin());
        addClient(fd);
    }
}

void SingleInstance::addClient(int fd)
{
    const quint64 serial = nextSerial_++;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, serial] { serve(serial); });
    clients_.push_back({fd, serial, notifier, {}, QDeadlineTimer(silenceMs_)});
    if (!lateClients_->isActive())
        lateClients_->start(silenceMs_);
    // A client sends its command right after connecting; answering it now
    // saves a turn of the loop in which a flood could push it out.
    serve(serial);
}

void SingleInstance::serve(quint64 serial)
{
    const auto client =
        std::find_if(clients_.begin(), clients_.end(), [serial](const Client& c) { return c.serial == serial; });
    if (client == clients_.end())
        return;
    char buffer[512];
    const ssize_t got = ::recv(client->fd, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    QList<QByteArray> commands;
    bool done = got <= 0;
    if (!done) {
        QByteArray& pending = client->pending;
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            const bool known = command == "raise" || command == "quiet" || parseVoiceCommand(command);
            // The answers are a few bytes; a peer that does not read them loses them.
            const char* reply = known ? "ok\n" : "unknown\n";
            (void)::send(client->fd, reply, std::strlen(reply), MSG_NOSIGNAL | MSG_DONTWAIT);
            commands << command;
        }
        done = pending.size() > kMaxLine;
    }
    if (done)
        dropClient(client);
    // Last: a slot may do anything, also to the list of clients.
    for (const QByteArray& command : commands) {
        if (command == "raise")
            raise();
        else if (command == "quiet")
            emit quietSettingsChanged();
        else if (const auto handOver = parseVoiceCommand(command))
            emit voiceHandedOver(handOver->voice, handOver->folder);
    }
}

// A flood of raises reaches the window manager as one now and then: each
// one it is handed costs it far more than the clock the command.
void SingleInstance::raise()
{
    if (raiseGap_->isActive()) {
        raisePending_ = true;
        return;
    }
    raiseGap_->start();
    emit raiseRequested();
}

void SingleInstance::closeClient(const Client& client)
{
    // The notifier may be the one whose signal runs now.
    client.notifier->setEnabled(false);
    client.notifier->deleteLater();
    ::close(client.fd);
}

void SingleInstance::dropClient(std::vector<Client>::iterator client)
{
    closeClient(*client);
    clients_.erase(client);
}

void SingleInstance::dropLateClients()
{
    std::erase_if(clients_, [](const Client& c) {
        if (!c.deadline.hasExpired())
            return false;
        closeClient(c);
        return true;
    });
    if (clients_.empty())
        return;
    const auto next = std::min_element(clients_.begin(), clients_.end(),
                                       [](const Client& a, const Client& b) { return a.deadline < b.deadline; });
    lateClients_->start(static_cast<int>(std::max<qint64>(0, next->deadline.remainingTime())));
}

void SingleInstance::pauseListening()
{
    serverNotifier_->setEnabled(false);
    resumeListening_->start(kListenPauseMs);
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
        // connect() would follow a link to wherever it points.
        struct stat st {};
        if (::lstat(address.sun_path, &st) == 0 && S_ISSOCK(st.st_mode)
            && ::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            if (!peerIsUs(socket.fd))
                return false;
            break;
        }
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

QString SingleInstance::voiceCommand(int voice, const QByteArray& folder)
{
    return QStringLiteral("voice %1 %2").arg(voice).arg(QString::fromLatin1(folder.toHex()));
}

std::optional<SingleInstance::VoiceHandOver> SingleInstance::parseVoiceCommand(const QByteArray& line)
{
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || parts[0] != "voice" || parts[1].size() != 1 || parts[1][0] < '1' || parts[1][0] > '3')
        return std::nullopt;
    const QByteArray& hex = parts[2];
    if (hex.isEmpty() || hex.size() % 2 != 0
        || !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    QByteArray folder = QByteArray::fromHex(hex);
    // No file name holds a NUL byte.
    if (folder.contains('\0'))
        return std::nullopt;
    return VoiceHandOver{parts[1][0] - '0', std::move(folder)};
}

QString SingleInstance::folderFor(const QString& runtimeDir, unsigned uid, const QString& tmpDir)
{
    // The XDG rule: a relative runtime dir is to be ignored.
    if (!runtimeDir.isEmpty() && runtimeDir.startsWith(QLatin1Char('/')))
        return runtimeDir + QStringLiteral("/horavox");
    return tmpDir + QStringLiteral("/horavox-%1").arg(uid);
}

QString SingleInstance::socketNameFor(const QString& display)
{
    QString name = fileNamePart(display);
    // A socket path has room for some 100 bytes; a long display name (a
    // Wayland socket's path) is cut and told apart by a hash.
    if (name.size() > 40)
        name = name.left(24) + QLatin1Char('-')
               + QString::fromLatin1(
                   QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    return QStringLiteral("clock-") + (name.isEmpty() ? QStringLiteral("nodisplay") : name);
}

QString SingleInstance::privateFolderProblem(const QString& folder, unsigned uid)
{
    const QByteArray path = QFile::encodeName(folder);
    const auto failed = [&](const char* what) {
        return QStringLiteral("cannot %1 %2: %3")
            .arg(QLatin1String(what), folder, QString::fromLocal8Bit(std::strerror(errno)));
    };
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return failed("create");
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return failed("read");
    if (S_ISLNK(st.st_mode))
        return folder + QStringLiteral(" is a link, not a folder");
    if (!S_ISDIR(st.st_mode))
        return folder + QStringLiteral(" is not a folder");
    if (st.st_uid != uid)
        return folder + QStringLiteral(" belongs to another user (uid %1)").arg(st.st_uid);
    if ((st.st_mode & 077) != 0)
        return folder
               + QStringLiteral(" is open to other users (mode %1)").arg(st.st_mode & 0777, 4, 8, QLatin1Char('0'));
    return {};
}

QString SingleInstance::ownFallbackFolder(const QString& cacheHome, const QString& home, const QString& host)
{
    // The XDG rule: a relative cache dir is to be ignored.
    QString cache = cacheHome.startsWith(QLatin1Char('/')) ? cacheHome : QString();
    if (cache.isEmpty() && home.startsWith(QLatin1Char('/')))
        cache = home + QStringLiteral("/.cache");
    if (cache.isEmpty())
        return {};
    // A home shared by machines holds one folder for each, so that a clock
    // on one never stands in the way of a clock on another.
    const QString name = fileNamePart(host);
    return cache + QStringLiteral("/horavox-") + (name.isEmpty() ? QStringLiteral("localhost") : name);
}

SingleInstance::Folder SingleInstance::chooseFolder(const QString& runtimeDir, unsigned uid, const QString& tmpDir,
                                                    const QString& ownFallback)
{
    // In the shared temporary folder any user may have made horavox-UID
    // first, and as many other names as they like: the one fallback is in
    // the user's own folder, which no one else can take, so every start of
    // this user's comes to the same one and finds the clock there.
    Folder folder;
    const QString first = folderFor(runtimeDir, uid, tmpDir);
    const QString shared = folderFor(QString(), uid, tmpDir);
    QStringList candidates{first};
    if (first != shared)
        candidates << shared;
    if (!ownFallback.isEmpty()) {
        QDir().mkpath(QFileInfo(ownFallback).path());
        candidates << ownFallback;
    }
    for (const QString& candidate : candidates) {
        const QString problem = privateFolderProblem(candidate, uid);
        if (problem.isEmpty()) {
            folder.path = candidate;
            break;
        }
        folder.problems << problem;
    }
    return folder;
}

QString SingleInstance::defaultSocketPath()
{
    const Folder folder = chooseFolder(
        qEnvironmentVariable("XDG_RUNTIME_DIR"), ::getuid(), QStringLiteral("/tmp"),
        ownFallbackFolder(qEnvironmentVariable("XDG_CACHE_HOME"), QDir::homePath(), QSysInfo::machineHostName()));
    if (folder.path.isEmpty()) {
        qWarning("horavox: %s, and no fallback folder can be used either (the last: %s)",
                 qPrintable(folder.problems.first()), qPrintable(folder.problems.last()));
        return {};
    }
    for (const QString& problem : folder.problems)
        qWarning("horavox: %s; the running-clock socket goes in %s instead", qPrintable(problem),
                 qPrintable(folder.path));
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    return folder.path + QLatin1Char('/') + socketNameFor(display);
}

std::optional<int> joinRunningClock(SingleInstance& instance)
{
    switch (instance.claim()) {
    case SingleInstance::Role::First: return std::nullopt;
    case SingleInstance::Role::Unavailable:
        qWarning("horavox: %s; not checking for another clock", qPrintable(instance.problem()));
        return std::nullopt;
    case SingleInstance::Role::Running: break;
    }
    if (instance.send(QStringLiteral("raise")))
        return 0;
    qWarning("horavox: a clock already runs here but does not answer (%s)", qPrintable(instance.socketPath()));
    return 1;
}

} // namespace horavox
