#pragma once

namespace horavox {

// The clock's and the about window's fonts come from Windows and are rarely
// installed on Linux. Each gets a free font of like shape and metrics as its
// stand-in; a font's family stays as stored, so the settings file keeps the
// names it had.
void installFontSubstitutes();

} // namespace horavox
