#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horavox {

// A profile (INI) file held in memory: load once, read and write many keys,
// save once. Only the lines of the keys that are written change; every other
// byte of the file is kept as it was. Bytes are bytes: no re-encoding.
//
// Reading follows the classic profile rules: section and key names match
// without regard to ASCII letter case; the value is the text after the first
// "=" without blanks at its ends; a value of at least two characters enclosed
// in the same quote mark (" or ') loses those marks; it is returned whole,
// however long (a folder path may well pass PATH_MAX; the file-size limit
// bounds it). Only the first section of a name is looked at, and in it the
// first line of a key. A UTF-8 byte-order mark at the start of the file is
// read past and kept. Lines end at a line feed (CR LF or LF); in a file with
// no line feed at all, as some editors save, at a carriage return, when the
// lines so ended hold a section header.
class ProfileFile {
public:
    enum class LoadResult {
        Loaded,    // read whole
        Missing,   // no such file: empty, and a save creates it
        Unreadable // exists but could not be read whole: reads give defaults, saves refuse
    };

    static constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

    ProfileFile() = default;

    // The content of a file, for parsing bytes that do not come from disk.
    static ProfileFile fromBytes(std::string_view bytes);

    // Replaces the content with the file at path. Never blocks on special files
    // and never reads more than maxSize bytes.
    LoadResult load(const std::string& path, std::size_t maxSize = kMaxFileSize);

    // False after a load that found the file but could not read it whole; such
    // content must not be written back, since lines would be lost.
    bool readable() const { return readable_; }
    // Why the last load found the file unreadable, to show after a colon:
    // "Permission denied", "Is a directory", "File too large"...
    const std::string& loadFailure() const { return loadFailure_; }

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string value(std::string_view section, std::string_view key, std::string_view fallback) const;

    // Replaces the key's line where it stands, or appends a new line after the
    // section's last non-blank line, or appends the section at the end of the
    // file. A value enclosed in the same quote mark gets one more pair of double
    // quotes so that it reads back unchanged. Returns false, changing nothing,
    // for a section, key or value that cannot be written as one line (a value
    // may hold a carriage return, but not at its end, nor in a file whose
    // lines end at carriage returns alone).
    bool setValue(std::string_view section, std::string_view key, std::string_view value);

    bool hasSection(std::string_view section) const;
    // Appends an empty section at the end of the file unless there is one of
    // that name. Returns false, changing nothing, for a name that cannot be
    // written as a header.
    bool addSection(std::string_view section);

    // The whole content as it would be saved.
    std::string bytes() const;

    // Writes the content as replaceFile() does (settings/FileReplacement.h):
    // atomically where it can, the old file untouched on failure. Refuses
    // content that is not readable().
    bool save(const std::string& path, std::string* error = nullptr) const;

private:
    struct LineRef {
        std::size_t begin = 0;   // first byte of the line
        std::size_t textEnd = 0; // first byte of its line end ("\r\n", "\n" or none)
        std::size_t end = 0;     // first byte of the next line
    };

    LineRef lineAt(std::size_t begin) const;
    // "[section]" and a line end as a new last line.
    void appendHeader(std::string_view section);
    // What new lines end with: the file's lone carriage return, else CR LF.
    std::string_view lineEnd() const { return crOnly_ ? "\r" : "\r\n"; }
    // The header line of the first section of that name.
    std::optional<LineRef> findSection(std::string_view section) const;
    // The first line of key in the section whose header is given.
    std::optional<LineRef> findKey(const LineRef& header, std::string_view key) const;

    // The rest of load(): the regular file's content, or loadFailure_.
    void readOpen(int fd, std::size_t size, std::size_t maxSize);

    // Takes a file's bytes; a leading UTF-8 byte-order mark is set aside, so
    // that it hides no header, and put back by bytes().
    void assign(std::string content);

    std::string data_; // the content after any byte-order mark
    bool byteOrderMark_ = false;
    bool crOnly_ = false; // no line feed anywhere, lines end at carriage returns
    bool readable_ = true;
    std::string loadFailure_;
};

} // namespace horavox
