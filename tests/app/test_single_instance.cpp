// One clock per user and display: where its socket lives, the lock, a stale
// socket, and the commands it answers.
#include "startup/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace horavox;

namespace {

// The client bound handed to setClientLimits() in the load, fuzz and silence tests. Rows and
// checks are derived from it, so 3 * kBound means 12 connections against a bound of 4.
constexpr int kBound = 4;

// A client on plain sockets, as many as a test wants at once.
class Socket {
public:
    // The descriptor is made at once, so that a test can connect after it
    // has used up the process's files.
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    // The object owns its descriptor, and a copy would close the same number twice, perhaps
    // hitting a file opened in between. Deleting the copies also leaves no move, so tests build
    // their vectors at full size or hold each Socket through a unique_ptr.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket()
    {
        // socket() gives -1 when it fails, for instance when no descriptor is left, and then there
        // is nothing to close.
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool valid() const { return fd_ >= 0; }

    // The clock takes connections only from its event loop, so a full
    // backlog is waited out while that loop turns.
    bool connectTo(const QString& path)
    {
        // Zeroed first, because memcpy below copies only the bytes of the name and the terminating
        // NUL has to come from here.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path);
        std::memcpy(address.sun_path, p.constData(), static_cast<size_t>(p.size()));
        // Five seconds in all for a backlog that stays full. A connect that succeeds at once never
        // looks at the deadline.
        const QDeadlineTimer deadline(5000);
        // On a non-blocking Unix socket a full backlog shows as EAGAIN, the one error worth
        // another try. Others, such as a missing path or nobody listening, fail at once.
        while (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            if (errno != EAGAIN || deadline.hasExpired())
                return false;
            // The clock lives in this same thread, so without this turn of the loop it would never
            // accept and the backlog would never drain.
            QCoreApplication::processEvents();
        }
        return true;
    }
    bool write(const QByteArray& bytes) const
    {
        // The clock may already have closed its end. MSG_NOSIGNAL turns that into a plain error,
        // where SIGPIPE would end the whole test program. A write that is only partly taken counts
        // as failed too.
        return ::send(fd_, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    // What the clock answered, up to its first line break.
    QByteArray answer(int waitMs) const
    {
        // Each read takes up to 64 bytes, so the result may run past the first line break. With
        // many answers waiting, one read holds 21 times "ok\n" (63 bytes) and the "o" of the next.
        // Callers that expect several lines join the results of repeated calls. After a timeout or
        // a close, what came so far is returned, possibly nothing.
        QByteArray got;
        const QDeadlineTimer deadline(waitMs);
        while (!got.contains('\n') && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            char buffer[64];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            // Zero means that the clock closed the connection and no more will come. A negative
            // result is normally just "nothing yet", so it sleeps briefly and turns the loop again
            // until the deadline.
            if (n > 0)
                got.append(buffer, n);
            else if (n == 0)
                break;
            else
                QThread::msleep(5);
        }
        return got;
    }

private:
    int fd_;
};

// Lowers the soft limit on open files so that the process may open only
// `room` more descriptors; back as it was at the end of the scope.
class FileLimit {
public:
    // A negative room leaves the limit alone. active_ then stays false and the destructor does
    // nothing, so a test can create the object in every row.
    explicit FileLimit(int room)
    {
        if (room < 0)
            return;
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        // Descriptors are handed out lowest first: below the first free one
        // every number is taken.
        const int firstFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(firstFree);
        // rlim_cur is one more than the highest descriptor number allowed. If the first free
        // number is 12 and room is 0, the limit becomes 12: numbers 0 to 11 are taken and the next
        // open fails. With room 2, numbers 12 and 13 could still be opened. The hard limit is kept
        // as it was, so the soft one can be raised again without privileges.
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(firstFree + room);
        active_ = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    // A copy would put the old limit back at the end of its own scope, while the first object
    // still counts on the lowered one.
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;
    ~FileLimit()
    {
        if (active_)
            ::setrlimit(RLIMIT_NOFILE, &saved_);
    }

private:
    rlimit saved_{};
    // Set only once the limit has really been lowered, so the destructor never writes back a
    // saved_ that was not filled in.
    bool active_ = false;
};

} // namespace

// The tests share one temporary folder and stay apart by using different names in it. Rows of one
// test often reuse the same socket name, so a row's claim() can give First only because the clock
// of the row before freed its lock when it went out of scope.
class TestSingleInstance : public QObject {
    Q_OBJECT
private:
    // Removed with everything in it when the test object is destroyed, so leftover sockets, links
    // and locks need no cleaning up by each test.
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.path() + QLatin1Char('/') + QLatin1String(name); }

    // A folder as someone may have left it: "missing", a mode ("0755"), a
    // link to a private folder, a file, or a private folder of nobody's.
    static bool makeFolderOfKind(const QString& folder, const QString& kind)
    {
        // The kind is first read as an octal number: "0755" becomes a mode, while words such as
        // "link" or "file" do not parse and go on to the branches below. False means that the
        // setup itself failed, which callers check with QVERIFY.
        const QByteArray f = QFile::encodeName(folder);
        bool isMode = false;
        // The mode is set by chmod after mkdir, because mkdir's own mode is cut by the umask: with
        // umask 022, a 0777 asked of mkdir would end up as 0755 and the row would test something
        // else.
        const auto mode = static_cast<mode_t>(kind.toUInt(&isMode, 8));
        if (isMode)
            return ::mkdir(f.constData(), 0700) == 0 && ::chmod(f.constData(), mode) == 0;
        if (kind == QLatin1String("link")) {
            // The target is a private folder of the right user, so that the link itself is the
            // only thing left to object to.
            const QByteArray target = f + "-target";
            return ::mkdir(target.constData(), 0700) == 0 && ::symlink(target.constData(), f.constData()) == 0;
        }
        if (kind == QLatin1String("file")) {
            // Opening for writing creates the empty file, and it is closed again when the QFile
            // goes out of scope.
            QFile file(folder);
            return file.open(QIODevice::WriteOnly);
        }
        if (kind == QLatin1String("nobody")) {
            // Giving a folder away needs root rights (CAP_CHOWN on Linux). Without them, or
            // without a user of that name, this returns false and the calling test fails at its
            // setup.
            const passwd* nobody = ::getpwnam("nobody");
            return nobody && ::mkdir(f.constData(), 0700) == 0
                   && ::chown(f.constData(), nobody->pw_uid, nobody->pw_gid) == 0;
        }
        // "missing" succeeds by making nothing. A kind that no branch knows gives false, so a
        // misspelt row fails instead of passing unnoticed.
        return kind == QLatin1String("missing");
    }

    // send() waits for the answer, which the clock in this same thread gives
    // only from the event loop: send from another thread.
    static bool sendWhileServing(SingleInstance& sender, const QString& command, int waitMs = 5000)
    {
        // Written by the other thread through the reference in the lambda, and read here only
        // after that thread has ended.
        bool answered = false;
        std::unique_ptr<QThread> thread(QThread::create([&] { answered = sender.send(command, waitMs); }));
        thread->start();
        // Five seconds more than send() itself may take, so a send that runs into its own timeout
        // still ends before this loop gives up.
        const QDeadlineTimer deadline(waitMs + 5000);
        // wait(10) is both the pause and the check for the end. Between two checks the events run
        // in this thread, where the clock accepts, answers and emits its signals.
        while (!thread->wait(10) && !deadline.hasExpired())
            QCoreApplication::processEvents();
        // The order matters: answered is looked at only if the thread is finished. A thread still
        // running counts as no answer.
        return thread->isFinished() && answered;
    }

private slots:
    void folder_data()
    {
        QTest::addColumn<QString>("runtimeDir");
        QTest::addColumn<QString>("folder");
        QTest::newRow("runtime dir") << "/run/user/1000"
                                     << "/run/user/1000/horavox";
        // Without a usable runtime dir the user id goes into the folder's name, since /tmp is
        // shared by all users.
        QTest::newRow("none") << ""
                              << "/tmp/horavox-1000";
        QTest::newRow("relative is ignored") << "run/user"
                                             << "/tmp/horavox-1000";
    }
    void folder()
    {
        QFETCH(QString, runtimeDir);
        QFETCH(QString, folder);
        // The user id is passed in as a fixed 1000, so the result does not depend on who runs the
        // tests.
        QCOMPARE(SingleInstance::folderFor(runtimeDir, 1000), folder);
    }

    void socketName_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("name");
        QTest::newRow("X display") << ":0"
                                   << "clock-_0";
        QTest::newRow("X screen") << ":1.0"
                                  << "clock-_1.0";
        QTest::newRow("remote X") << "host:10.0"
                                  << "clock-host_10.0";
        QTest::newRow("Wayland") << "wayland-0"
                                 << "clock-wayland-0";
        QTest::newRow("no display") << ""
                                    << "clock-nodisplay";
        // Slashes become underscores, so a display name cannot lead out of the folder. The dots
        // may stay, as ".." means nothing special inside a longer name.
        QTest::newRow("path parts") << "../x/y"
                                    << "clock-.._x_y";
        // A long name is cut to its first 24 characters after replacement, here
        // "_run_user_1000_some_long", then a dash and 12 hex digits of the SHA-1 of the whole
        // original name. Two long displays with the same beginning thus still get different
        // sockets.
        QTest::newRow("long Wayland path")
            << "/run/user/1000/some/long/folder/wayland-1"
            << "clock-_run_user_1000_some_long-"
                   + QString::fromLatin1(
                       QCryptographicHash::hash("/run/user/1000/some/long/folder/wayland-1", QCryptographicHash::Sha1)
                           .toHex()
                           .left(12));
    }
    void socketName()
    {
        QFETCH(QString, display);
        QFETCH(QString, name);
        QCOMPARE(SingleInstance::socketNameFor(display), name);
    }

    void privateFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem"); // after the folder's path; empty: safe
        QTest::newRow("made here") << "missing" << QString();
        // The rows with a mode differ only in the group and other bits, and any of those being set
        // makes the folder unfit: 0755 lets others read, 0770 lets the group write.
        QTest::newRow("own, 0700") << "0700" << QString();
        QTest::newRow("own, 0755") << "0755"
                                   << " is open to other users (mode 0755)";
        QTest::newRow("own, 0770") << "0770"
                                   << " is open to other users (mode 0770)";
        QTest::newRow("link to a private folder") << "link"
                                                  << " is a link, not a folder";
        QTest::newRow("a file") << "file"
                                << " is not a folder";
    }
    void privateFolder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        // The tag's first character enters the name as its number, so "made here" gives
        // "pf-109-missing". The kind at the end is what keeps the rows apart.
        const QString folder = dir_.path() + QStringLiteral("/pf-") + QString::number(QTest::currentDataTag()[0])
                               + QLatin1Char('-') + kind;
        QVERIFY(makeFolderOfKind(folder, kind));
        // The message is the folder's path followed by the row's text, and an empty string means
        // that the folder can be used.
        QCOMPARE(SingleInstance::privateFolderProblem(folder, ::getuid()),
                 problem.isEmpty() ? QString() : folder + problem);
        // A missing folder is not reported but created by the call above, and it must come out
        // with exactly mode 0700. lstat looks at the entry itself, not at what a link would lead
        // to.
        if (kind == QLatin1String("missing")) {
            struct stat st {};
            QVERIFY(::lstat(QFile::encodeName(folder).constData(), &st) == 0);
            QCOMPARE(st.st_mode & 0777, 0700u);
        }
    }

