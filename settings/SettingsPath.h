#pragma once
#include <QString>

namespace horavox {

// "$XDG_CONFIG_HOME/rivadado.ini", or "$HOME/.config/rivadado.ini" when
// XDG_CONFIG_HOME is unset, empty or not an absolute path (see configFolder()
// in paths/Locations.h); empty when no home folder can be found.
QString settingsFilePath();

} // namespace horavox
