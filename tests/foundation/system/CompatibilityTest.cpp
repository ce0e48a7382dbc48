#include "foundation/system/qvCompatibilityChecker.h"

#include "tests/foundation/system/BoxAnswerer.h"
#include "tests/support/Thrown.h"
#include "win32/Win32.h"

#include <gmock/gmock.h>

#include <memory>

using namespace misc;
using test::BoxAnswerer;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace
{

qvCompatibilityChecker ReleaseLibrary()
{
    qvCompatibilityChecker checker;
    checker.settings.debugBuild = 0;
    return checker;
}

std::string Report(const qvCompatibilityChecker& checker, bool mismatchesOnly, std::size_t size = 4096)
{
    std::string buffer(size + 1, '#');
    checker.FormatReport(buffer.data(), size, mismatchesOnly);
    EXPECT_EQ(buffer.back(), '#');
    return buffer.c_str();
}

} // namespace

TEST(Compatibility, TheRevisionAloneIsNoMismatch)
{
    qvCompatibilityChecker checker;
    checker.revision = 1;
    EXPECT_EQ(CheckCompatibility(checker, false), 0);
}

TEST(Compatibility, WithoutABoxAMismatchThrowsItsReport)
{
    qvCompatibilityChecker checker = ReleaseLibrary();
    checker.settings.compilerVersion = 1400;
    checker.settings.vectorSize = 56;
    checker.revision = 1;
    EXPECT_STREQ(test::Thrown<std::runtime_error>([&] { CheckCompatibility(checker, false); }).what(),
                 "Visual Studio Version Mismatch!\n"
                 "Your compiler: Unknown Version, Zerlinth compiled with: Visual Studio 8.0 (VS 2005)\n\n"
                 "DEBUG / RELEASE Mismatch!\nYour configuration is: DEBUG, Zerlinth compiled as: RELEASE\n\n"
                 "Size of vector<double> Mismatch!\nYour setting: 24, Zerlinth compiled value: 56\n\n"
                 "Revision of Zerlinth-Library Mismatch! (Not critical)\n"
                 "Expected: 529067, Zerlinth compiled with: 1\n\n"
                 "Make sure you are not mixing debug and release DLLs or Assemblies.\n"
                 "Please contact Zerlinth Support if you need advice on how to resolve the incompatibilities, "
                 "thank you!");
}

TEST(Compatibility, TheFullReportListsEverySettingAndFitsItsBuffer)
{
    const qvCompatibilityChecker checker;
    const std::string report = Report(checker, false);
    EXPECT_THAT(report, AllOf(StartsWith("C++ Runtime Version (CRT) Configuration\n"),
                              HasSubstr("Size of string Configuration\nYour setting: 32, Zerlinth compiled value: 32"),
                              EndsWith("Zerlinth compiled with: 529067\n\n"), Not(HasSubstr("Mismatch!"))));
    EXPECT_EQ(Report(checker, false, 150), report.substr(0, 149));
}

// One test, because a process shows its first box only once.
TEST(Compatibility, TheFirstMismatchOfAProcessAsksTheUser)
{
    using Module = std::unique_ptr<HINSTANCE__, decltype(&::FreeLibrary)>;
    qvCompatibilityChecker checker = ReleaseLibrary();
    {
        const BoxAnswerer user(IDOK);
        const Module module(::LoadLibraryW(L"mismatched_module.dll"), ::FreeLibrary);
        EXPECT_TRUE(module);
        checker.showOnce = true;
        EXPECT_EQ(CheckCompatibility(checker, true), 0);
        EXPECT_THAT(user.Boxes(),
                    ElementsAre(AllOf(StartsWith("Incompatible Zerlinth-Version!|DEBUG / RELEASE Mismatch!\n"
                                                 "Your configuration is: RELEASE, Zerlinth compiled as: DEBUG"),
                                      EndsWith("thank you!\n\nPress OK to ignore the error or Cancel to quit!"))));

        EXPECT_EQ(checker.ShowReport("all is well", false), IDOK);
        EXPECT_EQ(user.Boxes().back(), "Compilation Settings|all is well");
    }

    const BoxAnswerer user(IDCANCEL);
    checker.showOnce = false;
    EXPECT_THROW(CheckCompatibility(checker, true), std::exception);
    EXPECT_EQ(user.Boxes().size(), 1u);
}
