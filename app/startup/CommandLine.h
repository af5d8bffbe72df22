#pragma once
#include "settings/QuietSettings.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

class QTextStream;

namespace horavox {

// What the command line needs from outside, so that tests can give their own.
struct CommandLineContext {
    QString programName = QStringLiteral("horavox"); // as the messages name it
    QString version;
    QString executable;   // absolute path the autostart entry starts
    QString autostartDir; // $XDG_CONFIG_HOME/autostart
    bool desktop = false; // a display to open windows on (DISPLAY or WAYLAND_DISPLAY)
};

// The context of this process: the version built in, the running binary,
// the user's autostart folder, the display. Needs no application object.
CommandLineContext systemCommandLineContext();

// What one run of the program is asked to do, with its values.
struct CommandLine {
    enum class Action {
        StartClock,  // no option of ours: the clock (or the one already running)
        Exit,        // a usage error, already reported; `status` says how to end
        Help,        // --help
        Version,     // --version
        Autostart,   // --autostart=on|off
        Quiet,       // --quiet FROM-TO|off
        CheckVoice,  // --check-voice [DIR] [--json]
        RecordVoice, // --record-voice [DIR] [--language LL] [--only NAMES]
        Say,         // --say HH:MM [--language LL | --voice DIR]
        Languages,   // --language list
    };
    Action action = Action::StartClock;
    int status = 0;                    // Exit
    bool autostartOn = false;          // Autostart
    QuietRequest quiet;                // Quiet
    std::optional<std::string> folder; // CheckVoice, RecordVoice: bytes, as given; nothing: ask in a window
    bool json = false;                 // CheckVoice
    std::vector<std::string> only;     // RecordVoice: just these sound names, in this order
    std::string language;              // RecordVoice, Say: a code of a language the clock speaks; empty: none given
    std::optional<std::string> voice;  // Say: the folder whose recordings say it (bytes, as given)
    int hour = 0;                      // Say
    int minute = 0;                    // Say
};

struct QuietOption {
    enum class Kind {
        Absent,  // no --quiet among the arguments
        Request, // a well-formed --quiet
        Invalid  // --quiet with a value it cannot take; error says why
    };
    Kind kind = Kind::Absent;
    QuietRequest request;
    QString error;
};

// Looks for "--quiet VALUE" or "--quiet=VALUE" among the arguments (without
// the program's name); the last one counts. Other arguments are left alone.
QuietOption parseQuietOption(const QStringList& arguments);

// Reads the arguments (argv without argv[0]) once, in the GNU manner. A usage
// error is written to `err` and gives Exit with status 2. Qt's own options
// (-platform, -display, -session ...) are passed over and left to Qt. A folder
// keeps the bytes it was given, whether or not they are text in the locale.
CommandLine parseCommandLine(const std::vector<std::string>& args, const CommandLineContext& context, QTextStream& err);
// The same for arguments that are text: each is taken as its file name bytes.
CommandLine parseCommandLine(const QStringList& args, const CommandLineContext& context, QTextStream& err);

// Does what needs neither a window nor the settings: Help, Version, Autostart,
// Say, Languages and Exit. Returns the exit status, or nothing for the other actions.
std::optional<int> runSimpleAction(const CommandLine& command, const CommandLineContext& context, QTextStream& out,
                                   QTextStream& err);

// What `--say` prints: the words of the time, from the language's table, as
// the default voice in `language` says it, or with `voice` as that folder's
// recordings say it in its language. Nothing and a reason in `error` when
// the folder cannot be read. `missing` gets the sound names a voice with
// every required recording would say then and the folder lacks.
std::optional<std::string> sayText(int hour, int minute, const std::string& language,
                                   const std::optional<std::string>& voice, std::string& error,
                                   std::vector<std::string>* missing = nullptr);
// What `--language list` prints: "de  Deutsch (German)", a line a language.
QString languageListText();

// main()'s arguments as they are, without the program's name.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// The autostart entry's Exec value for a program path: quoted as desktop
// entries require, so that no character of the path is taken for a field
// code, a second argument or shell syntax. Empty for a path that cannot be
// written there (a line break).
QString desktopExecValue(const QString& program);

} // namespace horavox
