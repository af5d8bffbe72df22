#include "paths/Locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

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
    // The XDG rule: a relative path there is invalid and ignored, or
    // translations would be loaded from wherever the program was started;
    // the data home then takes its default, as Qt 6.8 does by itself. The
    // first location is the data home.
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (qsizetype i = 0; i < locations.size(); ++i) {
        if (QDir::isAbsolutePath(locations[i]))
            add(locations[i]);
        else if (i == 0)
            add(QDir::homePath() + QStringLiteral("/.local/share"));
    }
    return folders;
}

namespace {

// The user's entry in the password database; empty when there is none. Qt
// would give "/" instead, and settings would land at the file-system root.
QString homeFromPasswordDatabase()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    int error;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found || !found->pw_dir || found->pw_dir[0] != '/')
        return {};
    return QFile::decodeName(found->pw_dir);
}

} // namespace

QString configFolder()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty() && QDir::isAbsolutePath(config))
        return config;
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        home = homeFromPasswordDatabase();
    if (home.isEmpty())
        return {};
    return joined(home, QStringLiteral(".config"));
}

QString configPath(const QString& name)
{
    const QString folder = configFolder();
    return folder.isEmpty() ? QString() : joined(folder, name);
}

} // namespace horavox
