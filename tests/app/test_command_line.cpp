// The command line: GNU help and version, usage errors, the autostart entry
// written and removed, and what the one parse hands main() for the options
// that need more than the command line, "--quiet" among them.
#include "startup/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace horavox;

namespace {

// One command line's outcome: the exit status and the text written to each stream. An empty status
// means that runSimpleAction() left nothing to exit with; the tests read it as -1 through
// value_or(), so an unexpected empty status fails a comparison instead of throwing.
struct Run {
    std::optional<int> status;
    QString out;
    QString err;
};

// Goes the whole way from arguments to outcome. The parse is an argument of runSimpleAction(), so
// it finishes first, and its complaints and those of the action end up in the same err string in
// that order. Both steps get the same context.
Run run(const QStringList& args, const CommandLineContext& context)
{
    // The two streams write straight into r's strings, so r has to be declared before them, and
    // both are flushed before r is returned.
    Run r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.status = runSimpleAction(parseCommandLine(args, context, err), context, out, err);
    out.flush();
    err.flush();
    return r;
}

// A file that cannot be opened gives the text "<missing>" rather than an empty string, so a failed
// comparison shows whether the file was absent or merely had the wrong content.
QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

} // namespace

// Qt Test runs the slots in the order they are declared, on one object in one process. Files left
// in dir_ and variables set with qputenv() therefore outlast the row that made them, so tests
// either use subfolders of their own or clear what they depend on first.
class TestCommandLine : public QObject {
    Q_OBJECT
private:
    // Made once with the test object and removed with it; every path the tests write to lies below
    // it.
    QTemporaryDir dir_;
    // Builds a fresh context on each call, so a test can change its copy without touching the
    // others. The desktop field keeps its default here; tests that depend on it set it themselves.
    // Nothing creates config/autostart beforehand, so switching the autostart on has to make both
    // folder levels.
    CommandLineContext context() const
    {
        return {.programName = QStringLiteral("horavox"),
                .version = QStringLiteral("1.0"),
                .executable = QStringLiteral("/usr/bin/horavox"),
                .autostartDir = dir_.path() + QStringLiteral("/config/autostart")};
    }

private slots:
    // Rows for outcome(), which stands further down; Qt Test pairs the two by name.
    void outcome_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status"); // -1: the clock starts
        // Only the beginning of standard output, so the help text can grow without changing these
        // rows. An empty string is stricter: outcome() then wants no output at all.
        QTest::addColumn<QString>("outStart");
        // Compared whole, unlike outStart.
        QTest::addColumn<QString>("err");

