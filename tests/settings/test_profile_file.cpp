#include "LineDiffCheck.h"
#include "WithoutCapability.h"
#include "settings/ProfileFile.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace horavox;
using namespace horavox::test;
using namespace std::string_literals;

namespace {

const char* const kSection = "Riva, dado";

struct ReadCase {
    const char* name;
    std::string content;
    const char* key;
    std::optional<std::string> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileReading : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReading, FollowsTheProfileRules)
{
    const auto& c = GetParam();
    EXPECT_EQ(ProfileFile::fromBytes(c.content).value(kSection, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileReading,
    testing::Values(
        ReadCase{"plain", "[Riva, dado]\r\nNext_Caption=2\r\n", "Next_Caption", "2"},
        ReadCase{"lf_only", "[Riva, dado]\nPath1_Caption=C:\\Voices\\One\nNext_Caption=2\n", "Path1_Caption",
                 "C:\\Voices\\One"},
        ReadCase{"no_final_line_end", "[Riva, dado]\r\nNext_Caption=2", "Next_Caption", "2"},
        ReadCase{"case_of_names", "[RIVA, DADO]\r\nnext_caption=2\r\n", "Next_Caption", "2"},
        ReadCase{"blanks_trimmed", "  [ Riva, dado ]  \r\n  Next_Caption \t=  x y \t\r\n", "Next_Caption", "x y"},
        ReadCase{"double_quotes", "[Riva, dado]\r\nPath1_Caption=\"C:\\Voices\\One\"\r\n", "Path1_Caption",
                 "C:\\Voices\\One"},
        ReadCase{"apostrophes", "[Riva, dado]\r\nPath1_Caption='x'\r\n", "Path1_Caption", "x"},
        ReadCase{"quote_pair_kept_inside", "[Riva, dado]\r\nPath1_Caption=\"'x'\"\r\n", "Path1_Caption", "'x'"},
        ReadCase{"mixed_quotes_kept", "[Riva, dado]\r\nPath1_Caption=\"x'\r\n", "Path1_Caption", "\"x'"},
        ReadCase{"single_quote_char_kept", "[Riva, dado]\r\nPath1_Caption=\"\r\n", "Path1_Caption", "\""},
        ReadCase{"empty_value", "[Riva, dado]\r\nPath1_Caption=\r\n", "Path1_Caption", ""},
        ReadCase{"first_equals_splits", "[Riva, dado]\r\nPath1_Caption=a=b\r\n", "Path1_Caption", "a=b"},
        ReadCase{"first_line_of_key", "[Riva, dado]\r\nInt_Value=1\r\nInt_Value=2\r\n", "Int_Value", "1"},
        ReadCase{"first_section_only", "[Riva, dado]\r\nA=1\r\n[Riva, dado]\r\nInt_Value=2\r\n", "Int_Value",
                 std::nullopt},
        ReadCase{"other_section", "[Other]\r\nInt_Value=2\r\n[Riva, dado]\r\nA=1\r\n", "Int_Value", std::nullopt},
        ReadCase{"before_any_section", "Int_Value=2\r\n[Riva, dado]\r\n", "Int_Value", std::nullopt},
        ReadCase{"line_without_equals", "[Riva, dado]\r\nInt_Value\r\n", "Int_Value", std::nullopt},
        ReadCase{"unclosed_header_is_no_section", "[Riva, dado\r\nInt_Value=2\r\n", "Int_Value", std::nullopt},
        ReadCase{"no_section", "", "Int_Value", std::nullopt},
        ReadCase{"nul_bytes", "[Riva, dado]\r\n\0\0=\0\r\nInt_Value=a\0b\r\n"s, "Int_Value", "a\0b"s},
        ReadCase{"value_cut_to_1023", "[Riva, dado]\r\nPath1_Caption=" + std::string(2000, 'v') + "\r\n",
                 "Path1_Caption", std::string(1023, 'v')},
        ReadCase{"cut_keeps_whole_characters", "[Riva, dado]\r\nPath1_Caption=" + std::string(1022, 'v') + "Ž\r\n",
                 "Path1_Caption", std::string(1022, 'v')},
        ReadCase{"quotes_removed_before_cut", "[Riva, dado]\r\nPath1_Caption=\"" + std::string(1500, 'q') + "\"\r\n",
                 "Path1_Caption", std::string(1023, 'q')},
        ReadCase{"latin1_bytes_as_they_are", "[Riva, dado]\r\nPath1_Caption=/srv/glasovi/mu\xE8ki\r\n", "Path1_Caption",
                 "/srv/glasovi/mu\xE8ki"},
        ReadCase{"byte_order_mark_before_header", "\xEF\xBB\xBF[Riva, dado]\r\nNext_Caption=2\r\n", "Next_Caption",
                 "2"},
        ReadCase{"byte_order_mark_before_lf_header", "\xEF\xBB\xBF[riva, dado]\nNext_Caption=2", "Next_Caption", "2"},
        ReadCase{"byte_order_mark_only_at_the_start", "[Riva, dado]\r\n\xEF\xBB\xBFNext_Caption=2\r\n", "Next_Caption",
                 std::nullopt}));

struct WriteCase {
    const char* name;
    std::string before;
    const char* key;
    const char* value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileWriting : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriting, ChangesOnlyTheKeysLine)
{
    const auto& c = GetParam();
    ProfileFile file = ProfileFile::fromBytes(c.before);
    ASSERT_TRUE(file.setValue(kSection, c.key, c.value));
    EXPECT_EQ(file.bytes(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileWriting,
    testing::Values(WriteCase{"new_file", "", "Flags", "0", "[Riva, dado]\r\nFlags=0\r\n"},
                    WriteCase{"replace_in_place", "[Riva, dado]\r\nA=1\r\nB=2\r\nC=3\r\n", "B", "x",
                              "[Riva, dado]\r\nA=1\r\nB=x\r\nC=3\r\n"},
                    WriteCase{"replace_keeps_spelling_of_name", "[riva, DADO]\r\n  path1_caption = old\r\n",
                              "Path1_Caption", "new", "[riva, DADO]\r\npath1_caption=new\r\n"},
                    WriteCase{"lf_file_only_replaced_line_gets_crlf", "[Riva, dado]\nA=1\nB=2\nC=3\n", "B", "x",
                              "[Riva, dado]\nA=1\nB=x\r\nC=3\n"},
                    WriteCase{"append_after_last_key_before_blank_lines",
                              "[Riva, dado]\r\nA=1\r\n\r\n\r\n[Other]\r\nB=2\r\n", "N", "v",
                              "[Riva, dado]\r\nA=1\r\nN=v\r\n\r\n\r\n[Other]\r\nB=2\r\n"},
                    WriteCase{"append_right_after_empty_header", "[Riva, dado]\r\n\r\n[Other]\r\n", "N", "v",
                              "[Riva, dado]\r\nN=v\r\n\r\n[Other]\r\n"},
                    WriteCase{"append_to_last_line_without_line_end", "[Riva, dado]\nA=1", "N", "v",
                              "[Riva, dado]\nA=1\r\nN=v\r\n"},
                    WriteCase{"missing_section_at_end", "[Other]\r\nB=2\r\n", "N", "v",
                              "[Other]\r\nB=2\r\n[Riva, dado]\r\nN=v\r\n"},
                    WriteCase{"missing_section_after_line_without_end", "[Other]\nB=2", "N", "v",
                              "[Other]\nB=2\r\n[Riva, dado]\r\nN=v\r\n"},
                    WriteCase{"key_in_other_section_untouched", "[Other]\r\nN=1\r\n[Riva, dado]\r\nA=1\r\n", "N", "2",
                              "[Other]\r\nN=1\r\n[Riva, dado]\r\nA=1\r\nN=2\r\n"},
                    WriteCase{"only_first_of_two_lines", "[Riva, dado]\r\nN=1\r\nN=2\r\n", "N", "3",
                              "[Riva, dado]\r\nN=3\r\nN=2\r\n"},
                    WriteCase{"apostrophes_get_double_quotes", "", "P", "'x'", "[Riva, dado]\r\nP=\"'x'\"\r\n"},
                    WriteCase{"double_quotes_get_double_quotes", "", "P", "\"x\"", "[Riva, dado]\r\nP=\"\"x\"\"\r\n"},
                    WriteCase{"one_quote_mark", "", "P", "'", "[Riva, dado]\r\nP=\"'\"\r\n"},
                    WriteCase{"unequal_quotes_unchanged", "", "P", "'x\"", "[Riva, dado]\r\nP='x\"\r\n"},
                    WriteCase{"empty_value", "[Riva, dado]\r\nP=x\r\n", "P", "", "[Riva, dado]\r\nP=\r\n"},
                    WriteCase{"byte_order_mark_kept_key_replaced", "\xEF\xBB\xBF[Riva, dado]\r\nN=1\r\n", "N", "2",
                              "\xEF\xBB\xBF[Riva, dado]\r\nN=2\r\n"},
                    WriteCase{"byte_order_mark_kept_key_added", "\xEF\xBB\xBF[Riva, dado]\nA=1\n", "N", "v",
                              "\xEF\xBB\xBF[Riva, dado]\nA=1\nN=v\r\n"},
                    WriteCase{"byte_order_mark_only", "\xEF\xBB\xBF", "N", "v", "\xEF\xBB\xBF[Riva, dado]\r\nN=v\r\n"},
                    WriteCase{"carriage_return_inside_value", "", "P", "a\rb", "[Riva, dado]\r\nP=a\rb\r\n"},
                    WriteCase{"binary_lines_kept", "\0\xff\x01\r\n[Riva, dado]\r\n\0=\0"s, "N", "v",
                              "\0\xff\x01\r\n[Riva, dado]\r\n\0=\0\r\nN=v\r\n"s}));

TEST(ProfileWritingValues, QuotedValuesReadBackUnchanged)
{
    for (const char* value : {"'x'", "\"x\"", "'", "\"", "''", "\"\"", "\"'\"", "' a '"}) {
        ProfileFile file;
        ASSERT_TRUE(file.setValue(kSection, "P", value));
        EXPECT_EQ(file.value(kSection, "P"), value) << file.bytes();
    }
}

TEST(ProfileWritingValues, RefusesWhatCannotBeOneLine)
{
    ProfileFile file = ProfileFile::fromBytes("[Riva, dado]\r\nA=1\r\n");
    EXPECT_FALSE(file.setValue(kSection, "A", "x\ny"));
    EXPECT_FALSE(file.setValue(kSection, "A", "x\r"));
    EXPECT_FALSE(file.setValue(kSection, "A=B", "x"));
    EXPECT_FALSE(file.setValue(kSection, " A", "x"));
    EXPECT_FALSE(file.setValue(kSection, "", "x"));
    EXPECT_FALSE(file.setValue("Riva\n", "A", "x"));
    EXPECT_EQ(file.bytes(), "[Riva, dado]\r\nA=1\r\n");
}

// --- files on disk ---

TEST(ProfileLoading, MissingFileIsEmptyAndSavable)
{
    TempFolder dir;
    ProfileFile file;
    EXPECT_EQ(file.load(dir.file("rivadado.ini")), ProfileFile::LoadResult::Missing);
    EXPECT_TRUE(file.readable());
    EXPECT_EQ(file.load(dir.file("no-folder/rivadado.ini")), ProfileFile::LoadResult::Missing);
}

TEST(ProfileLoading, HugeFileIsUnreadableAndNotOverwritten)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    const std::string huge = "[Riva, dado]\r\nInt_Value=3\r\n" + std::string(ProfileFile::kMaxFileSize, 'x');
    writeBytes(path, huge);
    ProfileFile file;
    EXPECT_EQ(file.load(path), ProfileFile::LoadResult::Unreadable);
    EXPECT_EQ(file.value(kSection, "Int_Value"), std::nullopt);
    ASSERT_TRUE(file.setValue(kSection, "Int_Value", "1"));
    std::string error;
    EXPECT_FALSE(file.save(path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(readBytes(path) == huge);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(ProfileLoading, SmallLimitCutsAFileThatGrewPastIt)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, "[Riva, dado]\r\nA=1\r\n");
    ProfileFile file;
    EXPECT_EQ(file.load(path, 19), ProfileFile::LoadResult::Loaded);
    EXPECT_EQ(file.load(path, 18), ProfileFile::LoadResult::Unreadable);
}

TEST(ProfileLoading, FifoAndFolderAreUnreadableWithoutBlocking)
{
    TempFolder dir;
    const std::string fifo = dir.file("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ProfileFile file;
    EXPECT_EQ(file.load(fifo), ProfileFile::LoadResult::Unreadable);
    EXPECT_EQ(file.load(dir.path().string()), ProfileFile::LoadResult::Unreadable);
    EXPECT_FALSE(file.readable());
}

TEST(ProfileSaving, CreatesMissingFoldersAndFile)
{
    TempFolder dir;
    const std::string path = dir.file("config/deeper/rivadado.ini");
    ProfileFile file;
    ASSERT_EQ(file.load(path), ProfileFile::LoadResult::Missing);
    ASSERT_TRUE(file.setValue(kSection, "Flags", "0"));
    std::string error;
    ASSERT_TRUE(file.save(path, &error)) << error;
    EXPECT_EQ(readBytes(path), "[Riva, dado]\r\nFlags=0\r\n");
}

TEST(ProfileSaving, ReplacesTheTargetOfALinkAndKeepsItsPermissions)
{
    TempFolder dir;
    std::filesystem::create_directory(dir.path() / "real");
    const std::string target = dir.file("real/settings.ini");
    const std::string link = dir.file("rivadado.ini");
    writeBytes(target, "; mine\n[Riva, dado]\nA=1\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("real/settings.ini", link.c_str()), 0);

    ProfileFile file;
    ASSERT_EQ(file.load(link), ProfileFile::LoadResult::Loaded);
    ASSERT_TRUE(file.setValue(kSection, "A", "2"));
    std::string error;
    ASSERT_TRUE(file.save(link, &error)) << error;

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(target), "; mine\n[Riva, dado]\nA=2\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entryCount(dir.path() / "real"), 1u);
}

// Where a new file in the folder or the rename cannot work, or would lose what
// the old file carries, the save writes the file where it is.
const std::string kBeforeInPlace = "; hand-written\r\n[Riva, dado]\r\nPath1_Caption=C:\\Voices\\One\r\n";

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

class ProfileSavingInPlace : public testing::TestWithParam<InPlaceCase> {};

TEST_P(ProfileSavingInPlace, WritesTheSameFileWholeAndKeepsItsOtherNames)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, kBeforeInPlace);
    std::string skip;
    const std::shared_ptr<void> situation = GetParam().prepare(dir, path, &skip);
    if (!skip.empty())
        GTEST_SKIP() << skip;
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::size_t entries = entryCount(dir.path());

    // Longer, then shorter than before: the second save must cut the tail off.
    const std::pair<const char*, std::string> saves[] = {
        {"/home/ana/glasovi/jedan", "; hand-written\r\n[Riva, dado]\r\nPath1_Caption=/home/ana/glasovi/jedan\r\n"},
        {"x", "; hand-written\r\n[Riva, dado]\r\nPath1_Caption=x\r\n"},
    };
    for (const auto& [value, expected] : saves) {
        ProfileFile file;
        ASSERT_EQ(file.load(path), ProfileFile::LoadResult::Loaded);
        ASSERT_TRUE(file.setValue(kSection, "Path1_Caption", value));
        std::string error;
        ASSERT_TRUE(file.save(path, &error)) << error;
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
    Table, ProfileSavingInPlace,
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
TEST(ProfileSavingInPlaceFailure, FileSizeLimitLeavesTheFileAsItWas)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, kBeforeInPlace);
    std::string skip;
    const auto situation = folderTakesNoNewFile(dir, path, &skip);
    if (!skip.empty())
        GTEST_SKIP() << skip;

    ProfileFile file;
    ASSERT_EQ(file.load(path), ProfileFile::LoadResult::Loaded);
    ASSERT_TRUE(file.setValue(kSection, "Path1_Caption", std::string(200, 'n')));
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool savedOk = file.save(path, &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(savedOk);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readBytes(path), kBeforeInPlace);
}

TEST(ProfileSavingInPlaceFailure, FullDiskLeavesTheFileAsItWas)
{
    TempFolder dir;
    const std::string disk = dir.file("disk");
    std::filesystem::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    const std::shared_ptr<void> unmount(nullptr, [&disk](void*) { ::umount2(disk.c_str(), MNT_DETACH); });
    const std::string path = disk + "/rivadado.ini";
    writeBytes(path, kBeforeInPlace);
    ASSERT_EQ(::link(path.c_str(), (disk + "/backup.ini").c_str()), 0); // so that the save goes in place
    const int filler = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);

    ProfileFile file;
    ASSERT_EQ(file.load(path), ProfileFile::LoadResult::Loaded);
    // More than the one page the old content takes.
    ASSERT_TRUE(file.setValue(kSection, "Path1_Caption", std::string(3 * 4096, 'n')));
    std::string error;
    EXPECT_FALSE(file.save(path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readBytes(path), kBeforeInPlace);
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

class ProfileSavingAttributes : public testing::TestWithParam<AttributeCase> {};

TEST_P(ProfileSavingAttributes, SurviveTheSave)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, kBeforeInPlace);
    const auto& c = GetParam();
    if (::setxattr(path.c_str(), c.name, c.value.data(), c.value.size(), 0) != 0)
        GTEST_SKIP() << c.name << " cannot be set here: " << std::strerror(errno);
    std::string stored(4096, '\0');
    const ssize_t n = ::getxattr(path.c_str(), c.name, stored.data(), stored.size());
    ASSERT_GE(n, 0);
    stored.resize(static_cast<std::size_t>(n));

    ProfileFile file;
    ASSERT_EQ(file.load(path), ProfileFile::LoadResult::Loaded);
    ASSERT_TRUE(file.setValue(kSection, "Path1_Caption", "x"));
    std::string error;
    ASSERT_TRUE(file.save(path, &error)) << error;

    EXPECT_EQ(readBytes(path), "; hand-written\r\n[Riva, dado]\r\nPath1_Caption=x\r\n");
    std::string now(4096, '\0');
    const ssize_t m = ::getxattr(path.c_str(), c.name, now.data(), now.size());
    ASSERT_GE(m, 0) << c.name << " is gone: " << std::strerror(errno);
    now.resize(static_cast<std::size_t>(m));
    EXPECT_EQ(now, stored);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileSavingAttributes,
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
    bool limitFileSize;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string kOld = "; hand-written\r\n[Riva, dado]\r\nPath1_Caption=C:\\Voices\\One\r\n";

class ProfileSaveFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ProfileSaveFailure, LeavesTheOldFileAsItWas)
{
    TempFolder dir;
    const std::string path = GetParam().prepare(dir);
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        if (entry.is_regular_file())
            before[entry.path().string()] = readBytes(entry.path().string());

    ProfileFile file;
    file.load(path);
    ASSERT_TRUE(file.setValue(kSection, "Path1_Caption", std::string(200, 'n')));
    ASSERT_TRUE(file.setValue(kSection, "Flags", "0"));

    rlimit saved{};
    if (GetParam().limitFileSize) {
        // The write itself fails half way, which no permission can prevent.
        ::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    std::string error;
    const bool saved_ok = file.save(path, &error);
    if (GetParam().limitFileSize)
        ::setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(saved_ok);
    EXPECT_FALSE(error.empty());
    std::map<std::string, std::string> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        if (entry.is_regular_file())
            after[entry.path().string()] = readBytes(entry.path().string());
    EXPECT_TRUE(after == before) << "files changed or a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileSaveFailure,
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
