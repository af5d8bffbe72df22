#include "Application.h"
#include "CommandLine.h"
#include "MainWindow.h"
#include "PulseAudioOutput.h"
#include "SingleInstance.h"
#include "Termination.h"

#include <csignal>

int main(int argc, char** argv)
{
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
