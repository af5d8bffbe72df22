#include "settings/ProfileFile.h"
#include "settings/FileReplacement.h"
#include "settings/TextUtil.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace horavox {

namespace {

using textutil::equalsNoCase;
using textutil::trimBlanks;

// Some editors start a UTF-8 file with this mark; it is kept but not read.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A header is "[name]" after optional blanks; the name runs to the last "]".
std::optional<std::string_view> headerName(std::string_view text)
{
    const std::string_view t = trimBlanks(text);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const std::size_t close = t.rfind(']');
    if (close == 0 || close == std::string_view::npos)
        return std::nullopt;
    return trimBlanks(t.substr(1, close - 1));
}

struct KeyLine {
    std::string_view name;
    std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view text)
{
    if (headerName(text))
        return std::nullopt;
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trimBlanks(text.substr(0, eq)), trimBlanks(text.substr(eq + 1))};
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

ProfileFile ProfileFile::fromBytes(std::string_view bytes)
{
    ProfileFile file;
    file.assign(std::string(bytes));
    return file;
}

void ProfileFile::assign(std::string content)
{
    byteOrderMark_ = content.starts_with(kByteOrderMark);
    if (byteOrderMark_)
        content.erase(0, kByteOrderMark.size());
    // Some editors end lines with a carriage return alone: a file with no
    // line feed at all, whose lines so ended hold a section header, is read
    // so and its new lines are written so. Anything else (a binary file with
    // a stray carriage return) keeps it inside its line.
    crOnly_ = content.find('\n') == std::string::npos && content.find('\r') != std::string::npos;
    data_ = std::move(content);
    if (crOnly_) {
        bool header = false;
        for (std::size_t pos = 0; pos < data_.size() && !header;) {
            const LineRef line = lineAt(pos);
            header = headerName(std::string_view(data_).substr(line.begin, line.textEnd - line.begin)).has_value();
            pos = line.end;
        }
        crOnly_ = header;
    }
}

namespace {

std::string errorText(int error)
{
    return std::generic_category().message(error);
}

} // namespace

ProfileFile::LoadResult ProfileFile::load(const std::string& path, std::size_t maxSize)
{
    assign({});
    readable_ = true;
    loadFailure_.clear();

    // Non-blocking, so that a FIFO or device in the file's place cannot stall the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return LoadResult::Missing;
        loadFailure_ = errorText(errno);
    } else {
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            loadFailure_ = errorText(errno);
        else if (S_ISDIR(st.st_mode))
            loadFailure_ = errorText(EISDIR);
        else if (!S_ISREG(st.st_mode))
            loadFailure_ = "Not a regular file";
        else if (static_cast<std::uint64_t>(st.st_size) > maxSize)
            loadFailure_ = errorText(EFBIG);
        else
            readOpen(fd, static_cast<std::size_t>(st.st_size), maxSize);
        ::close(fd);
    }

    if (!loadFailure_.empty()) {
        readable_ = false;
        return LoadResult::Unreadable;
    }
    return LoadResult::Loaded;
}

void ProfileFile::readOpen(int fd, std::size_t size, std::size_t maxSize)
{
    // One byte more than allowed, so that a file that grows meanwhile is noticed.
    std::string data(size + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > maxSize) {
                loadFailure_ = errorText(EFBIG);
                return;
            }
            data.resize(std::min(data.size() * 2, maxSize + 1));
        }
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            loadFailure_ = errorText(errno);
            return;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    data.resize(got);
    assign(std::move(data));
}

ProfileFile::LineRef ProfileFile::lineAt(std::size_t begin) const
{
    LineRef line;
    line.begin = begin;
    if (crOnly_) {
        const std::size_t cr = data_.find('\r', begin);
        line.textEnd = cr == std::string::npos ? data_.size() : cr;
        line.end = cr == std::string::npos ? data_.size() : cr + 1;
        return line;
    }
    const std::size_t nl = data_.find('\n', begin);
    if (nl == std::string::npos) {
        line.textEnd = line.end = data_.size();
        return line;
    }
    line.end = nl + 1;
    line.textEnd = (nl > begin && data_[nl - 1] == '\r') ? nl - 1 : nl;
    return line;
}

std::optional<ProfileFile::LineRef> ProfileFile::findSection(std::string_view section) const
{
    const std::string_view data(data_);
    for (std::size_t pos = 0; pos < data_.size();) {
        const LineRef line = lineAt(pos);
        const std::string_view text = data.substr(line.begin, line.textEnd - line.begin);
        if (const auto name = headerName(text); name && equalsNoCase(*name, section))
            return line;
        pos = line.end;
    }
    return std::nullopt;
}

