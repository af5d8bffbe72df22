// Giving a file new content on disk: the atomic replacement, the write in
// place where that cannot work, and what stays as it was when neither can.
#include "FileSizeLimit.h"
#include "WithoutCapability.h"
#include "settings/FileReplacement.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace horavox;
using namespace horavox::test;

namespace {

// A settings file as a user may have written it by hand, with the voice
// folder's line holding the value.
std::string withCaption(const std::string& value)
{
    return "; hand-written\r\n[Riva, dado]\r\nPath1_Caption=" + value + "\r\n";
}

const std::string kOld = withCaption("C:\\Voices\\One");

TEST(FileReplacement, CreatesMissingFoldersAndFile)
{
    TempFolder dir;
    const std::string path = dir.file("config/deeper/rivadado.ini");
    std::string error;
    ASSERT_TRUE(replaceFile(path, "[Riva, dado]\r\nFlags=0\r\n", &error)) << error;
    EXPECT_EQ(readBytes(path), "[Riva, dado]\r\nFlags=0\r\n");
}

TEST(FileReplacement, ReplacesTheTargetOfALinkAndKeepsItsPermissions)
{
    TempFolder dir;
    std::filesystem::create_directory(dir.path() / "real");
    const std::string target = dir.file("real/settings.ini");
    const std::string link = dir.file("rivadado.ini");
    writeBytes(target, "; mine\n[Riva, dado]\nA=1\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("real/settings.ini", link.c_str()), 0);

    std::string error;
    ASSERT_TRUE(replaceFile(link, "; mine\n[Riva, dado]\nA=2\r\n", &error)) << error;

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(target), "; mine\n[Riva, dado]\nA=2\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entryCount(dir.path() / "real"), 1u);
}

// Where a new file in the folder or the rename cannot work, or would lose what
// the old file carries, the save writes the file where it is.
struct InPlaceCase {
    const char* name;
    // Puts the file at path into the situation. Returns what undoes it, kept
    // for the test's duration; an empty *skip means the situation is set.
    std::shared_ptr<void> (*prepare)(const TempFolder&, const std::string& path, std::string* skip);
    const char* alsoSeenAs; // another name of the same file, or nullptr
};

void PrintTo(const InPlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileReplacementInPlace : public testing::TestWithParam<InPlaceCase> {};

TEST_P(FileReplacementInPlace, WritesTheSameFileWholeAndKeepsItsOtherNames)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, kOld);
    std::string skip;
    const std::shared_ptr<void> situation = GetParam().prepare(dir, path, &skip);
    if (!skip.empty())
        GTEST_SKIP() << skip;
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::size_t entries = entryCount(dir.path());

    // Longer, then shorter than before: the second save must cut the tail off.
    for (const std::string& expected : {withCaption("/home/ana/glasovi/jedan"), withCaption("x")}) {
        std::string error;
        ASSERT_TRUE(replaceFile(path, expected, &error)) << error;
        EXPECT_EQ(readBytes(path), expected);
        if (GetParam().alsoSeenAs) {
            EXPECT_EQ(readBytes(dir.file(GetParam().alsoSeenAs)), expected);
        }
    }

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(entryCount(dir.path()), entries) << "a temporary file was left";
}

// Root writes into any folder; without CAP_DAC_OVERRIDE the folder's mode counts.
std::shared_ptr<void> folderTakesNoNewFile(const TempFolder& dir, const std::string&, std::string* skip)
{
    ::chmod(dir.path().c_str(), 0555);
    auto guard = std::make_shared<WithoutCapability>(CAP_DAC_OVERRIDE);
    const std::string probe = dir.file("probe");
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        *skip = "the folder still takes new files (CAP_DAC_OVERRIDE could not be dropped)";
    }
    return guard;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileReplacementInPlace,
    testing::Values(
        InPlaceCase{"folder_takes_no_new_file", folderTakesNoNewFile, nullptr},
        InPlaceCase{"second_hard_link",
                    [](const TempFolder& dir, const std::string& path, std::string*) -> std::shared_ptr<void> {
                        ::link(path.c_str(), dir.file("backup.ini").c_str());
                        return nullptr;
                    },
                    "backup.ini"},
        // A file mounted on its own cannot be renamed over (EBUSY).
        InPlaceCase{"file_bind_mounted",
                    [](const TempFolder& dir, const std::string& path, std::string* skip) -> std::shared_ptr<void> {
                        const std::string source = dir.file("mounted.ini");
                        ::rename(path.c_str(), source.c_str());
                        writeBytes(path, "");
                        if (::mount(source.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
                            *skip = std::string("mount --bind is not permitted here: ") + std::strerror(errno);
                            return nullptr;
                        }
                        return std::shared_ptr<void>(nullptr, [path](void*) { ::umount2(path.c_str(), MNT_DETACH); });
                    },
                    "mounted.ini"},
        // A file of another user that we may write: only root could give the
        // new file back to that user.
        InPlaceCase{"owner_cannot_be_kept",
                    [](const TempFolder&, const std::string& path, std::string* skip) -> std::shared_ptr<void> {
                        if (::chown(path.c_str(), 12345, 12345) != 0 || ::chmod(path.c_str(), 0666) != 0) {
                            *skip = "cannot give the file to another user";
                            return nullptr;
                        }
                        return std::make_shared<WithoutCapability>(CAP_CHOWN);
                    },
                    nullptr}));

// The in-place write would damage the only copy if it stopped half way; what
// cannot be written whole is not begun.
TEST(FileReplacementInPlaceFailure, FileSizeLimitLeavesTheFileAsItWas)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, kOld);
    std::string skip;
    const auto situation = folderTakesNoNewFile(dir, path, &skip);
    if (!skip.empty())
        GTEST_SKIP() << skip;

    std::string error;
    bool savedOk = false;
    {
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.set());
        savedOk = replaceFile(path, withCaption(std::string(200, 'n')), &error);
    }

    EXPECT_FALSE(savedOk);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readBytes(path), kOld);
}

