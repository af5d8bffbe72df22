/*
 * Checks how ProfileFile reads, changes, loads and saves INI-style text held as raw bytes. Two
 * tables drive the in-memory part: a read row parses bytes and looks up one key, while a write row
 * sets one key and compares the whole file afterwards, so a stray change elsewhere shows up too.
 * Further tests cover values that need quoting and input that setValue refuses without touching
 * the bytes. The last group uses real paths in a temporary folder, where load reports Missing,
 * Loaded or Unreadable, and an Unreadable result blocks a later save to that path.
 */
#include "LineDiffCheck.h"
#include "settings/ProfileFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace horavox;
using namespace horavox::test;
using namespace std::string_literals;

namespace {

const char* const kSection = "Riva, dado";

// An expected nullopt means the key is not found, while an empty string means its line exists with
// nothing after the equals sign. The content is a std::string because one row holds NUL bytes.
struct ReadCase {
    const char* name;
    std::string content;
    const char* key;
    std::optional<std::string> expected;
};

// GoogleTest finds this overload by argument-dependent lookup. The instances below have no name
// generator and are only numbered, so this text is what links a number to its row.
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

// Reading strips one matching pair of quotes: "'x'" in double quotes yields 'x' with its
// apostrophes, while a lone or unequal mark stays. A carriage return alone ends a line only when
// the bytes hold no line feed, so "P=a\rb\n" yields a\rb. A byte order mark is skipped at the
// start of the file; further down it becomes part of the key's name, and the lookup fails. The s
// suffix on the NUL row keeps the bytes after the first NUL, where a plain literal would end.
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
        ReadCase{"long_value_whole", "[Riva, dado]\r\nPath1_Caption=" + std::string(2000, 'v') + "\r\n",
                 "Path1_Caption", std::string(2000, 'v')},
        ReadCase{"character_across_1023_whole", "[Riva, dado]\r\nPath1_Caption=" + std::string(1022, 'v') + "Ž\r\n",
                 "Path1_Caption", std::string(1022, 'v') + "Ž"},
        ReadCase{"long_quoted_value_whole", "[Riva, dado]\r\nPath1_Caption=\"" + std::string(5000, 'q') + "\"\r\n",
                 "Path1_Caption", std::string(5000, 'q')},
        ReadCase{"latin1_bytes_as_they_are", "[Riva, dado]\r\nPath1_Caption=/srv/glasovi/mu\xE8ki\r\n", "Path1_Caption",
                 "/srv/glasovi/mu\xE8ki"},
        ReadCase{"byte_order_mark_before_header", "\xEF\xBB\xBF[Riva, dado]\r\nNext_Caption=2\r\n", "Next_Caption",
                 "2"},
        ReadCase{"byte_order_mark_before_lf_header", "\xEF\xBB\xBF[riva, dado]\nNext_Caption=2", "Next_Caption", "2"},
        ReadCase{"byte_order_mark_only_at_the_start", "[Riva, dado]\r\n\xEF\xBB\xBFNext_Caption=2\r\n", "Next_Caption",
                 std::nullopt},
        ReadCase{"lone_carriage_returns", "[Riva, dado]\rInt_Value=3\r", "Int_Value", "3"},
        ReadCase{"lone_carriage_returns_no_final_end", "[Riva, dado]\rA=1\rInt_Value=3", "Int_Value", "3"},
        ReadCase{"lone_carriage_returns_other_section", "[Other]\rInt_Value=2\r[Riva, dado]\rA=1\r", "Int_Value",
                 std::nullopt},
        ReadCase{"carriage_return_in_a_file_of_line_feeds", "[Riva, dado]\nP=a\rb\n", "P", "a\rb"}));

// The row gives the complete bytes before and after the call, so line ends, blank lines and a byte
// order mark are compared along with the key's own line.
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
    // A refused write stops the row here, since comparing the bytes would then say nothing about
    // how the line is written.
    ASSERT_TRUE(file.setValue(kSection, c.key, c.value));
    EXPECT_EQ(file.bytes(), c.after);
}

