/*
 * Checks how verification parameters travel between the settings file, the controllers and the
 * verifier. An attach loads the section of its instance, a ready verifier makes the file be read
 * again, and an explicit save or a free writes the section back. Most tests store parameters, run
 * part of that cycle and read the file or the log afterwards. Many turn on units: lengths are
 * converted by 25.4 when the units in force change, but stay as they are when the file names units
 * that are neither metric nor inch.
 */
#include "foundation/errors/qvException.h"
#include "foundation/files/IniFile.h"
#include "platform/host_api/qvQuorvexColorScheme.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "tests/qvVerifierGui/support/PluginTest.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using Params = qvQuorvexVerificationParams;

using Parameters = test::PluginTest;

// Compares with a tolerance of a few rounding steps, since coordinates that went to inches and
// back need not be bit for bit the same.
MATCHER_P3(IsPoint, x, y, z, "")
{
    return testing::Value(arg.x, FloatEq(x)) && testing::Value(arg.y, FloatEq(y)) && testing::Value(arg.z, FloatEq(z));
}

// Only the section of instance 1 is filled, so the first instance shows what the defaults give.
// The second changes to inches before it saves, and its lengths are divided by 25.4: a flute
// tolerance of 1 is stored as about 0.0394. The unset tolerance of the first must come back as
// unset.
TEST_F(Parameters, EachInstanceSavesWhatItLoadedToItsOwnSection)
{
    StoreParams(
        [](Params& params) {
            params.SetSTLResolutionForManualSave(0.25);
            params.SetEnableGetGougesAfterFFin5X(false);
            params.SetIndicateInvalidGougeList(false);
            params.SetFluteTolerance(1);
            params.SetShaftTolerance(2);
            params.SetArborTolerance(3);
            params.SetHolderTolerance(4);
            params.SetRapidTolerance(5);
        },
        1);
    Initialise(2);
    Attach();
    Attach().SetDisplayUnits(measures::kUnitsInch);
    EXPECT_TRUE(guiService.IndicatesInvalidGougeList());
    // Without the old file, whatever is read below must have been written by Destroy from what the
    // instances hold.
    std::filesystem::remove(IniPath().GetWString());
    Destroy();

    const Params second = StoredParams(1);
    EXPECT_NEAR(second.GetSTLResolutionForManualSave(), 0.25 / 25.4, 1e-9) << "in the units shown";
    EXPECT_THAT((std::array{second.GetEnableGetGougesAfterFFin3X(), second.GetEnableGetGougesAfterFFin5X(),
                            second.GetEnableGetGougesAfterFFin32X(), second.GetIndicateInvalidGougeList()}),
                ElementsAre(true, false, true, false));
    EXPECT_THAT(
        (std::array{second.GetFluteTolerance(), second.GetShaftTolerance(), second.GetArborTolerance(),
                    second.GetHolderTolerance(), second.GetRapidTolerance()}),
        ElementsAre(FloatEq(1 / 25.4f), FloatEq(2 / 25.4f), FloatEq(3 / 25.4f), FloatEq(4 / 25.4f), FloatEq(5 / 25.4f)))
        << "in the units shown";
    EXPECT_EQ(second.GetDisplayUnitSystem(), measures::kUnitsInch);
    EXPECT_EQ(StoredParams(0).GetDisplayUnitSystem(), measures::kUnitsMetric);
    EXPECT_EQ(StoredParams(0).GetFluteTolerance(), kUnsetTolerance);
}

TEST_F(Parameters, AChangeOfUnitsKeepsTheStoredResolutionsTheSameLengths)
{
    StoreParams([](Params& params) {
        params.SetSTLResolutionForManualSave(0.254);
        params.SetSTLResolutionForToolChangeBasedSave(0.508);
    });
    Start();
    Gui().SetDisplayUnits(measures::kUnitsInch);
    Free();

    const Params stored = StoredParams();
    EXPECT_EQ(stored.GetDisplayUnitSystem(), measures::kUnitsInch);
    EXPECT_NEAR(stored.GetSTLResolutionForManualSave(), 0.01, 1e-9);
    EXPECT_NEAR(stored.GetSTLResolutionForToolChangeBasedSave(), 0.02, 1e-9);
}

