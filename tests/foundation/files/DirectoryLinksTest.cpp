#include "foundation/files/FileSystem.h"
#include "foundation/files/qvFileFinder.h"
#include "tests/foundation/files/FolderTest.h"
#include "win32/Win32.h"

using namespace misc;
using testing::ElementsAre;

namespace
{

// Wine cannot make links, but shows those of its host as reparse points. So the host's shell makes and removes them.
void RunOnHost(const std::string& command)
{
    std::string line = "sh -c \"" + command + "; touch done\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessA("\\\\?\\unix\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &process));
    // There is no handle to wait on for a program of the host.
    while (!RemoveFile(L"done"))
        ::Sleep(5);
}

class DirectoryLinks : public test::FolderTest
{
protected:
    void SetUp() override
    {
        Write("outside/precious");
        Write("tree/file");
        RunOnHost("ln -s ../outside tree/out; ln -s . tree/cycle; ln -s tree alias");
        ASSERT_TRUE(IsDirectoryLink(L"tree/out"));
    }

    void TearDown() override { RunOnHost("rm -f tree/out tree/cycle alias"); }
};

} // namespace

TEST_F(DirectoryLinks, AreListedButNotEntered)
{
    qvFileFinder finder(L"tree");
    finder.Find(true, qvFileFinder::SortMode::ByName);
    EXPECT_THAT(finder.GetFiles(), ElementsAre(R"(tree\file)"));
    EXPECT_THAT(finder.GetDirectories(), ElementsAre(R"(tree\cycle)", R"(tree\out)"));
}

TEST_F(DirectoryLinks, ShieldWhatTheyLeadToFromDeletion)
{
    // Wine cannot remove a link either, so the answer need only be truthful.
    for (const wchar_t* path : {L"tree\\out", L"tree\\out\\", L"tree\\out\\.", L"tree"})
    {
        const bool deleted = DeleteDirectory(path);
        EXPECT_EQ(deleted, !DirectoryExists(path));
        EXPECT_TRUE(FileExists(L"outside/precious"));
    }
}

TEST_F(DirectoryLinks, DoNotHideThatTheTargetOfACopyHoldsItsSource)
{
    EXPECT_FALSE(CopyDirectory(L"alias", L"tree", false, false));
    EXPECT_FALSE(CopyDirectory(L"tree\\out", L"tree", false, false));
    EXPECT_TRUE(FileExists(L"tree/file"));
}