// A written line ends in CRLF even in a file of line feeds, and its neighbours keep their own
// ends; only a file whose lines end at lone carriage returns gets one of those instead. Replacing
// keeps the name's spelling but drops the blanks around it: "  path1_caption = old" becomes
// "path1_caption=new". A new key goes after the section's last line that is not blank, so N lands
// between A=1 and the two empty lines. If the last line has no end, it gets one first, or the new
// text would run on from it.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileWriting,
    testing::Values(
        WriteCase{"new_file", "", "Flags", "0", "[Riva, dado]\r\nFlags=0\r\n"},
        WriteCase{"replace_in_place", "[Riva, dado]\r\nA=1\r\nB=2\r\nC=3\r\n", "B", "x",
                  "[Riva, dado]\r\nA=1\r\nB=x\r\nC=3\r\n"},
        WriteCase{"replace_keeps_spelling_of_name", "[riva, DADO]\r\n  path1_caption = old\r\n", "Path1_Caption", "new",
                  "[riva, DADO]\r\npath1_caption=new\r\n"},
        WriteCase{"lf_file_only_replaced_line_gets_crlf", "[Riva, dado]\nA=1\nB=2\nC=3\n", "B", "x",
                  "[Riva, dado]\nA=1\nB=x\r\nC=3\n"},
        WriteCase{"append_after_last_key_before_blank_lines", "[Riva, dado]\r\nA=1\r\n\r\n\r\n[Other]\r\nB=2\r\n", "N",
                  "v", "[Riva, dado]\r\nA=1\r\nN=v\r\n\r\n\r\n[Other]\r\nB=2\r\n"},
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
        WriteCase{"lone_carriage_returns_replaced", "[Riva, dado]\rInt_Value=3\r", "Int_Value", "4",
                  "[Riva, dado]\rInt_Value=4\r"},
        WriteCase{"lone_carriage_returns_added", "[Riva, dado]\rA=1", "N", "v", "[Riva, dado]\rA=1\rN=v\r"},
        WriteCase{"lone_carriage_returns_new_section", "[Other]\rB=2\r", "N", "v", "[Other]\rB=2\r[Riva, dado]\rN=v\r"},
        WriteCase{"binary_lines_kept", "\0\xff\x01\r\n[Riva, dado]\r\n\0=\0"s, "N", "v",
                  "\0\xff\x01\r\n[Riva, dado]\r\n\0=\0\r\nN=v\r\n"s}));

TEST(ProfileWritingValues, QuotedValuesReadBackUnchanged)
{
    // Each value starts and ends with the same quote mark, so written bare it could lose that pair
    // on reading. Writing adds an outer pair for reading to remove: 'x' is stored as "'x'" and
    // comes back as 'x'. Even two double quotes alone must survive, stored as four.
    for (const char* value : {"'x'", "\"x\"", "'", "\"", "''", "\"\"", "\"'\"", "' a '"}) {
        ProfileFile file;
        ASSERT_TRUE(file.setValue(kSection, "P", value));
        EXPECT_EQ(file.value(kSection, "P"), value) << file.bytes();
    }
}

TEST(ProfileWritingValues, RefusesWhatCannotBeOneLine)
{
    ProfileFile file = ProfileFile::fromBytes("[Riva, dado]\r\nA=1\r\n");
    // A line feed ends a line in every kind of file, so y would become a line of its own.
    EXPECT_FALSE(file.setValue(kSection, "A", "x\ny"));
    // A carriage return at the very end would touch the line end that follows it. One in the
    // middle of a value is accepted in such a file, as the write table shows.
    EXPECT_FALSE(file.setValue(kSection, "A", "x\r"));
    // These names could not be found again: a line splits at its first equals sign, so A=B would
    // read as key A, and blanks around a name are trimmed, so " A" would read as A.
    EXPECT_FALSE(file.setValue(kSection, "A=B", "x"));
    EXPECT_FALSE(file.setValue(kSection, " A", "x"));
    EXPECT_FALSE(file.setValue(kSection, "", "x"));
    EXPECT_FALSE(file.setValue("Riva\n", "A", "x"));
    // One comparison after all six refusals shows that none of them left a partial change behind.
    EXPECT_EQ(file.bytes(), "[Riva, dado]\r\nA=1\r\n");
}

