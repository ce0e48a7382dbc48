// The Parameters dialog and the units, with the real DLL in the sample host.
#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "platform/windowing/MessageLoop.h"
#include "tests/end_to_end/HostTest.h"

namespace test
{
namespace
{

using namespace host;
using testing::ElementsAre;

// The deviation grid's cells: the offset, then minimum and maximum as kept and with the offset.
constexpr std::pair<int, int> kDeviationLimits[] = {{1, 1}, {3, 1}, {4, 1}, {3, 2}, {4, 2}};

class Parameters : public HostTest
{
protected:
    // Opens the dialog, runs the script in it and presses OK.
    void InDialog(const ModalAnswers::Script& script)
    {
        user.OnNextDialog([&](HWND dialog) {
            script(dialog);
            ClickButton(dialog, IDOK);
        });
        ASSERT_TRUE(Options().Press(ID_PARAMETERS));
    }

    // What the view's window shows, painted anew where it is due.
    std::vector<std::uint32_t> Look(int instance = 0) const
    {
        const WindowRef view = window->GetViewWindow(instance);
        view.RedrawWindow(RDW_UPDATENOW);
        Picture picture(view.GetClientRect().right, view.GetClientRect().bottom);
        const HDC dc = ::GetDC(view.Handle());
        picture.CopyFrom(dc);
        ::ReleaseDC(view.Handle(), dc);
        return {picture.Pixels().begin(), picture.Pixels().end()};
    }

    Plane SectionInForce() const
    {
        cadcam::qvTPoint3d<float> normal;
        float shift = 0;
        bool enabled = false;
        window->GetView().GetVerifier().GetSectionPlane(normal, shift, enabled);
        EXPECT_TRUE(enabled);
        return {ToVec3(normal), shift};
    }

    std::vector<std::string> DeviationLimits() const
    {
        std::vector<std::string> texts;
        for (const auto& [row, column] : kDeviationLimits)
            texts.push_back(misc::qvstring(Colors().Cells().GetCell(row, column).text).ToUtf8());
        return texts;
    }

    // Moves the accuracy slider, and waits for the host to hand the precision to its verifier.
    void SetAccuracy(int position) const
    {
        const Verifier& verifier = window->GetView().GetVerifier();
        const float before = verifier.GetPrecision();
        Slide(Options().Bar(), IDC_ACCURACY_SLIDER, position);
        MessageLoop::RunUntil([&] { return verifier.GetPrecision() != before; });
    }