        // The closing line of the usage errors in this table, kept apart so each row shows just
        // the message that differs.
        const QString hint = QStringLiteral("Try 'horavox --help' for more information.\n");
        QTest::newRow("no arguments") << QStringList{} << -1 << QString() << QString();
        QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: horavox [OPTION]...\n")
                              << QString();
        QTest::newRow("-h, as GNU programs take it")
            << QStringList{"-h"} << 0 << QStringLiteral("Usage: horavox [OPTION]...\n") << QString();
        // The argument that comes first decides: here --help does, and --bogus brings no error.
        // The row "error before help" turns the two round and expects status 2.
        QTest::newRow("help wins over what follows")
            << QStringList{"--help", "--bogus"} << 0 << QStringLiteral("Usage: horavox [OPTION]...\n") << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0 << QStringLiteral("horavox 1.0\n") << QString();
        // The licence allows changed copies: the GNU lines, not "unchanged".
        QTest::newRow("version and licence")
            << QStringList{"--version"} << 0
            << QStringLiteral("horavox 1.0\nCopyright (C) 2026 Horavox maintainers\n"
                              "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                              "This is free software: you are free to change and redistribute it.\n"
                              "There is NO WARRANTY, to the extent permitted by law.\n")
            << QString();
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << 2 << QString()
                                             << QStringLiteral("horavox: unrecognized option '--bogus'\n") + hint;
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << 2 << QString() << QStringLiteral("horavox: invalid option -- 'x'\n") + hint;
        QTest::newRow("error before help") << QStringList{"--bogus", "--help"} << 2 << QString()
                                           << QStringLiteral("horavox: unrecognized option '--bogus'\n") + hint;
        QTest::newRow("operand") << QStringList{"now"} << 2 << QString()
                                 << QStringLiteral("horavox: extra operand 'now'\n") + hint;
        // After "--" even a known option is an operand, so --help is refused as one instead of
        // printing the help.
        QTest::newRow("operand after --") << QStringList{"--", "--help"} << 2 << QString()
                                          << QStringLiteral("horavox: extra operand '--help'\n") + hint;
        // The separator with nothing behind it adds no operand, so the clock starts as if there
        // were no arguments.
        QTest::newRow("lone --") << QStringList{"--"} << -1 << QString() << QString();
        QTest::newRow("autostart without value")
            << QStringList{"--autostart"} << 2 << QString()
            << QStringLiteral("horavox: option '--autostart' requires an argument\n") + hint;
        QTest::newRow("autostart bad value")
            << QStringList{"--autostart=yes"} << 2 << QString()
            << QStringLiteral("horavox: invalid argument 'yes' for '--autostart' (valid: 'on', 'off')\n") + hint;
        // Nothing after "=" still counts as a value, an empty one. The message is therefore the
        // one for an invalid argument, not the one for a missing argument as in "autostart without
        // value".
        QTest::newRow("autostart empty value")
            << QStringList{"--autostart="} << 2 << QString()
            << QStringLiteral("horavox: invalid argument '' for '--autostart' (valid: 'on', 'off')\n") + hint;
        // Qt's own options must get through the parse. It also has to know which of them take a
        // value: "offscreen" belongs to -platform, and would otherwise be refused as an extra
        // operand.
        QTest::newRow("Qt option with value") << QStringList{"-platform", "offscreen"} << -1 << QString() << QString();
        QTest::newRow("Qt flag") << QStringList{"-reverse"} << -1 << QString() << QString();
        // Knowing that -session takes a value also means that its absence is reported here, in the
        // same words as for the program's own options.
        QTest::newRow("Qt option missing value")
            << QStringList{"-session"} << 2 << QString()
            << QStringLiteral("horavox: option '-session' requires an argument\n") + hint;
    }

    // Usage errors of the options whose work main() does; the messages of the
    // voice check and of --quiet are the ones they always gave.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        // Whether a window could be opened. It decides if a missing folder can be asked for or is
        // an error.
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("err");
        const QString hint = QStringLiteral("Try 'horavox --help' for more information.\n");
        // The voice check answers its usage errors with this single line and no hint, whatever the
        // mistake was.
        const QString check = QStringLiteral("usage: horavox --check-voice DIR [--json]\n");
        // With no desktop there is no window to ask for the folder in, so it has to be on the
        // command line. The same arguments with a desktop are accepted in actions_data().
        QTest::newRow("check without folder or display") << QStringList{"--check-voice"} << false << check;
        // Asking for JSON rules out the folder window: the row fails even though desktop is true.
        QTest::newRow("check as JSON without folder") << QStringList{"--check-voice", "--json"} << true << check;
        QTest::newRow("check with a stray option") << QStringList{"--check-voice", "v", "--loud"} << true << check;
        // The stray option comes first, yet the check's usage line is expected and not
        // "unrecognized option". Which message an error gets thus depends on --check-voice
        // anywhere among the arguments, not just before the error.
        QTest::newRow("check after a stray option") << QStringList{"--loud", "--check-voice", "v"} << true << check;
        QTest::newRow("check with two folders") << QStringList{"--check-voice", "v", "w"} << true << check;
        // The same holds for a bad --quiet value: with --check-voice further along, the check's
        // line replaces the message that --quiet gives by itself.
        QTest::newRow("check with a bad --quiet") << QStringList{"--quiet", "x", "--check-voice", "v"} << true << check;
        QTest::newRow("check and record") << QStringList{"--record-voice", "--check-voice", "v"} << true << check;
        // Without --check-voice the option --json is treated as one the program does not know.
        QTest::newRow("JSON alone") << QStringList{"--json"} << true
                                    << QStringLiteral("horavox: unrecognized option '--json'\n") + hint;
        // A wrong or missing value of --quiet is reported without the hint line, but a clash of
        // --quiet with another option, as in "quiet and autostart", carries it.
        QTest::newRow("quiet without value")
            << QStringList{"--quiet"} << true << QStringLiteral("horavox: --quiet needs HH:MM-HH:MM or off\n");
        QTest::newRow("quiet with one time")
            << QStringList{"--quiet", "22:00"} << true
            << QStringLiteral("horavox: --quiet takes HH:MM-HH:MM (24-hour) or off, not \"22:00\"\n");
        QTest::newRow("quiet and autostart")
            << QStringList{"--quiet", "off", "--autostart=on"} << true
            << QStringLiteral("horavox: options '--quiet' and '--autostart' cannot be used together\n") + hint;
        QTest::newRow("record and quiet")
            << QStringList{"--record-voice", "v", "--quiet=off"} << true
            << QStringLiteral("horavox: options '--record-voice' and '--quiet' cannot be used together\n") + hint;
        // The first folder is taken and the second is the one too many, so the message names 'w'.
        // Behind "--" two operands are both refused and the first is named, as the row "record,
        // two operands after --" expects.
        QTest::newRow("record with two folders")
            << QStringList{"--record-voice", "v", "w"} << true << QStringLiteral("horavox: extra operand 'w'\n") + hint;
        QTest::newRow("only without record")
            << QStringList{"--only", "30"} << true
            << QStringLiteral("horavox: option '--only' goes with '--record-voice'\n") + hint;
        // --only stands last with nothing to take. In "only, asking" of actions_data() the same
        // order with a name behind it is valid.
        QTest::newRow("only without names") << QStringList{"--record-voice", "--only"} << true
                                            << QStringLiteral("horavox: option '--only' requires an argument\n") + hint;
        // Recording needs a desktop even when the folder is given, while --check-voice with a
        // folder works without one.
        QTest::newRow("record without a display")
            << QStringList{"--record-voice", "v"} << false
            << QStringLiteral("horavox: option '--record-voice' needs a desktop (DISPLAY or WAYLAND_DISPLAY)\n") + hint;
        // An empty name is refused in each of the three ways to write it: as the next argument,
        // after "=", and behind "--". It must not pass for "no folder given", which would open the
        // window that asks. The voice check does take an empty name through the parse, as
        // actions_data() shows.
        QTest::newRow("record, empty folder")
            << QStringList{"--record-voice", ""} << true
            << QStringLiteral("horavox: option '--record-voice' requires a folder, not an empty name\n") + hint;
        QTest::newRow("record=, empty folder")
            << QStringList{"--record-voice="} << true
            << QStringLiteral("horavox: option '--record-voice' requires a folder, not an empty name\n") + hint;
        QTest::newRow("record, empty folder after --")
            << QStringList{"--record-voice", "--", ""} << true
            << QStringLiteral("horavox: option '--record-voice' requires a folder, not an empty name\n") + hint;
        QTest::newRow("record, two operands after --") << QStringList{"--record-voice", "--", "v", "w"} << true
                                                       << QStringLiteral("horavox: extra operand 'v'\n") + hint;
        // Here too the earlier argument wins: the error has already been met when --help comes.
        QTest::newRow("help after an error") << QStringList{"--record-voice", "--bogus", "--help"} << true
                                             << QStringLiteral("horavox: unrecognized option '--bogus'\n") + hint;
    }

    // Runs each row through run(), so the status is checked as well as the text. A usage error
    // means status 2, an empty standard output and the exact message on standard error.
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, desktop);
        QFETCH(QString, err);
        CommandLineContext c = context();
        // Set for each row, so the result does not depend on whether the machine running the test
        // has a display.
        c.desktop = desktop;
        const Run r = run(args, c);
        QCOMPARE(r.status.value_or(-1), 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, err);
    }

    // A list of names the recorder does not know: a usage error that names it.
    void onlyWithAnUnknownName()
    {
        // "30" is a good name and "tridesetak" is not, so the list has to be checked name by name.
        // Just the start of the message, the bad name and the closing hint are compared, which
        // leaves the wording between them free.
        const Run r = run({"--record-voice", "v", "--only", "30,tridesetak"}, context());
        QCOMPARE(r.status.value_or(-1), 2);
        QVERIFY2(r.err.startsWith(QStringLiteral("horavox: --only: ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("tridesetak")), qPrintable(r.err));
        QVERIFY(r.err.endsWith(QStringLiteral("Try 'horavox --help' for more information.\n")));
    }

    // What the single parse hands on, with its values.
    void actions_data()
    {
        // The rows look at the parsed command alone; nothing is run, so no voice is checked or
        // recorded.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("folder"); // "?" for none: asked for in a window
        QTest::addColumn<bool>("json");
        // The names of --only after splitting at the commas, in the order given.
        QTest::addColumn<QStringList>("only");
        using A = CommandLine::Action;
        const QStringList none;
        QTest::newRow("clock") << QStringList{} << true << int(A::StartClock) << "?" << false << none;
        QTest::newRow("check") << QStringList{"--check-voice", "v"} << false << int(A::CheckVoice) << "v" << false
                               << none;
        QTest::newRow("check, JSON before")
            << QStringList{"--json", "--check-voice", "v"} << false << int(A::CheckVoice) << "v" << true << none;
        // After "=" the value is taken as it stands, so a folder may begin with a dash. As a
        // separate argument "-v" would look like an option.
        QTest::newRow("check=DIR, JSON after")
            << QStringList{"--check-voice=-v", "--json"} << false << int(A::CheckVoice) << "-v" << true << none;
        // An empty name stays an empty name and does not turn into "none", which the table writes
        // as "?". The two mean different things: a folder called "" against one still to be asked
        // for.
        QTest::newRow("check, empty folder")
            << QStringList{"--check-voice", ""} << false << int(A::CheckVoice) << "" << false << none;
        QTest::newRow("check on a desktop, asking")
            << QStringList{"--check-voice"} << true << int(A::CheckVoice) << "?" << false << none;
        // An option behind --check-voice is not mistaken for its folder, and "xcb" goes with
        // -platform. The folder is still to be asked for.
        QTest::newRow("check asking, Qt option")
            << QStringList{"--check-voice", "-platform", "xcb"} << true << int(A::CheckVoice) << "?" << false << none;
        QTest::newRow("record, asking") << QStringList{"--record-voice"} << true << int(A::RecordVoice) << "?" << false
                                        << none;
        QTest::newRow("record only") << QStringList{"--record-voice", "v", "--only", "30,sati"} << true
                                     << int(A::RecordVoice) << "v" << false << QStringList{"30", "sati"};
        // Blanks around the names are dropped and the order is kept: "sati, 30" gives "sati" and
        // "30". The value of -display is skipped, and --only may come before the --record-voice it
        // belongs to.
        QTest::newRow("only first, its order, its blanks")
            << QStringList{"--only=sati, 30", "-display", ":1", "--record-voice=v"} << true << int(A::RecordVoice)
            << "v" << false << QStringList{"sati", "30"};
        // --record-voice is followed by an option, so it has no folder, and "5h" goes to --only
        // and not to it.
        QTest::newRow("only, asking") << QStringList{"--record-voice", "--only", "5h"} << true << int(A::RecordVoice)
                                      << "?" << false << QStringList{"5h"};
        // The folder "v" was already read when --help came, yet the command carries no folder:
        // help hands on nothing from the arguments before it. The version row expects the same.
        QTest::newRow("help wins over what follows")
            << QStringList{"--record-voice", "v", "--help", "--bogus"} << true << int(A::Help) << "?" << false << none;
        QTest::newRow("version") << QStringList{"--check-voice", "v", "--version"} << true << int(A::Version) << "?"
                                 << false << none;
        // Behind "--" the name of a Qt flag is a plain folder name.
        QTest::newRow("record, folder after --") << QStringList{"--record-voice", "--", "-reverse"} << true
                                                 << int(A::RecordVoice) << "-reverse" << false << none;
        // "--json" is the folder here, so json has to stay false.
        QTest::newRow("check, folder after --")
            << QStringList{"--check-voice", "--", "--json"} << false << int(A::CheckVoice) << "--json" << false << none;
        QTest::newRow("quiet") << QStringList{"--quiet", "off"} << true << int(A::Quiet) << "?" << false << none;
        QTest::newRow("autostart") << QStringList{"--autostart", "off"} << true << int(A::Autostart) << "?" << false
                                   << none;
    }

    // Parses without running the action. The error text is compared first, so a row that is
    // refused shows its message instead of a puzzling mismatch in the fields.
    void actions()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, desktop);
        QFETCH(int, action);
        QFETCH(QString, folder);
        QFETCH(bool, json);
        QFETCH(QStringList, only);
        // A new folder is recorded in the desktop's language: Croatian's names here.
        qputenv("LC_ALL", "");
        // LC_ALL and LC_MESSAGES outrank LANG, and an empty value counts as unset. Emptying both
        // lets LANG alone pick the language, whatever the machine's own settings are.
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", "hr_HR.UTF-8");
        CommandLineContext c = context();
        c.desktop = desktop;
        QString errors;
        QTextStream err(&errors);
        const CommandLine command = parseCommandLine(args, c, err);
        err.flush();
        QCOMPARE(errors, QString());
        QCOMPARE(int(command.action), action);
        // "?" stands in for an absent folder, so that a missing one and an empty one compare
        // differently.
        QCOMPARE(QString::fromStdString(command.folder.value_or("?")), folder);
        QCOMPARE(command.json, json);
        QStringList names;
        for (const std::string& name : command.only)
            names << QString::fromStdString(name);
        QCOMPARE(names, only);
    }

    // --only names the sounds of the language the session records in: a new
    // folder's is the desktop's, an old one without voice.ini is Croatian.
    void onlyInTheSessionsLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        // Picks one of two folders, "old" or "new", so that the recording made for one row cannot
        // turn the other rows' folder into an old voice.
        QTest::addColumn<bool>("oldVoice"); // the folder holds a recording and no voice.ini
        QTest::addColumn<QString>("only");
        QTest::addColumn<QString>("err");
        const QString hint = QStringLiteral("Try 'horavox --help' for more information.\n");
        // "uhr" and "und" are German sound names. They pass here, while the Croatian "sati" is
        // refused in the next row with the same desktop and the same folder.
        QTest::newRow("new folder, German desktop") << "de_DE.UTF-8" << false << "0,uhr,und" << QString();
        QTest::newRow("new folder, a Croatian word")
            << "de_DE.UTF-8" << false << "sati"
            << QStringLiteral("horavox: --only: \"sati\" is not a sound name\n") + hint;
        // The recording already in the folder outweighs the desktop: "sati" is accepted although
        // LANG is German.
        QTest::newRow("old Croatian voice, German desktop") << "de_DE.UTF-8" << true << "sati" << QString();
    }
    // Only the error text is compared; the parsed command is dropped. The folder exists on disk in
    // both cases, so what separates a new voice from an old one is its content and not whether the
    // folder is there.
    void onlyInTheSessionsLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(bool, oldVoice);
        QFETCH(QString, only);
        QFETCH(QString, err);
        const QString folder = dir_.path() + (oldVoice ? QStringLiteral("/old") : QStringLiteral("/new"));
        QDir().mkpath(folder);
        if (oldVoice) {
            // Creating the file is enough: it stays empty and is closed at the end of this block,
            // before the parse looks into the folder.
            QFile recording(folder + QStringLiteral("/sati.wav"));
            QVERIFY(recording.open(QIODevice::WriteOnly));
        }
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", lang.toUtf8());
        CommandLineContext c = context();
        c.desktop = true;
        QString errors;
        QTextStream out(&errors);
        parseCommandLine({"--record-voice", folder, "--only", only}, c, out);
        out.flush();
        QCOMPARE(errors, err);
    }

    // Folder names are bytes: one that is not UTF-8 reaches the voice tools as
    // it is, whatever the locale makes of it as text.
    void folderBytes_data()
    {
        using A = CommandLine::Action;
        // The arguments as raw bytes. A QStringList could not hold these names without converting
        // them first.
        QTest::addColumn<QByteArrayList>("argv");
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("folder");
        // The bytes ff and fe occur nowhere in valid UTF-8, so decoding this name as text and
        // encoding it again would not give it back.
        QTest::newRow("check, not UTF-8")
            << QByteArrayList{"--check-voice", "/tmp/\xff\xfe"} << int(A::CheckVoice) << QByteArray("/tmp/\xff\xfe");
        QTest::newRow("check=, not UTF-8")
            << QByteArrayList{"--check-voice=\xff\xfe", "--json"} << int(A::CheckVoice) << QByteArray("\xff\xfe");
        // The byte e9 opens a three-byte sequence in UTF-8, and here nothing follows it: a name
        // that is sound in Latin-1 but broken as UTF-8.
        QTest::newRow("record, Latin-1") << QByteArrayList{"--record-voice", "caf\xe9"} << int(A::RecordVoice)
                                         << QByteArray("caf\xe9");
        QTest::newRow("record=, a lone continuation byte")
            << QByteArrayList{"--record-voice=v\x80"} << int(A::RecordVoice) << QByteArray("v\x80");
        // The ordinary case next to the odd ones: a valid two-byte letter has to come through
        // unchanged as well.
        QTest::newRow("check, UTF-8") << QByteArrayList{"--check-voice", "glas/\xc4\x8d"} << int(A::CheckVoice)
                                      << QByteArray("glas/\xc4\x8d");
    }

    // Goes through commandLineArguments() as well as the parse, because the bytes could be lost in
    // either step.
    void folderBytes()
    {
        QFETCH(QByteArrayList, argv);
        QFETCH(int, action);
        QFETCH(QByteArray, folder);
        // Laid out as main() receives it, with the program's name first. That name must not reach
        // the parse as an operand; the empty error text below shows that it does not.
        std::vector<char*> pointers{const_cast<char*>("horavox")};
        // The pointers refer to the byte arrays' own storage, so argv has to stay alive and
        // unchanged until the parse is done. The loop takes references for that reason: pointers
        // into copies would dangle.
        for (QByteArray& arg : argv)
            pointers.push_back(arg.data());
        CommandLineContext c = context();
        c.desktop = true;
        QString errors;
        QTextStream err(&errors);
        const CommandLine command =
            parseCommandLine(commandLineArguments(static_cast<int>(pointers.size()), pointers.data()), c, err);
        err.flush();
        QCOMPARE(errors, QString());
        QCOMPARE(int(command.action), action);
        QVERIFY(command.folder.has_value());
        // Compared as bytes, since turning both sides into QString could map different broken
        // names to the same replacement characters.
        QCOMPARE(QByteArray::fromStdString(*command.folder), folder);
    }

    // Values of --quiet as they come out of the full parse; quietOption_data() tries more of them
    // on the option's own parser.
    void quietValues_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("off");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        // The start may be later than the end: 22:00-07:00 runs over midnight and is kept in that
        // order, not swapped.
        QTest::newRow("span") << QStringList{"--quiet", "22:00-07:00"} << false << QTime(22, 0) << QTime(7, 0);
        // The hour may have one digit, so "7:30-8:05" gives 07:30 and 08:05.
        QTest::newRow("after =") << QStringList{"--quiet=7:30-8:05"} << false << QTime(7, 30) << QTime(8, 5);
        QTest::newRow("off") << QStringList{"--quiet", "OFF"} << true << QTime() << QTime();
        // A later --quiet replaces an earlier one completely: after "off" nothing of 22:00 or
        // 07:00 may remain. The Qt flag between them changes nothing.
        QTest::newRow("the last counts") << QStringList{"--quiet", "22:00-07:00", "-reverse", "--quiet", "off"} << true
                                         << QTime() << QTime();
    }

    // Compares the whole request, so times left over next to "off" would fail too.
    void quietValues()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, off);
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QString errors;
        QTextStream err(&errors);
        const CommandLine command = parseCommandLine(args, context(), err);
        QCOMPARE(int(command.action), int(CommandLine::Action::Quiet));
        // The extra parentheses keep the commas inside the braces from being read as separate
        // arguments of the QCOMPARE macro.
        QCOMPARE(command.quiet, (QuietRequest{off, from, to}));
    }

    // "--quiet" among any arguments: what it asks for, or that it is wrong.
    void quietOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("off");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        const int absent = int(QuietOption::Kind::Absent);
        const int request = int(QuietOption::Kind::Request);
        const int invalid = int(QuietOption::Kind::Invalid);
        // A default QTime is an invalid time, not midnight, so "no time" cannot be confused with
        // 00:00.
        const QTime none;
        QTest::newRow("no arguments") << QStringList{} << absent << false << none << none;
        // The name has to match in full: "--quietly" begins with "--quiet" and still counts as
        // absent.
        QTest::newRow("other arguments") << QStringList{"--autostart", "--quietly"} << absent << false << none << none;
        QTest::newRow("span") << QStringList{"--quiet", "22:00-07:00"} << request << false << QTime(22, 0)
                              << QTime(7, 0);
        QTest::newRow("span after =") << QStringList{"--quiet=7:30-8:05"} << request << false << QTime(7, 30)
                                      << QTime(8, 5);
        QTest::newRow("off") << QStringList{"--quiet", "off"} << request << true << none << none;
        QTest::newRow("off in capitals") << QStringList{"--quiet=OFF"} << request << true << none << none;
        // This parser picks out --quiet and passes over everything else, so --autostart next to it
        // is no clash here. The full parse refuses that pair.
        QTest::newRow("among others") << QStringList{"--autostart", "--quiet", "off", "--help"} << request << true
                                      << none << none;
        QTest::newRow("the last counts") << QStringList{"--quiet", "22:00-07:00", "--quiet", "off"} << request << true
                                         << none << none;
        QTest::newRow("no value") << QStringList{"--quiet"} << invalid << false << none << none;
        // An empty value is wrong, not absent: the option was given, so the user has to be told.
        QTest::newRow("empty value") << QStringList{"--quiet="} << invalid << false << none << none;
        QTest::newRow("one time") << QStringList{"--quiet", "22:00"} << invalid << false << none << none;
        // Hours end at 23; 24:00 is not taken as another way to write midnight.
        QTest::newRow("hour past the day") << QStringList{"--quiet", "24:00-07:00"} << invalid << false << none << none;
        // Blanks are not dropped here, unlike those between the names of --only.
        QTest::newRow("blanks") << QStringList{"--quiet", "22:00 - 07:00"} << invalid << false << none << none;
        QTest::newRow("trailing text") << QStringList{"--quiet", "22:00-07:00x"} << invalid << false << none << none;
        // Equal ends are refused, since they could mean no time at all as well as the whole day.
        QTest::newRow("equal ends") << QStringList{"--quiet", "22:00-22:00"} << invalid << false << none << none;
        QTest::newRow("other word") << QStringList{"--quiet", "on"} << invalid << false << none << none;
    }

    // Calls the option's own parser with the raw list. An invalid option must also leave the
    // request in its default state, so the rows marked invalid expect off to be false and both
    // times to be unset.
    void quietOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(bool, off);
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        const QuietOption option = parseQuietOption(arguments);
        QCOMPARE(int(option.kind), kind);
        QCOMPARE(option.request, (QuietRequest{off, from, to}));
        // The error text is there exactly when the kind is Invalid. Both sides are true for an
        // absent or good option and both false for a bad one; any other pairing fails.
        QVERIFY2(option.error.isEmpty() == (kind != int(QuietOption::Kind::Invalid)), qPrintable(option.error));
    }

    // Runs the rows of outcome_data() through both parse and action.
    void outcome()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, outStart);
        QFETCH(QString, err);
        const Run r = run(args, context());
        QCOMPARE(r.status.value_or(-1), status);
        QCOMPARE(r.out.left(outStart.size()), outStart);
        // Taking the first 0 characters always gives an empty string, so the comparison above
        // proves nothing for an empty outStart. This one makes sure that nothing was printed.
        if (outStart.isEmpty())
            QCOMPARE(r.out, QString());
        QCOMPARE(r.err, err);
    }

    // --say: the words of a time, one line on standard output; a one-line
    // error and status 2 for a time or language it cannot take. The texts
    // are Croatian's, written by hand.
    void say_data()
    {
        QTest::addColumn<QStringList>("args");
        // 0 for words that can all be spoken, 1 for a voice with recordings missing, 2 for
        // arguments that cannot be used.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        const QString hint = QStringLiteral("Try 'horavox --help' for more information.\n");
        // Just the path: say() fills the folder before it runs the command.
        const QString voice = dir_.path() + QStringLiteral("/required");
        QTest::newRow("default voice in a language")
            << QStringList{"--say", "14:21", "--language", "hr"} << 0
            << QStringLiteral("Sada je četrnaest sati dvadeset jedan minut\n") << QString();
        QTest::newRow("after midnight, code in capitals")
            << QStringList{"--say=00:05", "--language=HR"} << 0 << QStringLiteral("Sada je pet minuta poslije ponoći\n")
            << QString();
        // On the full hour the text begins with the chime, "ku-ku", and has no minutes. The other
        // times in a language start with "Sada je" directly.
        QTest::newRow("full hour with the chime") << QStringList{"--language", "hr", "--say", "13:00"} << 0
                                                  << QStringLiteral("ku-ku Sada je trinaest sati\n") << QString();
        QTest::newRow("one-digit hour") << QStringList{"--say", "9:05", "--language", "hr"} << 0
                                        << QStringLiteral("Sada je devet sati pet minuta\n") << QString();
        // No --language, so the Croatian LANG set in say() decides. The noun follows the number:
        // 21 takes "sat", where 14 takes "sati" and 23 takes "sata".
        QTest::newRow("the desktop's language")
            << QStringList{"--say", "21:01"} << 0 << QStringLiteral("Sada je dvadeset jedan sat jedan minut\n")
            << QString();
        // With a folder the line holds what its recordings can say: 20, 3, sata, 50, 9, minuta.
        // The folder has no recording for "Sada je", so those words are left out, and their
        // absence is not an error.
        QTest::newRow("a folder's recordings")
            << QStringList{"--say", "23:59", "--voice", voice} << 0
            << QStringLiteral("dvadeset tri sata pedeset devet minuta\n") << QString();
        // An unfinished voice: what is heard, and on standard error which
        // words are not, each with what is said in it where that differs.
        QTest::newRow("an empty folder")
            << QStringList{"--say", "14:21", "--voice", dir_.path() + QStringLiteral("/empty")} << 1 << "\n"
            << QStringLiteral("horavox: recordings missing from the voice folder: 14 (četrnaest), sati, 20 "
                              "(dvadeset), 1 (jedan), minut\n");
        // The words that can be heard still go to standard output, while status 1 and standard
        // error tell that the sentence is incomplete. "minut" is listed without brackets because
        // its name is also the word spoken.
        QTest::newRow("one word missing")
            << QStringList{"--say", "14:21", "--voice", dir_.path() + QStringLiteral("/nominut")} << 1
            << QStringLiteral("četrnaest sati dvadeset jedan\n")
            << QStringLiteral("horavox: recordings missing from the voice folder: minut\n");
        // Mistakes in the values of --say are answered with one line and no hint; clashes such as
        // "language and folder" do get the hint.
        QTest::newRow("hour out of range")
            << QStringList{"--say", "24:00"} << 2 << QString()
            << QStringLiteral("horavox: --say takes a time HH:MM (00:00 to 23:59), not \"24:00\"\n");
        QTest::newRow("minute out of range")
            << QStringList{"--say", "12:60", "--language", "hr"} << 2 << QString()
            << QStringLiteral("horavox: --say takes a time HH:MM (00:00 to 23:59), not \"12:60\"\n");
        QTest::newRow("not a time") << QStringList{"--say", "noon"} << 2 << QString()
                                    << QStringLiteral(
                                           "horavox: --say takes a time HH:MM (00:00 to 23:59), not \"noon\"\n");
        QTest::newRow("seconds") << QStringList{"--say", "12:00:00"} << 2 << QString()
                                 << QStringLiteral(
                                        "horavox: --say takes a time HH:MM (00:00 to 23:59), not \"12:00:00\"\n");
        QTest::newRow("no time") << QStringList{"--say"} << 2 << QString()
                                 << QStringLiteral("horavox: option '--say' requires a time, HH:MM\n");
        QTest::newRow("unknown language")
            << QStringList{"--say", "12:00", "--language", "xx"} << 2 << QString()
            << QStringLiteral("horavox: unknown language \"xx\" ('--language list' lists them)\n");
        // Control characters are echoed as visible \x codes: escape becomes \x1b and the carriage
        // return \x0d, while "[2J" stays as it is. Printed raw, the sequence would clear the
        // user's terminal.
        QTest::newRow("language with control characters")
            << QStringList{"--say", "12:00", "--language", QStringLiteral("x\x1b[2J\x7f\r")} << 2 << QString()
            << QStringLiteral("horavox: unknown language \"x\\x1b[2J\\x7f\\x0d\" ('--language list' lists them)\n");
        QTest::newRow("time with control characters")
            << QStringList{"--say", QStringLiteral("1\x1b]0;t\x07")} << 2 << QString()
            << QStringLiteral("horavox: --say takes a time HH:MM (00:00 to 23:59), not \"1\\x1b]0;t\\x07\"\n");
        QTest::newRow("no language") << QStringList{"--say", "12:00", "--language"} << 2 << QString()
                                     << QStringLiteral(
                                            "horavox: option '--language' requires a language code, or list\n");
        // Nothing in these tests creates "gone". A folder that cannot be read is status 2, while
        // one that is merely empty is status 1.
        QTest::newRow("folder not there")
            << QStringList{"--say", "12:00", "--voice", dir_.path() + QStringLiteral("/gone")} << 2 << QString()
            << QStringLiteral("horavox: cannot read the voice folder %1/gone\n").arg(dir_.path());
        // A folder brings its own language, so naming a second one is refused even where the two
        // would agree.
        QTest::newRow("language and folder")
            << QStringList{"--say", "12:00", "--language", "hr", "--voice", voice} << 2 << QString()
            << QStringLiteral("horavox: options '--language' and '--voice' cannot be used together\n") + hint;
        QTest::newRow("language alone") << QStringList{"--language", "hr"} << 2 << QString()
                                        << QStringLiteral(
                                               "horavox: option '--language' goes with '--say' or '--record-voice'\n")
                                               + hint;
        QTest::newRow("empty folder") << QStringList{"--say", "14:21", "--voice="} << 2 << QString()
                                      << QStringLiteral(
                                             "horavox: option '--voice' requires a folder, not an empty name\n");
        QTest::newRow("empty folder, apart")
            << QStringList{"--say", "14:21", "--voice", ""} << 2 << QString()
            << QStringLiteral("horavox: option '--voice' requires a folder, not an empty name\n");
        QTest::newRow("folder without --say") << QStringList{"--voice", voice} << 2 << QString()
                                              << QStringLiteral("horavox: option '--voice' goes with '--say'\n") + hint;
    }

    // Prepares three folders: "required" with every name in the list, "nominut" without one of
    // them, and "empty". They are made again for each row, which does no harm, as the folders may
    // exist and opening for writing truncates the files.
    void say()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Croatian's required recordings, as empty files: --say plays nothing.
        QDir().mkpath(dir_.path() + QStringLiteral("/required"));
        // 0 to 20 and the tens are enough to say any number up to 59: 21 is 20 and 1, 59 is 50 and
        // 9. The loop supplies 20, so this list starts the tens at 30.
        QStringList names{"sat", "sata", "sati", "minut", "minuta", "30", "40", "50"};
        for (int n = 0; n <= 20; ++n)
            names << QString::number(n);
        QDir().mkpath(dir_.path() + QStringLiteral("/empty"));
        QDir().mkpath(dir_.path() + QStringLiteral("/nominut"));
        for (const QString& name : names) {
            QFile file(dir_.path() + QStringLiteral("/required/") + name + QStringLiteral(".WAV"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QFile partial(dir_.path() + QStringLiteral("/nominut/") + name + QStringLiteral(".WAV"));
            // For "minut" the left side is true, so open() is not called and the file is never
            // created. That is what leaves the gap in "nominut".
            QVERIFY(name == QLatin1String("minut") || partial.open(QIODevice::WriteOnly));
        }
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        // "hr" has to be the desktop's language for the row without --language. These settings
        // last as long as the process, so the tests that follow run under them too.
        qputenv("LANG", "hr_HR.UTF-8");
        const Run r = run(args, context());
        QCOMPARE(r.status.value_or(-1), status);
        QCOMPARE(r.out, out);
        QCOMPARE(r.err, err);
    }

    // --language list: one line a language, "code  name (English name)", the
    // English name left out where it is the name.
    void languageList()
    {
        // The list is a complete action: status 0, with no time to say and no errors.
        const Run r = run({"--language", "list"}, context());
        QCOMPARE(r.status.value_or(-1), 0);
        QCOMPARE(r.err, QString());
        const QStringList lines = r.out.split(QLatin1Char('\n'));
        // The text ends with a line break, so splitting it leaves an empty last piece. This check
        // proves the break is there, and the loop below leaves that piece out.
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines.first(), QStringLiteral("hr  hrvatski (Croatian)"));
        // Each printed line must have one of these codes, so a language added to the table needs
        // its code added here.
        const QStringList codes{"hr", "en", "de", "fr", "es", "it", "pt", "nl", "pl", "cs", "sl", "sr", "ru", "uk"};
        // A two-letter code, two blanks, then a name followed by one capitalised word in brackets.
        // English has its own branch, as its line carries no second name.
        static const QRegularExpression line(QStringLiteral("^([a-z]{2})  (\\S.* \\([A-Z][a-z]+\\)|English)$"));
        for (const QString& l : lines.mid(0, lines.size() - 1)) {
            const QRegularExpressionMatch m = line.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            QVERIFY2(codes.contains(m.captured(1)), qPrintable(l));
        }
        // A valid time next to the list is still refused, so the list cannot silently swallow
        // another request.
        const Run other = run({"--language", "list", "--say", "12:00"}, context());
        QCOMPARE(other.status.value_or(-1), 2);
        QVERIFY(other.err.startsWith(QStringLiteral("horavox: '--language list' goes with no other option\n")));
    }

    // --record-voice --language: the code as the table writes it, and --only
    // read in that language.
    void recordLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("language"); // empty: a usage error
        QTest::addColumn<QStringList>("only");
        // The language is handed on as the code; without --only the list of names stays empty,
        // meaning no restriction was given.
        QTest::newRow("code") << QStringList{"--record-voice", "v", "--language", "hr"} << "hr" << QStringList{};
        // Capitals are accepted and written back in small letters: HR becomes "hr" and 5H becomes
        // "5h".
        QTest::newRow("capitals and --only") << QStringList{"--record-voice", "v", "--language=HR", "--only", "5H,sati"}
                                             << "hr" << QStringList{"5h", "sati"};
        // Without --language the command carries an empty language, which leaves the choice to the
        // folder. The names are still checked at once.
        QTest::newRow("--only in the folder's language")
            << QStringList{"--record-voice", "v", "--only", "ponoc"} << "" << QStringList{"ponoc"};
        // The dash marks a row that has to be refused; recordLanguage() looks for it before it
        // compares anything else.
        QTest::newRow("unknown") << QStringList{"--record-voice", "v", "--language", "xx"} << "-" << QStringList{};
    }

    // Looks at the parsed command without starting the recorder. Refused rows stop early, because
    // their language and names are of no interest.
    void recordLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, language);
        QFETCH(QStringList, only);
        CommandLineContext c = context();
        c.desktop = true;
        QString errors;
        QTextStream err(&errors);
        const CommandLine command = parseCommandLine(args, c, err);
        if (language == QLatin1String("-")) {
            // The parse reports the mistake itself and hands back the action Exit together with
            // the status to leave with.
            QCOMPARE(static_cast<int>(command.action), static_cast<int>(CommandLine::Action::Exit));
            QCOMPARE(command.status, 2);
            return;
        }
        QCOMPARE(static_cast<int>(command.action), static_cast<int>(CommandLine::Action::RecordVoice));
        QCOMPARE(QString::fromStdString(command.language), language);
        QStringList names;
        for (const std::string& name : command.only)
            names << QString::fromStdString(name);
        QCOMPARE(names, only);
    }

    // Each string is one start of the program, and the strings of a row run one after the other on
    // the same folder.
    void autostart_data()
    {
        QTest::addColumn<QStringList>("steps"); // each one argument list's first argument
        QTest::addColumn<bool>("present");      // the entry exists afterwards
        QTest::newRow("on") << QStringList{"--autostart=on"} << true;
        // The blank is where autostart() splits the step, so this one becomes two arguments,
        // "--autostart" and "on".
        QTest::newRow("on, separate value") << QStringList{"--autostart on"} << true;
        // Switching on again over an existing entry has to succeed and leave it complete.
        QTest::newRow("on twice") << QStringList{"--autostart=on", "--autostart=on"} << true;
        QTest::newRow("on then off") << QStringList{"--autostart=on", "--autostart=off"} << false;
        // Removing what is not there counts as done: status 0 and no message.
        QTest::newRow("off without entry") << QStringList{"--autostart=off"} << false;
        QTest::newRow("off then on") << QStringList{"--autostart=off", "--autostart=on"} << true;
    }

    // Each step has to succeed silently, not just the last; then the state of the entry file is
    // compared with the row.
    void autostart()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, present);
        const QString entry = dir_.path() + QStringLiteral("/config/autostart/horavox.desktop");
        // The folder is shared by the rows, so an entry left by the row before would hide an "on"
        // that writes nothing.
        QFile::remove(entry);
        for (const QString& step : steps) {
            const Run r = run(step.split(QLatin1Char(' ')), context());
            QCOMPARE(r.status.value_or(-1), 0);
            QCOMPARE(r.err, QString());
        }
        QCOMPARE(QFile::exists(entry), present);
        // The entry is compared whole, since the desktop reads every line of it. Exec holds the
        // executable from context() in the quoted form that execValue() tests in detail.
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

    // A failure of the system, not of the arguments: status 1 where a usage error gives 2, and the
    // message names the folder.
    void autostartUnwritable()
    {
        CommandLineContext c = context();
        // A file where the folder should be.
        c.autostartDir = dir_.path() + QStringLiteral("/blocked/autostart");
        // A plain file cannot have a folder inside it, so creating blocked/autostart fails for any
        // user. Taking away write permission would not stop root.
        QFile blocker(dir_.path() + QStringLiteral("/blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Run r = run({QStringLiteral("--autostart=on")}, c);
        QCOMPARE(r.status.value_or(-1), 1);
        QCOMPARE(r.err, QStringLiteral("horavox: cannot create '%1'\n").arg(c.autostartDir));
    }

    // No home folder to be found: the entry is neither written nor removed
    // anywhere else, the file-system root least of all.
    void autostartWithoutHome_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("on") << QStringLiteral("--autostart=on");
        QTest::newRow("off") << QStringLiteral("--autostart=off");
    }

    // An empty autostartDir is how the context says that no home folder was found. Joined with the
    // file name it would give "/horavox.desktop", so the action has to stop before it builds a
    // path. Even "off", which succeeds when the entry is merely absent, must report status 1 here.
    void autostartWithoutHome()
    {
        QFETCH(QString, argument);
        CommandLineContext c = context();
        c.autostartDir.clear();
        const Run r = run({argument}, c);
        QCOMPARE(r.status.value_or(-1), 1);
        QCOMPARE(r.err, QStringLiteral("horavox: cannot find the home folder for the autostart entry\n"));
    }

    // The expected values carry two layers of escaping from the desktop entry format. Inside the
    // quotes a backslash goes before a quote, backtick, dollar sign or backslash; then each
    // backslash is doubled, because the value is itself an escaped string. The C++ literals double
    // them once more.
    void execValue_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/horavox"
                               << "\"/usr/bin/horavox\"";
        QTest::newRow("blank") << "/opt/my clock/horavox"
                               << "\"/opt/my clock/horavox\"";
        // A percent sign starts a field code in Exec, so %u would be replaced at launch; %% stands
        // for the sign itself.
        QTest::newRow("field code") << "/opt/100%u/horavox"
                                    << "\"/opt/100%%u/horavox\"";
        // The dollar sign and both backticks are escaped; the round brackets need nothing inside
        // the quotes.
        QTest::newRow("shell syntax") << "/opt/$(x)`y`/horavox"
                                      << "\"/opt/\\\\$(x)\\\\`y\\\\`/horavox\"";
        QTest::newRow("quote") << "/opt/a\"b/horavox"
                               << "\"/opt/a\\\\\"b/horavox\"";
        // One backslash in the path becomes two by quoting and four by the second layer. The
        // literal shows those four as eight.
        QTest::newRow("backslash") << "/opt/a\\b/horavox"
                                   << "\"/opt/a\\\\\\\\b/horavox\"";
        // The semicolon and the single quote have no special meaning inside double quotes and stay
        // as they are.
        QTest::newRow("semicolon and quote") << "/opt/a;'b/horavox"
                                             << "\"/opt/a;'b/horavox\"";
        // A path with a line break gives an empty value instead of one that would spill into a
        // second line of the entry.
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

// Runs with a QCoreApplication and no window system, so these tests work without a display. A
// desktop exists for them only as the flag in the context.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
