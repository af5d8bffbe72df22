#include "recorder/VoiceTools.h"
#include "audio/PulseAudioInput.h"
#include "audio/PulseAudioOutput.h"
#include "base/Application.h"
#include "recorder/RecorderWindow.h"
#include "recorder/VoiceReportPage.h"
#include "startup/CommandLine.h"
#include "startup/StandardOutput.h"
#include "voicetools/VoiceCheck.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace horavox {

namespace {

// The folder named on the command line, or the one the user picks; empty
// when the user cancels.
QString voiceFolder(const CommandLine& command, const QString& title)
{
    if (command.folder)
        return *command.folder;
    return askForVoiceFolder(title);
}

int checkVoiceInWindow(int argc, char** argv, const CommandLine& command)
{
    Application app(argc, argv);
    const QString folder = voiceFolder(command, QStringLiteral("Check a voice"));
    if (folder.isEmpty())
        return kFolderNotChosen;
    VoiceReportWindow window(folder);
    window.show();
    app.exec();
    return window.status();
}

int recordVoice(int argc, char** argv, const CommandLine& command)
{
    Application app(argc, argv);
    const QString folder = voiceFolder(command, QStringLiteral("Record a voice"));
    if (folder.isEmpty())
        return kFolderNotChosen;
    // A new voice may name a folder that is not there yet.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "horavox: cannot create the voice folder %s\n", folder.toLocal8Bit().constData());
        return 2;
    }
    PulseAudioInput input;
    PulseAudioOutput output;
    RecorderWindow window(folder, command.only, input, output);
    window.show();
    app.exec();
    return window.status();
}

} // namespace

int runVoiceTool(int argc, char** argv)
{
    QTextStream err(stderr);
    const CommandLine command = parseCommandLine(commandLineArguments(argc, argv), systemCommandLineContext(), err);
    switch (command.action) {
    case CommandLine::Action::CheckVoice:
        // Checking a named folder needs no window and no display.
        if (command.folder) {
            std::ostringstream report;
            const int status =
                runVoiceCheck(QFile::encodeName(*command.folder).toStdString(), command.json, report, std::cerr);
            return writeStandardOutput(QByteArray::fromStdString(report.str()), status);
        }
        return checkVoiceInWindow(argc, argv, command);
    case CommandLine::Action::RecordVoice: return recordVoice(argc, argv, command);
    default: return 2;
    }
}

} // namespace horavox
