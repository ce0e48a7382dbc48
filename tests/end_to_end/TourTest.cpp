// A day's work with the real DLL in the sample host, through its windows.
#include "platform/windowing/MessageLoop.h"
#include "tests/end_to_end/HostTest.h"

#include <algorithm>

namespace test
{
namespace
{

using namespace host;
using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Vec3 kInTheGouge{33, 49, 15.2f};
constexpr Vec3 kPocketFloor{30, 38, 16};
constexpr Vec3 kOnTheCutFace{55, 30, 8};

constexpr COLORREF kGougeLabelColor = RGB(255, 217, 179);

// The grid of the deviation colours
constexpr int kRangeRow = 0;
constexpr int kMinimumRow = 3;
constexpr int kValueColumn = 1;

// Their list
constexpr int kFromColumn = 1;
constexpr int kToColumn = 2;

constexpr int kDistanceColumn = 3;

// The light makes an upward face a little darker than its colour.
bool LooksLike(COLORREF pixel, COLORREF color)
{
    constexpr int kSlack = 25;
    return std::ranges::all_of(std::initializer_list{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<BYTE>(pixel >> shift) - static_cast<BYTE>(color >> shift)) <= kSlack;
    });
}

class Tour : public HostTest
{
protected:
    // What the view's window shows. It is painted only where somebody has asked for that.
    std::unique_ptr<Picture> Look(int instance = 0) const
    {
        const WindowRef view = window->GetViewWindow(instance);
        view.RedrawWindow(RDW_UPDATENOW);
        auto picture = std::make_unique<Picture>(view.GetClientRect().right, view.GetClientRect().bottom);
        const HDC dc = ::GetDC(view.Handle());
        picture->CopyFrom(dc);
        ::ReleaseDC(view.Handle(), dc);
        return picture;
    }

    COLORREF PixelAt(Vec3 point, int instance = 0) const
    {
        return Look(instance)->At(window->GetView(instance).Project(point));
    }

    bool ShowsGougeLabel(int instance = 0) const
    {
        constexpr int kLeastArea = 3000;
        const auto hasItsColor = [](std::uint32_t bgr) { return RGB(bgr >> 16, bgr >> 8, bgr) == kGougeLabelColor; };
        return std::ranges::count_if(Look(instance)->Pixels(), hasItsColor) > kLeastArea;
    }

    bool ShowsCutFace(int instance = 0) const
    {
        const auto byte = [](float channel) { return std::lround(channel * 255); };
        return LooksLike(
            PixelAt(kOnTheCutFace, instance),
            RGB(byte(kSectionColour.GetRed()), byte(kSectionColour.GetGreen()), byte(kSectionColour.GetBlue())));
    }

    // Reads the stock's colour in the list, as its user would: "from..to".
    std::string ClassAt(Vec3 point, int instance = 0) const
    {
        const COLORREF pixel = PixelAt(point, instance);
        const CListCtrl& list = Colors(instance).List();
        for (int row = 0; row < list.GetItemCount(); ++row)
        {
            if (LooksLike(pixel, static_cast<COLORREF>(list.GetItemData(row))))
                return list.GetItemText(row, kFromColumn) + ".." + list.GetItemText(row, kToColumn);
        }
        return "no row";
    }

    std::string PathOf(const char* name) const { return (folder / name).string(); }

    void InDialog(UINT command, const ModalAnswers::Script& script, int instance = 0)
    {
        user.OnNextDialog([&](HWND dialog) {
            script(dialog);
            ClickButton(dialog, IDOK);
        });
        ASSERT_TRUE(Options(instance).Press(command));
    }

    static void AskForSection(HWND dialog)
    {
        ClickButton(dialog, IDC_SECTION_ENABLE);
        Type(dialog, IDC_SECTION_SHIFT, "-30");
    }

    void RunTheJob()
    {
        EXPECT_THAT(ShownLabels(), IsEmpty());
        Command(kCmdRun);
        MessageLoop::RunUntil([&] { return GetStock().MovesDone() > 0; });
        Command(kCmdRunToEnd);

        EXPECT_THAT(ShownLabels(), ElementsAre(AllOf(StartsWith("Gouge (mm)"), HasSubstr("Deviation: -0.8000;"),
                                                     HasSubstr("Operation: 1;")),
                                               StartsWith("Excess (mm)")));
        EXPECT_TRUE(ShowsGougeLabel());
    }

