/*
 * Turns the program's arguments into one checked command and carries out those commands that need
 * no window. Parsing walks the arguments once from left to right, then checks the combinations,
 * because an option may stand before the one it belongs to. A wrong argument gets its message on
 * the error stream at once and comes back as an Exit command with status 2, so parsing never ends
 * the process itself. The simple actions are then run to an exit status, while starting the clock,
 * quiet hours, voice check and recording go back to the caller. Folder names travel as bytes
 * throughout, all other values as text.
 */
#include "startup/CommandLine.h"

#include "i18n/LanguageNames.h"
#include "i18n/Translations.h"
#include "paths/Locations.h"
#include "speech/DefaultVoice.h"
#include "speech/SoundNames.h"
#include "speech/VoiceLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>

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
// The parser skips a flag alone, but a value option together with the argument after it. An option
// in the wrong list would break this: were "-platform" here, the "offscreen" of "-platform
// offscreen" would be refused as an extra operand.
const QStringList kQtFlags{QStringLiteral("-reverse"), QStringLiteral("-nograb"), QStringLiteral("-dograb"),
                           QStringLiteral("-sync")};

void printHelp(const CommandLineContext& c, QTextStream& out)
{
    out << translate("horavox::CommandLine",
                     "Usage: %1 [OPTION]...\n"
                     "Show the time and speak it aloud with recordings you made.\n"
                     "\n"
                     "      --autostart=on|off  start the clock at every login (on), or stop\n"
                     "                            doing so (off)\n"
                     "                            (writes or removes %1.desktop in\n"
                     "                            $XDG_CONFIG_HOME/autostart)\n"
                     "      --check-voice [DIR] [--json]  check the recordings in folder DIR:\n"
                     "                            every time of day spoken in full, and what would\n"
                     "                            sound bad; exit status 0 when all is spoken\n"
                     "                            right; without DIR, ask for the folder and show\n"
                     "                            the report in a window\n"
                     "      --language list     list the languages the clock speaks, code and name\n"
                     "      --quiet=FROM-TO|off  keep quiet by schedule daily from FROM to TO\n"
                     "                            (24-hour HH:MM, e.g. 22:00-07:00), or stop keeping\n"
                     "                            quiet (off); a running clock takes the change at\n"
                     "                            once\n"
                     "      --record-voice [DIR] [--language LL] [--only NAMES]  record your own\n"
                     "                            voice into folder DIR in a window, sound name by\n"
                     "                            sound name, starting at the first one not yet\n"
                     "                            recorded; without DIR, ask for the folder; LL\n"
                     "                            (e.g. de) is the voice's language, written to\n"
                     "                            DIR/voice.ini; NAMES (e.g. 30,sati) records just\n"
                     "                            those; ends with the check's report and its exit\n"
                     "                            status\n"
                     "      --say HH:MM [--language LL | --voice DIR]  print the words said at\n"
                     "                            HH:MM (24-hour): by the default voice in language\n"
                     "                            LL, or by the recordings of folder DIR in its\n"
                     "                            language; with neither, by the default voice of\n"
                     "                            the desktop's language\n"
                     "  -h, --help              display this help and exit\n"
                     "      --version           output version information and exit\n"
                     "\n"
                     "With no option, start the clock; if one already runs on this display,\n"
                     "bring its window to the front instead.\n"
                     "\n"
                     "Settings are kept in $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).\n"
                     "Voice folders still named Path1, Path2, Path3 that are not found in the\n"
                     "current directory speak with the installed default voice in the desktop's\n"
                     "language (LC_ALL, LC_MESSAGES, LANG) when the clock speaks it, else English.\n"
                     "A voice folder's language is named in its voice.ini ([Voice] Language=de);\n"
                     "without one, the voice is Croatian.\n")
               .arg(c.programName);
}

