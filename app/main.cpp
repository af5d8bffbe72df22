#include "Application.h"
#include "MainWindow.h"
#include "PulseAudioOutput.h"
#include "QuietSettings.h"
#include "SettingsStore.h"
#include "Termination.h"

#include <QStringList>
#include <csignal>
#include <cstdio>

namespace {

// "--quiet 22:00-07:00" and "--quiet off" change the settings file and end
// there; the window reads it at its next start. Returns the exit code, or -1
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
        return 0;
    } catch (const horavox::SettingsError& e) {
        std::fprintf(stderr, "horavox: %s.\n", e.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (const int code = setQuietHoursOnly(argc, argv); code >= 0)
        return code;
    horavox::catchTermination();
    // A file-size limit must fail the settings write, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The small clock face repaints every second; shared-memory images cost an
    // extra round trip to the X server, and so extra wake-ups, each time.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    horavox::Application app(argc, argv);
    horavox::PulseAudioOutput audio;
    horavox::MainWindow window(audio);
    horavox::closeOnTermination(window);
    window.show();
    return app.exec();
}
