#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace horavox::test {

// A fresh folder under the system's temporary folder for one test, removed
// with everything in it afterwards, even if the test took its permissions.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

// Names in a folder, for spotting leftover temporary files.
std::size_t entryCount(const std::filesystem::path& folder);

} // namespace horavox::test