// The program starts with 0.5 in memory, and the file is then changed to 2. A save that keeps the
// program settings leaves the 2 alone, and one that does not writes the 0.5 over it. The order
// matters, as the second save removes the value that the first one checks.
TEST_F(Parameters, TheHostDecidesWhetherASaveKeepsTheFilesProgramSettings)
{
    StoreParams([](Params& params) { params.SetGEOffsetToTarget(0.5f); });
    Start();
    StoreParams([](Params& params) { params.SetGEOffsetToTarget(2); });
    Gui().SaveParams(IniPath(), true);
    EXPECT_EQ(StoredParams().GetGEOffsetToTarget(), 2);
    Gui().SaveParams(IniPath(), false);
    EXPECT_EQ(StoredParams().GetGEOffsetToTarget(), 0.5f);
}

// The kept settings were written in millimetres, but the save marks the section as inches. Their
// lengths must therefore be converted on the way, or the next load would take 25.4 for inches.
TEST_F(Parameters, ASaveThatKeepsTheProgramSettingsKeepsTheirLengthsInOtherUnits)
{
    StoreParams([](Params& params) {
        params.SetGEOffsetToTarget(0.05f);
        params.SetPartPoints({{25.4f, -50.8f, 2}});
    });
    Start();
    quorvex::qvIQuorvexVerification& service = hostFacade.GetVerificationService();
    hostFacade.SetDisplayUnitSystem(measures::kUnitsInch);
    // The service keeps the number it was given, so the test converts it by hand, as a host that
    // changes its units would: 0.05 / 25.4 is about 0.002.
    service.SetOffsetToTarget(service.GetOffsetToTarget(0) / 25.4f, 0);
    Gui().SetDisplayUnits(measures::kUnitsInch);
    // The host's own file, which holds the settings as they were written in millimetres.
    const std::filesystem::path program = folder / "program.ini";
    std::filesystem::copy_file(IniPath().GetWString(), program);
    Gui().SaveParams(program.wstring(), true);
    Destroy();

    // copy_file fails when the target exists, and Destroy has written one.
    std::filesystem::remove(IniPath().GetWString());
    std::filesystem::copy_file(program, IniPath().GetWString());
    hostFacade.SetDisplayUnitSystem(measures::kUnitsMetric);
    // Clears the offset, so that the value checked below can only come from the file.
    service.SetOffsetToTarget(0, 0);
    Start();
    EXPECT_FLOAT_EQ(service.GetOffsetToTarget(0), 0.05f);
    EXPECT_THAT(Controller().GetMeasureBar().GetPickedPoints(), ElementsAre(IsPoint(25.4f, -50.8f, 2)));
}

// Comparing the bytes also rules out a rewrite with the same entries in another layout. Both the
// explicit save and the one made when freeing are covered.
TEST_F(Parameters, KeepEntriesLeavesTheFileAsItIs)
{
    const std::string kept = "[verifier]\r\nkeepEntries=1\r\n";
    const auto file = folder.Write("job.ini", kept);
    Start();
    Gui().SaveParams(IniPath(), false);
    Free();
    EXPECT_EQ(test::ReadBytes(file), kept);
}

TEST_F(Parameters, AnInstanceThatWasNeverGivenAVerifierWritesNothing)
{
    Initialise();
    qvQuorvexVerifierGUI* gui = CreateVerifierGUIFacade();
    gui->AttachVerifier(nullptr, nullptr, 0, (folder / "job.nc").wstring());
    FreeVerifierGUIFacade(gui);
    EXPECT_FALSE(std::filesystem::exists(IniPath().GetWString()));
}

// The attach breaks off at the redraw, before the parameters are loaded. Freeing must not save
// then, since the controller holds defaults that would replace the stored tolerance of 1.
TEST_F(Parameters, AnAttachThatFailsBeforeLoadingDoesNotOverwriteTheFile)
{
    StoreParams([](Params& params) { params.SetFluteTolerance(1); });
    Initialise();
    log.Fail("Redraw");
    EXPECT_THROW(Attach(), misc::qvException);
    log.ClearScript();
    Free();
    EXPECT_EQ(StoredParams().GetFluteTolerance(), 1);
}

TEST_F(Parameters, AReadyVerifierGetsOnlyTheTolerancesThatAreSet)
{
    Initialise();
    Attach();
    // The file is read again when the verifier is ready.
    StoreParams([](Params& params) {
        // Zero is a tolerance like any other and is passed on. Only the tolerances that the file
        // leaves unset lead to no call.
        params.SetShaftTolerance(0);
        params.SetRapidTolerance(0.5f);
    });
    verifier.precision = 0.05f;
    Gui().OnVerifierReady();
    EXPECT_THAT(log.Only({"SetFluteTolerance", "SetShaftTolerance", "SetArborTolerance", "SetHolderTolerance",
                          "SetRapidTolerance", "SetQualityDrawNotifier"}),
                ElementsAre("SetShaftTolerance(0)", "SetRapidTolerance(0.5)"));
    EXPECT_EQ(Controller().GetValueDecimals(), 3);
}

