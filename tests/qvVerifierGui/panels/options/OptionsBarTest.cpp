/*
 * Drives the options bar as a user and a host would and checks what reaches the verifier, the
 * view, the verification service and the stored settings. A test usually stores parameters first,
 * starts the plug-in, changes a control and then refreshes, because the bar reads its settings at
 * the start and hands a new precision over at the next refresh. Calls to the scripted host end up
 * in a shared log, which can also make a named call fail. Destroying the plug-in writes the
 * settings back, so a restart shows what was kept.
 */
#include "foundation/errors/qvException.h"
#include "foundation/files/IniFile.h"
#include "qvVerifierGui/panels/options/qvVrfBarOptions.h"
#include "tests/qvVerifierGui/panels/options/OptionsTest.h"
#include "tests/qvVerifierGui/support/ScriptedTexts.h"
#include "tests/support/DebugOutput.h"

#include <cmath>
#include <limits>

namespace
{

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class OptionsBarTest : public test::OptionsTest
{
protected:
    ComboBoxRef List(int id) const { return ComboBoxRef(OptionsBar().GetDlgItem(id)); }
    LRESULT AccuracyPos() const { return OptionsBar().GetDlgItem(IDC_ACCURACY_SLIDER).SendMessage(TBM_GETPOS); }
    LRESULT SpinPos() const { return OptionsBar().GetDlgItem(IDC_PRECISION_SPIN).SendMessage(UDM_GETPOS32); }

    // The order is flute, shaft, arbor, holder, and the expected lists in the tests below rely on
    // it. A list without a selection gives -1.
    std::vector<int> ToolPartEntries() const
    {
        return {List(IDC_FLUTE).GetCurSel(), List(IDC_SHAFT).GetCurSel(), List(IDC_ARBOR).GetCurSel(),
                List(IDC_HOLDER).GetCurSel()};
    }

    // Windows packs the control's id into the low word and the notification code into the high
    // word, and passes the control's handle beside them.
    void SendFrom(int id, UINT code) const
    {
        OptionsBar().SendMessage(WM_COMMAND, MAKEWPARAM(id, code), OptionsBar().GetDlgItem(id).Handle());
    }

    // Setting the selection from code sends no CBN_SELCHANGE, so the bar would not hear of it
    // without the message that follows. An entry of -1 clears the selection.
    void Choose(int id, int entry) const
    {
        List(id).SetCurSel(entry);
        SendFrom(id, CBN_SELCHANGE);
    }

    // The bar takes the typed text when the field loses the focus, so the notification stands for
    // leaving the field.
    void EnterPrecision(const CString& text) const
    {
        Type(OptionsBar(), IDC_PRECISION, text);
        SendFrom(IDC_PRECISION, EN_KILLFOCUS);
    }

    // The resolution proposed when none is stored, unticked, and no word about it.
    void ExpectTheSaveDialogToProposeTheDefault()
    {
        // The script has to be queued before the click, because the command does not return until
        // the dialog has closed.
        user.OnNextDialog([](HWND dialog) {
            EXPECT_EQ(TextOf(dialog, IDC_SAVE_RESOLUTION), "0.010000");
            EXPECT_FALSE(IsTicked(dialog, IDC_SAVE_CUSTOM_RESOLUTION));
        });
        ClickCommand(ID_SAVE_STOCK);
        EXPECT_THAT(user.BoxTexts(), IsEmpty());
    }

    void ChooseMode(int id) const
    {
        // Both buttons are set before the message goes out, so the handler finds exactly one of
        // them ticked.
        for (const int radio : {IDC_ACCURACY_MODE, IDC_PRECISION_MODE})
            OptionsBar().CheckDlgButton(radio, radio == id);
        SendFrom(id, BN_CLICKED);
    }

    // The scripted stock is 100 long, so the cells are 10, 1 and 0.1, or twice that for three axes.
    void StoreRoundSizes() const
    {
        StoreParams([](Params& params) {
            params.SetAccuracySizeMin32(10);
            params.SetAccuracySizeMed32(100);
            params.SetAccuracySizeMax32(1000);
            params.SetAccuracySizeMin3(5);
            params.SetAccuracySizeMed3(50);
            params.SetAccuracySizeMax3(500);
        });
    }

    void StorePrecision(float precision) const
    {
        StoreParams([&](Params& params) {
            // The mode is stored along with the value, since a stored precision has no effect
            // while the accuracy mode is in force.
            params.SetKeyTolerance(Params::KeyTolerance::Precision);
            params.SetPrecision(precision);
        });
    }

    void StoreSavingAtToolChange(const misc::qvstring& name) const
    {
        StoreParams([&](Params& params) {
            params.SetSTLNameForToolChangeBasedSave(true);
            // The files saved at tool changes are named after this value too, although the setter
            // speaks of the manual save.
            params.SetSTLFileNameForManualSave(name);
        });
    }
};

TEST_F(OptionsBarTest, IsUsableOnlyWhileTheVerifierIsReady)
{
    // The precision field stays disabled in both states, because the accuracy mode is in force and
    // the trackbar sets the value.
    const auto expectUsable = [&](bool usable) {
        for (const int id : {IDC_ACCURACY_SLIDER, IDC_DATA_MODEL, IDC_FLUTE, IDC_SHAFT, IDC_ARBOR, IDC_HOLDER})
            EXPECT_EQ(IsEnabled(OptionsBar(), id), usable) << id;
        for (const UINT id : {ID_SAVE_STOCK, ID_PARAMETERS})
            EXPECT_EQ(Toolbar(PaneKind::Options).GetButton(id).enabled, usable) << id;
        EXPECT_FALSE(IsEnabled(OptionsBar(), IDC_PRECISION));
    };
    Initialise();
    Attach();
    expectUsable(false);
    MakeReady();
    expectUsable(true);
    Gui().Deactivate();
    expectUsable(false);

    Destroy();
    // This switch locks the data model list alone; the tool part lists stay usable once the
    // verifier is ready.
    StoreParams([](Params& params) { params.SetDataModelEnable(false); });
    Start();
    EXPECT_FALSE(IsEnabled(OptionsBar(), IDC_DATA_MODEL));
    EXPECT_TRUE(IsEnabled(OptionsBar(), IDC_FLUTE));
}

TEST_F(OptionsBarTest, AMissingTextLeavesTheRestOfTheTemplateAndAWorkingBar)
{
    Initialise();
    test::ScriptedTexts texts;
    texts.Set(kTextFlute, L"Edge");
    texts.Remove(kTextShaft);
    texts.Set(kTextArbor, L"Not reached");

    // Initialise has already made the bar with the usual texts, so it is destroyed and created
    // again under the scripted ones.
    qvVrfBarOptions& bar = Controller().GetOptionsBar();
    bar.DestroyWindow();
    bar.Create(0);

    // The texts are applied in order and stop at the first one missing. The flute label is already
    // changed, the arbor label keeps the template's word and the data model list stays empty. The
    // trackbar is still set up, and no message box appears.
    EXPECT_EQ(TextOf(OptionsBar(), IDC_FLUTE_LABEL), "Edge");
    EXPECT_EQ(TextOf(OptionsBar(), IDC_ARBOR_LABEL), "Arbor");
    EXPECT_EQ(List(IDC_DATA_MODEL).GetCount(), 0);
    EXPECT_EQ(AccuracyPos(), 50);
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

TEST_F(OptionsBarTest, TheTrackbarTellsTheViewAndTheNextRefreshSetsThePrecision)
{
    StoreRoundSizes();
    Start();
    // The figures fit two straight lines through 10 at position 1, 1 at 50.5 and 0.1 at 100.
    // Position 50 is half a step before the middle, which adds 0.5 * 9 / 49.5 = 0.0909 to 1.
    EXPECT_NEAR(verifier.precision, 1.0909, 1e-4);

    Slide(OptionsBar(), IDC_ACCURACY_SLIDER, 100);
    // Moving the trackbar sends no SetPrecision. The view is told, and the value waits for the
    // refresh below.
    EXPECT_THAT(log.All(), ElementsAre("OnSettingsChanged()"));

    Gui().RefreshFromHost();
    EXPECT_FLOAT_EQ(verifier.precision, 0.1f);

    // Three axes use their own sizes, so the same position now gives 100 / 500 = 0.2 instead of
    // 100 / 1000.
    view.autoMachineKind = MachineKind::ThreeAxis;
    Gui().RefreshFromHost();
    EXPECT_FLOAT_EQ(verifier.precision, 0.2f);
    EXPECT_EQ(view.machineKind, MachineKind::ThreeAxis);
}

TEST_F(OptionsBarTest, ARefreshGoesOnWithoutAPrecisionThatIsRefusedOrOutOfRange)
{
    StorePrecision(0.25f);
    Start();
    test::DebugOutput debugger;
    log.Fail("SetPrecision");
    Gui().RefreshFromHost();
    // A refused precision costs one debug line, and the refresh still goes on to the machine kind.
    EXPECT_THAT(debugger.Take(), ElementsAre("BRAKONGUI: Precision too high 0.25\n"));
    EXPECT_EQ(log.Count("SetMachineKind"), 1u);

    ChooseMode(IDC_ACCURACY_MODE);
    // With so small a stock the derived precision is out of range, and then SetPrecision is not
    // called at all. The log is cleared first, so the refusal above is not counted again.
    view.stockMax = {0.001f, 0.001f, 0.001f};
    log.Clear();
    Gui().RefreshFromHost();
    EXPECT_THAT(log.Only({"SetPrecision", "SetMachineKind"}), ElementsAre("SetMachineKind(3)"));

    // Nobody has typed that precision, so nobody is asked to correct it.
    Destroy();
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

TEST_F(OptionsBarTest, AfterARefusalTheBarShowsAndStoresThePrecisionInForce)
{
    StoreRoundSizes();
    const struct
    {
        Params::KeyTolerance mode;
        std::function<void()> change;
        const char* line;
    } cases[] = {
        {Params::KeyTolerance::Accuracy, [&] { Slide(OptionsBar(), IDC_ACCURACY_SLIDER, 100); },
         "BRAKONGUI: Precision too high 0.1\n"},
        {Params::KeyTolerance::Precision, [&] { EnterPrecision("0.05"); }, "BRAKONGUI: Precision too high 0.05\n"},
    };
    for (const auto& [mode, change, line] : cases)
    {
        StoreParams([&](Params& params) {
            params.SetKeyTolerance(mode);
            // In the precision mode this 2 is the value in force that must come back after the
            // refusal. In the accuracy mode the trackbar position decides instead.
            params.SetPrecision(2);
        });
        Start();
        // What is in force has to be read before the change, since the field, the trackbar and the
        // restarted verifier are all compared with it.
        const float inForce = verifier.precision;
        const CString shown = TextOf(OptionsBar(), IDC_PRECISION);
        const LRESULT position = AccuracyPos();

        test::DebugOutput debugger;
        log.Fail("SetPrecision");
        change();
        Gui().RefreshFromHost();
        EXPECT_THAT(debugger.Take(), ElementsAre(line));
        EXPECT_EQ(TextOf(OptionsBar(), IDC_PRECISION), shown);
        EXPECT_EQ(AccuracyPos(), position);

        // The scripted failure must be lifted before the restart, or the verifier could refuse the
        // very precision that is checked next.
        log.ClearScript();
        Restart();
        EXPECT_EQ(verifier.precision, inForce);
        Destroy();
    }
}

TEST_F(OptionsBarTest, StoredSizesOfZeroStillGiveTheVerifierAPrecision)
{
    StoreParams([](Params& params) {
        params.SetAccuracySizeMin32(0);
        params.SetAccuracySizeMed32(0);
        // Position 1 is the coarse end, where the smallest size alone decides. Its stored zero
        // would mean a division by zero, so the default size takes its place.
        params.SetAccuracy(1);
    });
    Start();
    EXPECT_FLOAT_EQ(verifier.precision, 100.0f / Params::GetDefaultAccuracySizeMin());
}

TEST_F(OptionsBarTest, AStoredPrecisionTakesThePlaceOfTheTrackbar)
{
    StoreRoundSizes();
    StorePrecision(0.05f);
    Start();
    EXPECT_EQ(verifier.precision, 0.05f);
    // A precision of 0.05 is finer than the finest cell of the trackbar, 0.1, so the thumb rests
    // at its end. Going back to the accuracy mode then gives 0.1 and not the stored value.
    EXPECT_EQ(AccuracyPos(), 100);
    EXPECT_FALSE(IsEnabled(OptionsBar(), IDC_ACCURACY_SLIDER));
    EXPECT_TRUE(IsEnabled(OptionsBar(), IDC_PRECISION));

    ChooseMode(IDC_ACCURACY_MODE);
    EXPECT_EQ(TextOf(OptionsBar(), IDC_PRECISION), "0.1");
    EXPECT_TRUE(IsEnabled(OptionsBar(), IDC_ACCURACY_SLIDER));
    EXPECT_EQ(log.Count("OnSettingsChanged"), 0u);
}

TEST_F(OptionsBarTest, AStoredAccuracyOrPrecisionOutOfRangeIsPassedOver)
{
    // The trackbar ends at 100, so 101 is ignored and the position stays at its default of 50.
    StoreParams([](Params& params) { params.SetAccuracy(101); });
    Start();
    EXPECT_EQ(AccuracyPos(), 50);

    StorePrecision(20000);
    Controller().LoadParams();
    // An unusable precision takes its mode down with it: the bar falls back to the accuracy mode
    // instead of keeping the precision mode without a value.
    EXPECT_TRUE(IsTicked(OptionsBar(), IDC_ACCURACY_MODE));
    EXPECT_FALSE(IsTicked(OptionsBar(), IDC_PRECISION_MODE));
}

TEST_F(OptionsBarTest, APrecisionIsTypedOrSteppedAndABadOneIsTakenBack)
{
    StorePrecision(2);
    Start();

    // Entering the same value twice gives one notice, so leaving the field unchanged does not
    // trouble the view. The spin control counts in thousandths, hence 9.
    EnterPrecision("0.009");
    EnterPrecision("0.009");
    EXPECT_EQ(SpinPos(), 9);
    EXPECT_EQ(log.Count("OnSettingsChanged"), 1u);

    // One text is no number and the other is too large. Each brings one message box, puts the last
    // good text back and sends no notice.
    for (const char* bad : {"fine", "20000"})
    {
        EnterPrecision(bad);
        EXPECT_EQ(TextOf(OptionsBar(), IDC_PRECISION), "0.009");
    }
    EXPECT_EQ(user.Boxes().size(), 2u);
    EXPECT_EQ(log.Count("OnSettingsChanged"), 1u);

    // A step of 1 from position 9 leads to 10, which is 0.01. The answer 0 to UDN_DELTAPOS lets
    // the spin control make the step.
    NMUPDOWN step{{OptionsBar().GetDlgItem(IDC_PRECISION_SPIN).Handle(), IDC_PRECISION_SPIN, UDN_DELTAPOS}, 9, 1};
    EXPECT_EQ(OptionsBar().SendMessage(WM_NOTIFY, IDC_PRECISION_SPIN, &step), 0);
    EXPECT_EQ(log.Count("OnSettingsChanged"), 2u);

    Restart();
    EXPECT_EQ(verifier.precision, 0.01f);
}

TEST_F(OptionsBarTest, TheViewHearsOfADataModelOnlyWhenItDiffersFromItsOwn)
{
    Start();
    const struct
    {
        int entry;
        std::size_t notices;
        MachineKind refreshed;
    } cases[] = {
        {2, 0, MachineKind::ThreePlusTwoAxis}, {1, 1, MachineKind::ThreeAxis}, {0, 1, MachineKind::ThreePlusTwoAxis}};
    // The rows build on each other, because each refresh changes the kind that the view holds.
    // Entry 2 asks for the kind it already has and is silent. Entry 1 changes it to three axes.
    // Entry 0 follows the view's automatic kind, which differs again.
    for (const auto& [entry, notices, refreshed] : cases)
    {
        log.Clear();
        Choose(IDC_DATA_MODEL, entry);
        EXPECT_EQ(log.Count("OnSettingsChanged"), notices) << entry;
        Gui().RefreshFromHost();
        EXPECT_EQ(view.machineKind, refreshed) << entry;
    }

    StoreParams([](Params& params) {
        params.SetAutoModel(false);
        params.SetWorkpieceRepresentations(MachineKind::FiveAxis);
    });
    Controller().LoadParams();
    // The list has no entry for five axes, so nothing is selected rather than a wrong kind being
    // shown.
    EXPECT_EQ(List(IDC_DATA_MODEL).GetCurSel(), -1);
}

TEST_F(OptionsBarTest, EachToolPartListSetsItsOwnBits)
{
    Start();
    EXPECT_THAT(ToolPartEntries(), ElementsAre(1, 2, 2, 2));
    // The rows build on each other. Flute, shaft, arbor and holder are the bits 1, 2, 4 and 8, and
    // the check mask starts at 15. Entry 0 of the flute takes its check bit away, giving 14. For
    // the other parts, entry 0 clears both bits, 1 means cut and 2 means check, so shaft 1 gives
    // cut 3 and check 12. An entry of -1 changes no bit.
    const struct
    {
        int list;
        int entry;
        std::string cut;
        std::string check;
    } cases[] = {{IDC_FLUTE, 0, "1", "14"},  {IDC_SHAFT, 1, "3", "12"}, {IDC_ARBOR, 0, "3", "8"},
                 {IDC_HOLDER, 1, "11", "0"}, {IDC_SHAFT, 2, "9", "2"},  {IDC_FLUTE, 1, "9", "3"},
                 {IDC_ARBOR, -1, "9", "3"}};
    for (const auto& [list, entry, cut, check] : cases)
    {
        log.Clear();
        Choose(list, entry);
        EXPECT_THAT(log.All(),
                    ElementsAre("SetCutMask(" + cut + ")", "SetCheckMask(" + check + ")", "OnSettingsChanged()"));
    }
}

TEST_F(OptionsBarTest, TheListsShowWhatTheViewMakesOfTheMasksAndTheFluteAlwaysCuts)
{
    Start();
    // The view replaces the masks at the moment it is asked for them, so the lists have to be
    // filled from its answer and not from what was sent to it.
    log.On("GetCheckMask", [&] { view.checkMask = kToolPartShaft; });
    log.On("GetCutMask", [&] { view.cutMask = kToolPartShaft | kToolPartArbor; });
    Gui().RefreshFromHost();
    // The shaft is in both masks and shows as checked, so checking goes before cutting in the
    // display.
    EXPECT_THAT(ToolPartEntries(), ElementsAre(0, 2, 1, 0));

    Choose(IDC_HOLDER, 0);
    // A choice touches the bits of its own list and no others: the shaft keeps its cut bit
    // although its list shows checking. The flute bit is added although the view had left it out.
    EXPECT_EQ(view.cutMask, kToolPartFlute | kToolPartShaft | kToolPartArbor);
}

TEST_F(OptionsBarTest, SettingsSurviveARestart)
{
    StoreRoundSizes();
    Start();
    Slide(OptionsBar(), IDC_ACCURACY_SLIDER, 89);
    Choose(IDC_DATA_MODEL, 1);
    Choose(IDC_FLUTE, 0);
    Choose(IDC_SHAFT, 1);
    Choose(IDC_ARBOR, 0);
    verifier.SetSectionPlane({1, 2, 3}, -4, true);
    host::VerificationService& verification = hostFacade.GetVerificationService();
    verification.SetOffsetToTarget(0.75f, 0);
    Controller().GetOptionsBar().SetShowGougeExcessForUncut(true);
    Destroy();
    // The plane and the offset are wiped while the plug-in is gone, so what the next start brings
    // back can come only from the stored settings.
    verifier.SetSectionPlane({}, 0, false);
    verification.SetOffsetToTarget(0, 0);

    Start();

    EXPECT_EQ(AccuracyPos(), 89);
    // Position 89 is 11 steps before the end, so 0.1 + 11 * 0.9 / 49.5 = 0.3, doubled for three
    // axes.
    EXPECT_NEAR(verifier.precision, 0.6, 1e-4);
    EXPECT_EQ(List(IDC_DATA_MODEL).GetCurSel(), 1);
    EXPECT_EQ(view.machineKind, MachineKind::ThreeAxis);
    EXPECT_THAT(ToolPartEntries(), ElementsAre(0, 1, 0, 2));
    EXPECT_EQ(verifier.sectionNormal, (Params::Point{1, 2, 3}));
    EXPECT_EQ(verifier.sectionShift, -4);
    EXPECT_TRUE(verifier.sectionEnabled);
    EXPECT_EQ(verification.GetOffsetToTarget(0), 0.75f);
    EXPECT_TRUE(verification.GetShowForUncut(0));
}

TEST_F(OptionsBarTest, AStoredNormalOrShiftThatGivesNoFiniteNumbersIsTheDefaultOne)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kBig = 3e38f;
    const Params::Point kNormal{1, 2, 3};
    const Params::Point kDefault{0, 1, 0};
    const struct
    {
        Params::Point normal;
        float shift;
        Params::Point normalSent;
        float shiftSent;
    } planes[] = {
        {{kBig, kBig, kBig}, -4, kDefault, -4},
        {{std::nanf(""), 0, 0}, -4, kDefault, -4},
        {{0, 0, 0}, -4, kDefault, -4},
        {kNormal, -kInfinity, kNormal, 0},
        {kNormal, std::nanf(""), kNormal, 0},
        {{kBig, 0, 0}, -kBig, {kBig, 0, 0}, -kBig},
        {{1e-30f, 0, 0}, 1e-30f, {1e-30f, 0, 0}, 1e-30f},
    };
    Start();
    for (const auto& [normal, shift, normalSent, shiftSent] : planes)
    {
        // As a host may hand them over, whatever its file holds.
        Params params({}, L"verifier", false, false);
        params.SetSectionPlaneEnable(true);
        params.SetSectionPlaneNormal(normal);
        params.SetSectionPlaneShift(shift);
        Controller().LoadParams(params);

        EXPECT_EQ(verifier.sectionNormal, normalSent) << normal.x << " " << shift;
        EXPECT_EQ(verifier.sectionShift, shiftSent) << normal.x << " " << shift;
        EXPECT_TRUE(verifier.sectionEnabled);
    }
}

TEST_F(OptionsBarTest, StoredLengthsThatOverflowInTheUnitsShownAreTakenAsTheirDefaults)
{
    // Stored in inches and shown in millimetres, they pass what a float holds.
    constexpr float kBig = 2e38f;
    StoreParams([](Params& params) {
        params.SetDisplayUnitSystem(measures::kUnitsInch);
        params.SetGEOffsetToTarget(kBig);
        params.SetFluteTolerance(kBig);
        params.SetSTLResolutionForManualSave(1e300);
        params.SetSTLResolutionForToolChangeBasedSave(1e-50);
    });
    Start();

    // 2e38 inches are about 5.1e39 millimetres, and a float ends near 3.4e38. The offset then
    // becomes 0 and the flute tolerance is not sent at all.
    EXPECT_EQ(hostFacade.GetVerificationService().GetOffsetToTarget(0), 0);
    EXPECT_EQ(log.Count("SetFluteTolerance"), 0u);
    user.OnNextDialog([](HWND dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_TOOL_CHANGE_RESOLUTION), "0.010000");
        EXPECT_EQ(TextOf(dialog, IDC_TARGET_OFFSET), "0.000000");
    });
    ClickCommand(ID_PARAMETERS);
    ExpectTheSaveDialogToProposeTheDefault();
}

