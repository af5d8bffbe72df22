#pragma once
#include <QIcon>

namespace horavox {

// The icon and the speaker, drawn in code on a square of 32 units: sharp at
// every size and pixel ratio, and nothing to load or decode at start-up.
// (The slider draws its hand itself.)

// The program's icon: a clock face with a speaker on a red-framed white
// tile, drawn as the desktop's horavox.svg is.
QIcon programIcon();

// A speaker with three sound waves, in the upper left of its square.
QIcon speakerIcon();

} // namespace horavox