void printVersion(const CommandLineContext& c, QTextStream& out)
{
    // The GNU lines: the licence allows changed copies too.
    out << c.programName << ' ' << c.version << '\n'
        << "Copyright (C) 2026 Horavox maintainers\n"
        << translate("horavox::CommandLine",
                     "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                     "This is free software: you are free to change and redistribute it.\n"
                     "There is NO WARRANTY, to the extent permitted by law.\n");
}

// Hands back the status instead of exiting, so that usageExit() can wrap it into a command. The
// message often quotes what was typed, hence the escaping of control characters before it reaches
// the terminal.
int usageError(const CommandLineContext& c, QTextStream& err, const QString& message)
{
    err << c.programName << ": " << withControlsEscaped(message) << '\n'
        << translate("horavox::CommandLine", "Try '%1 --help' for more information.\n").arg(c.programName);
    return 2;
}

// Turning autostart on and off both take the path from here, so that "off" removes exactly what
// "on" wrote. The file is named after the program: run under another programName, "off" looks for
// another file and leaves the first one in place.
QString entryPath(const CommandLineContext& c)
{
    return c.autostartDir + QLatin1Char('/') + c.programName + QStringLiteral(".desktop");
}

// Returns the exit status: 0 when the entry is as asked for, 1 when the system got in the way.
// Turning off where there is no entry is a success too, so a script may repeat either call.
int setAutostart(bool on, const CommandLineContext& c, QTextStream& out, QTextStream& err)
{
    // Without a home folder the entry would be looked for at the file-system root.
    if (c.autostartDir.isEmpty()) {
        err << c.programName << ": "
            << translate("horavox::CommandLine", "cannot find the home folder for the autostart entry") << '\n';
        return 1;
    }
    const QString path = entryPath(c);
    if (!on) {
        // exists() follows a symbolic link and says no when its target is gone, so the link itself
        // is asked about first. Without that, a dangling link would stay behind while the user is
        // told that autostart is off. remove() takes away the link, not its target.
        if (QFileInfo(path).isSymLink() || QFile::exists(path)) {
            QFile file(path);
            if (!file.remove()) {
                err << c.programName << ": "
                    << translate("horavox::CommandLine", "cannot remove '%1': %2").arg(path, file.errorString())
                    << '\n';
                return 1;
            }
        }
        out << translate("horavox::CommandLine", "%1 will no longer start at login.\n").arg(c.programName);
        return 0;
    }
    const QString exec = desktopExecValue(c.executable);
    // Both tests are needed: an empty path still comes out of desktopExecValue() as a pair of
    // quotes, which is not empty, while an empty result stands for a path with a line break in it.
    if (c.executable.isEmpty() || exec.isEmpty()) {
        //: The program's own path cannot be written into the autostart file %1.
        err << c.programName << ": " << translate("horavox::CommandLine", "cannot name the program in '%1'").arg(path)
            << '\n';
        return 1;
    }
    // mkpath() makes the missing parents as well and succeeds when the folder is there already, so
    // a fresh account without any configuration folder works.
    if (!QDir().mkpath(c.autostartDir)) {
        err << c.programName << ": " << translate("horavox::CommandLine", "cannot create '%1'").arg(c.autostartDir)
            << '\n';
        return 1;
    }
    // QSaveFile writes beside the target and puts the new file in place only at commit(), so a
    // full disk or a failed write leaves an earlier entry whole.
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
        // The stream keeps text in a buffer of its own; it has to be in the file before commit()
        // below, or the entry would be put in place incomplete.
        entry.flush();
    }
    // This one test covers a failed open as well: commit() on a file that was never opened returns
    // false, and errorString() still tells why the opening failed.
    if (!file.commit()) {
        err << c.programName << ": "
            << translate("horavox::CommandLine", "cannot write '%1': %2").arg(path, file.errorString()) << '\n';
        return 1;
    }
    out << translate("horavox::CommandLine", "%1 will start at login (%2).\n").arg(c.programName, path);
    return 0;
}

} // namespace