// Kind 1 goes by the flag for 3X, kind 2 by that for 5X and kind 3 by that for 32X, while kind 4
// leads to no call. Before kind 3 is tried, the 5X flag is set to true and the 32X flag to false,
// so that reading the wrong one would show.
TEST_F(Parameters, TheMachineKindChoosesTheFastForwardSetting)
{
    StoreParams([](Params& params) { params.SetEnableGetGougesAfterFFin5X(false); });
    Start();
    const auto callsFor = [&](int kind) {
        log.Clear();
        view.machineKind = static_cast<MachineKind>(kind);
        Gui().OnVerifierReady();
        return log.Only({"SetGougesAfterFF", "ApplyGougesAfterFF"});
    };
    EXPECT_THAT(callsFor(1), ElementsAre("SetGougesAfterFF(true)", "ApplyGougesAfterFF(true)"));
    EXPECT_THAT(callsFor(2), ElementsAre("SetGougesAfterFF(false)", "ApplyGougesAfterFF(false)"));
    EXPECT_THAT(callsFor(4), IsEmpty());

    StoreParams([](Params& params) {
        params.SetEnableGetGougesAfterFFin5X(true);
        params.SetEnableGetGougesAfterFFin32X(false);
    });
    EXPECT_THAT(callsFor(3), ElementsAre("SetGougesAfterFF(false)", "ApplyGougesAfterFF(false)"));
}

// The verifier becomes ready twice, but the notifier is set and the refinement started only once.
// Freeing stops it.
TEST_F(Parameters, TheAutoQualityDrawRunsFromReadyUntilTheVerifierGoes)
{
    misc::WriteIniInt(L"verifier", L"autoQualityDraw", 1, IniPath());
    Initialise();
    Attach();
    MakeReady();
    MakeReady();
    Free();
    EXPECT_THAT(log.Only({"SetQualityDrawNotifier", "RefineRegions", "StopQualityDraw"}),
                ElementsAre("SetQualityDrawNotifier()", "RefineRegions(1000, 1)", "StopQualityDraw()"));
}

constexpr int kMetric = measures::kUnitsMetric;
constexpr int kInch = measures::kUnitsInch;
// Each entry is a key followed by three colour parts. The word max stands for the open top, which
// LengthKeys returns as kOpenTop.
constexpr wchar_t kLengthScheme[] = L"0.5,1,0,0;2,0,1,0;max,0,0,1;";

// The keys of the length scheme that the verifier has been handed.
std::vector<float> LengthKeys(qvQuorvexVerifier& verifier)
{
    const qvQuorvexColorScheme& scheme = *verifier.GetColorScheme(ColorizationMode::Length);
    std::vector<float> keys(scheme.GetEntryCount());
    for (int entry = 0; entry < scheme.GetEntryCount(); ++entry)
    {
        float red = 0, green = 0, blue = 0;
        scheme.GetEntry(entry, &keys[entry], &red, &green, &blue);
    }
    return keys;
}

// Units that the host's parameters give, which are neither, beside the units shown.
struct UnitsCase
{
    int atAttach; // what the facade shows at the attach
    int atLoad;   // and at the load
    int stored;
    int inForce; // what the load leaves in force and the next save writes
};

// GoogleTest finds this function by the type of its argument and uses it to describe a failing
// case, in place of the bytes of the struct.
void PrintTo(const UnitsCase& row, std::ostream* out)
{
    *out << "stored " << row.stored << ", shown " << row.atAttach << " then " << row.atLoad;
}

class StoredUnits : public test::PluginTest, public testing::WithParamInterface<UnitsCase>
{
};

