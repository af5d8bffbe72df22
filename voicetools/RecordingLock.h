#pragma once
#include <string>

namespace horavox {

// One recorder a voice folder: two at once would each write their takes over
// the other's without a word. Held on the folder itself, so that another
// name for it (a link, a relative path) finds the same lock, and released by
// the system however the recorder ends.
class RecordingLock {
public:
    enum class Result {
        Taken,     // this recorder has the folder
        Held,      // another recorder has it
        Unchecked, // the folder's file system takes no lock: go on without
    };

    RecordingLock() = default;
    ~RecordingLock();
    RecordingLock(const RecordingLock&) = delete;
    RecordingLock& operator=(const RecordingLock&) = delete;

    Result take(const std::string& folder);

private:
    int fd_ = -1;
};

} // namespace horavox
