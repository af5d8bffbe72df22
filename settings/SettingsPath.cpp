#include "settings/SettingsPath.h"

#include <QDir>

namespace horavox {

QString settingsFilePath()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            home = QDir::homePath();
        folder = home + (home.endsWith(QLatin1Char('/')) ? "" : "/") + ".config";
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("rivadado.ini");
}

} // namespace horavox
