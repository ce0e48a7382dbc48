/*
 * Checks how a path is cut into directory, name and extension, and how each piece can be changed
 * without harm to the others. Most tests compare all three pieces at once through one helper.
 * Slashes come out as backslashes, and a directory that is not empty ends in one.
 */
#include "foundation/files/qvFileName.h"

#include "tests/support/PrintText.h"

#include <gtest/gtest.h>

using namespace misc;

namespace
{

// The bar cannot occur in a Windows file name, so it marks the borders of the pieces without
// doubt.
std::string Pieces(const qvFileName& file)
{
    return (file.GetDirectory() + L"|" + file.GetName() + L"|" + file.GetExtension()).ToAnsi();
}

} // namespace

TEST(FileName, SplitsAtTheLastSeparatorAndTheLastPointBehindIt)
{
    // A point counts only behind the last separator, so my.dir\file has no extension, while
    // .hidden is all extension and has an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"", "||"},
        {"/", "||"},
        {R"(\file.txt)", "|file|txt"},
        {R"(C:\dir\)", R"(C:\dir\||)"},
        {"dir/", R"(dir\||)"},
        {"C:/Dir/File.TXT", R"(C:\Dir\|File|TXT)"},
        {"archive.tar.gz", "|archive.tar|gz"},
        {"file.", "|file|"},
        {R"(C:\dir\.hidden)", R"(C:\dir\||hidden)"},
        {R"(C:\my.dir\file)", R"(C:\my.dir\|file|)"},
        {R"(C:\a/b\c.d)", R"(C:\a\b\|c|d)"},
    };
    for (const auto& [path, pieces] : cases)
        EXPECT_EQ(Pieces(qvFileName(path)), pieces) << path;
}

TEST(FileName, AssignedPathKeepsWhatItDoesNotHold)
{
    qvFileName file(LR"(C:\a\b.txt)");
    // The text has neither separator nor point, so directory and extension stay. SetFileName
    // differs: it replaces the extension too, and "plain" leaves none.
    file = qvstring(L"readme");
    EXPECT_EQ(file.GetFullPath(), LR"(C:\a\readme.txt)");
    file = qvstring(LR"(D:\x\)");
    EXPECT_EQ(file.GetFullPath(), LR"(D:\x\readme.txt)");

    file.SetFileName(L"plain");
    EXPECT_EQ(file.GetFullPath(), LR"(D:\x\plain)");
    file.SetFileName(L"a.b.c");
    EXPECT_EQ(Pieces(file), R"(D:\x\|a.b|c)");
}

TEST(FileName, LowersOnlyWhatIsAssignedWhileTheFlagIsSet)
{
    EXPECT_EQ(Pieces(qvFileName(L"C:/Dir/File.TXT", true)), R"(c:\dir\|file|txt)");
    EXPECT_EQ(Pieces(qvFileName(L"C:/Dir", L"File", L".TXT", true)), R"(c:\dir\|file|txt)");
    // The flag takes part in the comparison, as the texts are equal here.
    EXPECT_NE(qvFileName(L"a.b", true), qvFileName(L"a.b", false));

    qvFileName file(L"Dir/File.TXT");
    file.SetLowerCase(true);
    file.SetExtension(L".INI");
    EXPECT_EQ(Pieces(file), R"(Dir\|File|ini)");
}

TEST(FileName, AppendsAndPrepends)
{
    qvFileName file(LR"(a\b.c)");
    file.AppendDirectory(LR"(\sub)");
    file.PrependDirectory(L"C:/top");
    file.AppendName(L"2");
    file.PrependName(L"1");
    file.AppendExtension(L".bak");
    // The leading point is dropped: x before c.bak gives xc.bak.
    file.PrependExtension(L".x");
    EXPECT_EQ(Pieces(file), R"(C:\top\a\sub\|1b2|xc.bak)");
}

TEST(FileName, MovesToAnotherRootWithOrWithoutAClosingBackslash)
{
    // The first prefix leaves the separator in front of the rest, the second takes it along.
    // PrependDirectory must join both to the same path.
    for (const auto& [prefix, rest] : {std::pair{R"(c:\a)", R"(\b\)"}, {"c:/a/", R"(b\)"}})
    {
        qvFileName file(LR"(c:\a\b\f.txt)");
        ASSERT_TRUE(file.RemoveDirectoryPrefix(prefix));
        EXPECT_EQ(file.GetDirectory(), rest);
        file.PrependDirectory(LR"(d:\x)");
        EXPECT_EQ(file.GetFullPath(), LR"(d:\x\b\f.txt)");
    }

    qvFileName sibling(LR"(c:\ab\f.txt)");
    EXPECT_FALSE(sibling.RemoveDirectoryPrefix(LR"(c:\a)"));
    EXPECT_EQ(sibling.GetDirectory(), LR"(c:\ab\)");
}