TEST_F(OptionsBarTest, AStoredOffsetThatTheOtherUnitsCannotHoldIsNone)
{
    // In inches, as the host shows, but the host would turn it infinite at a change to millimetres.
    StoreParams([](Params& params) {
        params.SetDisplayUnitSystem(measures::kUnitsInch);
        params.SetGEOffsetToTarget(1e38f);
    });
    hostFacade.SetDisplayUnitSystem(measures::kUnitsInch);
    Start();
    // 1e38 fits in inches, but 25.4 times that does not fit a float, so the offset is dropped at
    // loading although nothing is converted yet.
    EXPECT_EQ(hostFacade.GetVerificationService().GetOffsetToTarget(0), 0);
}

TEST_F(OptionsBarTest, StoredResolutionsThatTheVerifierCannotTakeInTheUnitsShownAreNone)
{
    // A float holds them in inches, but not in the millimetres shown.
    constexpr double kLarge = 2e38;
    StoreSavingAtToolChange(L"part.stl");
    StoreParams([](Params& params) {
        params.SetDisplayUnitSystem(measures::kUnitsInch);
        params.SetSTLResolutionForManualSave(kLarge);
        params.SetSTLResolutionForToolChangeBasedSave(kLarge);
    });
    Start();

    Gui().OnToolChange();
    // The conversion is checked before the export too, so the tool change saves with the default
    // of 0.01 and does not fail.
    EXPECT_THAT(log.Only({"ExportStl"}), ElementsAre("ExportStl(part0.stl, 0.01)"));
    ExpectTheSaveDialogToProposeTheDefault();
}

