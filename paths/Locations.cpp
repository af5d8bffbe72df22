#include "paths/Locations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace horavox {

namespace {

// The kernel's link to the program's file.
const QString kProgramLink = QStringLiteral("/proc/self/exe");

QString joined(const QString& folder, const QString& name)
{
    return folder + (folder.endsWith(QLatin1Char('/')) ? "" : "/") + name;
}

} // namespace

QString programFile()
{
    return QFileInfo(kProgramLink).canonicalFilePath();
}

QString moduleFolder()
{
    // The link's own text, which still names the folder once an upgrade has
    // replaced the running file (the text then ends in " (deleted)").
    const QString program = QFileInfo(kProgramLink).symLinkTarget();
    if (program.isEmpty())
        return {};
    return QFileInfo(program).path() + QStringLiteral("/" HORAVOX_MODULE_DIR_FROM_BIN);
}

QStringList dataFolders()
{
    QStringList folders;
    auto add = [&folders](const QString& folder) {
        if (folder.isEmpty())
            return;
        const QString path = QDir::cleanPath(folder);
        if (!folders.contains(path))
            folders << path;
    };
    if (const QString program = programFile(); !program.isEmpty())
        add(QFileInfo(program).path() + QStringLiteral("/../share"));
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        add(folder);
    return folders;
}

QString configFolder()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty() && QDir::isAbsolutePath(config))
        return config;
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        home = QDir::homePath();
    return joined(home, QStringLiteral(".config"));
}

QString configPath(const QString& name)
{
    return joined(configFolder(), name);
}

} // namespace horavox
