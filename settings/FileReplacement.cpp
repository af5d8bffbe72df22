#include "settings/FileReplacement.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace horavox {

namespace {

std::string errnoText(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Creates the missing folders of a path (new ones private to the user, as
// configuration folders should be). Failures show up when the file is opened.
void makeFolders(const std::string& folder)
{
    for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos == folder.size() || folder[pos] == '/') {
            const std::string prefix = folder.substr(0, pos);
            if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
                return;
        }
    }
}

// The file a path finally names, following symbolic links, so that saving
// replaces the target and keeps the link.
bool resolveLinks(const std::string& path, std::string& target, std::string* error)
{
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::string link(4096, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
            if (error)
                *error = errnoText("readlink");
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        target = (!link.empty() && link.front() == '/') ? link : folderOf(target) + "/" + link;
    }
    if (error)
        *error = "too many levels of symbolic links";
    return false;
}

std::string tempName(const std::string& folder, const std::string& target)
{
    static std::mt19937_64 random(
        std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())
        ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::size_t slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += digits[random() % 36];
    return folder + "/." + base + "." + suffix;
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads a list or value of the *xattr calls, which report the size needed
// when given no buffer; the size can change between the two calls.
template <typename Get> std::optional<std::string> readSized(Get get)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        if (size == 0)
            return std::string(); // a zero-sized buffer would only ask for the size again
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const ssize_t n = get(buffer.data(), buffer.size());
        if (n >= 0) {
            buffer.resize(static_cast<std::size_t>(n));
            return buffer;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string> splitNames(const std::string& list)
{
    std::vector<std::string> names;
    for (std::size_t pos = 0; pos < list.size();) {
        const std::size_t end = std::min(list.find('\0', pos), list.size());
        if (end > pos)
            names.push_back(list.substr(pos, end - pos));
        pos = end + 1;
    }
    return names;
}

// Call right after the failure: nothing may change errno before it is read.
std::string attributeError(const char* doing, const std::string& name)
{
    const int error = errno;
    return std::string(doing) + " extended attribute " + name + ": " + std::strerror(error);
}

// Gives the new file exactly the extended attributes of the old one; the
// access ACL is one of them (system.posix_acl_access). The new file may have
// got some of its own from the folder (a default ACL); those go.
bool copyAttributes(const std::string& from, int fd, std::string* why)
{
    const auto oldList = readSized([&](char* b, std::size_t n) { return ::listxattr(from.c_str(), b, n); });
    if (!oldList) {
        if (errno == ENOTSUP)
            return true; // the file system keeps none
        *why = errnoText("list extended attributes");
        return false;
    }
    const std::vector<std::string> oldNames = splitNames(*oldList);
    const auto newList = readSized([&](char* b, std::size_t n) { return ::flistxattr(fd, b, n); });
    for (const std::string& name : newList ? splitNames(*newList) : std::vector<std::string>{}) {
        if (std::find(oldNames.begin(), oldNames.end(), name) == oldNames.end()
            && ::fremovexattr(fd, name.c_str()) != 0) {
            *why = attributeError("remove", name);
            return false;
        }
    }
    for (const std::string& name : oldNames) {
        const auto value =
            readSized([&](char* b, std::size_t n) { return ::getxattr(from.c_str(), name.c_str(), b, n); });
        if (!value) {
            *why = attributeError("read", name);
            return false;
        }
        // A label the system gave the new file already may not be settable again.
        if (readSized([&](char* b, std::size_t n) { return ::fgetxattr(fd, name.c_str(), b, n); }) == value)
            continue;
        if (::fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0) {
            *why = attributeError("copy", name);
            return false;
        }
    }
    return true;
}

// Gives the new file what the old one carries besides its bytes.
bool copyMetadata(const std::string& from, const struct stat& old, int fd, std::string* why)
{
    // Only root may give a file to another user; anyone may pick one of their groups.
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        *why = errnoText("keep the owner");
        return false;
    }
    // After the owner, whose change clears the set-id bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        *why = errnoText("chmod");
        return false;
    }
    return copyAttributes(from, fd, why);
}

enum class Replacement {
    Done,
    Failed, // the data could not be written; writing in place would not mend that
    NotHere // this way is closed here; nothing was changed
};

// The safe way: a new file in the same folder, flushed, then renamed over the
// target, which stays untouched until the rename. old is the target's status,
// nullptr when there is none yet.
Replacement replaceAtomically(const std::string& target, const std::string& folder, std::string_view content,
                              const struct stat* old, std::string* why)
{
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = tempName(folder, target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, old ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            *why = errnoText("create temporary file");
            return Replacement::NotHere;
        }
    }
    if (fd < 0) {
        *why = "no free temporary file name";
        return Replacement::NotHere;
    }

