// The measurement bar of the real DLL, on the sample host's stock.
#include "tests/end_to_end/HostTest.h"

namespace test
{
namespace
{

using namespace host;
using testing::Contains;
using testing::ElementsAre;
using testing::Optional;
using testing::StartsWith;

// Starts each test with one stock on which the job has run to its end, so the corner and the slug
// are already loose. Closing the host and checking for stray message boxes is left to the base
// class.
class Measurement : public HostTest
{
protected:
    void SetUp() override
    {
        Open();
        Command(kCmdRunToEnd);
    }

    // A failed ASSERT leaves only this function, not the test that called it. It also requires the
    // return type void.
    void Choose(MeasureEntry entry) const { ASSERT_TRUE(Measure().Choose(entry)); }
};

TEST_F(Measurement, ADistanceFromFaceToFaceIsTheBlocksLength)
{
    Choose(MeasureEntry::Distance);
    Pick({120, 20, 8});
    // The second pick is on the face at x = 0, which is hidden while the camera looks towards -X.
    // The loop turns it until its direction has an X part of at least 0.5, that is, lies within 60
    // degrees of +X.
    window->GetView().MoveCamera([](Camera& camera) {
        while (camera.Forward().x < 0.5f)
            camera.Turn({10, 0});
    });
    Pick({0, 20, 8});

    // std::stof reads the leading number and ignores what follows it.
    const auto cell = [&](int column) { return std::stof(Measure().List(IDC_DISTANCE_LIST).GetItemText(0, column)); };
    EXPECT_NEAR(cell(3), 120, 0.02);
    // The picks differ only in X, from 120 to 0. That direction makes 180 degrees with +X and 90
    // with Y and Z.
    EXPECT_NEAR(cell(7), 180, 0.5);
    EXPECT_NEAR(cell(8), 90, 0.5);
    EXPECT_NEAR(cell(9), 90, 0.5);
}

TEST_F(Measurement, AClickOnAPointRemovesItAndTheMenuRemovesRowsWithTheirLabels)
{
    const auto points = [&] { return Measure().List(IDC_POINT_LIST).GetItemCount(); };
    const auto pointLabels = [&] {
        return std::ranges::count_if(ShownLabels(), [](const std::string& text) { return text.starts_with("Point"); });
    };
    Choose(MeasureEntry::Point);
    Pick(kOnSlug);
    ASSERT_EQ(points(), 1);
    EXPECT_EQ(pointLabels(), 1);
    // The same pixel again hits the existing point, so the count goes from 1 back to 0 instead of
    // up to 2.
    Pick(kOnSlug);
    EXPECT_EQ(points(), 0);
    EXPECT_EQ(pointLabels(), 0);

    for (const Vec3 point : {kOnSlug, Vec3{50, 22, 24}, Vec3{50, 64, 24}})
        Pick(point);
    ASSERT_EQ(points(), 3);
    // The returned commands are those enabled when the menu opened, before the removal took
    // effect.
    EXPECT_THAT(Measure().UseMenu(IDC_POINT_LIST, ID_REMOVE_SELECTED_POINTS, {0, 2}),
                Optional(Contains(ID_REMOVE_SELECTED_POINTS)));
    // Rows 0 and 2 are gone, so the middle point {50, 22, 24} has moved up to row 0, and its Y is
    // 22.
    EXPECT_NEAR(std::stof(Measure().List(IDC_POINT_LIST).GetItemText(0, 1)), 22, 0.5);
    EXPECT_EQ(pointLabels(), 1);
    // No rows are passed, so this command has to be enabled without a selection.
    EXPECT_THAT(Measure().UseMenu(IDC_POINT_LIST, ID_REMOVE_ALL_POINTS), Optional(Contains(ID_REMOVE_ALL_POINTS)));
    EXPECT_EQ(points(), 0);
    EXPECT_EQ(pointLabels(), 0);
}

TEST_F(Measurement, TheZoomButtonsWorkOnTheSpotThatTheHintTellsHowToChoose)
{
    const auto scale = [&] { return window->GetView().GetCamera().PixelsPerMillimetre(); };
    const float before = scale();
    Choose(MeasureEntry::Zoom);
    EXPECT_THAT(Measure().Bar().GetDlgItemText(IDC_ZOOM_HINT), StartsWith("Use the left mouse button on the stock"));
    Pick(kOnSlug);
    // Needs the pick before it, which sets the spot to zoom at. One step doubles the scale, and
    // the step back halves it again.
    ASSERT_TRUE(Measure().Press(ID_INCREASE_ZOOM));
    EXPECT_FLOAT_EQ(scale(), 2 * before);
    ASSERT_TRUE(Measure().Press(ID_DECREASE_ZOOM));
    EXPECT_FLOAT_EQ(scale(), before);
}

TEST_F(Measurement, ADoubleClickZoomsInUntilTheModeChanges)
{
    const auto scale = [&] { return window->GetView().GetCamera().PixelsPerMillimetre(); };
    const float before = scale();
    Choose(MeasureEntry::Zoom);
    Pick(kOnSlug);
    // The instance is spelled out only to reach the third parameter, the button message.
    Pick(kOnSlug, 0, WM_LBUTTONDBLCLK);
    EXPECT_FLOAT_EQ(scale(), 2 * before);
    // Leaving the zoom mode undoes the doubling, with no press of the decrease button.
    Choose(MeasureEntry::Distance);
    EXPECT_FLOAT_EQ(scale(), before);
}

TEST_F(Measurement, ChunkDetectionPausesTheRunAtEachLoosePiece)
{
    Choose(MeasureEntry::DetectChunks);
    ASSERT_TRUE(Measure().Press(ID_CHUNK_DETECTION));
    JobRun& run = window->GetRun();
    // The count includes the workpiece: 2 once the first piece is loose, 3 after the second. SetUp
    // has already finished the job once, so these counts also need the run to start over on new
    // stock.
    for (const int pieces : {2, 3})
    {
        run.RunToEnd();
        EXPECT_FALSE(run.IsFinished());
        EXPECT_EQ(GetStock().PiecesMade(), pieces);
    }
    // No further piece comes loose, so nothing pauses the third run.
    run.RunToEnd();
    EXPECT_TRUE(run.IsFinished());
}

TEST_F(Measurement, APartPointRemovesItsChunkAlsoAfterARestartOfTheHost)
{
    // Looks the button up through the window at each call, so it still works after Open has
    // replaced that window.
    const auto chunkButtonLook = [&] { return Measure().Buttons().GetButton(ID_CHUNK_ACTION).imageSet; };
    Choose(MeasureEntry::PartPoints);
    Pick(kOnSlug);
    const int waiting = chunkButtonLook();
    ASSERT_TRUE(Measure().Press(ID_CHUNK_ACTION));
    EXPECT_THAT(GetStock().PieceIds(), ElementsAre(kWorkpiece, kCorner));
    // An assertion, because the comparison after the restart would prove nothing if both states
    // looked alike.
    ASSERT_NE(chunkButtonLook(), waiting);

    // The new stock is uncut, so the point waits again, and the button says so.
    Open();
    EXPECT_EQ(Measure().List(IDC_PART_LIST).GetItemCount(), 1);
    EXPECT_EQ(chunkButtonLook(), waiting);
    window->GetRun().RunToEnd();
    // The button was not pressed this time: the stored point removed the slug during the run.
    EXPECT_THAT(GetStock().PieceIds(), ElementsAre(kWorkpiece, kCorner));
}

TEST_F(Measurement, APartPointLeavesItsPieceAtAChangeOfUnitsUntilTheChunkAction)
{
    // Replaces the single-instance host from SetUp, so the job has to be run again.
    Open(2);
    Command(kCmdRunToEnd);
    const auto chunkButtonLook = [&](int instance) {
        return Measure(instance).Buttons().GetButton(ID_CHUNK_ACTION).imageSet;
    };
    for (const int instance : {0, 1})
    {
        ASSERT_TRUE(Measure(instance).Choose(MeasureEntry::PartPoints));
        Pick(kOnSlug, instance);
    }
    const int waiting = chunkButtonLook(0);
    Command(kCmdInch);
    for (const int instance : {0, 1})
    {
        // The job ran before the points were set, so the slug is still there, and the change of
        // units must not remove it.
        EXPECT_THAT(GetStock(instance).PieceIds(), ElementsAre(kWorkpiece, kCorner, kSlug));
        EXPECT_EQ(Measure(instance).List(IDC_PART_LIST).GetItemCount(), 1);
        EXPECT_EQ(chunkButtonLook(instance), waiting) << instance;
    }

    // The second stock goes first, to show that the action leaves the other stock's slug in place.
    ASSERT_TRUE(Measure(1).Press(ID_CHUNK_ACTION));
    EXPECT_THAT(GetStock(1).PieceIds(), ElementsAre(kWorkpiece, kCorner));
    EXPECT_THAT(GetStock(0).PieceIds(), ElementsAre(kWorkpiece, kCorner, kSlug));
    ASSERT_TRUE(Measure(0).Press(ID_CHUNK_ACTION));
    EXPECT_THAT(GetStock(0).PieceIds(), ElementsAre(kWorkpiece, kCorner));
    EXPECT_NE(chunkButtonLook(0), waiting);
}

TEST_F(Measurement, ALoosePieceIsEvaluatedMovedPutBackAndRemoved)
{
    Choose(MeasureEntry::Evaluation);
    Pick(kOnSlug);
    EXPECT_EQ(Measure().Cells().GetCell(1, 1).text, L"+Z, -Z");

    ASSERT_TRUE(Measure().Cells().Type(4, 1, L"5"));
    ASSERT_TRUE(Measure().Press(ID_APPLY_EVALUATION));
    // The 5 typed into the grid comes back as the f value of the step that was added to the two
    // directions.
    EXPECT_EQ(Measure().Cells().GetCell(1, 1).text, L"+Z, -Z, +Z f: 5.00 a:0.00");
    EXPECT_GT(GetStock().ShiftOf(kSlug).z, 24);
    EXPECT_GT(GetStock().ShiftOf(kSlug).x, 0);

    // Rows count from 0, so the corner with id 2 is in row 1. Ticking it puts the slug back to a
    // zero shift.
    ClickCheckBox(Measure().List(), kCorner - 1);
    EXPECT_EQ(GetStock().ShiftOf(kSlug), Vec3{});
    ASSERT_TRUE(Measure().Press(ID_REMOVE_EVALUATED_PART));
    // The corner is the ticked piece now, so it is the one removed, although the evaluation began
    // with the slug.
    EXPECT_THAT(GetStock().PieceIds(), ElementsAre(kWorkpiece, kSlug));
    EXPECT_EQ(Measure().List().GetItemCount(), 2);
}

} // namespace
} // namespace test
