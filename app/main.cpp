#include "Application.h"
#include "CommandLine.h"
#include "MainWindow.h"
#include "QuietSettings.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "SoundModule.h"
#include "Termination.h"
#include "VoiceCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <iostream>

namespace {

// "--quiet 22:00-07:00" and "--quiet off" change the settings file, tell a
// running clock to read it again, and end there. Returns the exit code, or -1
// when the clock is to start.
int setQuietHoursOnly(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const horavox::QuietOption option = horavox::parseQuietOption(arguments);
    switch (option.kind) {
    case horavox::QuietOption::Kind::Absent: return -1;
    case horavox::QuietOption::Kind::Invalid:
        std::fprintf(stderr, "horavox: %s\n", option.error.toLocal8Bit().constData());
        return 2;
    case horavox::QuietOption::Kind::Request: break;
    }
    try {
        const QString done = horavox::writeQuietRequest(horavox::settingsFilePath(), option.request);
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
    // Checking a voice folder needs no window and no display.
    if (const auto status = horavox::runVoiceCheckOption({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;
    if (const int code = setQuietHoursOnly(argc, argv); code >= 0)
        return code;
    if (const auto status = horavox::runCommandLine(argc, argv))
        return *status;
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