// In a file whose lines end at carriage returns alone, one inside a value
// would end its line.
TEST(ProfileWritingValues, RefusesACarriageReturnWhereItEndsLines)
{
    // These bytes hold no line feed, so the lone return is the line end. Writing x\ry would leave
    // A=x followed by a separate line y.
    ProfileFile file = ProfileFile::fromBytes("[Riva, dado]\rA=1\r");
    EXPECT_FALSE(file.setValue(kSection, "A", "x\ry"));
    EXPECT_EQ(file.bytes(), "[Riva, dado]\rA=1\r");
}

// --- files on disk (their replacement: test_file_replacement.cpp) ---

TEST(ProfileLoading, MissingFileIsEmptyAndSavable)
{
    TempFolder dir;
    ProfileFile file;
    EXPECT_EQ(file.load(dir.file("rivadado.ini")), ProfileFile::LoadResult::Missing);
    // A missing file counts as an empty one and not as a failed read, so readable() stays true;
    // after an Unreadable load it is false.
    EXPECT_TRUE(file.readable());
    EXPECT_EQ(file.load(dir.file("no-folder/rivadado.ini")), ProfileFile::LoadResult::Missing);
}

TEST(ProfileLoading, HugeFileIsUnreadableAndNotOverwritten)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    // The two lines before the filler take 27 bytes, so the file is 27 bytes over the limit, with
    // the key well inside the part that would fit.
    const std::string huge = "[Riva, dado]\r\nInt_Value=3\r\n" + std::string(ProfileFile::kMaxFileSize, 'x');
    writeBytes(path, huge);
    ProfileFile file;
    EXPECT_EQ(file.load(path), ProfileFile::LoadResult::Unreadable);
    // Nothing of a file that is too long is exposed, not even a key near its start, because a
    // partly read file could later be saved as if it were whole.
    EXPECT_EQ(file.value(kSection, "Int_Value"), std::nullopt);
    // Changing the object in memory still works after a failed load; the refusal comes from save.
    ASSERT_TRUE(file.setValue(kSection, "Int_Value", "1"));
    std::string error;
    EXPECT_FALSE(file.save(path, &error));
    EXPECT_FALSE(error.empty());
    // EXPECT_TRUE is used with a comparison because EXPECT_EQ would print both huge strings on a
    // failure.
    EXPECT_TRUE(readBytes(path) == huge);
    // The folder holds just the original, so the refused save left no temporary file beside it.
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(ProfileLoading, SmallLimitCutsAFileThatGrewPastIt)
{
    TempFolder dir;
    const std::string path = dir.file("rivadado.ini");
    writeBytes(path, "[Riva, dado]\r\nA=1\r\n");
    ProfileFile file;
    // The file is 19 bytes long: 14 for the header line and 5 for A=1 with its line end. The limit
    // is inclusive, so 19 loads and 18 is one byte too few.
    EXPECT_EQ(file.load(path, 19), ProfileFile::LoadResult::Loaded);
    EXPECT_EQ(file.load(path, 18), ProfileFile::LoadResult::Unreadable);
}

TEST(ProfileLoading, FifoAndFolderAreUnreadableWithoutBlocking)
{
    TempFolder dir;
    const std::string fifo = dir.file("fifo.ini");
    // A plain blocking open of a FIFO for reading waits for a writer, and there is none here, so a
    // load that did this would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ProfileFile file;
    EXPECT_EQ(file.load(fifo), ProfileFile::LoadResult::Unreadable);
    EXPECT_EQ(file.load(dir.path().string()), ProfileFile::LoadResult::Unreadable);
    EXPECT_FALSE(file.readable());
}

} // namespace
