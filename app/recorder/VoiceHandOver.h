#pragma once
#include <QString>
#include <string>

namespace horavox {

// "Use as voice n" at the end of a recording session: the running clock is
// told over its socket and takes the folder at once, as its settings
// window's Apply would; with no clock running, the settings file is changed
// for its next start. The folder goes as an absolute path, since the clock
// may have been started elsewhere. Returns a line for the user.
QString handOverVoice(int voice, const std::string& folder);

} // namespace horavox