// Loads the parameters straight into the controller, after the units shown may have changed since
// the attach. A mistaken conversion would show as 0.05 turning into about 0.002 or 1.27. The save
// then has to write valid units in place of the unknown number.
TEST_P(StoredUnits, ThatAreNeitherAreTakenForTheUnitsShownAndNothingIsConverted)
{
    const UnitsCase& row = GetParam();
    hostFacade.SetDisplayUnitSystem(row.atAttach);
    Start();
    hostFacade.SetDisplayUnitSystem(row.atLoad);
    Params params = StoredParams();
    params.SetDisplayUnitSystem(row.stored);
    params.SetGEOffsetToTarget(0.05f);
    params.SetPartPoints({{1, 2, 3}});
    params.SetLengthColorScheme(kLengthScheme);
    Controller().LoadParams(params);

    EXPECT_EQ(hostFacade.GetVerificationService().GetOffsetToTarget(0), 0.05f);
    EXPECT_THAT(Controller().GetMeasureBar().GetPickedPoints(), ElementsAre(Params::Point{1, 2, 3}));
    EXPECT_THAT(LengthKeys(verifier), ElementsAre(0.5f, 2, kOpenTop));

    Gui().SaveParams(IniPath(), false);
    EXPECT_EQ(StoredParams().GetDisplayUnitSystem(), row.inForce);
    EXPECT_EQ(StoredParams().GetGEOffsetToTarget(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Neither, StoredUnits,
                         testing::Values(UnitsCase{kMetric, kMetric, 0, kMetric},
                                         UnitsCase{kMetric, kMetric, 7, kMetric}, UnitsCase{kInch, kInch, 0, kInch},
                                         UnitsCase{kInch, kInch, 7, kInch},
                                         // A facade that shows neither leaves the units in force.
                                         UnitsCase{kInch, 0, 7, kInch}));

// The same units in the file of two stocks, as the host's own parameters read it. The second instance is attached
// afresh, its units in force still millimetres while the host shows inches.
class StoredUnitsInTheFile : public test::PluginTest, public testing::WithParamInterface<std::tuple<int, int>>
{
};

// Here the unknown units pass through the file and are read twice, at the attach and when the
// verifier is ready. Both reads must leave the lengths alone, also when inches are shown, and the
// save must write the units shown together with the same numbers.
TEST_P(StoredUnitsInTheFile, ThatAreNeitherAreTakenForTheUnitsShownAndNoLengthIsConverted)
{
    const auto [shown, stored] = GetParam();
    constexpr int kSecond = 1;
    StoreParams(
        [&](Params& params) {
            params.SetDisplayUnitSystem(stored);
            params.SetGEOffsetToTarget(0.05f);
            params.SetPartPoints({{1, 2, 3}});
            params.SetSTLResolutionForManualSave(0.25);
            params.SetSTLResolutionForToolChangeBasedSave(0.5);
            params.SetLengthColorScheme(kLengthScheme);
        },
        kSecond);
    // Makes sure that the helpers keep the odd number, as the test would prove nothing if it were
    // replaced on the way into the file.
    EXPECT_EQ(StoredParams(kSecond).GetDisplayUnitSystem(), stored) << "as the file holds it";
    hostFacade.SetDisplayUnitSystem(shown);
    Initialise(2);
    // Takes instance 0, so that the next attach gets instance 1, whose section was filled.
    Attach();
    // The attach reads the file before the units in force become those shown. The ready verifier reads it again.
    Attach();
    EXPECT_EQ(hostFacade.GetVerificationService().GetOffsetToTarget(kSecond), 0.05f);
    EXPECT_THAT(Controller(kSecond).GetMeasureBar().GetPickedPoints(), ElementsAre(Params::Point{1, 2, 3}));
    EXPECT_THAT(LengthKeys(secondVerifier), ElementsAre(0.5f, 2, kOpenTop));
    MakeReady(0);
    MakeReady(kSecond);
    Gui(kSecond).SaveParams(IniPath(), false);
    const Params saved = StoredParams(kSecond);
    EXPECT_EQ(saved.GetDisplayUnitSystem(), shown);
    EXPECT_EQ(saved.GetGEOffsetToTarget(), 0.05f);
    EXPECT_THAT(saved.GetPartPoints(), ElementsAre(Params::Point{1, 2, 3}));
    EXPECT_EQ(saved.GetSTLResolutionForManualSave(), 0.25);
    EXPECT_EQ(saved.GetSTLResolutionForToolChangeBasedSave(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Neither, StoredUnitsInTheFile,
                         testing::Combine(testing::Values(kMetric, kInch), testing::Values(0, 7)));

// The file has no part points, so those of the list stay, in the units shown, which are taken for the file's.
TEST_F(Parameters, PartPointsThatTheFileLacksStayAsTheyAreWhenItsUnitsAreNeither)
{
    hostFacade.SetDisplayUnitSystem(kInch);
    StoreParams([](Params& params) {
        params.SetDisplayUnitSystem(kInch);
        params.SetPartPoints({{1, 2, 3}});
    });
    Start();
    for (const int stored : {0, 7})
    {
        StoreParams([&](Params& params) {
            params.SetDisplayUnitSystem(stored);
            params.SetPartPoints({});
        });
        ASSERT_NO_THROW(Gui().OnVerifierReady()) << stored;
        EXPECT_THAT(Controller().GetMeasureBar().GetPickedPoints(), ElementsAre(Params::Point{1, 2, 3})) << stored;
    }
}

} // namespace