// Gives the program path as a quoted Exec value, or an empty string when a line break in it would
// split the entry's line. For example /opt/my$app becomes "/opt/my\\$app", and 50%off becomes
// "50%%off". The path stands alone; arguments added to it would end up inside the quotes.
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
    // This has to come after the loop, since it doubles the backslashes put in there as well. A
    // single backslash in the path becomes two in the loop and four here; a double quote ends up
    // with two backslashes before it.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Looks through all the arguments and skips those that are not --quiet, so it can be given a whole
// command line or, as parseCommandLine() does, one option with its value. The last --quiet
// decides, even a right one after a wrong one. Without any, the result stays as QuietOption starts
// out.
QuietOption parseQuietOption(const QStringList& arguments)
{
    // The pattern checks only the shape, with one or two digits for the hour; whether the numbers
    // make a time of day is left to decodeClockTime() and the isValid() tests below.
    static const QRegularExpression span(QStringLiteral("^(\\d{1,2}:\\d{2})-(\\d{1,2}:\\d{2})$"));
    QuietOption option;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString value;
        if (a == QLatin1String("--quiet")) {
            // A bare --quiet at the very end has no value to read; the test keeps the index below
            // from running past the list.
            if (i + 1 == arguments.size()) {
                option = {QuietOption::Kind::Invalid,
                          {},
                          translate("horavox::CommandLine", "--quiet needs HH:MM-HH:MM or off")};
                continue;
            }
            value = arguments[++i];
        } else if (a.startsWith(QLatin1String("--quiet="))) {
            // Eight characters are "--quiet=" with its equals sign. "--quiet=" alone leaves an
            // empty value, which matches neither "off" nor the pattern and is reported as invalid.
            value = a.mid(8);
        } else {
            continue;
        }
        if (value.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) {
            option = {QuietOption::Kind::Request, {true, {}, {}}, {}};
            continue;
        }
        const QRegularExpressionMatch m = span.match(value);
        // When the pattern does not match, both times stay null and so not valid, which lets one
        // test below catch a wrong shape and an impossible time alike. For 22:00-07:00 both are
        // valid and differ, and a start later than the end is accepted as a span over midnight;
        // 7:00-07:00 gives equal ends and is refused.
        const QTime from = m.hasMatch() ? decodeClockTime(m.captured(1).toStdString()) : QTime();
        const QTime to = m.hasMatch() ? decodeClockTime(m.captured(2).toStdString()) : QTime();
        if (!from.isValid() || !to.isValid())
            option = {
                QuietOption::Kind::Invalid,
                {},
                translate("horavox::CommandLine", "--quiet takes HH:MM-HH:MM (24-hour) or off, not \"%1\"").arg(value)};
        else if (from == to)
            option = {
                QuietOption::Kind::Invalid,
                {},
                translate("horavox::CommandLine", "--quiet %1: both ends are the same; use --quiet off").arg(value)};
        else
            option = {QuietOption::Kind::Request, {false, from, to}, {}};
    }
    return option;
}

// Fills the context from the running system; programName is not touched and keeps the value the
// struct gives it. Tests can hand the parser a context of their own instead.
CommandLineContext systemCommandLineContext()
{
    CommandLineContext c;
    c.version = QStringLiteral(HORAVOX_VERSION);
    c.executable = programFile();
    c.autostartDir = configPath(QStringLiteral("autostart"));
    // A variable that is set but empty counts as not set. This tells only that a display is named,
    // not that it can be opened.
    c.desktop = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return c;
}