TEST_F(OptionsBarTest, ASecondInstanceHandsItsOwnSettingsToTheService)
{
    StoreParams([](Params& params) { params.SetGEOffsetToTarget(0.5f); }, 1);
    // The second instance reads its limits from the section that ends in its index, so they must
    // be there before Initialise.
    misc::WriteIniInt(L"verifier1", L"maxGougesShown", 3, IniPath());
    misc::WriteIniInt(L"verifier1", L"maxExcessesShown", 4, IniPath());
    Initialise(2);
    Attach();
    Attach();
    MakeReady(1);
    user.OnNextDialog([](HWND dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_TARGET_OFFSET), "0.500000");
        Type(dialog, IDC_THRESHOLD, "2");
        test::ClickButton(dialog, IDOK);
    });
    Controller(1).GetOptionsBar().RouteCommand(ID_PARAMETERS);

    const auto settingsOf = [&](int instance) {
        const host::VerificationSettings settings = hostFacade.GetVerificationService().GetSettings(instance);
        return std::tuple(settings.offsetToTarget, settings.relativeThreshold, settings.maxGougesShown,
                          settings.maxExcessesShown);
    };
    // The first instance keeps the defaults, which shows that neither the file nor the dialog of
    // the second one reaches it.
    EXPECT_EQ(settingsOf(1), std::tuple(0.5f, 2.0f, 3, 4));
    EXPECT_EQ(settingsOf(0), std::tuple(0.0f, 0.1f, 20, 20));
}

