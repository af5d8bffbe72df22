#include "Application.h"
#include "CommandLine.h"
#include "MainWindow.h"
#include "PulseAudioOutput.h"
#include "SingleInstance.h"
#include "Termination.h"
#include "VoiceCheck.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    // Checking a voice folder needs no window and no display.
    if (const auto status = horavox::runVoiceCheckOption({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;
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
    horavox::PulseAudioOutput audio;
    horavox::MainWindow window(audio);
    horavox::closeOnTermination(window);
    QObject::connect(&instance, &horavox::SingleInstance::raiseRequested, &window, &horavox::MainWindow::bringToFront);
    window.show();
    return app.exec();
}