namespace {

// Where --voice's recordings are: a default name leads to the installed voice.
std::string voiceFolderOf(const std::string& voice)
{
    // Both sayText() and the list of missing recordings in runSimpleAction() find the folder
    // through here, so they speak of the same one. The data folders are encoded to bytes to match
    // the voice name, which is bytes already.
    std::vector<std::string> dirs;
    for (const QString& dir : dataFolders())
        dirs.push_back(QFile::encodeName(dir).toStdString());
    return voiceFolder(voice, dirs, defaultVoiceLanguage());
}

CommandLine just(CommandLine::Action action, int status = 0)
{
    CommandLine command;
    command.action = action;
    command.status = status;
    return command;
}

// The voice check's own usage line, which it has always given for any
// argument it cannot take.
CommandLine checkVoiceUsage(const CommandLineContext& c, QTextStream& err)
{
    err << translate("horavox::CommandLine", "usage: %1 --check-voice DIR [--json]\n").arg(c.programName);
    return just(CommandLine::Action::Exit, 2);
}

// Pairs the printed message with the status to leave with; runSimpleAction() later returns that
// status for the Exit action.
CommandLine usageExit(const CommandLineContext& c, QTextStream& err, const QString& message)
{
    return just(CommandLine::Action::Exit, usageError(c, err, message));
}

// Used twice by the parser: ahead of the loop, to learn which style of error message applies, and
// within it, to recognise the option. Both must agree on the spellings.
bool isCheckVoice(const QString& arg)
{
    return arg == QLatin1String("--check-voice") || arg.startsWith(QLatin1String("--check-voice="));
}

} // namespace

// For arguments that are text already. They are encoded here and decoded again by the overload
// below, so both ways in follow the same rules; bytes lost in an earlier decoding cannot come
// back, so raw arguments belong in the other overload.
CommandLine parseCommandLine(const QStringList& args, const CommandLineContext& c, QTextStream& err)
{
    std::vector<std::string> bytes;
    for (const QString& arg : args)
        bytes.push_back(QFile::encodeName(arg).toStdString());
    return parseCommandLine(bytes, c, err);
}

