#pragma once
#include "settings/QuietSettings.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsPath.h"
#include "settings/UserSettings.h"

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

namespace horavox {

class ProfileFile;

// A failure the window shows in its error box; what() is the text to show.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // "Unable to write to rivadado.ini", in the reader's language.
    static SettingsError cannotWrite(const QString& filePath);
    // No home folder, so no file to write.
    static SettingsError noHomeFolder();
};

// Reads the window's settings from the settings file when the window is first
// shown and writes them back when it closes.
class SettingsStore {
public:
    static constexpr const char* kSection = "Riva, dado";

    explicit SettingsStore(SettingsHost& host, QString filePath = settingsFilePath());

    // Applies the file: placement, state, stored properties, focused control.
    // A property that cannot be restored is skipped; any other failure throws.
    // A file that is there but cannot be read (or no home folder to find it
    // in) gives the defaults, then SettingsError saying so; no save of this
    // run then writes the file.
    void restoreSettings();

    // Writes every key in one save (atomic where the file allows it, see
    // ProfileFile::save). Does nothing before a restore or after one that
    // could not read the file, and with destroying
    // true also nothing once a save has completed since the restore. Throws
    // SettingsError("Unable to write to rivadado.ini") when the file cannot be
    // written; the file then stays as it was.
    void saveSettings(bool destroying);
    // The settings window's Apply and a voice handed over: only the keys
    // `changed` names, with the values the window has now, and the quiet
    // hours or do-not-disturb setting where they changed from `before` to
    // `wanted`, merged into the file as it is on disk now, so that what was
    // edited there by hand meanwhile stays. It is not the last save of the
    // run, so a later one at the end still writes. Nothing happens where
    // saveSettings would do nothing.
    void saveChanges(const SettingsChanges& changed, const QuietSettings& before, const QuietSettings& wanted);

    bool restored() const { return restored_; }
    bool saveCompleted() const { return saveCompleted_; }
    const QString& filePath() const { return filePath_; }
    // Why the last save failed, for diagnostics; empty after a good save.
    const std::string& lastSaveFailure() const { return lastSaveFailure_; }
    // The keys the last save left as they were: their values cannot be
    // written as one line.
    const std::vector<std::string>& unwrittenKeys() const { return unwritten_; }

private:
    void write(bool destroying);
    // Puts the value where it can be written as one line; a value that
    // cannot is left as the file has it, so that it costs no other key.
    void put(ProfileFile& file, std::string_view key, std::string_view value);
    void saveFile(const ProfileFile& file);

    SettingsHost& host_;
    QString filePath_;
    bool restored_ = false;
    bool saveCompleted_ = false;
    bool fileKept_ = false; // unreadable at the start: never written by this run
    std::string lastSaveFailure_;
    std::vector<std::string> unwritten_;
};

// Voice n's folder (1..3) set in the file as a clock would save it, and the
// voice made to take part, every other line kept: a recorded voice handed
// over while no clock runs. Throws SettingsError when the file cannot be
// read whole or written, or cannot keep the folder's name (folderNameProblem).
void writeVoiceFolder(const QString& filePath, int voice, const std::string& folder);

} // namespace horavox