    static void SetSection(HWND dialog, const char* x, const char* y, const char* z, const char* shift)
    {
        Type(dialog, IDC_SECTION_NORMAL_X, x);
        Type(dialog, IDC_SECTION_NORMAL_Y, y);
        Type(dialog, IDC_SECTION_NORMAL_Z, z);
        Type(dialog, IDC_SECTION_SHIFT, shift);
    }
};

TEST_F(Parameters, EveryFieldIsThereAtTheNextStart)
{
    Open();
    const std::string path = (folder / "steps" / "step.stl").string();
    InDialog([&](HWND dialog) {
        ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
        Type(dialog, IDC_TOOL_CHANGE_PATH, path.c_str());
        ClickButton(dialog, IDC_TOOL_CHANGE_CUSTOM_RESOLUTION);
        Type(dialog, IDC_TOOL_CHANGE_RESOLUTION, "0.25");
        Type(dialog, IDC_TARGET_OFFSET, "0.02");
        Type(dialog, IDC_THRESHOLD, "0.3");
        ClickButton(dialog, IDC_SHOW_FOR_UNCUT);
        ClickButton(dialog, IDC_SECTION_ENABLE);
        SetSection(dialog, "0", "0", "1", "-12");
    });

    const auto expectKept = [&](const char* resolution, const char* offset, const char* threshold) {
        InDialog([&](HWND dialog) {
            EXPECT_TRUE(IsTicked(dialog, IDC_SAVE_AT_TOOL_CHANGE));
            EXPECT_EQ(TextOf(dialog, IDC_TOOL_CHANGE_PATH), path);
            EXPECT_EQ(TextOf(dialog, IDC_TOOL_CHANGE_RESOLUTION), resolution);
            EXPECT_EQ(TextOf(dialog, IDC_TARGET_OFFSET), offset);
            EXPECT_EQ(TextOf(dialog, IDC_THRESHOLD), threshold);
            EXPECT_TRUE(IsTicked(dialog, IDC_SHOW_FOR_UNCUT));
            EXPECT_TRUE(IsTicked(dialog, IDC_SECTION_ENABLE));
            EXPECT_EQ(TextOf(dialog, IDC_SECTION_NORMAL_X), "0");
            EXPECT_EQ(TextOf(dialog, IDC_SECTION_NORMAL_Y), "0");
            EXPECT_EQ(TextOf(dialog, IDC_SECTION_NORMAL_Z), "1");
            EXPECT_EQ(TextOf(dialog, IDC_SECTION_SHIFT), "-12");
        });
    };
    Open();
    expectKept("0.250000", "0.020000", "0.300000");

    // The lengths are kept in the units they were saved in, and shown in those of the next start.
    Command(kCmdInch);
    Open();
    expectKept("0.009843", "0.000787", "0.011811");
}

// The user holds the mouse on the slider's track and presses Enter: the warning takes the mouse from the slider, which
// reports the end of its drag while the warning is up.
TEST_F(Parameters, TheViewShowsThePlaneInForceWhileAWarningIsUp)
{
    Open();
    InDialog([](HWND dialog) {
        ClickButton(dialog, IDC_SECTION_ENABLE);
        SetSection(dialog, "0", "0", "1", "-12");
    });

    Plane inForce{};
    std::vector<std::uint32_t> shown;
    const auto holdTheSlider = [&](HWND dialog) {
        const WindowRef slider = Control(dialog, IDC_SECTION_SLIDER);
        RECT thumb{};
        slider.SendMessage(TBM_GETTHUMBRECT, 0, &thumb);
        slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(thumb.right + 40, (thumb.top + thumb.bottom) / 2));
        ASSERT_EQ(::GetCapture(), slider.Handle());
        inForce = SectionInForce();
        shown = Look();
    };
    int looks = 0;
    user.WhileBoxShows([&](HWND) {
        ++looks;
        const Plane seen = SectionInForce();
        EXPECT_EQ(seen.normal, inForce.normal);
        EXPECT_EQ(seen.shift, inForce.shift);
        EXPECT_TRUE(Look() == shown) << "the view shows another cut";
    });

    const auto pressOk = [&](const ModalAnswers::Script& enter) {
        user.OnNextDialog([&](HWND dialog) {
            ASSERT_NO_FATAL_FAILURE(holdTheSlider(dialog));
            enter(dialog);
            ClickButton(dialog, IDOK);
        });
        ASSERT_TRUE(Options().Press(ID_PARAMETERS));
    };
    pressOk([](HWND dialog) { SetSection(dialog, "0", "0", "0", "-12"); });
    pressOk([](HWND dialog) {
        SetSection(dialog, "1", "0", "0", "-50");
        ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
        Type(dialog, IDC_TOOL_CHANGE_PATH, "step.stl");
        ClickButton(dialog, IDC_TOOL_CHANGE_CUSTOM_RESOLUTION);
        Type(dialog, IDC_TOOL_CHANGE_RESOLUTION, "fine");
    });

