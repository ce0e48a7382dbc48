/*
 * Paints color schemes through the colorization bar and checks what is left of them once the
 * verifier is replaced. A typical test chooses a mode, picks a color for the top row, restarts,
 * and compares the swatches on screen, the stored parameters or the colors held by the host. Tests
 * that plant their own parameters do so before Start or between Free and Attach, so that the next
 * job begins with them.
 */
#include "foundation/system/qvColor.h"
#include "tests/qvVerifierGui/panels/colorization/ColorizationTest.h"

namespace test
{
namespace
{

using testing::ElementsAre;

constexpr ColorizationMode kModesWithSchemes[] = {ToolNumber, OperationNumber,   Comparison,      HeightChange, Length,
                                                  MarkParts,  OrientationChange, RemovedMaterial, GougeExcess};

class Schemes : public ColorizationTest
{
protected:
    // Modes with a range are switched to the user-defined type before the color is picked. The
    // order matters, because the mode and the range type together decide which colors the rows
    // show.
    void ChooseAndPaint(ColorizationMode mode, COLORREF color)
    {
        Choose(mode);
        if (GetModeTraits(mode).HasRange())
            ChooseRangeType(RangeType::UserDefined);
        PickColor(0, color);
    }
};

TEST_F(Schemes, EveryOneIsUnchangedAfterTenSavesAndLoads)
{
    Start();
    std::map<ColorizationMode, std::vector<COLORREF>> painted;
    for (const ColorizationMode mode : kModesWithSchemes)
    {
        // Adding the mode's value gives each scheme a color of its own, so colors that end up
        // under the wrong mode fail the comparison at the end.
        ChooseAndPaint(mode, kOddColor + static_cast<COLORREF>(mode));
        painted[mode] = Swatches();
    }
    for (int run = 0; run < 10; ++run)
    {
        RestartWithNewVerifier();
        // Runs 0 to 8 show the nine modes in turn and run 9 the first again, since 9 % 9 is 0. The
        // next restart thus finds another mode on screen.
        Choose(kModesWithSchemes[run % std::size(kModesWithSchemes)]);
    }
    for (const auto& [mode, colors] : painted)
    {
        Choose(mode);
        EXPECT_EQ(Swatches(), colors) << static_cast<int>(mode);
    }
}

TEST_F(Schemes, EditsMadeAfterASaveHoldOverIt)
{
    Start();
    for (const ColorizationMode mode : {Comparison, MarkParts})
    {
        ChooseAndPaint(mode, RGB(1, 1, 1));
        Gui().SaveParams(IniPath(), false);
        // Picked after the save, so the file holds RGB(1, 1, 1) while the bar holds kOddColor. The
        // later color has to win.
        PickColor(0, kOddColor);
    }
    // Neither edited scheme is on screen at the restart, so both edits must survive while hidden.
    Choose(None);
    RestartWithNewVerifier();
    for (const ColorizationMode mode : {Comparison, MarkParts})
    {
        Choose(mode);
        EXPECT_EQ(Swatches().front(), kOddColor) << static_cast<int>(mode);
    }
}

TEST_F(Schemes, AnEditNotYetRefreshedIsSavedAlsoByASecondDeactivation)
{
    Start();
    ChooseAndPaint(Length, kOddColor);
    Gui().Deactivate();
    RestartWithNewVerifier();
    EXPECT_EQ(List().GetMode(), Length);
    EXPECT_EQ(Swatches().front(), kOddColor);
    // Height change was not painted here, so its text must stay untouched by the edit of Length.
    EXPECT_EQ(StoredParams().GetHeightchangeColorScheme(), L"auto");
}

TEST_F(Schemes, TheGougeAndExcessRangeAndModeShareTheirColors)
{
    Start();
    ChooseAndPaint(GougeExcess, kOddColor);
    Choose(Comparison);
    ChooseRangeType(RangeType::GougeExcess);
    // The mode and the range list the same colors in opposite order, so row 0 of the mode is the
    // last row of the range.
    EXPECT_EQ(Swatches().back(), kOddColor);
    PickColor(0, RGB(9, 9, 9));
    const std::vector<COLORREF> range = Swatches();

    RestartWithNewVerifier();
    // Comparison stores just a word for this range. The colors are expected back through the
    // scheme that it shares with the GougeExcess mode.
    EXPECT_EQ(StoredParams().GetComparisonColorScheme(), L"gougeExcess");
    EXPECT_EQ(Swatches(), range);
    Choose(GougeExcess);
    EXPECT_EQ(Swatches(), std::vector(range.rbegin(), range.rend()));
}

TEST_F(Schemes, TheGougeAndExcessColorsShownInANewJobAreThoseItSaves)
{
    Start();
    ChooseAndPaint(GougeExcess, kOddColor);
    Free();
    std::filesystem::remove(IniPath().GetWString());
    // With the file deleted and the verifier's schemes emptied, the painted color has no stored
    // source. The test does not say which colors the new job shows, only that a restart brings the
    // same ones back.
    verifier.schemes = {};

    Attach();
    MakeReady();
    Choose(GougeExcess);
    const std::vector<COLORREF> shown = Swatches();
    RestartWithNewVerifier();
    EXPECT_EQ(Swatches(), shown);
}

TEST_F(Schemes, AnInstanceThatServedAnotherJobLeavesThisOnesSchemesAlone)
{
    // An entry is a key followed by red, green and blue from 0 to 1. Part 7 is used again at the
    // end to recognise the rows of this job.
    const misc::qvstring parts = L"7.000000,1.000000,0.000000,0.000000;";
    const misc::qvstring lengths = L"3.000000,0.000000,1.000000,0.000000;max,0.000000,0.000000,1.000000;";
    Start();
    ChooseAndPaint(Length, kOddColor);
    Choose(ToolNumber);
    Free();
    StoreParams([&](Params& params) {
        params.SetWorkpieceDrawModes(MarkParts);
        params.SetMarkPartsColorScheme(parts);
        params.SetLengthColorScheme(lengths);
    });

    // Freed before the verifier is ready, while the rows are still those of the tools.
    Attach();
    Free();
    EXPECT_EQ(StoredParams().GetMarkPartsColorScheme(), parts);
    EXPECT_EQ(StoredParams().GetLengthColorScheme(), lengths);

    Attach();
    MakeReady();
    EXPECT_EQ(Rows().GetColumnCount(), 2);
    EXPECT_EQ(Rows().GetItemText(0, 1), "7");
}

TEST_F(Schemes, GarbageLoadsWithoutABox)
{
    // Mixes empty entries, too few and too many fields, words, nan, infinity, a negative channel,
    // a huge number and a stray quote.
    const misc::qvstring garbage = L"Auto;;1,2;nan,1e30,-7,x;inf,,\"; ,;1,2,3,4,5";
    StoreParams([&](Params& params) {
        for (const auto set :
             {&Params::SetToolNumberColorScheme, &Params::SetOperationNumberColorScheme,
              &Params::SetComparisonColorScheme, &Params::SetGougeExcessColorScheme, &Params::SetMarkPartsColorScheme,
              &Params::SetLengthColorScheme, &Params::SetHeightchangeColorScheme,
              &Params::SetOrientationchangeColorScheme, &Params::SetRemovedmaterialColorScheme})
            (params.*set)(garbage);
        params.SetWorkpieceDrawModes(ColorizationMode{10});
    });
    Start();
    // The stored mode value 10 has to come up as None.
    EXPECT_EQ(List().GetMode(), None);
    for (const ColorizationMode mode : kModesWithSchemes)
    {
        Choose(mode);
        Click(ID_REFRESH_SCENE);
        EXPECT_EQ(view.colorizationMode, mode);
    }
    EXPECT_THAT(user.BoxTexts(), testing::IsEmpty());
}

TEST_F(Schemes, WithoutToolsTheStoredToolColorsStay)
{
    // An empty job lists no tools, so key 4 can come only from the stored text, where a red of 1
    // stands for channel value 255.
    hostFacade.SetJob({});
    StoreParams([](Params& params) { params.SetToolNumberColorScheme(L"4,1,0,0;"); });
    Start();
    EXPECT_EQ(HostColors(ToolNumber), (ColorMap{{4, RGB(255, 0, 0)}}));
}

TEST_F(Schemes, ResetColorsBringsTheDefaultsToListAndHostAndKeepsTheLimits)
{
    Start();
    // Length has to stay last, because the grid check after the loop reads the limits of the mode
    // shown last.
    const std::pair<ColorizationMode, COLORREF> topDefaults[] = {
        {ToolNumber, RGB(255, 243, 217)}, {OperationNumber, RGB(255, 243, 217)},
        {MarkParts, RGB(255, 0, 128)},    {RemovedMaterial, RGB(0, 195, 195)},
        {HeightChange, RGB(0, 0, 153)},   {OrientationChange, RGB(255, 127, 0)},
        {Length, RGB(0, 0, 127)}};
    for (const auto& [mode, color] : topDefaults)
    {
        SCOPED_TRACE(static_cast<int>(mode));
        ChooseAndPaint(mode, kOddColor);
        // This typed limit must outlive the reset; it reappears as 5 mm in the grid text.
        if (mode == Length)
            Cells().Type(2, 1, L"5");
        Gui().SaveParams(IniPath(), false);
        Click(ID_RESET_COLORS);
        EXPECT_EQ(Swatches().front(), color);
        EXPECT_EQ(HostColors(mode), Rows().GetEntries());
        EXPECT_FALSE(AsksForRefresh());
    }
    EXPECT_EQ(GridColumn(), "User-defined|0.1 mm|5 mm|9");
    EXPECT_EQ(HostColors(MarkParts).size(), 20u);
}

TEST_F(Schemes, ColorsSetByTheHostHoldWhetherOrNotTheirModeIsShown)
{
    Start();
    Choose(ToolNumber);
    // Leaves the operations on screen and the tools hidden, so the two calls below cover a shown
    // and a hidden mode.
    Choose(OperationNumber);
    const misc::qvColor red(1, 0, 0), blue(0, 0, 1);
    Controller().SetOperationColors({{1, red}, {2, blue}, {3, red}});
    Controller().SetToolColors({{2, blue}, {5, red}});
    EXPECT_THAT(Swatches(), ElementsAre(RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 0)));

    RestartWithNewVerifier();
    EXPECT_EQ(HostColors(ToolNumber), (ColorMap{{2, RGB(0, 0, 255)}, {5, RGB(255, 0, 0)}}));
}

} // namespace
} // namespace test
