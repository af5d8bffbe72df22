#pragma once
#include <QDateTime>
#include <functional>

namespace horavox {

// A function that gives the local wall time. Everything that reads the clock
// takes one, so that tests can set the time.
using WallClock = std::function<QDateTime()>;

// The system's local time: a function of its own, since the address of
// QDateTime::currentDateTime names more than one function from Qt 6.8 on.
inline QDateTime systemTime()
{
    return QDateTime::currentDateTime();
}

} // namespace horavox
