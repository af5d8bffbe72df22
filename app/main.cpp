#include "app/MainWindow.h"
#include "app/Termination.h"
#include "base/Application.h"
#include "desktop/DesktopIntegration.h"
#include "i18n/Translations.h"
#include "modules/SoundModule.h"
#include "settings/QuietSettings.h"
#include "settings/SettingsStore.h"
#include "startup/CommandLine.h"
#include "startup/Display.h"
#include "startup/SingleInstance.h"
#include "startup/StandardOutput.h"
#include "startup/Utf8Locale.h"

#include <QCoreApplication>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// "--quiet 22:00-07:00" and "--quiet off" change the settings file, tell a
// running clock to read it again, and end there.
int setQuietHours(int argc, char** argv, const horavox::QuietRequest& request)
{
    int status = 0;
    try {
        const QString done = horavox::writeQuietRequest(horavox::settingsFilePath(), request);
        status = horavox::writeStandardOutput(done.toLocal8Bit() + '\n', 0);
    } catch (const horavox::SettingsError& e) {
        std::fprintf(stderr, "horavox: %s.\n", e.what());
        return 1;
    }
    QCoreApplication app(argc, argv);
    horavox::SingleInstance instance(horavox::SingleInstance::defaultSocketPath());
    if (instance.claim() == horavox::SingleInstance::Role::Running)
        instance.send(QStringLiteral("quiet"));
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    horavox::useUtf8CharacterType();
    // The command line is answered in the desktop's language too.
    horavox::loadTranslations();
    const horavox::CommandLineContext context = horavox::systemCommandLineContext();
    const std::vector<std::string> args = horavox::commandLineArguments(argc, argv);
    horavox::CommandLine command;
    std::optional<int> simple;
    QString printed;
    {
        QTextStream out(&printed);
        QTextStream err(stderr);
        command = horavox::parseCommandLine(args, context, err);
        simple = horavox::runSimpleAction(command, context, out, err);
    }
    if (simple)
        return horavox::writeStandardOutput(printed.toUtf8(), *simple);
    // Qt takes its own options (-reverse, -platform ...) from anywhere in what
    // it is given: a folder after "--" must not be one of them.
    int qtArgc = argc;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            qtArgc = i;
            break;
        }
    }
    using Action = horavox::CommandLine::Action;
    // Told here in a line, not by Qt's abort.
    const bool needsWindow = command.action == Action::StartClock || command.action == Action::RecordVoice
                             || (command.action == Action::CheckVoice && !command.folder);
    if (needsWindow) {
        const QString problem = horavox::displayProblem(horavox::systemDisplayEnvironment(args));
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "horavox: %s\n", problem.toLocal8Bit().constData());
            return 1;
        }
    }
    switch (command.action) {
    case horavox::CommandLine::Action::Quiet: return setQuietHours(qtArgc, argv, command.quiet);
    case horavox::CommandLine::Action::CheckVoice:
    case horavox::CommandLine::Action::RecordVoice: {
        // The voice tools live in the sound module with the libraries they need.
        const horavox::SoundModule module(horavox::SoundModule::voiceToolsPath());
        if (const auto status = module.runVoiceTool(qtArgc, argv, command))
            return *status;
        const QString why = module.error().empty()
                                ? horavox::translate("horavox::main", "the sound module is not usable")
                                : QString::fromStdString(module.error());
        std::fprintf(stderr, "horavox: %s\n",
                     qPrintable(horavox::translate("horavox::main", "no voice tools: %1").arg(why)));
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
    horavox::Application app(qtArgc, argv);
    horavox::SingleInstance instance(horavox::SingleInstance::defaultSocketPath());
    if (const auto status = horavox::joinRunningClock(instance))
        return *status;
    horavox::ModuleAudioOutput audio;
    horavox::MainWindow window(audio);
    horavox::closeOnTermination(window);
    QObject::connect(&instance, &horavox::SingleInstance::raiseRequested, &window.desktop(),
                     &horavox::DesktopIntegration::bringToFront);
    QObject::connect(&instance, &horavox::SingleInstance::quietSettingsChanged, &window.desktop(),
                     &horavox::DesktopIntegration::reloadQuietSettings);
    QObject::connect(
        &instance, &horavox::SingleInstance::voiceHandedOver, &window,
        [&window](int voice, const QByteArray& folder) { horavox::guarded([&] { window.useVoice(voice, folder); }); });
    window.show();
    // A signal may have closed the window already, in an error box's loop.
    const int status = window.closed() ? 0 : app.exec();
    // Whatever the windows still wait for as they go, a new clock may start.
    instance.release();
    return window.saveFailed() ? 1 : status;
}
