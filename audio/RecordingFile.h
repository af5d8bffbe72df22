#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace horavox {

// Why a recording cannot be heard.
enum class RecordingFault {
    None,
    NotRegularFile,     // a FIFO, a folder, a device: never opened for reading
    Unreadable,         // no permission, or a read error
    Empty,              // no bytes at all, or a header that announces no sound
    Truncated,          // the file ends inside its header or before its first sound
    NotAudio,           // nothing the decoder knows
    UnplayableRate,     // a sample rate the sound server does not take; see sampleRate()
    UnplayableChannels, // no channels, or more than the sound server takes; see channels()
};

// One recording opened the way the player opens it: without blocking on a
// FIFO, regular files only, decoded by libsndfile to interleaved floats.
class RecordingFile {
public:
    explicit RecordingFile(const std::string& path);
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // None once the file opened with a sound format the sound server can take;
    // read() may still find no sound in it.
    RecordingFault fault() const { return fault_; }
    // As the header says; also with the faults Rate and Channels.
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // libsndfile's SF_FORMAT_* value: container and encoding.
    int format() const { return format_; }
    // What the header announces.
    long long frames() const { return frames_; }
    // The header announces more sound than the file holds; the decoder plays
    // what is there.
    bool cutShort() const { return cutShort_; }

    // Up to `frames` frames into `out` (frames * channels() floats); 0 at the
    // end or on a decoding error.
    size_t read(float* out, size_t frames);
    // False once the decoder met damaged data.
    bool decodedCleanly() const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    RecordingFault fault_ = RecordingFault::NotAudio;
    int sampleRate_ = 0;
    int channels_ = 0;
    int format_ = 0;
    long long frames_ = 0;
    bool cutShort_ = false;
};

} // namespace horavox
