#pragma once
#include <QString>
#include <QStringList>

// Where things are, found the same way by every part of the program. None of
// it needs an application object.
namespace horavox {

// The running program's file, symbolic links resolved: what the autostart
// entry starts. Empty when it cannot be known (the file was deleted since the
// program started).
QString programFile();

// lib/horavox beside the running program's bin folder, found from the
// program's own path, never from the environment. Empty when the program's
// place cannot be read.
QString moduleFolder();

// The folders installed data is looked for in, nearest first, each once: the
// share folder beside the program's bin folder (an installation in any
// prefix, or a build tree), then the XDG data folders.
QStringList dataFolders();

// $XDG_CONFIG_HOME, or $HOME/.config when XDG_CONFIG_HOME is unset, empty or
// not an absolute path (the XDG rule); with HOME unset or empty, the home
// folder of the user's entry in the password database. Empty when there is
// none either: never the root of the file system. Given as set: it may end
// in a slash.
QString configFolder();
// A file or folder of that name in configFolder(); empty when that is.
QString configPath(const QString& name);

} // namespace horavox
