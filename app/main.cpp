#include "Application.h"
#include "CommandLine.h"
#include "MainWindow.h"
#include "QuietSettings.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "SoundModule.h"
#include "Termination.h"
#include "VoiceCheck.h"
#include "recorder/RecorderWindow.h"
#include "recorder/VoiceReportPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <iostream>

namespace {

// "--quiet 22:00-07:00" and "--quiet off" change the settings file, tell a
// running clock to read it again, and end there.
int setQuietHours(int argc, char** argv, const horavox::QuietRequest& request)
{
    try {
        const QString done = horavox::writeQuietRequest(horavox::settingsFilePath(), request);
        std::printf("%s\n", done.toLocal8Bit().constData());
    } catch (const horavox::SettingsError& e) {
        std::fprintf(stderr, "horavox: %s.\n", e.what());
        return 1;
    }
    QCoreApplication app(argc, argv);
    horavox::SingleInstance instance(horavox::SingleInstance::defaultSocketPath());
    if (instance.claim() == horavox::SingleInstance::Role::Running)
        instance.send(QStringLiteral("quiet"));
    return 0;
}

// The folder named on the command line, or the one the user picks; empty
// when the user cancels.
QString voiceFolder(const horavox::CommandLine& command, const QString& title)
{
    if (command.folder)
        return *command.folder;
    return horavox::askForVoiceFolder(title);
}

int checkVoiceInWindow(int argc, char** argv, const horavox::CommandLine& command)
{
    horavox::Application app(argc, argv);
    const QString folder = voiceFolder(command, QStringLiteral("Check a voice"));
    if (folder.isEmpty())
        return horavox::kFolderNotChosen;
    horavox::VoiceReportWindow window(folder);
    window.show();
    app.exec();
    return window.status();
}

int recordVoice(int argc, char** argv, const horavox::CommandLine& command)
{
    horavox::Application app(argc, argv);
    const QString folder = voiceFolder(command, QStringLiteral("Record a voice"));
    if (folder.isEmpty())
        return horavox::kFolderNotChosen;
    // A new voice may name a folder that is not there yet.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "horavox: cannot create the voice folder %s\n", folder.toLocal8Bit().constData());
        return 2;
    }
    horavox::ModuleAudioInput input;
    horavox::ModuleAudioOutput output;
    horavox::RecorderWindow window(folder, command.only, input, output);
    window.show();
    app.exec();
    return window.status();
}

} // namespace

int main(int argc, char** argv)
{
    const horavox::CommandLineContext context = horavox::systemCommandLineContext();
    horavox::CommandLine command;
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        command = horavox::parseCommandLine(horavox::commandLineArguments(argc, argv), context, err);
        if (const auto status = horavox::runSimpleAction(command, context, out, err))
            return *status;
    }
    switch (command.action) {
    case horavox::CommandLine::Action::Quiet: return setQuietHours(argc, argv, command.quiet);
    case horavox::CommandLine::Action::CheckVoice:
        // Checking a named folder needs no window and no display.
        if (command.folder)
            return horavox::runVoiceCheck(QFile::encodeName(*command.folder).toStdString(), command.json, std::cout,
                                          std::cerr);
        return checkVoiceInWindow(argc, argv, command);
    case horavox::CommandLine::Action::RecordVoice: return recordVoice(argc, argv, command);
    default: break;
    }

    horavox::catchTermination();
    // A file-size limit must fail the settings write, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The small clock face repaints every second; shared-memory images cost an
    // extra round trip to the X server, and so extra wake-ups, each time.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    horavox::Application app(argc, argv);
    horavox::SingleInstance instance(horavox::SingleInstance::defaultSocketPath());
    if (const auto status = horavox::joinRunningClock(instance))
        return *status;
    horavox::ModuleAudioOutput audio;
    horavox::MainWindow window(audio);
    horavox::closeOnTermination(window);
    QObject::connect(&instance, &horavox::SingleInstance::raiseRequested, &window, &horavox::MainWindow::bringToFront);
    QObject::connect(&instance, &horavox::SingleInstance::quietSettingsChanged, &window,
                     &horavox::MainWindow::reloadQuietSettings);
    window.show();
    return app.exec();
}
