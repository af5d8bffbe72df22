/*
 * Places rivadado.ini in the folder that configPath() works out.
 */
#include "settings/SettingsPath.h"
#include "paths/Locations.h"

namespace horavox {

QString settingsFilePath()
{
    return configPath(QStringLiteral("rivadado.ini"));
}

} // namespace horavox
