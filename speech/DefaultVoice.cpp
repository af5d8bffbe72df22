#include "speech/DefaultVoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <array>

namespace horavox {

bool isDefaultFolderName(const std::string& folder)
{
    static const std::array<std::string, 3> names{"Path1", "Path2", "Path3"};
    return std::find(names.begin(), names.end(), folder) != names.end();
}

std::string voiceFolder(const std::string& folder, const std::vector<std::string>& dataDirs, const FileProbe& probe)
{
    if (!isDefaultFolderName(folder) || probe.isFolder(folder))
        return folder;
    for (const std::string& dir : dataDirs) {
        if (dir.empty())
            continue;
        std::string candidate = dir + "/horavox/voice";
        if (probe.isFolder(candidate))
            return candidate;
    }
    return folder;
}

std::vector<std::string> installedDataDirs()
{
    std::vector<std::string> dirs;
    auto add = [&dirs](const QString& dir) {
        if (dir.isEmpty())
            return;
        std::string path = QDir::cleanPath(dir).toStdString();
        if (std::find(dirs.begin(), dirs.end(), path) == dirs.end())
            dirs.push_back(std::move(path));
    };
    if (QCoreApplication::instance())
        add(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        add(dir);
    return dirs;
}

} // namespace horavox