TEST(FileReplacementInPlaceFailure, FullDiskLeavesTheFileAsItWas)
{
    TempFolder dir;
    const std::string disk = dir.file("disk");
    std::filesystem::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    const std::shared_ptr<void> unmount(nullptr, [&disk](void*) { ::umount2(disk.c_str(), MNT_DETACH); });
    const std::string path = disk + "/rivadado.ini";
    writeBytes(path, kOld);
    ASSERT_EQ(::link(path.c_str(), (disk + "/backup.ini").c_str()), 0); // so that the save goes in place
    const int filler = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);

    std::string error;
    // More than the one page the old content takes.
    EXPECT_FALSE(replaceFile(path, withCaption(std::string(3 * 4096, 'n')), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readBytes(path), kOld);
}

// Extended attributes, the access ACL among them, go with the content.
struct AttributeCase {
    const char* name;
    std::string value;
};

void PrintTo(const AttributeCase& c, std::ostream* os)
{
    *os << c.name;
}

// An access ACL in the kernel's form: version 2, then tag, permissions and id
// per entry: owner rw-, user 1234 r--, group r--, mask r--, others r--.
std::string accessAcl()
{
    std::string blob;
    auto u16 = [&](unsigned v) {
        blob += static_cast<char>(v & 0xFF);
        blob += static_cast<char>(v >> 8);
    };
    auto u32 = [&](unsigned v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    u32(2);
    const unsigned kNoId = 0xFFFFFFFF;
    const unsigned entries[][3] = {
        {0x01, 6, kNoId}, {0x02, 4, 1234}, {0x04, 4, kNoId}, {0x10, 4, kNoId}, {0x20, 4, kNoId}};
    for (const auto& e : entries) {
        u16(e[0]);
        u16(e[1]);
        u32(e[2]);
    }
    return blob;
}

class FileReplacementAttributes : public testing::TestWithParam<AttributeCase> {};

TEST_P(FileReplacementAttributes, SurviveTheSave)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, kOld);
    const auto& c = GetParam();
    if (::setxattr(path.c_str(), c.name, c.value.data(), c.value.size(), 0) != 0)
        GTEST_SKIP() << c.name << " cannot be set here: " << std::strerror(errno);
    std::string stored(4096, '\0');
    const ssize_t n = ::getxattr(path.c_str(), c.name, stored.data(), stored.size());
    ASSERT_GE(n, 0);
    stored.resize(static_cast<std::size_t>(n));

    std::string error;
    ASSERT_TRUE(replaceFile(path, withCaption("x"), &error)) << error;

    EXPECT_EQ(readBytes(path), withCaption("x"));
    std::string now(4096, '\0');
    const ssize_t m = ::getxattr(path.c_str(), c.name, now.data(), now.size());
    ASSERT_GE(m, 0) << c.name << " is gone: " << std::strerror(errno);
    now.resize(static_cast<std::size_t>(m));
    EXPECT_EQ(now, stored);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, FileReplacementAttributes,
                         testing::Values(AttributeCase{"user.horavox.note", "kept"},
                                         AttributeCase{"system.posix_acl_access", accessAcl()}),
                         [](const testing::TestParamInfo<AttributeCase>& param) {
                             return param.index == 0 ? std::string("user_attribute") : std::string("access_acl");
                         });