    auto discard = [&](Replacement outcome, std::string reason) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.c_str());
        *why = std::move(reason);
        return outcome;
    };

    std::string metadataWhy;
    if (old && !copyMetadata(target, *old, fd, &metadataWhy))
        return discard(Replacement::NotHere, metadataWhy);
    if (!writeAll(fd, content))
        return discard(Replacement::Failed, errnoText("write"));
    if (::fsync(fd) != 0)
        return discard(Replacement::Failed, errnoText("fsync"));
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0)
        return discard(Replacement::Failed, errnoText("close"));
    // EBUSY for a file mounted on its own.
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return discard(Replacement::NotHere, errnoText("rename"));

    // Make the rename itself durable; the data is already safe if this fails.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Replacement::Done;
}

// Writes the content over the file where it stands: the way that keeps a
// second hard link, works in a folder that takes no new file and on a file
// mounted on its own, and keeps whatever could not be given to a new file.
// It risks what the rename avoids: a crash or an I/O error half way leaves the
// only copy damaged. Where the rename cannot work it is still the better
// choice, since failing would lose the settings at every close, for certain.
// The failures that can be foreseen (no space, quota, file size limit) are
// checked before the first byte changes, which leaves only the crash.
bool writeInPlace(const std::string& target, std::string_view content, std::string* why)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *why = errnoText("open");
        return false;
    }
    auto fail = [&](std::string reason) {
        ::close(fd);
        *why = std::move(reason);
        return false;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return fail("not a regular file");
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && content.size() > limit.rlim_cur)
        return fail("the content is larger than the file size limit");
    // Reserved past the end without changing the size; file systems without
    // fallocate get no reservation.
    if (!content.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS)
        return fail(errnoText("reserve space"));
    if (!writeAll(fd, content))
        return fail(errnoText("write"));
    if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0)
        return fail(errnoText("truncate"));
    if (::fsync(fd) != 0)
        return fail(errnoText("fsync"));
    if (::close(fd) != 0) {
        *why = errnoText("close");
        return false;
    }
    return true;
}

} // namespace

bool replaceFile(const std::string& path, std::string_view content, std::string* error)
{
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };

    std::string target;
    if (!resolveLinks(path, target, error))
        return false;
    const std::string folder = folderOf(target);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return fail("not a regular file");
        // A file without any write bit is read-only on purpose, whoever we are.
        if ((old.st_mode & 0222) == 0)
            return fail("the file is read-only");
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return fail(errnoText("access"));
    } else if (errno == ENOENT) {
        makeFolders(folder);
    } else {
        return fail(errnoText("stat"));
    }

    std::string why;
    // A rename would leave the file's other names with the old content.
    if (exists && old.st_nlink > 1)
        return writeInPlace(target, content, &why) || fail("in place: " + why);

    switch (replaceAtomically(target, folder, content, exists ? &old : nullptr, &why)) {
    case Replacement::Done: return true;
    case Replacement::Failed: return fail(why);
    case Replacement::NotHere: break;
    }
    if (!exists)
        return fail(why);
    std::string inPlaceWhy;
    return writeInPlace(target, content, &inPlaceWhy) || fail(why + "; in place: " + inPlaceWhy);
}

} // namespace horavox
