#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace horavox {

// What the command line needs from outside, so that tests can give their own.
struct CommandLineContext {
    QString programName = QStringLiteral("horavox"); // as the messages name it
    QString version;
    QString executable;   // absolute path the autostart entry starts
    QString autostartDir; // $XDG_CONFIG_HOME/autostart
};

// The context of this process: the version built in, the running binary,
// the user's autostart folder. Needs no application object.
CommandLineContext systemCommandLineContext();

// Handles the arguments (argv without argv[0]) in the GNU manner. Returns the
// exit status when the program has done its work here (--help, --version,
// --autostart, a usage error: 2), or nothing when the clock is to start.
// Qt's own options (-platform, -display, -session ...) are left to Qt.
std::optional<int> runCommandLine(const QStringList& args, const CommandLineContext& context, QTextStream& out,
                                  QTextStream& err);

// The same for main()'s arguments, with this process's context, printing
// to stdout and stderr.
std::optional<int> runCommandLine(int argc, char** argv);

// The autostart entry's Exec value for a program path: quoted as desktop
// entries require, so that no character of the path is taken for a field
// code, a second argument or shell syntax. Empty for a path that cannot be
// written there (a line break).
QString desktopExecValue(const QString& program);

} // namespace horavox