// Each way a save can fail: the old content stays byte for byte, no temporary
// file is left behind, and the failure is reported.
struct FailureCase {
    const char* name;
    // Prepares the folder; returns the path to save to.
    std::string (*prepare)(const TempFolder&);
    bool limitFileSize; // the write itself fails half way
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileReplacementFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(FileReplacementFailure, LeavesTheOldFileAsItWas)
{
    TempFolder dir;
    const std::string path = GetParam().prepare(dir);
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        if (entry.is_regular_file())
            before[entry.path().string()] = readBytes(entry.path().string());

    std::optional<FileSizeLimit> limit;
    if (GetParam().limitFileSize) {
        limit.emplace(64);
        ASSERT_TRUE(limit->set());
    }
    std::string error;
    const bool saved_ok = replaceFile(path, withCaption(std::string(200, 'n')) + "Flags=0\r\n", &error);
    limit.reset();

    EXPECT_FALSE(saved_ok);
    EXPECT_FALSE(error.empty());
    std::map<std::string, std::string> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        if (entry.is_regular_file())
            after[entry.path().string()] = readBytes(entry.path().string());
    EXPECT_TRUE(after == before) << "files changed or a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Table, FileReplacementFailure,
                         testing::Values(FailureCase{"folder_is_a_file",
                                                     [](const TempFolder& d) {
                                                         writeBytes(d.file("config"), kOld);
                                                         return d.file("config/rivadado.ini");
                                                     },
                                                     false},
                                         FailureCase{"read_only_file",
                                                     [](const TempFolder& d) {
                                                         writeBytes(d.file("rivadado.ini"), kOld);
                                                         ::chmod(d.file("rivadado.ini").c_str(), 0444);
                                                         return d.file("rivadado.ini");
                                                     },
                                                     false},
                                         FailureCase{"file_is_a_folder",
                                                     [](const TempFolder& d) {
                                                         std::filesystem::create_directory(d.path() / "rivadado.ini");
                                                         writeBytes(d.file("rivadado.ini/inside"), kOld);
                                                         return d.file("rivadado.ini");
                                                     },
                                                     false},
                                         FailureCase{"disk_refuses_the_data",
                                                     [](const TempFolder& d) {
                                                         writeBytes(d.file("rivadado.ini"), kOld);
                                                         return d.file("rivadado.ini");
                                                     },
                                                     true}));

} // namespace
