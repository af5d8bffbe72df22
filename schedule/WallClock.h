#pragma once
#include <QDateTime>
#include <functional>

namespace horavox {

// A function that gives the local wall time. Everything that reads the clock
// takes one, so that tests can set the time.
using WallClock = std::function<QDateTime()>;

// The real one. A function rather than &QDateTime::currentDateTime, which Qt
// 6.5 and later overload.
inline QDateTime systemWallClock()
{
    return QDateTime::currentDateTime();
}

} // namespace horavox
