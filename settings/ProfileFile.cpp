#include "ProfileFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace horavox {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char foldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    }
    return true;
}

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

// Cuts to at most max bytes without splitting a UTF-8 sequence that would
// otherwise end up as a broken character in the program's texts.
std::string_view cutValue(std::string_view v, std::size_t max)
{
    if (v.size() <= max)
        return v;
    std::size_t cut = max;
    std::size_t lead = cut;
    while (lead > 0 && cut - lead < 4 && (static_cast<unsigned char>(v[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead < cut) {
        const auto b = static_cast<unsigned char>(v[lead]);
        const std::size_t len = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (b >= 0xC0 && b < 0xF8 && lead + len > cut)
            cut = lead;
    }
    return v.substr(0, cut);
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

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
    static std::mt19937_64 random(std::random_device{}()
                                  ^ static_cast<std::uint64_t>(::getpid())
                                  ^ static_cast<std::uint64_t>(
                                      std::chrono::steady_clock::now().time_since_epoch().count()));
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

} // namespace

ProfileFile ProfileFile::fromBytes(std::string_view bytes)
{
    ProfileFile file;
    file.m_data.assign(bytes);
    return file;
}

ProfileFile::LoadResult ProfileFile::load(const std::string& path, std::size_t maxSize)
{
    m_data.clear();
    m_readable = true;

    // Non-blocking, so that a FIFO or device in the file's place cannot stall the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return LoadResult::Missing;
        m_readable = false;
        return LoadResult::Unreadable;
    }

    bool whole = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
        && static_cast<std::uint64_t>(st.st_size) <= maxSize) {
        // One byte more than allowed, so that a file that grows meanwhile is noticed.
        std::string data(static_cast<std::size_t>(st.st_size) + 1, '\0');
        std::size_t got = 0;
        whole = true;
        for (;;) {
            if (got == data.size()) {
                if (got > maxSize) {
                    whole = false;
                    break;
                }
                data.resize(std::min(data.size() * 2, maxSize + 1));
            }
            const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                whole = false;
                break;
            }
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (whole) {
            data.resize(got);
            m_data = std::move(data);
        }
    }
    ::close(fd);

    if (!whole) {
        m_readable = false;
        return LoadResult::Unreadable;
    }
    return LoadResult::Loaded;
}

ProfileFile::LineRef ProfileFile::lineAt(std::size_t begin) const
{
    LineRef line;
    line.begin = begin;
    const std::size_t nl = m_data.find('\n', begin);
    if (nl == std::string::npos) {
        line.textEnd = line.end = m_data.size();
        return line;
    }
    line.end = nl + 1;
    line.textEnd = (nl > begin && m_data[nl - 1] == '\r') ? nl - 1 : nl;
    return line;
}

std::optional<ProfileFile::LineRef> ProfileFile::findSection(std::string_view section) const
{
    const std::string_view data(m_data);
    for (std::size_t pos = 0; pos < m_data.size();) {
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
    const std::string_view data(m_data);
    for (std::size_t pos = header.end; pos < m_data.size();) {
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
    std::string_view v = keyLine(std::string_view(m_data).substr(line->begin, line->textEnd - line->begin))->value;
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        v = v.substr(1, v.size() - 2);
    return std::string(cutValue(v, kMaxValueLength));
}

std::string ProfileFile::value(std::string_view section, std::string_view key, std::string_view fallback) const
{
    if (auto v = value(section, key))
        return std::move(*v);
    return std::string(fallback);
}

bool ProfileFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    // Anything that would read back as another name or split into more lines is refused.
    if (section.empty() || trimBlanks(section) != section || hasLineBreak(section))
        return false;
    if (key.empty() || trimBlanks(key) != key || hasLineBreak(key) || key.find('=') != std::string_view::npos
        || key.front() == '[')
        return false;
    if (hasLineBreak(value))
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

    const std::string_view data(m_data);
    const auto header = findSection(section);
    if (!header) {
        std::string tail;
        if (!m_data.empty() && m_data.back() != '\n')
            tail += "\r\n";
        tail += '[';
        tail += section;
        tail += "]\r\n";
        tail += key;
        tail += '=';
        tail += written;
        tail += "\r\n";
        m_data += tail;
        return true;
    }

    if (const auto line = findKey(*header, key)) {
        // The name keeps the spelling it has in the file.
        const std::string name(keyLine(data.substr(line->begin, line->textEnd - line->begin))->name);
        m_data.replace(line->begin, line->end - line->begin, name + "=" + written + "\r\n");
        return true;
    }

    // After the section's last non-blank line, so that blank lines that close
    // the section stay after the new key.
    LineRef last = *header;
    for (std::size_t pos = header->end; pos < m_data.size();) {
        const LineRef line = lineAt(pos);
        const std::string_view text = data.substr(line.begin, line.textEnd - line.begin);
        if (headerName(text))
            break;
        if (!trimBlanks(text).empty())
            last = line;
        pos = line.end;
    }
    std::string inserted;
    if (last.end == last.textEnd)  // the file's last line, without a line end
        inserted += "\r\n";
    inserted += key;
    inserted += '=';
    inserted += written;
    inserted += "\r\n";
    m_data.insert(last.end, inserted);
    return true;
}

std::string ProfileFile::bytes() const
{
    return m_data;
}

bool ProfileFile::save(const std::string& path, std::string* error) const
{
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };

    if (!m_readable)
        return fail("the existing file could not be read whole, so saving would lose its lines");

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

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = tempName(folder, target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(errnoText("create temporary file"));
    }
    if (fd < 0)
        return fail("no free temporary file name");

    auto discard = [&](std::string why) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.c_str());
        return fail(std::move(why));
    };

    if (exists) {
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return discard(errnoText("chmod"));
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            // Only root may give the file back to its owner; others keep their own.
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
    }
    if (!writeAll(fd, m_data))
        return discard(errnoText("write"));
    if (::fsync(fd) != 0)
        return discard(errnoText("fsync"));
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0)
        return discard(errnoText("close"));
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return discard(errnoText("rename"));

    // Make the rename itself durable; the data is already safe if this fails.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace horavox
