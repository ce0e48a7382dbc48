/*
 * Exercises the helpers for files, directories, paths and temporary names on a real disk. Each
 * test on files starts in an empty current directory, so a listing of the whole folder shows both
 * what was done and what was left alone. Many checks concern refusals: a call that fails must
 * return false or throw, and for copies and moves the data must survive. Locks are produced by an
 * open handle that shares nothing.
 */
#include "foundation/files/FileSystem.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/qvFileName.h"
#include "foundation/files/TempFiles.h"
#include "tests/foundation/files/FolderTest.h"
#include "tests/support/Thrown.h"
#include "win32/Win32.h"

#include <set>
#include <sys/utime.h>

using namespace misc;
using test::ReadBytes;
using test::Thrown;
using testing::ElementsAre;

namespace fs = std::filesystem;

namespace
{

using FileSystem = test::FolderTest;
using TempFiles = test::FolderTest;

// Keeps a file open, and everybody else out.
auto Hold(const wchar_t* path)
{
    // The share mode of zero shuts others out, and OPEN_ALWAYS creates the file if it is missing.
    // The lock lasts as long as the returned pointer, so a caller must keep it in a variable to
    // hold the file beyond one statement.
    return std::unique_ptr<void, decltype(&::CloseHandle)>(
        ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr), &::CloseHandle);
}

// Gives the entries relative to the root, with forward slashes. The set sorts them by character
// code, so expected lists must put points before capitals and capitals before small letters. Empty
// directories appear too.
std::set<std::string> Tree(const fs::path& root)
{
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        entries.insert(entry.path().lexically_relative(root).generic_string());
    return entries;
}

} // namespace

TEST_F(FileSystem, TellsFilesFromDirectories)
{
    Write("dir/file", "123");
    EXPECT_EQ(misc::GetFileSize("dir/file"), 3);
    // A directory has no size and gives -1.
    EXPECT_EQ(misc::GetFileSize(L"dir"), -1);

    const std::tuple<const char*, bool, bool> cases[] = {
        {"dir/file", true, false}, {"dir", false, true}, {"missing", false, false}, {"", false, false}};
    for (const auto& [path, file, directory] : cases)
    {
        EXPECT_EQ(FileExists(path), file) << path;
        EXPECT_EQ(DirectoryExists(path), directory) << path;
        EXPECT_EQ(IsDirectory(path), directory) << path;
    }
    EXPECT_TRUE(DirectoryExists(L"dir\\"));
}

TEST_F(FileSystem, SeesAFileWhoseSizeIsCutToMinusOne)
{
    // Nothing is written, so the file takes no room.
    FILE_END_OF_FILE_INFO end{{.QuadPart = 0xFFFFFFFF}};
    // The handle lives only until the end of this statement, so the checks below find the file
    // unlocked.
    ASSERT_TRUE(::SetFileInformationByHandle(Hold(L"huge").get(), FileEndOfFileInfo, &end, sizeof end));
    // The low 32 bits of the size are all set, which reads as -1 in a signed int, the answer for
    // something that is not a file. Existence must therefore not be judged by the cut size.
    EXPECT_TRUE(FileExists(L"huge"));
    EXPECT_TRUE(IsFileWritable(L"huge"));
    EXPECT_EQ(GetFileSize64(L"huge"), 0xFFFFFFFF);
}

TEST_F(FileSystem, ReadsTimeStamps)
{
    Write("file");
    // The two times differ, so mixing them up would show.
    __utimbuf64 times{.actime = 1'100'000'000, .modtime = 1'200'000'000};
    ASSERT_EQ(_utime64("file", &times), 0);
    EXPECT_EQ(GetFileAccessTime(L"file"), times.actime);
    EXPECT_EQ(GetFileModificationTime(L"file"), times.modtime);

    EXPECT_EQ(Thrown<qvException>([] { GetFileAccessTime(L"gone"); }).GetMessage(), L"File does not exist: gone");
    EXPECT_EQ(Thrown<qvException>([] { GetFileModificationTime(L"gone"); }).GetMessage(), L"No such file or directory");
}

