// The measurement bar of the real DLL, on the sample host's stock.
#include "platform/windowing/CListCtrl.h"
#include "qvVerifierGui/resources/ResourceIds.h"
#include "sample_host/app/HostWindow.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace host
{
namespace
{

using testing::ElementsAre;

// The entries of the drop-down.
constexpr int kDistance = 1;
constexpr int kZoom = 2;
constexpr int kDetectChunks = 3;
constexpr int kPartPoints = 5;
constexpr int kEvaluation = 6;

// The job cuts these two loose: first the slug out of the window, then the corner.
constexpr Vec3 kOnSlug{101, 41, 24};
constexpr int kCorner = 2;
constexpr int kSlug = 3;

class Measurement : public testing::Test
{
protected:
    void SetUp() override
    {
        Open();
        window->GetRun().RunToEnd();
    }
    void TearDown() override
    {
        window->Close();
        EXPECT_THAT(user.BoxTexts(), ElementsAre());
    }

    void Open()
    {
        window = std::make_unique<HostWindow>(folder.Path().wstring(), 1);
        window->Open();
    }

    DockPane& Pane() const { return *window->GetGuiService().FindPane(ID_MEASURE_PANE); }
    Toolbar& Buttons() const { return *window->GetGuiService().FindToolbar(Pane()); }
    Grid& Cells() const { return *window->GetGuiService().FindGrid(Pane()); }
    const CListCtrl& List(int id) const
    {
        return static_cast<CListCtrl&>(*CWnd::FromHandle(test::FindControl(Pane().Handle(), id)));
    }
    const Stock& GetStock() const { return window->GetView().GetVerifier().GetStock(); }

    void Choose(int entry) const { ASSERT_TRUE(Buttons().Choose(ID_SELECTION_MODE, entry)); }
    void Click(Vec3 point, UINT buttonDown = WM_LBUTTONDOWN) const
    {
        const POINT pixel = window->GetView().Project(point);
        for (const UINT message : {buttonDown, UINT{WM_LBUTTONUP}})
            window->GetViewWindow().SendMessage(message, 0, MAKELPARAM(pixel.x, pixel.y));
    }

    const test::TempFolder folder;
    test::ModalAnswers user;
    std::unique_ptr<HostWindow> window;
};

TEST_F(Measurement, ADistanceFromFaceToFaceIsTheBlocksLength)
{
    Choose(kDistance);
    Click({120, 20, 8});
    window->GetView().MoveCamera([](Camera& camera) {
        while (camera.Forward().x < 0.5f)
            camera.Turn({10, 0});
    });
    Click({0, 20, 8});

    const auto cell = [&](int column) { return std::stof(List(IDC_DISTANCE_LIST).GetItemText(0, column)); };
    EXPECT_NEAR(cell(3), 120, 0.02);
    EXPECT_NEAR(cell(7), 180, 0.5);
    EXPECT_NEAR(cell(8), 90, 0.5);
    EXPECT_NEAR(cell(9), 90, 0.5);
}

TEST_F(Measurement, ADoubleClickZoomsInUntilTheModeChanges)
{
    const auto scale = [&] { return window->GetView().GetCamera().PixelsPerMillimetre(); };
    const float before = scale();
    Choose(kZoom);
    Click(kOnSlug);
    Click(kOnSlug, WM_LBUTTONDBLCLK);
    EXPECT_FLOAT_EQ(scale(), 2 * before);
    Choose(kDistance);
    EXPECT_FLOAT_EQ(scale(), before);
}

TEST_F(Measurement, ChunkDetectionPausesTheRunAtEachLoosePiece)
{
    Choose(kDetectChunks);
    ASSERT_TRUE(Buttons().Click(ID_CHUNK_DETECTION));
    JobRun& run = window->GetRun();
    for (const int pieces : {2, 3})
    {
        run.RunToEnd();
        EXPECT_FALSE(run.IsFinished());
        EXPECT_EQ(GetStock().PiecesMade(), pieces);
    }
    run.RunToEnd();
    EXPECT_TRUE(run.IsFinished());
}

TEST_F(Measurement, APartPointRemovesItsChunkAlsoAfterARestartOfTheHost)
{
    Choose(kPartPoints);
    Click(kOnSlug);
    ASSERT_TRUE(Buttons().Click(ID_CHUNK_ACTION));
    EXPECT_THAT(GetStock().PieceIds(), ElementsAre(kWorkpiece, kCorner));

    window->Close();
    window.reset();
    Open();
    EXPECT_EQ(List(IDC_PART_LIST).GetItemCount(), 1);
    window->GetRun().RunToEnd();
    EXPECT_THAT(GetStock().PieceIds(), ElementsAre(kWorkpiece, kCorner));
}

TEST_F(Measurement, ALoosePieceIsEvaluatedMovedPutBackAndRemoved)
{
    Choose(kEvaluation);
    Click(kOnSlug);
    EXPECT_EQ(Cells().GetCell(1, 1).text, L"+Z, -Z");

    ASSERT_TRUE(Cells().Type(4, 1, L"5"));
    ASSERT_TRUE(Buttons().Click(ID_APPLY_EVALUATION));
    EXPECT_EQ(Cells().GetCell(1, 1).text, L"+Z, -Z, +Z f: 5.00 a:0.00");
    EXPECT_GT(GetStock().ShiftOf(kSlug).z, 24);
    EXPECT_GT(GetStock().ShiftOf(kSlug).x, 0);

    List(IDC_COLOR_LIST).SetCheck(kCorner - 1, true);
    EXPECT_EQ(GetStock().ShiftOf(kSlug), Vec3{});
    ASSERT_TRUE(Buttons().Click(ID_REMOVE_EVALUATED_PART));
    EXPECT_THAT(GetStock().PieceIds(), ElementsAre(kWorkpiece, kSlug));
    EXPECT_EQ(List(IDC_COLOR_LIST).GetItemCount(), 2);
}

} // namespace
} // namespace host
