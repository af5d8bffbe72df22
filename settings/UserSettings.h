#pragma once
#include "settings/QuietSettings.h"

#include <QString>
#include <array>
#include <string>

namespace horavox {

// What the settings window shows and changes, as plain values: the voices,
// the automatic voice change and the quiet hours.
struct UserSettings {
    std::array<std::string, 3> folders{"Path1", "Path2", "Path3"}; // bytes, as the file keeps them
    std::array<bool, 3> takesPart{true, false, false};
    bool automatic = true;
    QuietSettings quiet;

    friend bool operator==(const UserSettings&, const UserSettings&) = default;
};

// What an Apply has to change in the running clock.
struct SettingsChanges {
    std::array<bool, 3> folder{};
    std::array<bool, 3> takesPart{};
    bool automatic = false;
    bool quiet = false; // the quiet hours or the do-not-disturb setting

    bool any() const;
};

// Quiet hours that are not set compare equal whatever their ends hold.
SettingsChanges changesBetween(const UserSettings& before, const UserSettings& after);

// A voice folder as its field shows it: empty for the installed voice (the
// default names Path1..Path3), else the folder's name.
QString folderField(const std::string& folder);

// The folder a field's text stands for. Empty: the installed voice, under
// voice n's default name unless the folder had another default name. The
// text as folderField(current) shows it: the current bytes unchanged, so a
// name that is no text in the locale survives. Else the text's file name
// bytes, a relative one as typed.
std::string folderFromField(const QString& text, const std::string& current, int voice);

// Why the settings file cannot keep the folder's name as it is, for people;
// empty when it can. Its lines end at a line feed or a carriage return, and
// text values lose their blanks and control characters at both ends, so such
// a name would come back as another folder, or not at all: it is refused
// where it enters rather than stored changed.
QString folderNameProblem(const std::string& folder);

enum class FolderState {
    Installed,  // a default name: the installed voice
    Found,      // a folder that can be read
    Missing,    // nothing there
    NotAFolder, // a file or something else
    Unreadable, // a folder that cannot be listed
};

// Relative folders count from the working directory, as the clock looks them up.
FolderState folderState(const std::string& folder);

} // namespace horavox
