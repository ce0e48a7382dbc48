/*
 * Checks three results of the controller that need no window: the decimals shown for a precision,
 * the path of the settings file and the export call chosen for a stock file.
 */
#include "qvVerifierGui/core/qvVerifierGUIController.h"

#include "tests/doubles/ScriptedVerifier.h"
#include "tests/support/PrintText.h"

#include <gmock/gmock.h>

#include <limits>

namespace
{

TEST(ValueDecimals, FollowThePrecisionInSinglePrecision)
{
    // The float value decides, not the written one. 0.01f lies just below 0.01 and needs 4
    // decimals, while 0.1f lies just above 0.1 and gets by with 2. Zero, negative and NaN
    // precisions give 0.
    const std::pair<float, int> cases[] = {{5, 1},
                                           {1, 1},
                                           {0.5f, 2},
                                           {0.1f, 2},
                                           {0.05f, 3},
                                           {0.01f, 4},
                                           {0.001f, 4},
                                           {0.0001f, 6},
                                           {0, 0},
                                           {-1, 0},
                                           {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [precision, decimals] : cases)
        EXPECT_EQ(DecimalsForPrecision(precision), decimals) << precision;
}

TEST(IniFilePath, IsTheAttachNameWithAnotherExtension)
{
    // A dot in a folder name is no extension, so a.b\job gets .ini appended, and an empty name
    // stays empty.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\Data\\Job.mcs", L"C:\\Data\\Job.ini"}, {L"job", L"job.ini"}, {L"a.b\\job", L"a.b\\job.ini"}, {L"", L""}};
    qvVerifierGUIController controller(nullptr, nullptr);
    for (const auto& [name, path] : cases)
    {
        controller.SetAttachName(name);
        EXPECT_EQ(controller.GetIniFilePath(), path);
    }
}

TEST(StockSave, TheExtensionInAnyCaseChoosesTheFormat)
{
    // A negative tolerance becomes 0, and 1e300 is held at the largest float. Only a true .stl
    // ending exports; a.stlx and a file named stl in a folder a.stl are saved as stock.
    const struct
    {
        const wchar_t* path;
        double tolerance;
        const char* call;
    } cases[] = {
        {L"a.stl", 0.05, "ExportStl(a.stl, 0.05)"},
        {L"A.STL", 0.05, "ExportStl(A.STL, 0.05)"},
        {L"a.Stl", -1, "ExportStl(a.Stl, 0)"},
        {L"a.stl", 1e300, "ExportStl(a.stl, 3.40282e+38)"},
        {L"a.wp", 0.05, "SaveStock(a.wp)"},
        {L"a.stlx", 0.05, "SaveStock(a.stlx)"},
        {L"a.stl\\stl", 0.05, "SaveStock(a.stl\\stl)"},
    };
    test::CallLog log;
    test::ScriptedVerifier verifier(log);
    qvVerifierGUIController controller(&verifier, nullptr);
    for (const auto& [path, tolerance, call] : cases)
    {
        // All() returns everything recorded, so each row needs an empty log.
        log.Clear();
        controller.SaveStock(path, tolerance);
        EXPECT_THAT(log.All(), testing::ElementsAre(call));
    }
}

} // namespace
