#include "foundation/resources/qvResourceDll.h"

#include "foundation/errors/CodedExceptions.h"
#include "tests/foundation/resources/Libraries.h"
#include "tests/support/PrintText.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

using namespace misc;
using test::Library;
using test::Thrown;

TEST(ResourceDll, ServesTextsBySectionAndNumber)
{
    qvResourceDll library(Library("Main"));
    EXPECT_EQ(library.GetMessage(1, L"Main"), L"first of block 1");
    EXPECT_EQ(library.GetMessage(2, L"Main"), L"last of block 1");
    EXPECT_EQ(library.GetMessage(1, L"Other"), L"\u010D of block 2");
    EXPECT_EQ(library.GetMessage(3, L"Other"), L"");
    EXPECT_EQ(library.GetMessage(1), L"first of block 1");
}

TEST(ResourceDll, ReadsItsOwnLanguageOrElseTheNeutralOne)
{
    qvResourceDll german(Library("Main"), MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    EXPECT_EQ(german.GetMessage(4, L"Other"), L"Rohteil");
    EXPECT_EQ(german.GetMessage(1, L"Main"), L"first of block 1");

    const LCID before = ::GetThreadLocale();
    for (const auto& [language, text] : {std::pair{LANG_GERMAN, L"Rohteil"}, {LANG_ENGLISH, L"Stock"}})
    {
        ::SetThreadLocale(MAKELANGID(language, SUBLANG_DEFAULT));
        qvResourceDll library(Library("Main"));
        ::SetThreadLocale(before);
        EXPECT_EQ(library.GetMessage(4, L"Other"), text);
    }
}

TEST(ResourceDll, SaysWhichTextIsMissing)
{
    qvResourceDll library(Library("Main"));
    const std::tuple<unsigned int, const char*, const char*> cases[] = {
        {1, "main", "The message ID 1 from section main was not found in the resource dll!"},
        {1, "BehindTheEnd", "The message ID 1 from section BehindTheEnd was not found in the resource dll!"},
        {5, "Other", "The message ID 5000 was not found in the resource dll!"},
        {6, "Other", "The message ID 48 was not found in the resource dll!"},
    };
    for (const auto& [id, section, message] : cases)
        EXPECT_EQ(Thrown<qvException>([&] { library.GetMessage(id, section); }).GetMessage(), message);
    EXPECT_EQ(Thrown<qvException>([&] { library.GetMessage(4); }).GetMessage(),
              L"The requested message (No. 4) doesn't exist!");
}

TEST(ResourceDll, WrapsStringIdsPastTheLastBlock)
{
    // From 16 x 65535 on, the block numbers start again at 0, which no library has.
    qvResourceDll library;
    library.Load(Library("Main"), {{{1, L"W"}, 1048560}, {{2, L"W"}, 1048576}, {{3, L"W"}, 1048591}});
    EXPECT_EQ(Thrown<qvException>([&] { library.GetMessage(1, L"W"); }).GetMessage(),
              L"The message ID 1048560 was not found in the resource dll!");
    EXPECT_EQ(library.GetMessage(2, L"W"), L"first of block 1");
    EXPECT_EQ(library.GetMessage(3, L"W"), L"last of block 1");
}

TEST(ResourceDll, LoadReplacesTheLibraryAndItsMap)
{
    qvResourceDll library(Library("Main"));
    library.Load(Library("Second"));
    EXPECT_EQ(library.GetMessageMap().size(), 1u);
    EXPECT_EQ(library.GetMessage(1), L"from the second");

    library.Load(Library("Main"), {{{9, L"Second"}, 15}});
    library.Load(library.GetFileName(), library.GetMessageMap());
    EXPECT_EQ(library.GetMessage(9), L"last of block 1");

    library.Unload();
    EXPECT_TRUE(library.GetMessageMap().empty());
    EXPECT_EQ(Thrown<qvmiscException>([&] { library.GetModule(); }).GetCode(), 3607u);
}

TEST(ResourceDll, ReportsALibraryThatIsMissingOrHasNoSoundMap)
{
    qvResourceDll library(Library("Main"));
    EXPECT_EQ(Thrown<qvmiscException>([&] { library.Load(Library("Faulty")); }).GetCode(), 3606u);
    EXPECT_TRUE(library.IsLoaded());
    EXPECT_TRUE(library.GetMessageMap().empty());
    EXPECT_EQ(Thrown<qvmiscException>([&] { library.Load(L"kernel32.dll"); }).GetCode(), 3605u);

    EXPECT_EQ(Thrown<qvException>([&] { library.Load(L"missing.dll"); }),
              qvException(3601, L"The requested resource file (missing.dll) couldn't be loaded!"));
    EXPECT_EQ(library.GetFileName(), L"missing.dll");
    EXPECT_EQ(Thrown<qvmiscException>([&] { library.GetMessage(1, L"Main"); }).GetCode(), 3607u);
}

TEST(ResourceModule, GivesItsLibraryBack)
{
    const qvstring path = Library("Faulty");
    {
        qvResourceModule module(path);
        module.Load();
        EXPECT_EQ(module.GetHandle(), ::GetModuleHandleW(path.GetCStr()));
    }
    EXPECT_EQ(::GetModuleHandleW(path.GetCStr()), nullptr);

    qvResourceModule robbed(path);
    ::FreeLibrary(robbed.GetHandle());
    EXPECT_EQ(Thrown<qvException>([&] { robbed.Unload(); }),
              qvException(3602, L"Failed to unload the resource file :" + path + L"!"));
}
