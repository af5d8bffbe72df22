#pragma once
#include <QDateTime>
#include <functional>

namespace horavox {

// A function that gives the local wall time. Everything that reads the clock
// takes one, so that tests can set the time.
using WallClock = std::function<QDateTime()>;

} // namespace horavox
