#include "recorder/VoiceTools.h"
#include "audio/PulseAudioInput.h"
#include "audio/PulseAudioOutput.h"
#include "base/Application.h"
#include "i18n/Translations.h"
#include "recorder/RecorderWindow.h"
#include "recorder/VoiceReportPage.h"
#include "speech/VoiceLanguage.h"
#include "startup/CommandLine.h"
#include "startup/StandardOutput.h"
#include "voicetools/RecordingLock.h"
#include "voicetools/VoiceCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace horavox {

namespace {

int checkVoiceInWindow(int argc, char** argv)
{
    Application app(argc, argv);
    const QString folder = askForVoiceFolder(QCoreApplication::translate("horavox::VoiceTools", "Check a voice"));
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
    // The folder's bytes as given: its name need not be text in the locale.
    const std::string folder =
        command.folder
            ? *command.folder
            : QFile::encodeName(askForVoiceFolder(QCoreApplication::translate("horavox::VoiceTools", "Record a voice")))
                  .toStdString();
    if (folder.empty())
        return kFolderNotChosen;
    // A new voice may name a folder that is not there yet.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "horavox: %s\n",
                     qPrintable(translate("horavox::VoiceTools", "cannot create the voice folder %1")
                                    .arg(QFile::decodeName(folder.c_str()))));
        return 2;
    }
    // Held to the end of the session: a second recorder on the folder would
    // write its takes over this one's.
    RecordingLock lock;
    if (lock.take(folder) == RecordingLock::Result::Held) {
        const QString why =
            translate("horavox::VoiceTools", "Another recorder is recording into %1; finish that session first.")
                .arg(QFile::decodeName(folder.c_str()));
        std::fprintf(stderr, "horavox: %s\n", qPrintable(why));
        Application::showError(why);
        return 2;
    }
    // A new voice is recorded in the desktop's language, and says so before
    // its first recording.
    const std::string desktop = defaultVoiceLanguage();
    const Language& language =
        command.language.empty() ? sessionLanguage(folder, desktop) : *findLanguage(command.language);
    if (!command.language.empty() || &language != readVoiceLanguage(folder).language) {
        std::string problem;
        if (!writeVoiceLanguage(folder, language, problem)) {
            std::fprintf(stderr, "horavox: %s\n", problem.c_str());
            return 2;
        }
    }
    PulseAudioInput input;
    PulseAudioOutput output;
    RecorderWindow window(folder, command.only, input, output);
    window.show();
    app.exec();
    return window.status();
}

} // namespace

int runVoiceTool(int argc, char** argv, const CommandLine& command)
{
    switch (command.action) {
    case CommandLine::Action::CheckVoice:
        // Checking a named folder needs no window and no display.
        if (command.folder) {
            // The report in the reader's language; JSON stays as scripts read it.
            if (!command.json)
                loadTranslations();
            std::ostringstream report;
            const int status = runVoiceCheck(*command.folder, command.json, report, std::cerr);
            return writeStandardOutput(QByteArray::fromStdString(report.str()), status);
        }
        return checkVoiceInWindow(argc, argv);
    case CommandLine::Action::RecordVoice: return recordVoice(argc, argv, command);
    default: return 2;
    }
}

} // namespace horavox