TEST_F(FileSystem, ProbesLocksAndAccess)
{
    const auto probe = [](const qvstring& path) {
        // The braces evaluate the probes from left to right. The lock probe comes last, so the
        // others still see a missing file in the first call.
        return std::vector{IsFileFree(path), IsFileReadable(path), IsFileWritable(path), IsFileLocked(path)};
    };
    EXPECT_THAT(probe(L"file"), ElementsAre(true, false, false, false));
    // The lock probe has created it.
    EXPECT_THAT(probe(L"file"), ElementsAre(true, true, true, false));
    EXPECT_EQ(ReadBytes("file"), "");
    // A UTF-8 mark makes a file count as not readable, though it can be opened and written. The
    // probes must leave its bytes alone.
    EXPECT_THAT(probe(Write("utf8", "\xEF\xBB\xBF")), ElementsAre(true, false, true, false));
    EXPECT_EQ(ReadBytes("utf8"), "\xEF\xBB\xBF");

    const auto held = Hold(L"file");
    EXPECT_THAT(probe(L"file"), ElementsAre(false, false, false, true));
}

TEST(PathTexts, AreJoinedAndClassified)
{
    // A path with a drive or a leading backslash stands for itself and drops the base. Otherwise
    // the slashes of the base turn into backslashes while those of the path stay, and an empty
    // path returns the base untouched.
    const std::tuple<const char*, const char*, const char*> joins[] = {
        {"C:/data", "sub/f", R"(C:\data\sub/f)"},
        {R"(C:\data\)", "f", R"(C:\data\f)"},
        {"C:/data", "D:f", "D:f"},
        {"C:/data", R"(\f)", R"(\f)"},
        {"C:/data", "", "C:/data"},
        {"", "f", "f"},
    };
    for (const auto& [base, path, joined] : joins)
        EXPECT_EQ(JoinPath(base, path), joined);

    EXPECT_TRUE(IsDotRelativePath(L".") && IsDotRelativePath(L".\\x"));
    EXPECT_FALSE(IsDotRelativePath(L"..\\x") || IsDotRelativePath(L""));
    EXPECT_EQ(GetParentPath(L"a\\b\\c"), L"a\\b");
    // Only a backslash separates here, so a path with slashes comes back whole.
    EXPECT_EQ(GetParentPath(L"a/b"), L"a/b");
}

TEST_F(FileSystem, CreatesEveryDirectoryOfAPath)
{
    Write("file");
    EXPECT_TRUE(CreateDirectories(L"One", false));
    EXPECT_TRUE(CreateDirectories(L"Two/Sub/", false));
    // The flag lowers the whole path, hence three/sub in the listing, while One and Two keep their
    // capitals.
    EXPECT_TRUE(CreateDirectories(FullPath("Three/Sub"), true));
    EXPECT_TRUE(CreateDirectories(L"", false));
    // A file in the way is a failure, whether it is the last part of the path or an earlier one.
    EXPECT_FALSE(CreateDirectories(L"file", false));
    EXPECT_FALSE(CreateDirectories(L"file/sub", false));
    EXPECT_THAT(Tree("."), ElementsAre("One", "Two", "Two/Sub", "file", "three", "three/sub"));
}

TEST_F(FileSystem, CopyReplacesOrUpdatesTheTarget)
{
    Write("from/Sub/File.txt", "new");
    Write("from/.svn/deep/entry");
    Write("to/old");

    // The third argument forbids an existing target, however its path ends.
    for (const wchar_t* target : {L"to", L"to\\", L"to/"})
        EXPECT_FALSE(CopyDirectory(L"from", target, true, false)) << target;
    EXPECT_THAT(Tree("to"), ElementsAre("old"));

    EXPECT_TRUE(CopyDirectory(L"from/", L"to", false, true));
    // The fourth argument updates: old stays, and .svn is made but not filled. Copied directories
    // get small letters while files keep their case, so Sub/File.txt becomes sub/File.txt.
    EXPECT_THAT(Tree("to"), ElementsAre(".svn", "old", "sub", "sub/File.txt"));

    EXPECT_TRUE(CopyDirectory(FullPath("from"), L"to\\", false, false));
    // Without the update flag the target is replaced, so old is gone, and .svn is copied with its
    // content.
    EXPECT_THAT(Tree("to"), ElementsAre(".svn", ".svn/deep", ".svn/deep/entry", "sub", "sub/File.txt"));
    EXPECT_EQ(ReadBytes("to/sub/File.txt"), "new");

    // A name that only begins like the source's is another directory.
    EXPECT_TRUE(CopyDirectory(L"from", L"fro", false, false) && CopyDirectory(L"from", L"fro", false, false));
}

