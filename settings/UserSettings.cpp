/*
 * Compares two sets of window settings and converts voice folders between stored bytes and field
 * text. The default names tie the helpers together: they show as an empty field, an empty field
 * yields one of them again, and they count as installed without a look at the disk.
 */
#include "settings/UserSettings.h"
#include "i18n/Translations.h"
#include "settings/TextUtil.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace horavox {

namespace {

bool isDefaultName(const std::string& folder)
{
    return folder == "Path1" || folder == "Path2" || folder == "Path3";
}

bool sameQuiet(const QuietSettings& a, const QuietSettings& b)
{
    if (a.respectDoNotDisturb != b.respectDoNotDisturb || a.hasQuietHours() != b.hasQuietHours())
        return false;
    // Both sides agree on hasQuietHours() by this point, so asking one of them is enough.
    return !a.hasQuietHours() || (a.from == b.from && a.to == b.to);
}

} // namespace

bool SettingsChanges::any() const
{
    for (int i = 0; i < 3; ++i) {
        if (folder[i] || takesPart[i])
            return true;
    }
    return automatic || quiet;
}

SettingsChanges changesBetween(const UserSettings& before, const UserSettings& after)
{
    SettingsChanges c;
    for (int i = 0; i < 3; ++i) {
        c.folder[i] = before.folders[i] != after.folders[i];
        c.takesPart[i] = before.takesPart[i] != after.takesPart[i];
    }
    c.automatic = before.automatic != after.automatic;
    c.quiet = !sameQuiet(before.quiet, after.quiet);
    return c;
}

QString folderField(const std::string& folder)
{
    return isDefaultName(folder) ? QString() : QFile::decodeName(QByteArray::fromStdString(folder));
}

std::string folderFromField(const QString& text, const std::string& current, int voice)
{
    // For voice 2 an empty field turns a custom folder into "Path2" but keeps a current "Path3",
    // so an untouched field does not show up as a change in changesBetween.
    if (text.isEmpty())
        return isDefaultName(current) ? current : "Path" + std::to_string(voice);
    if (text == folderField(current))
        return current;
    return QFile::encodeName(text).toStdString();
}

QString folderNameProblem(const std::string& folder)
{
    if (folder.find_first_of("\r\n") != std::string::npos)
        return translate("horavox::UserSettings",
                         "A folder whose name holds a line break cannot be kept in the settings file; "
                         "rename the folder first.");
    // The emptiness test has to come first, since front() and back() are undefined on an empty
    // string.
    if (!folder.empty() && (textutil::isBlankOrControl(folder.front()) || textutil::isBlankOrControl(folder.back())))
        return translate("horavox::UserSettings",
                         "A folder whose name starts or ends with a blank cannot be kept in the settings file; "
                         "rename the folder first.");
    return {};
}

FolderState folderState(const std::string& folder)
{
    if (isDefaultName(folder))
        return FolderState::Installed;
    struct stat st {};
    // A failing stat for other reasons, such as a parent folder that may not be searched, also
    // ends up as Missing.
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0)
        return FolderState::Missing;
    if (!S_ISDIR(st.st_mode))
        return FolderState::NotAFolder;
    // Listing the folder takes read permission and reaching the files in it takes search
    // permission, so both are required.
    return ::access(folder.c_str(), R_OK | X_OK) == 0 ? FolderState::Found : FolderState::Unreadable;
}

} // namespace horavox
