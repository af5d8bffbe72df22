/*
 * Decides from the arguments whether the program has a short job to do and finish, or should go on
 * to start the clock. The loop in runCommandLine() just records the chosen action; the work
 * follows after it, so a usage error found on the way ends the run with nothing changed.
 * setAutostart() writes or removes a desktop entry, whose Exec line comes from desktopExecValue().
 * Paths and version arrive in a CommandLineContext, which the argc/argv overload fills from the
 * running process.
 */
#include "CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace horavox {

namespace {

// Qt's options that take a value, and those that do not.
const QStringList kQtValueOptions{
    QStringLiteral("-platform"),
    QStringLiteral("-platformpluginpath"),
    QStringLiteral("-platformtheme"),
    QStringLiteral("-plugin"),
    QStringLiteral("-qwindowgeometry"),
    QStringLiteral("-qwindowicon"),
    QStringLiteral("-qwindowtitle"),
    QStringLiteral("-session"),
    QStringLiteral("-display"),
    QStringLiteral("-geometry"),
    QStringLiteral("-style"),
    QStringLiteral("-stylesheet"),
    QStringLiteral("-name"),
    QStringLiteral("-title"),
};
const QStringList kQtFlags{QStringLiteral("-reverse"), QStringLiteral("-nograb"), QStringLiteral("-dograb"),
                           QStringLiteral("-sync")};

void printHelp(const CommandLineContext& c, QTextStream& out)
{
    out << "Usage: " << c.programName << " [OPTION]...\n"
        << "Show the time and speak it aloud with recordings you made.\n"
        << "\n"
        << "      --autostart=on|off  start the clock at every login, or no longer\n"
        << "                            (writes or removes " << c.programName << ".desktop in\n"
        << "                            $XDG_CONFIG_HOME/autostart)\n"
        << "      --check-voice DIR [--json]  check the recordings in folder DIR: every\n"
        << "                            time of day spoken in full, and what would sound\n"
        << "                            bad; exit status 0 when all is spoken right\n"
        << "      --quiet=FROM-TO|off  keep quiet by schedule daily from FROM to TO\n"
        << "                            (24-hour HH:MM, e.g. 22:00-07:00), or no longer;\n"
        << "                            a running clock follows at once\n"
        << "      --help              display this help and exit\n"
        << "      --version           output version information and exit\n"
        << "\n"
        << "With no option, start the clock; if one already runs on this display,\n"
        << "bring its window to the front instead.\n"
        << "\n"
        << "Settings are kept in $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).\n"
        << "Voice folders still named Path1, Path2, Path3 that are not found in the\n"
        << "current directory speak with the installed default voice.\n";
}

void printVersion(const CommandLineContext& c, QTextStream& out)
{
    out << c.programName << ' ' << c.version << '\n'
        << "This program is given as it is, without any warranty.\n"
        << "You may pass it on freely, whole and unchanged.\n";
}

// Returns the exit status, so that a caller can print and leave in one statement. Status 2 means
// wrong usage; setAutostart() returns 1 when the work itself fails.
int usageError(const CommandLineContext& c, QTextStream& err, const QString& message)
{
    err << c.programName << ": " << message << '\n' << "Try '" << c.programName << " --help' for more information.\n";
    return 2;
}

// Used both for writing and for removing, so that 'off' finds the entry 'on' made under the same
// program name.
QString entryPath(const CommandLineContext& c)
{
    return c.autostartDir + QLatin1Char('/') + c.programName + QStringLiteral(".desktop");
}

int setAutostart(bool on, const CommandLineContext& c, QTextStream& out, QTextStream& err)
{
    const QString path = entryPath(c);
    if (!on) {
        // exists() follows links and is false for one whose target is gone, so isSymLink() is
        // asked as well. An entry that is already absent counts as success.
        if (QFileInfo(path).isSymLink() || QFile::exists(path)) {
            QFile file(path);
            if (!file.remove()) {
                err << c.programName << ": cannot remove '" << path << "': " << file.errorString() << '\n';
                return 1;
            }
        }
        out << c.programName << " will no longer start at login.\n";
        return 0;
    }
    const QString exec = desktopExecValue(c.executable);
    // Both need a test: an empty path still yields a pair of quotes from desktopExecValue(), while
    // a path with a line break yields an empty value. Nothing has been created on disk at this
    // point.
    if (c.executable.isEmpty() || exec.isEmpty()) {
        err << c.programName << ": cannot name the program in '" << path << "'\n";
        return 1;
    }
    if (!QDir().mkpath(c.autostartDir)) {
        err << c.programName << ": cannot create '" << c.autostartDir << "'\n";
        return 1;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves an existing entry as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream entry(&file);
        entry << "[Desktop Entry]\n"
              << "Type=Application\n"
              << "Name=Horavox\n"
              << "Comment=Talking clock\n"
              << "Exec=" << exec << '\n'
              << "Icon=horavox\n"
              << "Terminal=false\n"
              << "X-GNOME-Autostart-enabled=true\n";
        // The text stream buffers; its text must reach the file before commit().
        entry.flush();
    }
    // commit() also fails when open() did, so this one check covers opening, writing and
    // replacing.
    if (!file.commit()) {
        err << c.programName << ": cannot write '" << path << "': " << file.errorString() << '\n';
        return 1;
    }
    out << c.programName << " will start at login (" << path << ").\n";
    return 0;
}

} // namespace