// The loop only gathers values and settles the action; what goes with what is judged after it, so
// "--language de --say 7:05" means the same as the reverse order. Each error path writes to err
// and returns an Exit command, and the caller need only pass the result on.
CommandLine parseCommandLine(const std::vector<std::string>& bytes, const CommandLineContext& c, QTextStream& err)
{
    // Options and messages are text; a folder name is bytes and is taken from
    // `bytes`, since a name that is not valid text would not survive decoding.
    QStringList args;
    // Keeps args and bytes in step: an index in one is the same argument in the other, and the
    // folder options rely on it to read from bytes what they recognised in args.
    for (const std::string& arg : bytes)
        args << QFile::decodeName(QByteArray::fromStdString(arg));
    using Action = CommandLine::Action;
    CommandLine command;
    QString chosenBy; // the option that chose the action, for a conflict's message
    std::optional<QString> only;
    std::optional<QString> language;
    std::optional<std::string> voice;
    // Any wrong argument beside --check-voice gives the check's usage line.
    const bool checking = std::any_of(args.begin(), args.end(), isCheckVoice);
    const auto fail = [&](const QString& message) {
        return checking ? checkVoiceUsage(c, err) : usageExit(c, err, message);
    };
    // One action a run; repeating its option is fine, the last value counts.
    const auto choose = [&](Action action, const QString& option) {
        // StartClock stands for nothing chosen yet. With "--autostart=on --quiet off" the second
        // call finds Autostart set and returns false, and chosenBy still holds "--autostart" for
        // the conflict message.
        if (command.action != Action::StartClock && command.action != action)
            return false;
        command.action = action;
        chosenBy = option;
        return true;
    };
    const auto conflict = [&](const QString& option) {
        return fail(
            translate("horavox::CommandLine", "options '%1' and '%2' cannot be used together").arg(chosenBy, option));
    };
    // "--name=VALUE" or "--name VALUE": the value, or nothing when missing.
    const auto valueOf = [&](qsizetype& i, QLatin1String name) -> std::optional<QString> {
        // The caller has made sure through isOption() that a longer argument continues with an
        // equals sign, so one character past the name starts the value. "--only=" yields an empty
        // value, which differs from a missing one. A following argument is taken whatever it looks
        // like, and the index moves on so that the loop does not read it again.
        const QString& arg = args[i];
        if (arg.size() > name.size())
            return arg.mid(name.size() + 1);
        if (i + 1 < args.size())
            return args[++i];
        return std::nullopt;
    };
    // A folder that may be left out: "--name=DIR", or a next argument that is
    // not an option.
    const auto optionalFolder = [&](qsizetype& i, QLatin1String name) -> std::optional<std::string> {
        // Three results are kept apart: a folder, an empty name from "--record-voice=", and
        // nothing when it was left out. In "--check-voice --json" the next argument begins with a
        // dash, so it stays for the loop and the folder remains open.
        if (args[i].size() > name.size())
            return bytes[static_cast<size_t>(i)].substr(static_cast<size_t>(name.size()) + 1);
        if (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1Char('-')))
            return bytes[static_cast<size_t>(++i)];
        return std::nullopt;
    };
    const auto isOption = [](const QString& arg, QLatin1String name) {
        // Once the exact match has failed, an argument that starts with the name is longer than
        // it, so at() stays within range. The equals sign keeps a longer word with the same
        // beginning from passing as this option.
        return arg == name || (arg.startsWith(name) && arg.at(name.size()) == QLatin1Char('='));
    };
    // --say and --language tell what is wrong in one line, for scripts.
    const auto oneLine = [&](const QString& message) {
        if (checking)
            return checkVoiceUsage(c, err);
        err << c.programName << ": " << withControlsEscaped(message) << '\n';
        return just(Action::Exit, 2);
    };

    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--")) {
            // Past the end of the options, the folder of the voice tools, so
            // that one named "-reverse" is not taken for an option.
            const bool wantsFolder =
                (command.action == Action::RecordVoice || command.action == Action::CheckVoice) && !command.folder;
            // Exactly one argument may follow, and only when no folder was given. "--record-voice
            // -- -reverse" has three arguments with "--" at index 1, so 1 + 2 matches and
            // "-reverse" becomes the folder.
            if (wantsFolder && i + 2 == args.size()) {
                command.folder = bytes[static_cast<size_t>(i + 1)];
                break;
            }
            if (i + 1 < args.size())
                return fail(translate("horavox::CommandLine", "extra operand '%1'").arg(args[i + 1]));
            break;
        }
        // Help and version win at once over an action chosen before them, and what follows is not
        // looked at. A wrong argument further left has already ended the parse with its error.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return just(Action::Help);
        if (arg == QLatin1String("--version"))
            return just(Action::Version);
        if (isOption(arg, QLatin1String("--autostart"))) {
            const std::optional<QString> value = valueOf(i, QLatin1String("--autostart"));
            if (!value)
                return fail(translate("horavox::CommandLine", "option '--autostart' requires an argument"));
            if (*value != QLatin1String("on") && *value != QLatin1String("off"))
                return fail(
                    translate("horavox::CommandLine", "invalid argument '%1' for '--autostart' (valid: 'on', 'off')")
                        .arg(*value));
            if (!choose(Action::Autostart, QStringLiteral("--autostart")))
                return conflict(QStringLiteral("--autostart"));
            command.autostartOn = *value == QLatin1String("on");
            continue;
        }
        if (isOption(arg, QLatin1String("--quiet"))) {
            QStringList option{arg};
            // Seven characters are the bare "--quiet", whose value is the next argument; it is
            // consumed here so that the loop does not meet it as an operand. With nothing
            // following, parseQuietOption() reports the missing value.
            if (arg.size() == 7 && i + 1 < args.size())
                option << args[++i];
            const QuietOption quiet = parseQuietOption(option);
            if (quiet.kind != QuietOption::Kind::Request) {
                if (checking)
                    return checkVoiceUsage(c, err);
                err << c.programName << ": " << withControlsEscaped(quiet.error) << '\n';
                return just(Action::Exit, 2);
            }
            if (!choose(Action::Quiet, QStringLiteral("--quiet")))
                return conflict(QStringLiteral("--quiet"));
            command.quiet = quiet.request;
            continue;
        }
        if (isCheckVoice(arg)) {
            if (!choose(Action::CheckVoice, QStringLiteral("--check-voice")))
                return conflict(QStringLiteral("--check-voice"));
            command.folder = optionalFolder(i, QLatin1String("--check-voice"));
            continue;
        }
        // Known only beside --check-voice, on either side of it; otherwise it falls through to the
        // unrecognized options.
        if (arg == QLatin1String("--json") && checking) {
            command.json = true;
            continue;
        }
        if (isOption(arg, QLatin1String("--record-voice"))) {
            if (!choose(Action::RecordVoice, QStringLiteral("--record-voice")))
                return conflict(QStringLiteral("--record-voice"));
            command.folder = optionalFolder(i, QLatin1String("--record-voice"));
            continue;
        }
        if (isOption(arg, QLatin1String("--say"))) {
            const std::optional<QString> value = valueOf(i, QLatin1String("--say"));
            if (!value)
                return oneLine(translate("horavox::CommandLine", "option '--say' requires a time, HH:MM"));
            static const QRegularExpression time(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
            const QRegularExpressionMatch m = time.match(*value);
            // The pattern allows at most two digits each, so toInt() cannot fail or overflow.
            // "7:05" gives hour 7 and minute 5, while "24:00" has the right shape and is turned
            // away here.
            if (!m.hasMatch() || m.captured(1).toInt() > 23 || m.captured(2).toInt() > 59)
                return oneLine(
                    translate("horavox::CommandLine", "--say takes a time HH:MM (00:00 to 23:59), not \"%1\"")
                        .arg(*value));
            if (!choose(Action::Say, QStringLiteral("--say")))
                return conflict(QStringLiteral("--say"));
            command.hour = m.captured(1).toInt();
            command.minute = m.captured(2).toInt();
            continue;
        }
        if (isOption(arg, QLatin1String("--language"))) {
            language = valueOf(i, QLatin1String("--language"));
            if (!language)
                return oneLine(
                    translate("horavox::CommandLine", "option '--language' requires a language code, or list"));
            continue;
        }
        if (isOption(arg, QLatin1String("--voice"))) {
            // The name is cut from the bytes, not from the decoded text: seven characters of
            // option and one equals sign. "--voice=" therefore gives an empty name, which is
            // refused below.
            if (arg.size() > 7)
                voice = bytes[static_cast<size_t>(i)].substr(8);
            else if (i + 1 < args.size())
                voice = bytes[static_cast<size_t>(++i)];
            else
                return fail(translate("horavox::CommandLine", "option '--voice' requires a folder"));
            if (voice->empty())
                return oneLine(
                    translate("horavox::CommandLine", "option '--voice' requires a folder, not an empty name"));
            continue;
        }
        if (isOption(arg, QLatin1String("--only"))) {
            only = valueOf(i, QLatin1String("--only"));
            if (!only)
                return fail(translate("horavox::CommandLine", "option '--only' requires an argument"));
            continue;
        }
        // Qt's own options must be let through before the tests on a leading dash, which would
        // refuse them.
        if (kQtFlags.contains(arg))
            continue;
        if (kQtValueOptions.contains(arg)) {
            if (++i >= args.size())
                return fail(translate("horavox::CommandLine", "option '%1' requires an argument").arg(arg));
            continue;
        }
        if (arg.startsWith(QLatin1String("--")) && arg.size() > 2)
            return fail(translate("horavox::CommandLine", "unrecognized option '%1'").arg(arg));
        // A lone "-" is no option and drops to the operand error below.
        if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1)
            return fail(translate("horavox::CommandLine", "invalid option -- '%1'").arg(arg.mid(1)));
        return fail(translate("horavox::CommandLine", "extra operand '%1'").arg(arg));
    }

    // Nothing to record into; not the same as no folder, which is asked for.
    if (command.action == Action::RecordVoice && command.folder && command.folder->empty())
        return fail(translate("horavox::CommandLine", "option '--record-voice' requires a folder, not an empty name"));
    // "list" has to be dealt with before the lookup, which would report it as an unknown language.
    if (language && *language == QLatin1String("list")) {
        if (command.action != Action::StartClock || voice || only)
            return fail(translate("horavox::CommandLine", "'--language list' goes with no other option"));
        return just(Action::Languages);
    }
    if (language) {
        if (command.action != Action::Say && command.action != Action::RecordVoice)
            return fail(translate("horavox::CommandLine", "option '--language' goes with '--say' or '--record-voice'"));
        const Language* known = findLanguage(language->toStdString());
        if (!known)
            return oneLine(translate("horavox::CommandLine", "unknown language \"%1\" ('--language list' lists them)")
                               .arg(*language));
        if (!isSpoken(*known))
            return oneLine(
                translate("horavox::CommandLine", "%1 is not spoken yet ('--language list' lists the languages)")
                    .arg(translatedLanguageName(*known)));
        // Keeps the code from the language table instead of what was typed. The --only check below
        // looks it up again and uses the result without a null test, which holds because the code
        // came from a found entry.
        command.language = known->code;
    }
    if (voice) {
        if (command.action != Action::Say)
            return fail(translate("horavox::CommandLine", "option '--voice' goes with '--say'"));
        if (language)
            return fail(translate("horavox::CommandLine", "options '%1' and '%2' cannot be used together")
                            .arg(QLatin1String("--language"), QLatin1String("--voice")));
        command.voice = voice;
    }
    if (only) {
        if (command.action != Action::RecordVoice)
            return fail(translate("horavox::CommandLine", "option '--only' goes with '--record-voice'"));
        // The names are those of the language the voice is recorded in.
        const std::string desktop = defaultVoiceLanguage();
        // The language asked for comes first, then the one worked out for the folder, and Croatian
        // when neither is given. It matters because a sound name that exists in one language may
        // be an error in another.
        const Language& names = !command.language.empty() ? *findLanguage(command.language)
                                : command.folder          ? sessionLanguage(*command.folder, desktop)
                                                          : croatian();
        const OnlyList list = parseOnlyList(only->toStdString(), names);
        if (!list.error.empty())
            return fail(translate("horavox::CommandLine", "--only: %1").arg(QString::fromStdString(list.error)));
        command.only = list.names;
    }
    // The report as JSON is for scripts, which name the folder; and without a
    // display there is no window to ask in.
    if (command.action == Action::CheckVoice && !command.folder && (command.json || !c.desktop))
        return checkVoiceUsage(c, err);
    if (command.action == Action::RecordVoice && !c.desktop)
        return fail(
            translate("horavox::CommandLine", "option '--record-voice' needs a desktop (DISPLAY or WAYLAND_DISPLAY)"));
    return command;
}