TEST_F(OptionsBarTest, ToolChangesSaveNumberedFilesAndARefreshStartsAtZeroAgain)
{
    StoreSavingAtToolChange(L"C:\\Out\\Part.STL");
    Start();

    Gui().OnToolChange();
    // The number moves on after a successful save only. The failed save used 1, so the next one
    // tries Part1 again, and the refresh then goes back to Part0. The failed call is in the log as
    // well, hence four entries.
    log.Fail("ExportStl");
    EXPECT_THROW(Gui().OnToolChange(), misc::qvException);
    log.ClearScript();
    Gui().OnToolChange();
    Gui().RefreshFromHost();
    Gui().OnToolChange();

    EXPECT_THAT(log.Only({"ExportStl", "SaveStock"}),
                ElementsAre("ExportStl(C:\\Out\\Part0.STL, 0.01)", "ExportStl(C:\\Out\\Part1.STL, 0.01)",
                            "ExportStl(C:\\Out\\Part1.STL, 0.01)", "ExportStl(C:\\Out\\Part0.STL, 0.01)"));
    Destroy();
    EXPECT_DOUBLE_EQ(StoredParams().GetSTLResolutionForToolChangeBasedSave(), 0.01);
}

TEST_F(OptionsBarTest, AToolChangeSavesOnlyWithTheSwitchOnAndAName)
{
    Start();
    for (const auto& [on, name] : {std::pair(false, L"part.stl"), {true, L""}, {true, L"part"}})
    {
        StoreSavingAtToolChange(name);
        // The helper above has just turned the switch on, so it is stored once more with the value
        // of this row.
        StoreParams([&](Params& params) { params.SetSTLNameForToolChangeBasedSave(on); });
        Controller().LoadParams();
        Gui().OnToolChange();
    }
    // Of the three rows only the last one saves. Its name has no .stl ending, so it goes to
    // SaveStock, which is given no resolution.
    EXPECT_THAT(log.Only({"ExportStl", "SaveStock"}), ElementsAre("SaveStock(part0)"));
}

} // namespace