QString desktopExecValue(const QString& program)
{
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        return {};
    // Inside a quoted argument '"', '`', '$' and '\' take a backslash; the
    // value as a whole then doubles every backslash, and '%' is written '%%'.
    QString quoted;
    for (const QChar ch : program) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') || ch == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += ch;
    }
    // Must come after the loop, so that the backslashes added there are doubled too: '$' becomes
    // '\$' and then '\\$', and a backslash in the path ends up as four.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

CommandLineContext systemCommandLineContext()
{
    CommandLineContext c;
    c.version = QStringLiteral(HORAVOX_VERSION);
    // The link leads to the running binary whatever name or search path started it. If it cannot
    // be resolved the result is empty, and setAutostart() refuses to write an entry.
    c.executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rule: a relative value is to be ignored.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    // The folder may not exist yet; setAutostart() creates it when it needs it.
    c.autostartDir = config + QStringLiteral("/autostart");
    return c;
}

std::optional<int> runCommandLine(const QStringList& args, const CommandLineContext& c, QTextStream& out,
                                  QTextStream& err)
{
    enum class Action { Start, Help, Version, Autostart } action = Action::Start;
    bool autostartOn = false;
    // Arguments are read left to right, and a later --autostart replaces an earlier one. --help
    // and --version end the reading: '--autostart=on --help' prints the help and writes no entry,
    // whereas an unknown option before --help is still an error.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // No operands are accepted, so '--' may only come last; an action chosen before it still
        // stands.
        if (arg == QLatin1String("--")) {
            if (i + 1 < args.size())
                return usageError(c, err, QStringLiteral("extra operand '%1'").arg(args[i + 1]));
            break;
        }
        if (arg == QLatin1String("--help")) {
            action = Action::Help;
            break;
        }
        if (arg == QLatin1String("--version")) {
            action = Action::Version;
            break;
        }
        if (arg == QLatin1String("--autostart") || arg.startsWith(QLatin1String("--autostart="))) {
            QString value;
            if (arg.contains(QLatin1Char('='))) {
                // Takes everything after the first '=': '--autostart=on=x' gives 'on=x' and
                // '--autostart=' gives an empty value, both refused below.
                value = arg.section(QLatin1Char('='), 1);
            } else if (i + 1 < args.size()) {
                // Moves past the value as well, so the loop does not read it again as an operand.
                value = args[++i];
            } else {
                return usageError(c, err, QStringLiteral("option '--autostart' requires an argument"));
            }
            if (value != QLatin1String("on") && value != QLatin1String("off"))
                return usageError(
                    c, err, QStringLiteral("invalid argument '%1' for '--autostart' (valid: 'on', 'off')").arg(value));
            action = Action::Autostart;
            autostartOn = value == QLatin1String("on");
            continue;
        }
        if (kQtFlags.contains(arg))
            continue;
        if (kQtValueOptions.contains(arg)) {
            // The value is skipped unread: in '-style fusion' the word 'fusion' must not count as
            // an extra operand.
            if (++i >= args.size())
                return usageError(c, err, QStringLiteral("option '%1' requires an argument").arg(arg));
            continue;
        }
        if (arg.startsWith(QLatin1String("--")) && arg.size() > 2)
            return usageError(c, err, QStringLiteral("unrecognized option '%1'").arg(arg));
        // The dash is cut off for the message, so '-x' is reported as 'x'. A lone '-' falls
        // through and is refused as an operand.
        if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1)
            return usageError(c, err, QStringLiteral("invalid option -- '%1'").arg(arg.mid(1)));
        return usageError(c, err, QStringLiteral("extra operand '%1'").arg(arg));
    }
    switch (action) {
    case Action::Help: printHelp(c, out); return 0;
    case Action::Version: printVersion(c, out); return 0;
    case Action::Autostart: return setAutostart(autostartOn, c, out, err);
    case Action::Start: break;
    }
    // No status means the caller goes on to start the clock.
    return std::nullopt;
}

std::optional<int> runCommandLine(int argc, char** argv)
{
    QStringList args;
    // Starts at 1 to leave out the program name. argv is only read, so Qt can still find its own
    // options there.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Both streams flush their buffers when they are destroyed on return.
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCommandLine(args, systemCommandLineContext(), out, err);
}

} // namespace horavox
