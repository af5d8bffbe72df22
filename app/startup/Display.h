#pragma once
#include <QString>
#include <string>
#include <vector>

namespace horavox {

// Qt ends a program that finds no display with an abort and a hint to
// reinstall it. Before the application object is made, this tries the
// platforms Qt is going to try, the way it will.

// What Qt reads to choose and reach its platform.
struct DisplayEnvironment {
    QString platform;       // -platform, else $QT_QPA_PLATFORM: platform names separated by ';'
    QString display;        // -display, else $DISPLAY
    QString waylandDisplay; // $WAYLAND_DISPLAY
    QString runtimeDir;     // $XDG_RUNTIME_DIR
    QString sessionType;    // $XDG_SESSION_TYPE
};

// The environment of this process, with Qt's options from the arguments.
DisplayEnvironment systemDisplayEnvironment(const std::vector<std::string>& args);

// One line for the user when no platform Qt would try can be reached;
// empty when one can, or when Qt is to try one this check does not know.
QString displayProblem(const DisplayEnvironment& env);

} // namespace horavox
