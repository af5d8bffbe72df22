#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horavox {

// The two questions a recording look-up asks the file system. Passed in like the
// clock and the sound output, so the look-ups can be watched or faked.
class FileProbe {
public:
    virtual ~FileProbe() = default;
    // True for a regular file, links followed. Must not open the file: a FIFO
    // named like a recording would block.
    virtual bool isRegularFile(const std::string& path) const = 0;
    // The entry names of a folder in the order the system gives them, or
    // nothing when the folder cannot be read.
    virtual std::optional<std::vector<std::string>> listFolder(const std::string& folder) const = 0;
    // True for a folder, links followed.
    virtual bool isFolder(const std::string& path) const { return listFolder(path).has_value(); }
};

// stat() and opendir()/readdir().
class SystemFileProbe : public FileProbe {
public:
    bool isRegularFile(const std::string& path) const override;
    std::optional<std::vector<std::string>> listFolder(const std::string& folder) const override;
    bool isFolder(const std::string& path) const override;
};

// One shared instance: it holds no state.
const FileProbe& systemFileProbe();

// Another probe's folder listings, each asked once while this one lives;
// files are tested each time. A sentence's look-ups list a folder of many
// files once, however many of its names miss their exact spelling. `keep`,
// when given, says which entries a listing holds.
class ListingCache : public FileProbe {
public:
    using Keep = std::function<bool(const std::string& entry)>;
    explicit ListingCache(const FileProbe& inner, Keep keep = {}) : inner_(inner), keep_(std::move(keep)) {}
    bool isRegularFile(const std::string& path) const override { return inner_.isRegularFile(path); }
    std::optional<std::vector<std::string>> listFolder(const std::string& folder) const override;
    bool isFolder(const std::string& path) const override { return inner_.isFolder(path); }

protected:
    const FileProbe& inner_;

private:
    Keep keep_;
    mutable std::map<std::string, std::optional<std::vector<std::string>>> lists_;
};

// True when two names differ in nothing but the case of ASCII letters. The same
// in every locale and every tool: other bytes are compared as they are, so
// that a Turkish "I" still matches "i".
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// Path of a recording: folder + "/" + name + ".WAV", or the first entry of the
// folder whose name matches that file name by sameNameIgnoringCase(). Only regular
// files count. An empty folder text is searched in "/".
std::optional<std::string> findRecording(const std::string& folder, const std::string& name,
                                         const FileProbe& probe = systemFileProbe());

// The same look-up for any file name: the exact name first, then the first
// entry that matches it by sameNameIgnoringCase(). With none, `other` (when
// given) gets the path of the first matching entry that is no regular file.
std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& fileName,
                                                const FileProbe& probe = systemFileProbe(),
                                                std::string* other = nullptr);

// What a folder entry is, for people, when it is not a recording the clock
// plays: "a folder", "a FIFO", "a link to nothing", "a loop of links", "not
// there"...
std::string describeEntry(const std::string& path);

} // namespace horavox
