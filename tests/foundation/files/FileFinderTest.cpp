/*
 * Searches a small tree of four files and checks the lists that come back. The fixture writes the
 * tree into a current directory of its own, so roots such as r stay relative and the expected
 * paths start with them. A finder gathers results over several searches until they are cleared,
 * which the expected lists depend on. The pattern test at the end touches no disk and only
 * compares texts.
 */
#include "foundation/files/qvFileFinder.h"

#include "foundation/errors/qvException.h"
#include "tests/foundation/files/FolderTest.h"
#include "tests/support/Thrown.h"
#include "win32/Win32.h"

#include <memory>

using namespace misc;
using testing::ElementsAre;
using SortMode = qvFileFinder::SortMode;

namespace
{

class FileFinder : public test::FolderTest
{
protected:
    // The files hold 1, 4, 3 and 2 bytes. Names, sizes and the order of writing thus give
    // different sequences, so a wrong sort mode cannot pass by chance.
    FileFinder()
    {
        Write("r/b/2.txt", "1");
        Write("r/a/deep/3.bin", "1234");
        Write("r/a/1.txt", "123");
        Write("r/z.txt", "12");
    }
};

} // namespace

TEST_F(FileFinder, SortsTheWholeTree)
{
    qvFileFinder finder(L"r/");
    EXPECT_TRUE(finder.Find(true, SortMode::ByName));
    EXPECT_THAT(finder.GetFiles(), ElementsAre(R"(r\a\1.txt)", R"(r\a\deep\3.bin)", R"(r\b\2.txt)", R"(r\z.txt)"));
    EXPECT_THAT(finder.GetDirectories(), ElementsAre(R"(r\a)", R"(r\a\deep)", R"(r\b)"));

    qvFileFinder texts(L"r", L"*.txt");
    texts.Find(true, SortMode::BySize);
    EXPECT_THAT(texts.GetFiles(), ElementsAre(R"(r\b\2.txt)", R"(r\z.txt)", R"(r\a\1.txt)"));
    EXPECT_TRUE(texts.ContainsName(L"2"));
    // The name 3 exists in the tree, but only as 3.bin, which the pattern left out.
    EXPECT_FALSE(texts.ContainsName(L"3"));
}

TEST_F(FileFinder, SortsTheOldestFirst)
{
    // Wine may report the time of the last write as that of the creation, so both are set.
    FILETIME time{.dwLowDateTime = 0, .dwHighDateTime = 30'000'000};
    for (const wchar_t* path : {L"r/z.txt", L"r/a/1.txt", L"r/b/2.txt"})
    {
        const std::unique_ptr<void, decltype(&::CloseHandle)> file(
            ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr), &::CloseHandle);
        ASSERT_TRUE(::SetFileTime(file.get(), &time, nullptr, &time));
        // One step of the high half is 2^32 units of 100 ns, about seven minutes, so the stamps
        // stay distinct on a file system with coarse times.
        ++time.dwHighDateTime;
    }

    qvFileFinder finder(L"r", L"*.txt");
    finder.Find(true, SortMode::ByCreationTime);
    EXPECT_THAT(finder.GetFiles(), ElementsAre(R"(r\z.txt)", R"(r\a\1.txt)", R"(r\b\2.txt)"));
}

TEST_F(FileFinder, AddsUpPatternsAndSearches)
{
    qvFileFinder finder(L"r", L"*.bin");
    // No .bin file lies directly in r, hence false, yet the directories are gathered whatever the
    // pattern is.
    EXPECT_FALSE(finder.Find(false, SortMode::ByName));
    EXPECT_THAT(finder.GetDirectories(), ElementsAre(R"(r\a)", R"(r\b)"));

    finder.AddPattern(L"*.txt");
    finder.AddPattern(L"z*");
    EXPECT_TRUE(finder.Find(false, SortMode::ByCreationTime));
    // z.txt fits both *.txt and z* and is listed once for each. The directories double for another
    // reason: the first search has already added them.
    EXPECT_THAT(finder.GetFiles(), ElementsAre(R"(r\z.txt)", R"(r\z.txt)"));
    EXPECT_THAT(finder.GetDirectories(), ElementsAre(R"(r\a)", R"(r\a)", R"(r\b)", R"(r\b)"));

    finder.ClearResults();
    finder.SetRoot(L"missing");
    EXPECT_FALSE(finder.Find(true, SortMode::ByName));
    EXPECT_FALSE(finder.FindDirectories(true));
}

TEST_F(FileFinder, RefusesAnUnknownSortMode)
{
    qvFileFinder finder(L"r");
    qvFileFinder::List other;
    EXPECT_EQ(test::Thrown<qvException>([&] { finder.Find(false, SortMode{4}); }).GetMessage(),
              L"qvFileFinder::SortFiles -> Unknown sort mode");
    // The list to merge is empty, so the mode is checked even when there is nothing to sort.
    EXPECT_EQ(test::Thrown<qvException>([&] { finder.MergeFiles(other, SortMode{0}); }).GetMessage(),
              L"qvFileFinder::MergeFiles -> Unknown sort mode");
}

TEST(FilePatterns, MatchNameAndExtensionApart)
{
    // Name and extension are compared as separate parts, and the directory is ignored. So a*
    // refuses ab.c, whose extension the pattern does not mention, and *.* refuses README, which
    // has none. Case counts.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*", "dir/any.thing", true}, {"*.*", "README", false},     {"*.*", "readme.txt", true},
        {"*.txt", "a.txt", true},     {"*.txt", "a.TXT", false},    {"a*.*", "ab.c", true},
        {"a*.*", "ab", false},        {"a*", "ab", true},           {"a*", "ab.c", false},
        {"*bc.t*", "abc.txt", true},  {"*abc", "ab", false},        {"ab*bc", "abc", true},
        {"a*b*", "abc", false},       {"a.txt", "dir/a.txt", true}, {"a.txt", "aa.txt", false},
    };
    for (const auto& [pattern, path, matches] : cases)
        EXPECT_EQ(qvFileFinder(L"", pattern).IsMatching(path), matches) << pattern << " on " << path;
    // Without a pattern nothing matches.
    EXPECT_FALSE(qvFileFinder().IsMatching(L"a"));
}
