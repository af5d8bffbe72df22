// One clock per user and display: where its socket lives, the lock, a stale
// socket, and the commands it answers.
#include "startup/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace horavox;

class TestSingleInstance : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.path() + QLatin1Char('/') + QLatin1String(name); }

private slots:
    void folder_data()
    {
        QTest::addColumn<QString>("runtimeDir");
        QTest::addColumn<QString>("folder");
        QTest::newRow("runtime dir") << "/run/user/1000"
                                     << "/run/user/1000/horavox";
        QTest::newRow("none") << ""
                              << "/tmp/horavox-1000";
        QTest::newRow("relative is ignored") << "run/user"
                                             << "/tmp/horavox-1000";
    }
    void folder()
    {
        QFETCH(QString, runtimeDir);
        QFETCH(QString, folder);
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
        QTest::newRow("path parts") << "../x/y"
                                    << "clock-.._x_y";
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
        QTest::addColumn<bool>("safe");
        QTest::newRow("made here") << "missing" << true;
        QTest::newRow("own, 0700") << "0700" << true;
        QTest::newRow("own, 0755") << "0755" << false;
        QTest::newRow("own, 0770") << "0770" << false;
        QTest::newRow("link to a private folder") << "link" << false;
        QTest::newRow("a file") << "file" << false;
    }
    void privateFolder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, safe);
        const QString folder = dir_.path() + QStringLiteral("/pf-") + QString::number(QTest::currentDataTag()[0])
                               + QLatin1Char('-') + kind;
        const QByteArray f = QFile::encodeName(folder);
        if (kind == QLatin1String("0700") || kind == QLatin1String("0755") || kind == QLatin1String("0770")) {
            QVERIFY(::mkdir(f.constData(), 0700) == 0);
            QVERIFY(::chmod(f.constData(), static_cast<mode_t>(kind.toUInt(nullptr, 8))) == 0);
        } else if (kind == QLatin1String("link")) {
            const QByteArray target = f + "-target";
            QVERIFY(::mkdir(target.constData(), 0700) == 0);
            QVERIFY(::symlink(target.constData(), f.constData()) == 0);
        } else if (kind == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(SingleInstance::makePrivateFolder(folder, ::getuid()), safe);
        if (kind == QLatin1String("missing")) {
            struct stat st {};
            QVERIFY(::lstat(f.constData(), &st) == 0);
            QCOMPARE(st.st_mode & 0777, 0700u);
        }
    }

    void otherUsersFolder() { QVERIFY(!SingleInstance::makePrivateFolder(dir_.path(), ::getuid() + 1)); }

    void secondClaimFindsTheFirst()
    {
        SingleInstance first(path("a"));
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        SingleInstance second(path("a"));
        QCOMPARE(second.claim(), SingleInstance::Role::Running);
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
        QFile lock(socketPath + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        QFile socketFile(socketPath);
        QVERIFY(socketFile.open(QIODevice::WriteOnly));
        socketFile.close();
        SingleInstance next(socketPath);
        QCOMPARE(next.claim(), SingleInstance::Role::First);
        QLocalSocket probe;
        probe.connectToServer(socketPath);
        QVERIFY(probe.waitForConnected(5000));
    }

    void noPlace()
    {
        SingleInstance none{QString()};
        QCOMPARE(none.claim(), SingleInstance::Role::Unavailable);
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
        QTest::newRow("two in one write") << QByteArray("raise\nraise\n") << QByteArray("ok\nok\n") << 2 << 0;
        QTest::newRow("quiet") << QByteArray("quiet\n") << QByteArray("ok\n") << 0 << 1;
        QTest::newRow("quiet then raise") << QByteArray("quiet\nraise\n") << QByteArray("ok\nok\n") << 1 << 1;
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
        QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).size() >= answer.size(), 5000);
        QCOMPARE(got, answer);
        QCOMPARE(raised.count(), raises);
        QCOMPARE(quieted.count(), quiets);
    }

    void overlongLineIsDropped()
    {
        SingleInstance clock(path("h"));
        QCOMPARE(clock.claim(), SingleInstance::Role::First);
        QSignalSpy raised(&clock, &SingleInstance::raiseRequested);
        QLocalSocket client;
        client.connectToServer(clock.socketPath());
        QVERIFY(client.waitForConnected(5000));
        client.write(QByteArray(1000, 'x'));
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(raised.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