// Gives the exit status of an action that ends here, or nothing when the caller has to go on and
// run it. For --say, 0 means the sentence is whole, 1 that recordings are missing though the
// sentence was still printed, and 2 that there was nothing to say.
std::optional<int> runSimpleAction(const CommandLine& command, const CommandLineContext& c, QTextStream& out,
                                   QTextStream& err)
{
    switch (command.action) {
    case CommandLine::Action::Exit: return command.status;
    case CommandLine::Action::Help: printHelp(c, out); return 0;
    case CommandLine::Action::Version: printVersion(c, out); return 0;
    case CommandLine::Action::Autostart: return setAutostart(command.autostartOn, c, out, err);
    case CommandLine::Action::Languages: out << languageListText(); return 0;
    case CommandLine::Action::Say: {
        std::string error;
        std::vector<std::string> missing;
        const auto text = sayText(command.hour, command.minute, command.language, command.voice, error, &missing);
        if (!text) {
            err << c.programName << ": " << withControlsEscaped(QString::fromStdString(error)) << '\n';
            return 2;
        }
        out << QString::fromStdString(*text) << '\n';
        // sayText() fills this list only when a voice folder was given, so past this point
        // command.voice holds a value and may be used without a test.
        if (missing.empty())
            return 0;
        // An unfinished voice: what it lacks, so that a script sees more than a short line.
        const Language& spoken = *readVoiceLanguage(voiceFolderOf(*command.voice)).language;
        QStringList words;
        for (const std::string& name : missing) {
            const Sound* sound = findSound(spoken, name);
            const QString said = sound ? QString::fromStdString(sound->text) : QString();
            // The spoken text is added in brackets only when it tells more than the name; an
            // unknown sound, or one whose text equals its name, is listed by name alone.
            words << (said.isEmpty() || said == QString::fromStdString(name)
                          ? QString::fromStdString(name)
                          : QStringLiteral("%1 (%2)").arg(QString::fromStdString(name), said));
        }
        err << c.programName << ": "
            << translate("horavox::CommandLine", "recordings missing from the voice folder: %1")
                   .arg(words.join(QStringLiteral(", ")))
            << '\n';
        return 1;
    }
    case CommandLine::Action::StartClock:
    case CommandLine::Action::Quiet:
    case CommandLine::Action::CheckVoice:
    case CommandLine::Action::RecordVoice: break;
    }
    return std::nullopt;
}