    EXPECT_EQ(looks, 2);
    EXPECT_THAT(user.TakeBoxTexts(),
                ElementsAre("Please do not use a zero length vector.", "Please use only numbers: "));
    // OK took the second dialog's plane.
    EXPECT_EQ(SectionInForce().normal, (Vec3{1, 0, 0}));
}

TEST_F(Parameters, TheDeviationLimitsKeepTheirDigitsInInches)
{
    Open();
    InDialog([](HWND dialog) { Type(dialog, IDC_TARGET_OFFSET, "0.05"); });
    ASSERT_TRUE(Colors().Choose(ColorEntry::Deviation));
    ASSERT_TRUE(Colors().Cells().Choose(0, 1, 2)); // gouge and excess
    EXPECT_THAT(DeviationLimits(), ElementsAre("0.05 mm", "-0.1 mm", "0.1 mm", "-0.05 mm", "0.15 mm"));

    const auto expectInches = [&] {
        EXPECT_THAT(DeviationLimits(), ElementsAre("0.002 in", "-0.004 in", "0.004 in", "-0.002 in", "0.006 in"));
    };
    Command(kCmdInch);
    expectInches();
    Open();
    ASSERT_TRUE(Colors().Choose(ColorEntry::Deviation));
    expectInches();
}

// The sample stock has cells of 2 mm at the coarsest accuracy and of 0.2 mm at the finest.
TEST_F(Parameters, TheDeviationLimitsTakeTheDecimalsOfThePrecisionInForce)
{
    Open();
    // The units changed at the coarsest accuracy take one decimal.
    SetAccuracy(qvQuorvexVerificationParams::GetDEFAccuracyMinPos());
    Command(kCmdInch);
    Command(kCmdMetric);
    SetAccuracy(qvQuorvexVerificationParams::GetDEFAccuracyMaxPos());
    InDialog([](HWND dialog) {
        Type(dialog, IDC_THRESHOLD, "0.04");
        Type(dialog, IDC_TARGET_OFFSET, "0.01");
    });
    ASSERT_TRUE(Colors().Choose(ColorEntry::Deviation));
    ASSERT_TRUE(Colors().Cells().Choose(0, 1, 2)); // gouge and excess
    EXPECT_THAT(DeviationLimits(), ElementsAre("0.01 mm", "-0.04 mm", "0.04 mm", "-0.03 mm", "0.05 mm"));

    // What rounds to nothing has no sign.
    SetAccuracy(qvQuorvexVerificationParams::GetDEFAccuracyMinPos());
    EXPECT_THAT(DeviationLimits(), ElementsAre("0 mm", "0 mm", "0 mm", "0 mm", "0 mm"));
}

// Stored units that are neither are those shown: the second stock's lengths stay as they are in the units that the
// host shows, which are its own when the first stock's units are neither.
TEST_F(Parameters, StoredUnitsThatAreNeitherAreTakenForTheUnitsShown)
{
    constexpr int kMetric = measures::kUnitsMetric;
    constexpr int kInch = measures::kUnitsInch;
    const struct
    {
        int first;
        int second;
        int shown;
    } cases[] = {{kInch, 7, kInch}, {kInch, 0, kInch}, {0, 7, kMetric}};
    const misc::qvstring settings = (folder / "job.ini").wstring();
    const auto stored = [&](const wchar_t* section) {
        return qvQuorvexVerificationParams(settings, section, true, false);
    };
    for (const auto [first, second, shown] : cases)
    {
        std::filesystem::remove(settings.GetWString());
        qvQuorvexVerificationParams firstStock = stored(L"verifier");
        firstStock.SetDisplayUnitSystem(first);
        firstStock.WriteToIni();
        qvQuorvexVerificationParams secondStock = stored(L"verifier1");
        secondStock.SetDisplayUnitSystem(second);
        secondStock.SetGEOffsetToTarget(0.05f);
        secondStock.SetPartPoints({{1, 2, 3}});
        secondStock.SetSTLResolutionForManualSave(0.25);
        secondStock.SetSTLResolutionForToolChangeBasedSave(0.5);
        secondStock.WriteToIni();

        Open(2);
        EXPECT_EQ(window->GetRun().GetFacade().GetDisplayUnitSystem(), shown);
        EXPECT_THAT(RowTexts(Measure(1).List(IDC_PART_LIST), 0), ElementsAre("1.000000", "2.000000", "3.000000"))
            << second;
        Close();

        const qvQuorvexVerificationParams saved = stored(L"verifier1");
        EXPECT_EQ(saved.GetDisplayUnitSystem(), shown);
        EXPECT_EQ(saved.GetGEOffsetToTarget(), 0.05f) << second;
        EXPECT_EQ(saved.GetSTLResolutionForManualSave(), 0.25) << second;
        EXPECT_EQ(saved.GetSTLResolutionForToolChangeBasedSave(), 0.5) << second;
    }
}

// The deviations keep their colours until a refresh shows them in classes of the new units, which the automatic range
// and that of gouge and excess make of the same lengths. A user-defined range is handed over rescaled at once.
TEST_F(Parameters, TheDeviationColorsStayThoseOfTheSameDeviationsWhenTheUnitsChange)
{
    // The grid's choice of range for each stock: automatic, gouge and excess, user-defined.
    constexpr int kRangeChoices[] = {0, 2, 1};
    constexpr int kInstances = std::size(kRangeChoices);
    Open(kInstances);
    Command(kCmdRunToEnd);
    // The labels name the units.
    Command(kCmdGougeLabels);
    Command(kCmdExcessLabels);
    const auto refresh = [&] {
        for (int instance = 0; instance < kInstances; ++instance)
            ASSERT_TRUE(Colors(instance).Press(ID_REFRESH_SCENE));
    };
    for (int instance = 0; instance < kInstances; ++instance)
    {
        ASSERT_TRUE(Colors(instance).Choose(ColorEntry::Deviation));
        ASSERT_TRUE(Colors(instance).Cells().Choose(0, 1, kRangeChoices[instance]));
    }
    // Narrow enough for the scallops to leave the central classes, should it be taken in inches, and off centre.
    ASSERT_TRUE(Colors(2).Cells().Type(1, 1, L"0.02"));
    ASSERT_TRUE(Colors(2).Cells().Type(3, 1, L"-0.05"));
    ASSERT_TRUE(Colors(2).Cells().Type(4, 1, L"0.05"));
    ASSERT_NO_FATAL_FAILURE(refresh());

    std::vector<std::vector<std::uint32_t>> shown;
    for (int instance = 0; instance < kInstances; ++instance)
        shown.push_back(Look(instance));
    const auto expectShown = [&](const char* when) {
        for (int instance = 0; instance < kInstances; ++instance)
            EXPECT_TRUE(Look(instance) == shown[instance]) << "stock " << instance + 1 << " " << when;
    };
    Command(kCmdInch);
    expectShown("in inches");
    Command(kCmdMetric);
    expectShown("in millimetres again");
    Command(kCmdInch);
    ASSERT_NO_FATAL_FAILURE(refresh());
    expectShown("refreshed in inches");

    // The host starts in the units stored with the settings.
    Open(kInstances);
    ASSERT_EQ(window->GetRun().GetFacade().GetDisplayUnitSystem(), measures::kUnitsInch);
    Command(kCmdRunToEnd);
    Command(kCmdGougeLabels);
    Command(kCmdExcessLabels);
    ASSERT_NO_FATAL_FAILURE(refresh());
    expectShown("after a restart in inches");
}

// The plug-in hands these schemes over rescaled at once, and a refresh in the new units finds the same classes: moves
// of a length right on a limit among them.
TEST_F(Parameters, TheColorsOfMoveLengthsAndHeightChangesStayWhenTheUnitsChange)
{
    Open();
    Command(kCmdRunToEnd);
    Command(kCmdGougeLabels);
    Command(kCmdExcessLabels);
    for (const ColorEntry entry : {ColorEntry::Length, ColorEntry::HeightChange})
    {
        Command(kCmdMetric);
        ASSERT_TRUE(Colors().Choose(entry));
        ASSERT_TRUE(Colors().Press(ID_REFRESH_SCENE));
        const std::vector<std::uint32_t> shown = Look();
        Command(kCmdInch);
        EXPECT_TRUE(Look() == shown) << static_cast<int>(entry) << " in inches";
        ASSERT_TRUE(Colors().Press(ID_REFRESH_SCENE));
        EXPECT_TRUE(Look() == shown) << static_cast<int>(entry) << " refreshed in inches";
    }
}

} // namespace
} // namespace test