    void otherUsersFolder()
    {
        // The check is told to expect the next user id, which makes the test's own folder look
        // like somebody else's without root rights. The message names the real owner, not the
        // expected one.
        QCOMPARE(SingleInstance::privateFolderProblem(dir_.path(), ::getuid() + 1),
                 dir_.path() + QStringLiteral(" belongs to another user (uid %1)").arg(::getuid()));
    }

    // Someone has put something at the first choice in the shared temporary
    // folder: the clock goes to a folder of its own in the user's cache,
    // which a second start finds too, so one clock still runs.
    void takenFolderFallsBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem"); // after the taken folder's path
        // The text expects that "nobody" has uid 65534 on the machine running the tests.
        QTest::newRow("another user's") << "nobody"
                                        << " belongs to another user (uid 65534)";
        QTest::newRow("a link") << "link"
                                << " is a link, not a folder";
        QTest::newRow("a file") << "file"
                                << " is not a folder";
        QTest::newRow("open to all") << "0777"
                                     << " is open to other users (mode 0777)";
    }
    void takenFolderFallsBack()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        const unsigned uid = ::getuid();
        const QString tmp = dir_.path() + QStringLiteral("/tmp-") + kind;
        QVERIFY(QDir().mkpath(tmp));
        // The first choice when there is no runtime dir: the temporary folder with "horavox-" and
        // the user id. It is filled before chooseFolder() runs, so that choice must be turned
        // down.
        const QString taken = tmp + QStringLiteral("/horavox-%1").arg(uid);
        QVERIFY(makeFolderOfKind(taken, kind));

        // The numbered names of before, taken too, are not looked at.
        for (int n = 1; n <= 3; ++n)
            QVERIFY(makeFolderOfKind(taken + QStringLiteral(".%1").arg(n), QStringLiteral("file")));
        // With no cache dir given, the result lies under the home's .cache. The test does not
        // create that home, so the missing parents have to be made on the way.
        const QString own =
            SingleInstance::ownFallbackFolder(QString(), dir_.path() + QStringLiteral("/home-") + kind, "host");
        const SingleInstance::Folder chosen = SingleInstance::chooseFolder(QString(), uid, tmp, own);
        QCOMPARE(chosen.path, dir_.path() + QStringLiteral("/home-") + kind + QStringLiteral("/.cache/horavox-host"));
        // Exactly one problem may be listed, for the first choice. An entry for one of the
        // numbered names would mean that they were still being tried.
        QCOMPARE(chosen.problems, QStringList{taken + problem});
        QCOMPARE(SingleInstance::privateFolderProblem(chosen.path, uid), QString());
        // First and second both stay alive to the end of the test. The second works out its folder
        // anew from the same inputs, and gets Running only if it arrives at the same socket path.
        SingleInstance first(chosen.path + QStringLiteral("/clock-_0"));
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        SingleInstance second(SingleInstance::chooseFolder(QString(), uid, tmp, own).path
                              + QStringLiteral("/clock-_0"));
        QCOMPARE(second.claim(), SingleInstance::Role::Running);
    }

    void everyFallbackTaken()
    {
        const unsigned uid = ::getuid();
        const QString tmp = dir_.path() + QStringLiteral("/tmp-all-taken");
        QVERIFY(QDir().mkpath(tmp));
        QVERIFY(makeFolderOfKind(tmp + QStringLiteral("/horavox-%1").arg(uid), QStringLiteral("file")));
        const QString own = tmp + QStringLiteral("/cache/horavox-host");
        // Only the parent is made here. The fallback folder itself comes from the next line, open
        // to others, so that it too is refused.
        QVERIFY(QDir().mkpath(tmp + QStringLiteral("/cache")));
        QVERIFY(makeFolderOfKind(own, QStringLiteral("0755")));
        const SingleInstance::Folder chosen = SingleInstance::chooseFolder(QString(), uid, tmp, own);
        // With both places refused the path is empty, and the problems are listed in the order
        // tried: the shared folder first, then the user's own. A SingleInstance with an empty path
        // answers claim() with Unavailable, as noPlace() checks.
        QCOMPARE(chosen.path, QString());
        QCOMPARE(chosen.problems, (QStringList{tmp + QStringLiteral("/horavox-%1 is not a folder").arg(uid),
                                               own + QStringLiteral(" is open to other users (mode 0755)")}));
    }

    // The user's own fallback: the cache dir of the XDG rules (a relative
    // one ignored), one folder for each machine sharing the home.
    void ownFallback_data()
    {
        QTest::addColumn<QString>("cacheHome");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("folder");
        QTest::newRow("home") << ""
                              << "/home/u"
                              << "box"
                              << "/home/u/.cache/horavox-box";
        QTest::newRow("cache dir") << "/var/cache/u"
                                   << "/home/u"
                                   << "box"
                                   << "/var/cache/u/horavox-box";
        // A relative cache dir would depend on the folder the clock was started from, so it counts
        // as not set and the home is used.
        QTest::newRow("relative cache dir") << "."
                                            << "/home/u"
                                            << "box"
                                            << "/home/u/.cache/horavox-box";
        // The slash and the blank both become underscores, so the host name stays a single path
        // component.
        QTest::newRow("odd host name") << ""
                                       << "/home/u"
                                       << "a/b c"
                                       << "/home/u/.cache/horavox-a_b_c";
        QTest::newRow("no host name") << ""
                                      << "/home/u"
                                      << ""
                                      << "/home/u/.cache/horavox-localhost";
        // Without an absolute home, and with no cache dir either, there is no place of the user's
        // own, and the result is empty rather than a relative path. The next row gets the same for
        // a relative home.
        QTest::newRow("no home") << ""
                                 << ""
                                 << "box"
                                 << "";
        QTest::newRow("relative home") << ""
                                       << "u"
                                       << "box"
                                       << "";
    }
    void ownFallback()
    {
        QFETCH(QString, cacheHome);
        QFETCH(QString, home);
        QFETCH(QString, host);
        QFETCH(QString, folder);
        QCOMPARE(SingleInstance::ownFallbackFolder(cacheHome, home, host), folder);
    }

    // A link at the lock or socket path is replaced, not followed: what it
    // points to stays as it was, and one clock still runs.
    void linkInTheFolder_data()
    {
        // The suffix serves twice: it picks the path where the link is put, and it keeps the
        // folders and targets of the two rows apart. Empty means the socket path itself.
        QTest::addColumn<QString>("suffix"); // after the socket path
        QTest::newRow("at the lock") << ".lock";
        QTest::newRow("at the socket") << "";
    }
    void linkInTheFolder()
    {
        QFETCH(QString, suffix);
        const QString folder = dir_.path() + QStringLiteral("/links") + suffix;
        QVERIFY(QDir().mkpath(folder));
        const QString socketPath = folder + QStringLiteral("/clock-_0");
        const QString target = dir_.path() + QStringLiteral("/link-target") + suffix;
        // The target does not exist, so the link dangles. Opening or creating a file through it
        // would make the target appear, which is what the exists() check below looks for.
        QVERIFY(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(socketPath + suffix).constData())
                == 0);
        SingleInstance first(socketPath);
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        QVERIFY2(!QFileInfo::exists(target), "the link was followed");
        SingleInstance second(socketPath);
        QCOMPARE(second.claim(), SingleInstance::Role::Running);
        // Beyond the roles, a raise has to arrive: this shows that a real listening socket now
        // stands at the path and that the second start can reach it.
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        QVERIFY(sendWhileServing(second, QStringLiteral("raise")));
        QCOMPARE(raised.count(), 1);
    }

    // The running clock's side of a link: a start must not send its command
    // through a link put at the socket path.
    void sendDoesNotFollowALink()
    {
        SingleInstance clock(path("real"));
        QCOMPARE(clock.claim(), SingleInstance::Role::First);
        // Unlike in the test before, this link leads to a live socket. A plain connect would
        // follow it and get an answer, so only a check of the path itself can make send() fail.
        QVERIFY(::symlink(QFile::encodeName(path("real")).constData(), QFile::encodeName(path("linked")).constData())
                == 0);
        SingleInstance other(path("linked"));
        QSignalSpy raised(&clock, &SingleInstance::raiseRequested);
        // A short wait, because a failure is expected here. The clock's events are still served
        // meanwhile, so a command that did get through would be counted.
        QVERIFY(!sendWhileServing(other, QStringLiteral("raise"), 500));
        QCOMPARE(raised.count(), 0);
    }

    void secondClaimFindsTheFirst()
    {
        SingleInstance first(path("a"));
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        // Both objects live in one process, so the lock must hold between them as well. A lock
        // that belongs to the process as a whole, like the classic fcntl ones, would let both be
        // First.
        SingleInstance second(path("a"));
        QCOMPARE(second.claim(), SingleInstance::Role::Running);
        // Another socket path is another clock: its claim is not affected by the one held on "a".
        SingleInstance elsewhere(path("b"));
        QCOMPARE(elsewhere.claim(), SingleInstance::Role::First);
    }

    void lockIsFreedWithTheClock()
    {
        {
            SingleInstance first(path("c"));
            QCOMPARE(first.claim(), SingleInstance::Role::First);
        }
        SingleInstance next(path("c"));
        QCOMPARE(next.claim(), SingleInstance::Role::First);
    }

    // A clock that was killed leaves its socket file and lock file behind.
    void staleFilesDoNotStopTheNext()
    {
        const QString socketPath = path("d");
        // The lock file exists but nobody holds a lock on it. Its mere presence must not count as
        // a running clock.
        QFile lock(socketPath + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        // A plain file takes the place of the dead socket. Binding to a path that exists fails
        // whatever is there, so claim() has to clear it away first.
        QFile socketFile(socketPath);
        QVERIFY(socketFile.open(QIODevice::WriteOnly));
        socketFile.close();
        SingleInstance next(socketPath);
        QCOMPARE(next.claim(), SingleInstance::Role::First);
        QLocalSocket probe;
        // Connecting succeeds only if a listening socket has replaced the file. The kernel
        // completes the connection through the backlog, so the clock's event loop need not run for
        // it.
        probe.connectToServer(socketPath);
        QVERIFY(probe.waitForConnected(5000));
    }

    void noPlace()
    {
        // Braces, because with round brackets this line would declare a function taking a QString
        // instead of making an object.
        SingleInstance none{QString()};
        QCOMPARE(none.claim(), SingleInstance::Role::Unavailable);
        // The folder of the socket has to exist already: claim() does not make it and reports
        // Unavailable.
        SingleInstance unreachable(path("no-such-folder/e"));
        QCOMPARE(unreachable.claim(), SingleInstance::Role::Unavailable);
    }

    void socketIsPrivate()
    {
        SingleInstance first(path("f"));
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path("f")).constData(), &st) == 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        // Only the group and other bits are checked. All of them must be off, as connecting to a
        // Unix socket on Linux needs write permission on it.
        QCOMPARE(st.st_mode & 077, 0u);
    }

    void commands_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("raises");
        QTest::addColumn<int>("quiets"); // asked to read the quiet settings again
        QTest::newRow("raise") << QByteArray("raise\n") << QByteArray("ok\n") << 1 << 0;
        QTest::newRow("raise, blanks around") << QByteArray(" raise \r\n") << QByteArray("ok\n") << 1 << 0;
        // Each line gets its own answer even when several arrive together. The second raise is
        // also passed on, but later, which is why the count below is waited for.
        QTest::newRow("two in one write") << QByteArray("raise\nraise\n") << QByteArray("ok\nok\n") << 2 << 0;
        QTest::newRow("quiet") << QByteArray("quiet\n") << QByteArray("ok\n") << 0 << 1;
        QTest::newRow("quiet then raise") << QByteArray("quiet\nraise\n") << QByteArray("ok\nok\n") << 1 << 1;
        // The whole line has to match after blanks around it are trimmed: a known word with
        // something behind it is unknown, and so is the same word in capitals.
        QTest::newRow("unknown") << QByteArray("quiet on\n") << QByteArray("unknown\n") << 0 << 0;
        QTest::newRow("unknown then raise") << QByteArray("hello\nraise\n") << QByteArray("unknown\nok\n") << 1 << 0;
        QTest::newRow("not a command") << QByteArray("RAISE\n") << QByteArray("unknown\n") << 0 << 0;
    }
    void commands()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, answer);
        QFETCH(int, raises);
        QFETCH(int, quiets);
        SingleInstance clock(path("g"));
        QCOMPARE(clock.claim(), SingleInstance::Role::First);
        QSignalSpy raised(&clock, &SingleInstance::raiseRequested);
        QSignalSpy quieted(&clock, &SingleInstance::quietSettingsChanged);
        QLocalSocket client;
        client.connectToServer(clock.socketPath());
        QVERIFY(client.waitForConnected(5000));
        client.write(sent);
        QByteArray got;
        // The condition also collects: each try appends what has arrived since the last one. It
        // waits for at least the expected length, and the exact comparison after it catches wrong
        // or surplus bytes.
        QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).size() >= answer.size(), 5000);
        QCOMPARE(got, answer);
        // A second raise close behind the first comes a moment later.
        QTRY_COMPARE_WITH_TIMEOUT(raised.count(), raises, 5000);
        QCOMPARE(quieted.count(), quiets);
    }

    // A folder handed over as bytes: a line end, blanks and bytes that are no
    // UTF-8 in its name survive; a line that is not quite the command is
    // answered "unknown" and hands over nothing.
    void voiceHandOver_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("voice"); // 0: none handed over
        QTest::addColumn<QByteArray>("folder");
        // The line end inside the name would cut a plain-text command in two, and \xE9 followed by
        // "t" is not valid UTF-8. In hex digits both travel unharmed, and the folder must come
        // back byte for byte.
        const QByteArray odd("/home/u/my voice\n\xE9t\xE9\r");
        QTest::newRow("odd name") << (SingleInstance::voiceCommand(2, odd).toLatin1() + '\n') << QByteArray("ok\n") << 2
                                  << odd;
        // Two hex digits for each byte make 8192 digits, so the limit on a line has to leave room
        // for them and the "voice 3 " in front. The 9000 bytes in overlongLineIsDropped() are
        // beyond it.
        const QByteArray longest(4096, 'v');
        QTest::newRow("longest name") << (SingleInstance::voiceCommand(3, longest).toLatin1() + '\n')
                                      << QByteArray("ok\n") << 3 << longest;
        QTest::newRow("upper-case hex") << QByteArray("voice 1 2F76\n") << QByteArray("ok\n") << 1 << QByteArray("/v");
        // Voices run from 1 to 3, so this row and the next try the numbers just outside on both
        // sides.
        QTest::newRow("voice 4") << QByteArray("voice 4 2f76\n") << QByteArray("unknown\n") << 0 << QByteArray();
        QTest::newRow("voice 0") << QByteArray("voice 0 2f76\n") << QByteArray("unknown\n") << 0 << QByteArray();
        QTest::newRow("odd digits") << QByteArray("voice 1 2f7\n") << QByteArray("unknown\n") << 0 << QByteArray();
        QTest::newRow("not hex") << QByteArray("voice 1 /v\n") << QByteArray("unknown\n") << 0 << QByteArray();
        // A folder name handed to the system ends at its first NUL, so a name with one inside
        // would mean a different folder there than here.
        QTest::newRow("NUL byte") << QByteArray("voice 1 2f00\n") << QByteArray("unknown\n") << 0 << QByteArray();
        QTest::newRow("no folder") << QByteArray("voice 1\n") << QByteArray("unknown\n") << 0 << QByteArray();
        // QByteArray::fromHex() skips characters that are not hex digits, so decoding alone would
        // turn "2f 76" into "/v". The digits have to be checked before they are decoded.
        QTest::newRow("plain path") << QByteArray("voice 1 2f 76\n") << QByteArray("unknown\n") << 0 << QByteArray();
    }
    void voiceHandOver()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, answer);
        QFETCH(int, voice);
        QFETCH(QByteArray, folder);
        SingleInstance clock(path("v"));
        QCOMPARE(clock.claim(), SingleInstance::Role::First);
        QSignalSpy handed(&clock, &SingleInstance::voiceHandedOver);
        QLocalSocket client;
        client.connectToServer(clock.socketPath());
        QVERIFY(client.waitForConnected(5000));
        client.write(sent);
        QByteArray got;
        QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).size() >= answer.size(), 5000);
        QCOMPARE(got, answer);
        // A refused line must not emit the signal at all, not even with an empty folder, so the
        // count is checked before the arguments are read.
        QCOMPARE(handed.count(), voice == 0 ? 0 : 1);
        if (voice != 0) {
            QCOMPARE(handed.first().at(0).toInt(), voice);
            QCOMPARE(handed.first().at(1).toByteArray(), folder);
        }
    }

    void overlongLineIsDropped()
    {
        SingleInstance clock(path("h"));
        QCOMPARE(clock.claim(), SingleInstance::Role::First);
        QSignalSpy raised(&clock, &SingleInstance::raiseRequested);
        QLocalSocket client;
        client.connectToServer(clock.socketPath());
        QVERIFY(client.waitForConnected(5000));
        // No line end is sent, so the clock cannot wait for the line to be complete. It has to
        // give up at its limit and close the connection, or a client could make it store bytes
        // without end.
        client.write(QByteArray(9000, 'x'));
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(raised.count(), 0);
    }

    // Silent connections past the bound, and a clock out of file
    // descriptors: a new client's "raise" is still answered, the clock keeps
    // no more than the bound, and a failing accept does not wake the event
    // loop over and over.
    void raiseAnsweredUnderLoad_data()
    {
        QTest::addColumn<int>("idle");   // silent connections opened first
        QTest::addColumn<int>("fdRoom"); // descriptors the process may still open then; -1: no limit
        QTest::newRow("a few silent") << 2 << -1;
        QTest::newRow("silent past the bound") << 3 * kBound << -1;
        // Three silent clients are below the bound of 4, so the bound alone would not drop any of
        // them. What is tested here is the lack of descriptors.
        QTest::newRow("out of files, silent ones held") << 3 << 0;
        // Here the clock has no client it could drop to win a descriptor back.
        QTest::newRow("out of files, none held") << 0 << 0;
    }
    void raiseAnsweredUnderLoad()
    {
        QFETCH(int, idle);
        QFETCH(int, fdRoom);
        SingleInstance clock(path("load"));
        // The time allowed for silence is set far beyond the length of the test, so clients that
        // go away do so because of the bound or the lack of files, not because they were quiet.
        clock.setClientLimits(kBound, 60000);
        QCOMPARE(clock.claim(), SingleInstance::Role::First);
        QSignalSpy raised(&clock, &SingleInstance::raiseRequested);
        // Made in place at full size, as a Socket can be neither copied nor moved.
        std::vector<Socket> silent(static_cast<size_t>(idle));
        for (Socket& s : silent)
            QVERIFY(s.connectTo(clock.socketPath()));
        // Waits until the clock has taken the silent ones, so that the limit on files meets a
        // settled state. With 12 connections the count must come to rest at 4, with 3 at 3.
        QTRY_COMPARE_WITH_TIMEOUT(clock.clientCount(), std::min(idle, kBound), 5000);

        // Made before the limit is lowered, since with no room left socket() would fail in the
        // test itself.
        Socket raiser;
        QVERIFY(raiser.valid());
        {
            FileLimit limit(fdRoom);
            QVERIFY(raiser.connectTo(clock.socketPath()));
            QVERIFY(raiser.write("raise\n"));
            // While a connection waits, the listening socket stays readable. A clock that simply
            // tried again after each failed accept would be woken in every turn, giving about 100
            // calls in the loop below; at most 20 are allowed.
            const int before = clock.acceptCalls();
            for (int i = 0; i < 100; ++i)
                QCoreApplication::processEvents();
            const int accepts = clock.acceptCalls() - before;
            QVERIFY2(accepts <= 20,
                     qPrintable(QStringLiteral("%1 accept calls in 100 turns of the loop").arg(accepts)));
        }
        // Read after the block, when the limit is back as it was. The raise need not be answered
        // while files are short, but it must not be lost.
        QCOMPARE(raiser.answer(5000), QByteArray("ok\n"));
        QCOMPARE(raised.count(), 1);
        QVERIFY2(clock.clientCount() <= kBound, qPrintable(QString::number(clock.clientCount())));
    }

    // A flood of raises is answered in full, but reaches the window as the
    // first at once and one more after the gap, however many there were.
    void raisesAreCoalesced_data()
    {
        QTest::addColumn<int>("clients");
        QTest::addColumn<int>("perClient");
        // The total expected once the gap is over: a single raise is passed on once, while 2 or
        // 200 both come to two.
        QTest::addColumn<int>("passedOn"); // at once, then after the gap
        QTest::newRow("one") << 1 << 1 << 1;
        QTest::newRow("two in one write") << 1 << 2 << 2;
        QTest::newRow("many in one write") << 1 << 200 << 2;
        QTest::newRow("many clients") << kBound << 50 << 2;
    }
    void raisesAreCoalesced()
    {
        QFETCH(int, clients);
        QFETCH(int, perClient);
        QFETCH(int, passedOn);
        SingleInstance clock(path("flood"));
        // An hour in milliseconds, so that the gap cannot run out by itself during the test. Only
        // the setRaiseGap(0) further down ends it.
        clock.setRaiseGap(60 * 60 * 1000);
        QCOMPARE(clock.claim(), SingleInstance::Role::First);
        QSignalSpy raised(&clock, &SingleInstance::raiseRequested);
        std::vector<Socket> sockets(static_cast<size_t>(clients));
        QByteArray lines;
        for (int i = 0; i < perClient; ++i)
            lines += "raise\n";
        for (Socket& s : sockets) {
            QVERIFY(s.connectTo(clock.socketPath()));
            QVERIFY(s.write(lines));
        }
        const QByteArray answers = QByteArray("ok\n").repeated(perClient);
        // Every raise gets its own "ok", including those not passed on. An answer() that returns
        // nothing means a timeout or a closed connection; the loop then stops and the comparison
        // shows how much is missing.
        for (Socket& s : sockets) {
            QByteArray got;
            while (got.size() < answers.size()) {
                const QByteArray more = s.answer(5000);
                if (more.isEmpty())
                    break;
                got += more;
            }
            QCOMPARE(got, answers);
        }
        // All answers are in, so all raises have been handled, yet only the first may have come
        // through while the gap lasts.
        QCOMPARE(raised.count(), 1);

        // The gap over, what came meanwhile is passed on once.
        clock.setRaiseGap(0);
        // The new gap has to act on the raise already held back, not only on later ones, or the
        // second would come after an hour.
        QTRY_COMPARE_WITH_TIMEOUT(raised.count(), passedOn, 5000);
        // The wait above ends as soon as the count fits. A little longer is needed to notice a
        // raise too many.
        QTest::qWait(50);
        QCOMPARE(raised.count(), passedOn);
    }

    // Random traffic, the same each run: bytes of every value, commands
    // split across writes, lines past the limit, clients that vanish
    // mid-line, more clients than the bound. Under the sanitizer build this
    // is the channel's fuzz run; afterwards the clock still answers a raise,
    // keeps no more clients than the bound, and took only well-formed
    // hand-overs.
    void randomTrafficLeavesTheChannelWorking()
    {
        SingleInstance clock(path("fuzz"));
        clock.setClientLimits(kBound, 60000);
        clock.setRaiseGap(0);
        QCOMPARE(clock.claim(), SingleInstance::Role::First);
        QSignalSpy handed(&clock, &SingleInstance::voiceHandedOver);
        // The sequence of mt19937 for a given seed is fixed by the C++ standard. The choices below
        // use % on it rather than the library's distributions, whose results may differ between
        // implementations.
        std::mt19937 random(20261218);
        // Whole commands, broken ones and fragments that can join into either across writes, such
        // as "voice " and "2f". The long piece has no line end, so several in a row take a line
        // past the limit.
        const QByteArray pieces[] = {
            "raise\n", "quiet\n",      "voice 2 2f76\n",    "voice ", "\n", "\r\n", " ", "2f", "ff",
            "\0",      "voice 9 00\n", QByteArray(700, 'v')};
        std::vector<std::unique_ptr<Socket>> clients;
        for (int round = 0; round < 3000; ++round) {
            // One round in ten opens a client, one in ten drops one, and the rest write. An empty
            // list always opens one first, so the % by the number of clients never divides by
            // zero.
            const unsigned what = random() % 10;
            if (what == 0 || clients.empty()) {
                clients.push_back(std::make_unique<Socket>());
                QVERIFY(clients.back()->connectTo(clock.socketPath()));
            } else if (what == 1) {
                clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(random() % clients.size()));
            } else {
                QByteArray bytes;
                // Zero to three parts for each write, about a third of them up to 63 raw bytes and
                // the others taken from the pieces. The command line may well end in a later write
                // or never.
                for (unsigned n = random() % 4; n-- > 0;) {
                    if (random() % 3 == 0) {
                        for (unsigned b = random() % 64; b-- > 0;)
                            bytes += static_cast<char>(random() & 0xff);
                    } else {
                        bytes += pieces[random() % std::size(pieces)];
                    }
                }
                // The result is ignored on purpose: the clock may have closed this client already
                // to keep to its bound, and writing to it must do no harm.
                clients[random() % clients.size()]->write(bytes);
            }
            // Keeps at most 12 sockets on the test's side, still three times the clock's bound, by
            // letting the oldest vanish.
            if (clients.size() > 3 * kBound)
                clients.erase(clients.begin());
            QCoreApplication::processEvents();
        }
        clients.clear();
        // Gives the clock time to notice that the clients are gone and to work through what they
        // had still sent, before its state is checked.
        for (int i = 0; i < 100; ++i)
            QCoreApplication::processEvents();

        QVERIFY2(clock.clientCount() <= kBound, qPrintable(QString::number(clock.clientCount())));
        Socket last;
        QVERIFY(last.connectTo(clock.socketPath()));
        QVERIFY(last.write("raise\n"));
        QCOMPARE(last.answer(5000), QByteArray("ok\n"));
        // Random bytes may happen to form proper hand-overs, so their number is not checked. Each
        // one that came through must have a voice from 1 to 3 and a folder that is not empty and
        // holds no NUL.
        for (const QList<QVariant>& h : handed) {
            QVERIFY(h.at(0).toInt() >= 1 && h.at(0).toInt() <= 3);
            QVERIFY(!h.at(1).toByteArray().isEmpty() && !h.at(1).toByteArray().contains('\0'));
        }
    }

    void silentClientIsDropped()
    {
        SingleInstance clock(path("silent"));
        // The bound is out of reach with a single client, so only the short limit on silence can
        // end this connection.
        clock.setClientLimits(kBound, 100);
        QCOMPARE(clock.claim(), SingleInstance::Role::First);
        QLocalSocket client;
        client.connectToServer(clock.socketPath());
        QVERIFY(client.waitForConnected(5000));
        // The client sends nothing at all. Waiting here turns the event loop, which both the
        // clock's timeout and the client's notice of the close depend on.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(clock.clientCount(), 0);
    }
};

// Runs with a QCoreApplication, so no display is needed, while the event loop that the tests turn
// by hand is there. The moc output is included below because the Q_OBJECT class is defined in a
// source file, not in a header.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
