/*
 * Gives a voice a new folder by one of two routes and reports the outcome as text. The path is
 * made absolute and its name checked first, so a refused name reaches neither route. The claim on
 * the socket then decides: if a clock is running, only the message is sent to it; otherwise only
 * the settings file is written.
 */
#include "recorder/VoiceHandOver.h"
#include "settings/SettingsPath.h"
#include "settings/SettingsStore.h"
#include "settings/UserSettings.h"
#include "startup/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <filesystem>

namespace horavox {

namespace {

// The result has no "." or ".." steps and no trailing slash: from /home/u, "takes/../voice/"
// becomes "/home/u/voice". A folder that cannot be made absolute is used as given, less its
// trailing slashes.
std::string absoluteFolder(const std::string& folder)
{
    std::error_code error;
    std::string path = std::filesystem::absolute(folder, error).lexically_normal().string();
    if (error)
        path = folder;
    // The size test keeps the root "/" whole.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

QString handOverVoice(int voice, const std::string& folder)
{
    const std::string path = absoluteFolder(folder);
    // Neither the clock nor the file could keep it as it is.
    if (const QString problem = folderNameProblem(path); !problem.isEmpty())
        return problem + QLatin1Char(' ')
               + QCoreApplication::translate("horavox::VoiceHandOver", "Voice %1 is unchanged.").arg(voice);
    // Put in last in the messages below, so that a "%1" in a folder's name is not taken for a
    // placeholder.
    const QString shown = QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
    SingleInstance instance(SingleInstance::defaultSocketPath());
    if (instance.claim() == SingleInstance::Role::Running) {
        if (instance.send(SingleInstance::voiceCommand(voice, QByteArray::fromStdString(path))))
            //: %1: the voice number (1 to 3); %2: the folder whose recordings it now plays.
            return QCoreApplication::translate("horavox::VoiceHandOver", "Voice %1 of the clock now speaks from %2.")
                .arg(voice)
                .arg(shown);
        return QCoreApplication::translate("horavox::VoiceHandOver",
                                           "The running clock did not answer; voice %1 is unchanged.")
            .arg(voice);
    }
    try {
        writeVoiceFolder(settingsFilePath(), voice, path);
    } catch (const SettingsError& error) {
        return QString::fromUtf8(error.what()) + QLatin1Char('.');
    }
    //: %1: the voice number (1 to 3); %2: the folder whose recordings it will play.
    return QCoreApplication::translate("horavox::VoiceHandOver", "Voice %1 will speak from %2 when the clock starts.")
        .arg(voice)
        .arg(shown);
}

} // namespace horavox