    void ColorByDeviationAndEditALimit()
    {
        const Panel colors = Colors();
        ASSERT_TRUE(colors.Choose(ColorEntry::Deviation));
        EXPECT_EQ(ClassAt(kPocketFloor), "no row") << "the comparison waits for a refresh";
        ASSERT_TRUE(colors.Press(ID_REFRESH_SCENE));
        EXPECT_EQ(ClassAt(kPocketFloor), "-0.10000..0.10000");

        ASSERT_TRUE(colors.Cells().Type(kMinimumRow, kValueColumn, L"-2"));
        ASSERT_TRUE(colors.Press(ID_REFRESH_SCENE));
        EXPECT_EQ(ClassAt(kInTheGouge), "-1.00000..-0.50000");

        const std::vector<std::string> limits = ColumnTexts(colors.List(), kFromColumn);
        const auto row = static_cast<int>(std::ranges::find(limits, "-1.00000") - limits.begin());
        ASSERT_TRUE(EditCell(colors.List(), row, kFromColumn, "-0.7"));
        ASSERT_TRUE(colors.Press(ID_REFRESH_SCENE));
        EXPECT_EQ(ClassAt(kInTheGouge), "-2.00000..-0.70000");
    }

    void UntickAnOperation()
    {
        ASSERT_TRUE(Colors().Choose(ColorEntry::Operation));
        EXPECT_TRUE(LooksLike(PixelAt(kPocketFloor), Swatches(Colors().List()).at(0)));

        ClickCheckBox(Colors().List(), 0);
        EXPECT_THAT(ShownLabels(), ElementsAre(StartsWith("Excess")));
        EXPECT_FALSE(ShowsGougeLabel());
    }

    void MeasureADistance()
    {
        ASSERT_TRUE(Measure().Choose(MeasureEntry::Distance));
        Pick({50, 22, 24});
        Pick({50, 64, 24});
        ASSERT_EQ(Measure().List(IDC_DISTANCE_LIST).GetItemCount(), 1);
        EXPECT_NEAR(std::stof(Measure().List(IDC_DISTANCE_LIST).GetItemText(0, kDistanceColumn)), 42, 0.5);
        EXPECT_THAT(ShownLabels(), Contains(StartsWith("Distance")));
    }

    void EvaluateAndRemoveTheSlug()
    {
        ASSERT_TRUE(Measure().Choose(MeasureEntry::Evaluation));
        Pick(kOnSlug);
        EXPECT_EQ(Measure().Cells().GetCell(1, 1).text, L"+Z, -Z");

        const COLORREF slug = PixelAt(kOnSlug);
        ASSERT_TRUE(Measure().Press(ID_REMOVE_EVALUATED_PART));
        EXPECT_THAT(GetStock().PieceIds(), ElementsAre(kWorkpiece, kCorner));
        EXPECT_FALSE(LooksLike(PixelAt(kOnSlug), slug));
        ASSERT_TRUE(Measure().Choose(MeasureEntry::Distance));
    }

    void SetASectionPlane()
    {
        EXPECT_FALSE(ShowsCutFace());
        InDialog(ID_PARAMETERS, AskForSection);
        EXPECT_TRUE(ShowsCutFace());
    }

    // The file's shape is judged by CheckStl.cmake.
    void SaveByTheDialog()
    {
        InDialog(ID_SAVE_STOCK, [&](HWND dialog) { TypeFileName(dialog, PathOf("stock")); });
        std::filesystem::remove(test::BesideProgram("tour.stl"));
        std::filesystem::copy_file(folder / "stock.stl", test::BesideProgram("tour.stl"));
    }

    void SaveAtEachToolChange()
    {
        InDialog(ID_PARAMETERS, [&](HWND dialog) {
            ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
            Type(dialog, IDC_TOOL_CHANGE_PATH, PathOf("steps/step.stl"));
            ClickButton(dialog, IDC_TOOL_CHANGE_CUSTOM_RESOLUTION);
            Type(dialog, IDC_TOOL_CHANGE_RESOLUTION, "0.1");
        });
        RunAndExpectSavedSteps();
    }

