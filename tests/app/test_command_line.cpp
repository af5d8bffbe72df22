// The command line: GNU help and version, usage errors, and the autostart
// entry written and removed.
#include "CommandLine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace horavox;

namespace {

struct Run {
    std::optional<int> status;
    QString out;
    QString err;
};

Run run(const QStringList& args, const CommandLineContext& context)
{
    Run r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.status = runCommandLine(args, context, out, err);
    out.flush();
    err.flush();
    return r;
}

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    CommandLineContext context() const
    {
        return {.programName = QStringLiteral("horavox"),
                .version = QStringLiteral("1.0"),
                .executable = QStringLiteral("/usr/bin/horavox"),
                .autostartDir = dir_.path() + QStringLiteral("/config/autostart")};
    }

private slots:
    void outcome_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status"); // -1: the clock starts
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("err");

        const QString hint = QStringLiteral("Try 'horavox --help' for more information.\n");
        QTest::newRow("no arguments") << QStringList{} << -1 << QString() << QString();
        QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: horavox [OPTION]...\n")
                              << QString();
        QTest::newRow("help wins over what follows")
            << QStringList{"--help", "--bogus"} << 0 << QStringLiteral("Usage: horavox [OPTION]...\n") << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0 << QStringLiteral("horavox 1.0\n") << QString();
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << 2 << QString()
                                             << QStringLiteral("horavox: unrecognized option '--bogus'\n") + hint;
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << 2 << QString() << QStringLiteral("horavox: invalid option -- 'x'\n") + hint;
        QTest::newRow("error before help") << QStringList{"--bogus", "--help"} << 2 << QString()
                                           << QStringLiteral("horavox: unrecognized option '--bogus'\n") + hint;
        QTest::newRow("operand") << QStringList{"now"} << 2 << QString()
                                 << QStringLiteral("horavox: extra operand 'now'\n") + hint;
        QTest::newRow("operand after --") << QStringList{"--", "--help"} << 2 << QString()
                                          << QStringLiteral("horavox: extra operand '--help'\n") + hint;
        QTest::newRow("lone --") << QStringList{"--"} << -1 << QString() << QString();
        QTest::newRow("autostart without value")
            << QStringList{"--autostart"} << 2 << QString()
            << QStringLiteral("horavox: option '--autostart' requires an argument\n") + hint;
        QTest::newRow("autostart bad value")
            << QStringList{"--autostart=yes"} << 2 << QString()
            << QStringLiteral("horavox: invalid argument 'yes' for '--autostart' (valid: 'on', 'off')\n") + hint;
        QTest::newRow("autostart empty value")
            << QStringList{"--autostart="} << 2 << QString()
            << QStringLiteral("horavox: invalid argument '' for '--autostart' (valid: 'on', 'off')\n") + hint;
        QTest::newRow("Qt option with value") << QStringList{"-platform", "offscreen"} << -1 << QString() << QString();
        QTest::newRow("Qt flag") << QStringList{"-reverse"} << -1 << QString() << QString();
        QTest::newRow("Qt option missing value")
            << QStringList{"-session"} << 2 << QString()
            << QStringLiteral("horavox: option '-session' requires an argument\n") + hint;
    }

    void outcome()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, outStart);
        QFETCH(QString, err);
        const Run r = run(args, context());
        QCOMPARE(r.status.value_or(-1), status);
        QCOMPARE(r.out.left(outStart.size()), outStart);
        if (outStart.isEmpty())
            QCOMPARE(r.out, QString());
        QCOMPARE(r.err, err);
    }

    void autostart_data()
    {
        QTest::addColumn<QStringList>("steps"); // each one argument list's first argument
        QTest::addColumn<bool>("present");      // the entry exists afterwards
        QTest::newRow("on") << QStringList{"--autostart=on"} << true;
        QTest::newRow("on, separate value") << QStringList{"--autostart on"} << true;
        QTest::newRow("on twice") << QStringList{"--autostart=on", "--autostart=on"} << true;
        QTest::newRow("on then off") << QStringList{"--autostart=on", "--autostart=off"} << false;
        QTest::newRow("off without entry") << QStringList{"--autostart=off"} << false;
        QTest::newRow("off then on") << QStringList{"--autostart=off", "--autostart=on"} << true;
    }

    void autostart()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, present);
        const QString entry = dir_.path() + QStringLiteral("/config/autostart/horavox.desktop");
        QFile::remove(entry);
        for (const QString& step : steps) {
            const Run r = run(step.split(QLatin1Char(' ')), context());
            QCOMPARE(r.status.value_or(-1), 0);
            QCOMPARE(r.err, QString());
        }
        QCOMPARE(QFile::exists(entry), present);
        if (present)
            QCOMPARE(readAll(entry), QStringLiteral("[Desktop Entry]\n"
                                                    "Type=Application\n"
                                                    "Name=Horavox\n"
                                                    "Comment=Talking clock\n"
                                                    "Exec=\"/usr/bin/horavox\"\n"
                                                    "Icon=horavox\n"
                                                    "Terminal=false\n"
                                                    "X-GNOME-Autostart-enabled=true\n"));
    }

    void autostartUnwritable()
    {
        CommandLineContext c = context();
        // A file where the folder should be.
        c.autostartDir = dir_.path() + QStringLiteral("/blocked/autostart");
        QFile blocker(dir_.path() + QStringLiteral("/blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Run r = run({QStringLiteral("--autostart=on")}, c);
        QCOMPARE(r.status.value_or(-1), 1);
        QCOMPARE(r.err, QStringLiteral("horavox: cannot create '%1'\n").arg(c.autostartDir));
    }

    void execValue_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/horavox"
                               << "\"/usr/bin/horavox\"";
        QTest::newRow("blank") << "/opt/my clock/horavox"
                               << "\"/opt/my clock/horavox\"";
        QTest::newRow("field code") << "/opt/100%u/horavox"
                                    << "\"/opt/100%%u/horavox\"";
        QTest::newRow("shell syntax") << "/opt/$(x)`y`/horavox"
                                      << "\"/opt/\\\\$(x)\\\\`y\\\\`/horavox\"";
        QTest::newRow("quote") << "/opt/a\"b/horavox"
                               << "\"/opt/a\\\\\"b/horavox\"";
        QTest::newRow("backslash") << "/opt/a\\b/horavox"
                                   << "\"/opt/a\\\\\\\\b/horavox\"";
        QTest::newRow("semicolon and quote") << "/opt/a;'b/horavox"
                                             << "\"/opt/a;'b/horavox\"";
        QTest::newRow("line break") << "/opt/a\nb/horavox"
                                    << "";
    }

    void execValue()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(desktopExecValue(program), exec);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