TEST_F(FileSystem, CopyChangesNothingWhenItWouldLoseData)
{
    Write("outer/inner/file");
    const auto before = Tree(".");
    // Replacing removes the old target first, so the source must exist and must not be, or lie in,
    // the target. The same directory is also given in other capitals, with a closing backslash and
    // by a detour through its parents, so comparing the plain texts would not be enough.
    const std::pair<qvstring, qvstring> cases[] = {
        {L"missing", L"outer"},          {L"missing", L"new"},       {L"outer", L"outer"},
        {L"outer", FullPath("OUTER\\")}, {L"outer/inner", L"outer"}, {L"outer", L"outer\\inner\\..\\..\\outer"},
    };
    for (const auto& [source, target] : cases)
    {
        EXPECT_FALSE(CopyDirectory(source, target, false, false)) << source.ToAnsi() << " to " << target.ToAnsi();
        // The later cases need the tree intact, so the first change ends the test.
        ASSERT_EQ(Tree("."), before);
    }
}

TEST_F(FileSystem, DeletesATreeUnlessAFileIsInUse)
{
    Write("tree/a/b/file");
    Write("tree/other");
    {
        const auto held = Hold(L"tree/other");
        // Only the answer is checked, as some of the tree may already be gone when the held file
        // stops the deletion.
        EXPECT_FALSE(DeleteDirectory(L"tree"));
    }
    EXPECT_TRUE(DeleteDirectory(L"tree"));
    EXPECT_FALSE(DeleteDirectory(L"tree"));
    EXPECT_THAT(Tree("."), ElementsAre());
}

TEST_F(FileSystem, MoveKeepsTheSourceWhenTheCopyFails)
{
    Write("a", "1");
    Write("b", "2");
    EXPECT_FALSE(MoveFileTo(L"a", L"b", true));
    // Moving a file onto itself must not remove it, and the next move proves that a is still
    // there.
    EXPECT_FALSE(MoveFileTo(L"a", L"a", false));
    EXPECT_TRUE(MoveFileTo(L"a", L"b", false));
    EXPECT_THAT(Tree("."), ElementsAre("b"));
    EXPECT_EQ(ReadBytes("b"), "1");
}

TEST_F(FileSystem, ComparesSizesAndLines)
{
    // Sizes are compared before lines. The first pair with mixed line ends has 5 bytes on each
    // side and equal lines. a CR LF against a LF fails by 3 bytes to 2, and a CR LF against a LF
    // LF has equal sizes but one line against two.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "", true},          {"a\r\nb\n", "a\nb\r\n", true}, {"a\nb", "a\nc", false},
        {"a\r\n", "a\n", false}, {"a\r\n", "a\n\n", false},
    };
    for (const auto& [first, second, equal] : cases)
        EXPECT_EQ(CompareTextFiles(Write("1", first), Write("2", second)), equal) << first << " and " << second;

    EXPECT_FALSE(CompareTextFiles(L"missing", L"missing"));
    const auto held = Hold(L"1");
    // Even a file compared with itself is unequal when it cannot be opened.
    EXPECT_FALSE(CompareTextFiles(L"1", L"1"));
}

TEST_F(TempFiles, GetNamesOfTheirOwn)
{
    const qvstring name = MakeUniqueFileName(L"Some/Dir", L"txt", L"Pre");
    // The directory is lowered and gets backslashes, while the prefix keeps its case.
    EXPECT_THAT(name.ToAnsi(), testing::MatchesRegex(R"(some\\dir\\Pre-?\d+_\d+_\d+_0\.txt)"));
    EXPECT_EQ(qvFileName(MakeTempFileName(L".txt")).GetDirectory(), GetTempFolder(true));

    constexpr std::size_t kCount = 100;
    // The files are made faster than a clock need tick, so the names must differ by more than the
    // time. A repeated name would leave fewer than 100 entries.
    for (std::size_t i = 0; i < kCount; ++i)
        ASSERT_EQ(misc::GetFileSize(CreateUniqueFile(L".", L"tmp")), 0);
    EXPECT_EQ(Tree(".").size(), kCount);

    EXPECT_TRUE(RemoveFile(CreateTempFile()));
    EXPECT_THROW(CreateUniqueFile(L"missing", L"tmp"), qvException);
}
