/*
 * Locks a voice folder for one recorder through flock() on the open folder.
 */
#include "voicetools/RecordingLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace horavox {

RecordingLock::~RecordingLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

RecordingLock::Result RecordingLock::take(const std::string& folder)
{
    if (fd_ >= 0)
        return Result::Taken;
    const int fd = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Result::Unchecked;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close() may change errno, so it is saved first.
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Result::Held : Result::Unchecked;
    }
    // The lock lasts as long as this descriptor is open, so it is kept until the destructor.
    fd_ = fd;
    return Result::Taken;
}

} // namespace horavox