// With a voice, the sentence is built from the recordings found in its folder and missing is
// filled; otherwise from what the default voice of the language has, and missing is left as it
// was. On failure the result is empty and error holds the message, without the program name.
std::optional<std::string> sayText(int hour, int minute, const std::string& language,
                                   const std::optional<std::string>& voice, std::string& error,
                                   std::vector<std::string>* missing)
{
    if (voice) {
        const std::string folder = voiceFolderOf(*voice);
        // An empty folder is probed as "/", so that it means the root here and not an empty path.
        if (!systemFileProbe().isFolder(folder.empty() ? std::string("/") : folder)) {
            error = translate("horavox::CommandLine", "cannot read the voice folder %1")
                        .arg(QString::fromStdString(*voice))
                        .toStdString();
            return std::nullopt;
        }
        // The folder is listed once, however many names miss their exact spelling.
        const ListingCache listings(systemFileProbe());
        const Language& spoken = *readVoiceLanguage(folder, listings).language;
        const auto found = [&folder, &listings](const std::string& name) {
            return findRecording(folder, name, listings).has_value();
        };
        // The sentence is worked out twice. For this list, required sounds count as present even
        // when not recorded, so the names are those a finished voice would use, and the ones not
        // found are reported once each. The sentence returned below counts only what is really
        // there.
        if (missing) {
            const auto whole = [&](const std::string& name) {
                const Sound* sound = findSound(spoken, name);
                return (sound && sound->required) || found(name);
            };
            for (const std::string& name : sentenceNames(spoken, hour, minute, whole)) {
                if (!found(name) && std::find(missing->begin(), missing->end(), name) == missing->end())
                    missing->push_back(name);
            }
        }
        return sentenceText(spoken, sentenceNames(spoken, hour, minute, found));
    }
    // No language means the default voice's; parseCommandLine() leaves it empty when --language
    // was not given.
    const Language* spoken = findLanguage(language.empty() ? defaultVoiceLanguage() : language);
    if (!spoken) {
        error = translate("horavox::CommandLine", "unknown language \"%1\"")
                    .arg(QString::fromStdString(language))
                    .toStdString();
        return std::nullopt;
    }
    return sentenceText(*spoken, sentenceNames(*spoken, hour, minute, [spoken](const std::string& name) {
        const Sound* sound = findSound(*spoken, name);
        return sound && sound->inDefaultVoice;
    }));
}

// Shows the languages that pass isSpoken(), the same test --language is put to, so that a language
// turned down there as not spoken yet is not offered here.
QString languageListText()
{
    QString text;
    for (const Language& language : languages()) {
        if (isSpoken(language))
            text += QStringLiteral("%1  %2\n").arg(QString::fromStdString(language.code), languageName(language));
    }
    return text;
}

// Leaves out the program name. With argc 3 the range runs from argv + 1 to argv + 3, two
// arguments; with argc 0 min() keeps the start at argv, and the result is empty instead of a range
// that begins past its end.
std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

} // namespace horavox
