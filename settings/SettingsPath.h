#pragma once
#include <QString>

namespace horavox {

// "$XDG_CONFIG_HOME/rivadado.ini", or "$HOME/.config/rivadado.ini" when
// XDG_CONFIG_HOME is unset, empty or not an absolute path.
QString settingsFilePath();

} // namespace horavox