    void RunAndExpectSavedSteps()
    {
        const std::filesystem::path steps = folder / "steps";
        std::filesystem::remove_all(steps);
        std::filesystem::create_directory(steps);
        Command(kCmdRunToEnd);

        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(steps), {}), 3);
        EXPECT_NE(ReadBytes(steps / "step0.stl"), ReadBytes(steps / "step1.stl"));
        EXPECT_NE(ReadBytes(steps / "step1.stl"), ReadBytes(steps / "step2.stl"));
    }

    void OpenAgainAndFindTheSettings()
    {
        ASSERT_TRUE(Colors().Choose(ColorEntry::Deviation));
        const std::vector<std::string> limits = ColumnTexts(Colors().List(), kFromColumn);
        EXPECT_THAT(limits, Contains("-0.70000"));
        Command(ID_MEASURE_PANE);

        Open();
        RunAndExpectSavedSteps();
        EXPECT_EQ(Colors().Cells().GetCell(kRangeRow, kValueColumn).text, L"User-defined");
        EXPECT_EQ(ColumnTexts(Colors().List(), kFromColumn), limits);
        ASSERT_TRUE(Colors().Press(ID_REFRESH_SCENE));
        EXPECT_EQ(ClassAt(kInTheGouge), "-2.00000..-0.70000");
        EXPECT_TRUE(ShowsCutFace());
        EXPECT_FALSE(Measure().Pane().IsWindowVisible());
        EXPECT_EQ(Measure().Buttons().GetDropDownIndex(ID_SELECTION_MODE), static_cast<int>(MeasureEntry::Distance));
        InDialog(ID_PARAMETERS, [&](HWND dialog) {
            EXPECT_EQ(TextOf(dialog, IDC_TOOL_CHANGE_RESOLUTION), "0.100000");
            EXPECT_EQ(TextOf(dialog, IDC_SECTION_SHIFT), "-30");
        });
    }
};

TEST_F(Tour, FromTheFirstRunToTheNextStart)
{
    Open();
    ASSERT_NO_FATAL_FAILURE(RunTheJob());
    ASSERT_NO_FATAL_FAILURE(ColorByDeviationAndEditALimit());
    ASSERT_NO_FATAL_FAILURE(UntickAnOperation());
    ASSERT_NO_FATAL_FAILURE(MeasureADistance());
    ASSERT_NO_FATAL_FAILURE(EvaluateAndRemoveTheSlug());
    ASSERT_NO_FATAL_FAILURE(SetASectionPlane());
    ASSERT_NO_FATAL_FAILURE(SaveByTheDialog());
    ASSERT_NO_FATAL_FAILURE(SaveAtEachToolChange());
    ASSERT_NO_FATAL_FAILURE(OpenAgainAndFindTheSettings());
}

TEST_F(Tour, ASecondInstanceKeepsItsLabelsSettingsAndPanesApart)
{
    Open(2);
    Command(kCmdRunToEnd);

    ClickCheckBox(Colors(1).List(), 0);
    EXPECT_TRUE(ShowsGougeLabel(0));
    EXPECT_FALSE(ShowsGougeLabel(1));

    Pick(kPocketFloor, 1);
    EXPECT_THAT(ShownLabels(0), ElementsAre(StartsWith("Gouge"), StartsWith("Excess")));
    EXPECT_THAT(ShownLabels(1), ElementsAre(StartsWith("Excess"), StartsWith("Point")));
    EXPECT_EQ(Measure(0).List(IDC_POINT_LIST).GetItemCount(), 0);
    EXPECT_EQ(Measure(1).List(IDC_POINT_LIST).GetItemCount(), 1);

    ASSERT_TRUE(Colors(1).Choose(ColorEntry::Deviation));
    Slide(Options(1).Bar(), IDC_ACCURACY_SLIDER, 0);
    const auto askForSectionAndOffset = [](HWND dialog) {
        AskForSection(dialog);
        Type(dialog, IDC_TARGET_OFFSET, "0.05");
    };
    InDialog(ID_PARAMETERS, askForSectionAndOffset, 1);
    Command(Measure(1).Command());

    const auto expectApart = [&] {
        Command(kCmdRunToEnd);
        EXPECT_THAT(ShownLabels(0), ElementsAre(HasSubstr("Deviation: -0.8000;"), _));
        EXPECT_THAT(ShownLabels(1), Contains(HasSubstr("-0.8000;Deviation with offset: -0.7500;")));
        EXPECT_GT(GetStock(1).CellSize(), 2 * GetStock(0).CellSize());
        for (const int instance : {0, 1})
        {
            SCOPED_TRACE(instance);
            const bool changed = instance == 1;
            ASSERT_TRUE(Colors(instance).Press(ID_REFRESH_SCENE));
            EXPECT_EQ(ShowsCutFace(instance), changed);
            EXPECT_EQ(ClassAt(kPocketFloor, instance) == "-0.10000..0.10000", changed);
            EXPECT_EQ(Measure(instance).Pane().IsVisible(), !changed);
        }
    };
    expectApart();
    Open(2);
    expectApart();
}

} // namespace
} // namespace test
