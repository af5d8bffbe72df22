/*
 * Finds files through a FileProbe, testing the exact spelling first and listing the folder only
 * when that misses. findRecording() adds the extension and leaves the search to
 * findFileIgnoringCase(); a ListingCache passed as the probe lets repeated misses share one
 * listing. describeEntry() asks the file system directly and words the answer for people.
 */
#include "speech/Recordings.h"
#include "i18n/Translations.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace horavox {

bool SystemFileProbe::isRegularFile(const std::string& path) const
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SystemFileProbe::isFolder(const std::string& path) const
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::vector<std::string>> SystemFileProbe::listFolder(const std::string& folder) const
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes must be compared first: std::equal() reads as many characters of b as a has.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

const FileProbe& systemFileProbe()
{
    static const SystemFileProbe probe;
    return probe;
}

std::optional<std::vector<std::string>> ListingCache::listFolder(const std::string& folder) const
{
    auto it = lists_.find(folder);
    if (it == lists_.end()) {
        // A failed listing is stored as well, so an unreadable folder is not asked again.
        auto entries = inner_.listFolder(folder);
        if (entries && keep_)
            std::erase_if(*entries, [this](const std::string& entry) { return !keep_(entry); });
        it = lists_.emplace(folder, std::move(entries)).first;
    }
    return it->second;
}

std::optional<std::string> findRecording(const std::string& folder, const std::string& name, const FileProbe& probe)
{
    // For "7" this looks for "7.WAV" and falls back to a match such as "7.wav".
    return findFileIgnoringCase(folder, name + ".WAV", probe);
}

std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& fileName,
                                                const FileProbe& probe, std::string* other)
{
    const std::string exact = folder + "/" + fileName;
    if (probe.isRegularFile(exact))
        return exact;

    // An empty folder must be listed as "/", since opendir("") fails; the paths built from it, ""
    // + "/" + entry, are already right.
    const auto entries = probe.listFolder(folder.empty() ? std::string("/") : folder);
    if (!entries)
        return std::nullopt;
    for (const std::string& entry : *entries) {
        if (!sameNameIgnoringCase(entry, fileName))
            continue;
        std::string candidate = folder + "/" + entry;
        // A folder or FIFO with a matching name does not end the search, as a later entry may be a
        // regular file.
        if (probe.isRegularFile(candidate))
            return candidate;
        // Only the first such entry is kept, provided the caller passes in an empty string.
        if (other && other->empty())
            *other = std::move(candidate);
    }
    return std::nullopt;
}

std::string describeEntry(const std::string& path)
{
    // QT_TRANSLATE_NOOP only marks a literal for extraction; the translation itself happens here,
    // at run time.
    const auto said = [](const char* text) { return translate("horavox::Recordings", text).toStdString(); };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Read errno before lstat() can overwrite it. stat() follows links and lstat() does not,
        // so a link that only lstat() can examine is dangling or looping.
        const bool loop = errno == ELOOP;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            //: A path that does not exist; fills "%1 in %2 is %3, not a recording" and "not a regular file: %1".
            return said(QT_TRANSLATE_NOOP("horavox::Recordings", "not there"));
        return loop ? said(QT_TRANSLATE_NOOP("horavox::Recordings", "a loop of links"))
                    : said(QT_TRANSLATE_NOOP("horavox::Recordings", "a link to nothing"));
    }
    if (S_ISDIR(st.st_mode))
        return said(QT_TRANSLATE_NOOP("horavox::Recordings", "a folder"));
    if (S_ISFIFO(st.st_mode))
        return said(QT_TRANSLATE_NOOP("horavox::Recordings", "a FIFO"));
    if (S_ISSOCK(st.st_mode))
        return said(QT_TRANSLATE_NOOP("horavox::Recordings", "a socket"));
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return said(QT_TRANSLATE_NOOP("horavox::Recordings", "a device"));
    if (S_ISREG(st.st_mode))
        return said(QT_TRANSLATE_NOOP("horavox::Recordings", "a file"));
    return said(QT_TRANSLATE_NOOP("horavox::Recordings", "not a file"));
}

} // namespace horavox
