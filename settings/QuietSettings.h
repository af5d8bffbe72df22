#pragma once
#include <QString>
#include <QTime>
#include <string>
#include <string_view>

namespace horavox {

class ProfileFile;

// The program's own section of the settings file, after "[Riva, dado]":
//   QuietFrom=22:00            start of the daily quiet hours (24-hour HH:MM)
//   QuietTo=07:00              their end, not itself quiet
//   RespectDoNotDisturb=False  speak by schedule also while the desktop asks for quiet
// A malformed value reads as if it were absent. The section is written only
// when the user asks for quiet hours, from the command line or the settings
// window; the close of the window never writes it.
struct QuietSettings {
    static constexpr const char* kSection = "Horavox";

    QTime from; // null: absent or malformed
    QTime to;
    bool respectDoNotDisturb = true;

    // Both ends given and different.
    bool hasQuietHours() const { return from.isValid() && to.isValid() && from != to; }

    friend bool operator==(const QuietSettings&, const QuietSettings&) = default;
};

// "7:05" or "07:05", hours 0..23 and minutes 0..59, blanks around allowed;
// anything else gives a null time.
QTime decodeClockTime(std::string_view text);
// "07:05".
std::string encodeClockTime(QTime t);

QuietSettings readQuietSettings(const ProfileFile& file);
// A missing or unreadable file reads as no settings at all.
QuietSettings loadQuietSettings(const QString& filePath);

// What "--quiet 22:00-07:00" or "--quiet off" asks for.
struct QuietRequest {
    bool off = false;
    QTime from;
    QTime to;

    friend bool operator==(const QuietRequest&, const QuietRequest&) = default;
};

// Puts the request into the file's content; false when nothing changed.
// "off" empties QuietFrom and QuietTo where they exist and adds nothing, so a
// file without quiet hours stays as it is. A new [Horavox] section comes
// after "[Riva, dado]", which is added empty first when missing.
bool applyQuietRequest(ProfileFile& file, const QuietRequest& request);

// Puts the settings into the file's content, changing only what differs from
// what the file says now; false when nothing changed. No quiet hours empty
// QuietFrom and QuietTo where they exist; RespectDoNotDisturb is added only
// when it is not the default. A file that already says so stays as it is.
bool applyQuietSettings(ProfileFile& file, const QuietSettings& wanted);

// Reads the settings file, applies the request and saves it atomically when
// it changed. Throws SettingsError when the file cannot be read or written.
// Returns a line for the user: "Quiet hours 22:00-07:00" or "Quiet hours off".
QString writeQuietRequest(const QString& filePath, const QuietRequest& request);

} // namespace horavox