std::optional<ProfileFile::LineRef> ProfileFile::findKey(const LineRef& header, std::string_view key) const
{
    const std::string_view data(data_);
    for (std::size_t pos = header.end; pos < data_.size();) {
        const LineRef line = lineAt(pos);
        const std::string_view text = data.substr(line.begin, line.textEnd - line.begin);
        if (headerName(text))
            break;
        if (const auto k = keyLine(text); k && equalsNoCase(k->name, key))
            return line;
        pos = line.end;
    }
    return std::nullopt;
}

std::optional<std::string> ProfileFile::value(std::string_view section, std::string_view key) const
{
    const auto header = findSection(section);
    if (!header)
        return std::nullopt;
    const auto line = findKey(*header, key);
    if (!line)
        return std::nullopt;
    std::string_view v = keyLine(std::string_view(data_).substr(line->begin, line->textEnd - line->begin))->value;
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string ProfileFile::value(std::string_view section, std::string_view key, std::string_view fallback) const
{
    if (auto v = value(section, key))
        return std::move(*v);
    return std::string(fallback);
}

namespace {

// A section name that reads back as itself from its header line.
bool writableSectionName(std::string_view section)
{
    return !section.empty() && trimBlanks(section) == section && !hasLineBreak(section);
}

} // namespace

void ProfileFile::appendHeader(std::string_view section)
{
    if (!data_.empty() && data_.back() != lineEnd().back())
        data_ += lineEnd();
    data_ += '[';
    data_ += section;
    data_ += ']';
    data_ += lineEnd();
}

bool ProfileFile::hasSection(std::string_view section) const
{
    return findSection(section).has_value();
}

bool ProfileFile::addSection(std::string_view section)
{
    if (!writableSectionName(section))
        return false;
    if (!findSection(section))
        appendHeader(section);
    return true;
}

bool ProfileFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    // Anything that would read back as another name or split into more lines is refused.
    if (!writableSectionName(section))
        return false;
    if (key.empty() || trimBlanks(key) != key || hasLineBreak(key) || key.find('=') != std::string_view::npos
        || key.front() == '[')
        return false;
    // A line feed ends a line; a carriage return inside the value reads back
    // as it is, but one at its end would merge into the line end, and in a
    // file of carriage returns alone any one ends the line.
    if (value.find('\n') != std::string_view::npos || (!value.empty() && value.back() == '\r')
        || (crOnly_ && value.find('\r') != std::string_view::npos))
        return false;

    std::string written;
    if (!value.empty() && value.front() == value.back() && (value.front() == '"' || value.front() == '\'')) {
        written.reserve(value.size() + 2);
        written += '"';
        written += value;
        written += '"';
    } else {
        written.assign(value);
    }

    const std::string_view data(data_);
    const auto header = findSection(section);
    if (!header) {
        appendHeader(section);
        data_ += key;
        data_ += '=';
        data_ += written;
        data_ += lineEnd();
        return true;
    }

    if (const auto line = findKey(*header, key)) {
        // The name keeps the spelling it has in the file.
        const std::string name(keyLine(data.substr(line->begin, line->textEnd - line->begin))->name);
        data_.replace(line->begin, line->end - line->begin, name + "=" + written + std::string(lineEnd()));
        return true;
    }

    // After the section's last non-blank line, so that blank lines that close
    // the section stay after the new key.
    LineRef last = *header;
    for (std::size_t pos = header->end; pos < data_.size();) {
        const LineRef line = lineAt(pos);
        const std::string_view text = data.substr(line.begin, line.textEnd - line.begin);
        if (headerName(text))
            break;
        if (!trimBlanks(text).empty())
            last = line;
        pos = line.end;
    }
    std::string inserted;
    if (last.end == last.textEnd) // the file's last line, without a line end
        inserted += lineEnd();
    inserted += key;
    inserted += '=';
    inserted += written;
    inserted += lineEnd();
    data_.insert(last.end, inserted);
    return true;
}

std::string ProfileFile::bytes() const
{
    if (!byteOrderMark_)
        return data_;
    std::string out;
    out.reserve(kByteOrderMark.size() + data_.size());
    out += kByteOrderMark;
    out += data_;
    return out;
}

bool ProfileFile::save(const std::string& path, std::string* error) const
{
    if (!readable_) {
        if (error)
            *error = "the existing file could not be read whole, so saving would lose its lines";
        return false;
    }
    return replaceFile(path, bytes(), error);
}

} // namespace horavox
