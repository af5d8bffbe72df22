#include "app/MainWindow.h"
#include "app/Termination.h"
#include "base/Application.h"
#include "desktop/DesktopIntegration.h"
#include "modules/SoundModule.h"
#include "settings/QuietSettings.h"
#include "settings/SettingsStore.h"
#include "startup/CommandLine.h"
#include "startup/SingleInstance.h"

#include <QCoreApplication>
#include <QTextStream>
#include <csignal>
#include <cstdio>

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
    case horavox::CommandLine::Action::RecordVoice: {
        // The voice tools live in the sound module with the libraries they need.
        const horavox::SoundModule module(horavox::SoundModule::voiceToolsPath());
        if (const auto status = module.runVoiceTool(argc, argv, command))
            return *status;
        std::fprintf(stderr, "horavox: no voice tools: %s\n",
                     module.error().empty() ? "the sound module is not usable" : module.error().c_str());
        return 2;
    }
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
    QObject::connect(&instance, &horavox::SingleInstance::quietSettingsChanged, &window.desktop(),
                     &horavox::DesktopIntegration::reloadQuietSettings);
    window.show();
    // A signal may have closed the window already, in an error box's loop.
    const int status = window.closed() ? 0 : app.exec();
    return window.saveFailed() ? 1 : status;
}
