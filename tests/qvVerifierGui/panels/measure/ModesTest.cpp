/*
 * Checks what follows from choosing an entry of the bar's drop-down: the verifier's mode, the
 * visible controls, the state of the buttons and the calls that reach the verifier. Modes reads
 * the real windows, down to painted pixels, while the log shows which calls were made and in what
 * order. Tests that must see the calls of the choice itself use Buttons().Choose, because the
 * fixture's own Choose clears the log. Several tests keep a copy of the verifier's chunk handler
 * to call it after the verifier has let go of it.
 */
#include "foundation/errors/qvException.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "tests/qvVerifierGui/panels/measure/MeasureTest.h"
#include "tests/qvVerifierGui/support/CapturedStepLog.h"

#include <cmath>
#include <limits>

namespace test
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Modes : public MeasureTest
{
protected:
    std::vector<int> VisibleControls() const
    {
        std::vector<int> ids{IDC_POINT_LIST, IDC_DISTANCE_LIST, IDC_PART_LIST, IDC_ZOOM_HINT, IDC_COLOR_LIST};
        // IsWindowVisible is also false when a parent is hidden, so callers show the frame first.
        // Erasing keeps the order of the list above, which the expected values follow.
        std::erase_if(ids, [&](int id) { return !::IsWindowVisible(FindControl(Measure().Handle(), id)); });
        return ids;
    }

    // A sign for each button: hidden, disabled or usable.
    std::string ButtonStates() const
    {
        std::string states;
        for (const UINT id : {ID_INCREASE_ZOOM, ID_DECREASE_ZOOM, ID_CHUNK_ACTION, ID_APPLY_EVALUATION,
                              ID_REMOVE_EVALUATED_PART, ID_CHUNK_DETECTION})
        {
            const host::Toolbar::Button& button = Buttons().GetButton(id);
            // Gives one sign per id, in the order above. "++-  -" means both zoom buttons usable,
            // the chunk action disabled, the two evaluation buttons hidden and chunk detection
            // disabled.
            states += !button.shown ? ' ' : button.enabled ? '+' : '-';
        }
        return states;
    }

    int ChunkActionImages() const { return Buttons().GetButton(ID_CHUNK_ACTION).imageSet; }

    // What the toolbar paints for the button.
    std::vector<COLORREF> ChunkActionPixels() const
    {
        const WindowRef row = ::FindWindowExW(Buttons().Handle(), nullptr, TOOLBARCLASSNAMEW, nullptr);
        // The rectangle comes in screen coordinates, while the pixels are read in those of the
        // inner toolbar window.
        const RECT button = row.ScreenToClient(Buttons().GetButtonRect(ID_CHUNK_ACTION));
        const RECT client = row.GetClientRect();
        const ClientDC screen(nullptr);
        const std::unique_ptr<HDC__, decltype(&::DeleteDC)> canvas(::CreateCompatibleDC(screen), ::DeleteDC);
        // Made from the screen's context: a new memory context holds a monochrome bitmap, and one
        // compatible with it would lose the colours that the tests compare.
        const GdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen, client.right, client.bottom));
        // Declared after the bitmap and the canvas, so it is destroyed before either of them.
        const ScopedSelection drawn(canvas.get(), bitmap.get());
        // The background is painted too, as the new bitmap's own content is undefined and would
        // make two equal buttons differ.
        row.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.get()), PRF_CLIENT | PRF_ERASEBKGND);
        std::vector<COLORREF> pixels;
        for (int y = button.top; y < button.bottom; ++y)
            for (int x = button.left; x < button.right; ++x)
                pixels.push_back(::GetPixel(canvas.get(), x, y));
        return pixels;
    }
};

TEST_F(Modes, EachEntryHasItsModeItsControlsAndItsButtons)
{
    const struct
    {
        // The entry is the position in the drop-down and differs from the verifier's number for
        // the mode: kDetectChunks is entry 3 but mode 5.
        Entry entry;
        const wchar_t* text;
        int mode;
        std::vector<int> controls;
        const char* buttons;
    } cases[] = {
        {kDistance, L"Distance", 2, {IDC_DISTANCE_LIST}, "---  -"},
        {kZoom, L"Zoom", 3, {IDC_ZOOM_HINT}, "++-  -"},
        {kDetectChunks, L"Detect chunks", 5, {}, "---  +"},
        {kDeleteChunk, L"Delete chunk", 4, {}, "---  +"},
        {kPartPoints, L"Pick part points", 7, {IDC_PART_LIST}, "--+  +"},
        {kEvaluation, L"Evaluate parts", 8, {IDC_COLOR_LIST}, "  +--+"},
        {kNone, L"None", 0, {}, "---  -"},
        {kPoint, L"Point", 1, {IDC_POINT_LIST}, "---  -"},
    };
    ShowFrame();
    for (const auto& [entry, text, mode, controls, buttons] : cases)
    {
        SCOPED_TRACE(mode);
        Choose(entry);
        // Using the entry as an index ties the order of the Entry enumeration to the order of the
        // drop-down.
        EXPECT_EQ(Buttons().GetDropDownItems(ID_SELECTION_MODE).at(entry), text);
        EXPECT_EQ(static_cast<int>(verifier.selectionMode), mode);
        EXPECT_EQ(VisibleControls(), controls);
        EXPECT_EQ(ButtonStates(), buttons);
    }
}

TEST_F(Modes, ADeactivatedBarCannotBeUsed)
{
    // With parts to evaluate, the apply and remove buttons become usable. Without them the same
    // entry gives "  +--+", and the change to disabled would not show on those two.
    simulation.partCount = 2;
    Choose(kEvaluation);
    EXPECT_EQ(ButtonStates(), "  ++++");
    Gui().Deactivate();
    // The zoom buttons stay hidden: deactivating changes what is usable, not what is shown.
    EXPECT_EQ(ButtonStates(), "  ----");
    EXPECT_FALSE(Buttons().Choose(ID_SELECTION_MODE, kPoint));
    for (const int id : {IDC_POINT_LIST, IDC_DISTANCE_LIST, IDC_COLOR_LIST})
        EXPECT_FALSE(List(id).IsWindowEnabled()) << id;
}

TEST_F(Modes, AnErrorWhileEnablingIsLoggedWithItsStepAndPassesOn)
{
    Choose(kEvaluation);
    const CapturedStepLog stepLog;
    // Set only after the entry is chosen, so that the choice succeeds and the failure falls into
    // the direct call of EnableUI. The capture also starts after the choice and must hold that one
    // line alone.
    log.Fail("GetPartCount");
    EXPECT_THROW(Measure().EnableUI(true, true), misc::qvException);
    EXPECT_EQ(stepLog.Text(), CapturedStepLog::Line(20, L"qvVrfBarMeasure::EnableUI"));
}

TEST_F(Modes, TheModeAndThePartPointsSurviveARestart)
{
    Choose(kPartPoints);
    Pick({1, 2, 3});
    // 0.1 has no exact binary form, so it tests the way through storage harder than whole numbers
    // do.
    Pick({0.1f, -5, 6});
    // The last mode differs from the one in which the points were picked, so the points must come
    // back without their own mode being on.
    Choose(kDetectChunks);
    Restart();
    EXPECT_EQ(verifier.selectionMode, SelectionMode::ChunkDetection);
    EXPECT_THAT(Measure().GetPickedPoints(), ElementsAre(StockPoint{1, 2, 3}, StockPoint{0.1f, -5, 6}));
    EXPECT_THAT(Column(IDC_PART_LIST, 0), ElementsAre("1.000000", "0.100000"));
    EXPECT_THAT(LabelNames(view), ElementsAre("part_0", "part_1"));
    // Part points bring a handler with them, whatever the mode.
    EXPECT_FALSE(verifier.chunkHandler.IsEmpty());
}

TEST_F(Modes, EveryStoredPartPointComesBackThoughAClickWouldNotAddIt)
{
    // The same point twice, one within a click's reach of it, and more than picking leaves in the list.
    std::vector<StockPoint> stored{{1, 2, 3}, {1, 2, 3}, {1.01f, 2, 3}};
    // Together with the three above this makes 104 points, while picking leaves at most 101 rows.
    for (int point = 0; point < 101; ++point)
        stored.push_back({10.0f * static_cast<float>(point), 0, 0});
    StoreParams([&](auto& params) { params.SetPartPoints(stored); });
    Controller().LoadParams();
    EXPECT_EQ(Measure().GetPickedPoints(), stored);
    EXPECT_EQ(List(IDC_PART_LIST).GetItemCount(), std::ssize(stored));
    EXPECT_EQ(LabelNames(view).size(), stored.size());

    // Saving must not thin the points out either, so the stored list is compared once more after a
    // full round.
    Gui().SaveParams(IniPath(), false);
    EXPECT_EQ(StoredParams().GetPartPoints(), stored);
}

TEST_F(Modes, AStoredPartPointThatCannotStayFiniteIsLeftOut)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // As a host may hand them over, in inches while millimetres are shown.
    qvQuorvexVerificationParams params({}, L"verifier", false, false);
    params.SetDisplayUnitSystem(measures::kUnitsInch);
    // The change to millimetres multiplies by 25.4. 3e38 would become 7.6e39, beyond the largest
    // float of about 3.4e38, and is dropped although it was finite as stored. 1e37 becomes 2.54e38
    // and stays. The infinity and the NaN are not finite to begin with.
    params.SetPartPoints({{1, 2, 3}, {3e38f, 0, 0}, {0, -kInfinity, 0}, {0, 0, std::nanf("")}, {1e37f, 0, 0}});
    Controller().LoadParams(params);

    const std::vector<StockPoint> points = Measure().GetPickedPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[0].x, 25.4f);
    EXPECT_FLOAT_EQ(points[1].x, 2.54e38f);
    EXPECT_EQ(LabelNames(view).size(), 2u);
}

TEST_F(Modes, AStoredModeWithoutAnEntryIsNone)
{
    // 6 is a mode that the verifier does take, during a zoom by the host, but no entry stands for
    // it. 42 is no mode of any entry either.
    for (const int stored : {6, 42})
    {
        StoreParams([&](auto& params) { params.SetSelectionMode(static_cast<SelectionMode>(stored)); });
        Controller().LoadParams();
        EXPECT_EQ(Buttons().GetDropDownIndex(ID_SELECTION_MODE), kNone);
        EXPECT_EQ(verifier.selectionMode, SelectionMode::None);
    }
}

TEST_F(Modes, PartPointsAreRefusedWhileTheViewShowsTheComparison)
{
    ShowFrame();
    // Starting from the distance shows that a refusal leads to the point entry and not back to the
    // entry chosen before.
    Choose(kDistance);
    view.colorizationMode = ColorizationMode::Comparison;
    Choose(kPartPoints);
    EXPECT_THAT(user.BoxTexts(), ElementsAre(HasSubstr("Part points cannot be picked")));
    EXPECT_EQ(Buttons().GetDropDownIndex(ID_SELECTION_MODE), kPoint);
    EXPECT_EQ(verifier.selectionMode, SelectionMode::Point);
    EXPECT_THAT(VisibleControls(), ElementsAre(IDC_POINT_LIST));
}

TEST_F(Modes, TheListOfPartsTakesUpAChangeOfHeight)
{
    host::Splitter& splitter = Require(guiService.FindSplitter(Pane(PaneKind::Measure)));
    const auto listHeightAt = [&](int barHeight) {
        Measure().Resize(300, barHeight);
        return Height(splitter.GetPane(0, 0)->GetWindowRect());
    };
    const int height = listHeightAt(400);
    // The whole gain in height goes to the pane with the list: 100 more for the bar is 100 more
    // for the pane.
    EXPECT_EQ(listHeightAt(500), height + 100);
}

TEST_F(Modes, TheHintNamesTheViewsPickKey)
{
    // Set before the entry is chosen, so that the hint is read after both are in place. The
    // modifier is named before the mouse button.
    view.pickKey = misc::qvKeyCombination(misc::kKeyMiddleMouse, misc::kModifierCtrl);
    Choose(kZoom);
    EXPECT_THAT(Measure().GetDlgItemText(IDC_ZOOM_HINT), HasSubstr("Use Ctrl + the middle mouse button on"));
}

// The bar keeps apart the zoom that the host asked for and that of its own buttons. Only the
// former is taken back when the mode changes.
TEST_F(Modes, AChangeOfModeUndoesTheHostsZoomButNotThatOfTheButtons)
{
    const auto zooms = [&] { return log.Only({"IncreaseZoom", "DecreaseZoom", "SetSelectionMode"}); };
    Choose(kZoom);
    Buttons().Click(ID_DECREASE_ZOOM);
    Buttons().Click(ID_INCREASE_ZOOM);
    // Goes to the toolbar directly to keep the log. No further zoom call may follow the two
    // clicks.
    Buttons().Choose(ID_SELECTION_MODE, kPoint);
    EXPECT_THAT(zooms(), ElementsAre("DecreaseZoom()", "IncreaseZoom()", "SetSelectionMode(1)"));

    log.Clear();
    Gui().ZoomIn();
    // The host's zoom switches to mode 6 for the step and then back to the mode before it, here 1.
    EXPECT_THAT(zooms(), ElementsAre("SetSelectionMode(6)", "IncreaseZoom()", "SetSelectionMode(1)"));
    Buttons().Choose(ID_SELECTION_MODE, kDistance);
    // One zoom in by the host is matched by exactly one step out.
    EXPECT_EQ(log.Count("DecreaseZoom"), 1u);
    EXPECT_EQ(verifier.selectionMode, SelectionMode::Distance);
}

TEST_F(Modes, TheEvaluationHaltsTheRefinementOnceAndLeavingItResumesItOnce)
{
    // Starts a draw, so that there is a refinement to halt.
    Controller().RunProcess(Controller().GetAutoQualityDraw());
    log.Clear();
    // The second kEvaluation must not halt again, and kDistance after kPoint must not resume
    // again. The log is kept through all four choices.
    for (const Entry entry : {kEvaluation, kEvaluation, kPoint, kDistance})
        Buttons().Choose(ID_SELECTION_MODE, entry);
    EXPECT_THAT(log.Only({"StopQualityDraw", "RefineRegions"}),
                ElementsAre("StopQualityDraw()", testing::StartsWith("RefineRegions(")));
}

TEST_F(Modes, ChunkDetectionPausesTheRunWhileItIsOn)
{
    Choose(kDeleteChunk);
    ASSERT_TRUE(Buttons().Click(ID_CHUNK_DETECTION));
    EXPECT_TRUE(Gui().IsChunkDetectionOn());
    EXPECT_TRUE(Buttons().GetButton(ID_CHUNK_DETECTION).checked);
    // This copy keeps the handler alive after the verifier's own is emptied below.
    const auto handler = verifier.chunkHandler;
    handler->OnChunksDetected();
    // Deleting chunks is the mode here, but there are no part points, so a detection pauses the
    // run and removes nothing.
    EXPECT_THAT(log.Only({"Pause", "RemoveChunksAtPoints"}), ElementsAre("Pause()"));

    Gui().SetChunkDetection(false);
    EXPECT_FALSE(Buttons().GetButton(ID_CHUNK_DETECTION).checked);
    EXPECT_TRUE(verifier.chunkHandler.IsEmpty());
    handler->OnChunksDetected();
    // The count stays at the one call from before: a handler kept from earlier no longer pauses
    // once detection is off.
    EXPECT_EQ(log.Count("Pause"), 1u);
}

TEST_F(Modes, PartPointsRemoveTheirChunksOnRequestAndInTwoModesOnDetection)
{
    Choose(kPartPoints);
    Pick({1, 2, 3});
    // The alternative images stand for points whose chunks have not been removed yet. The action
    // below brings back the usual ones.
    EXPECT_EQ(ChunkActionImages(), ChunkAltImageSet);
    ASSERT_TRUE(Buttons().Click(ID_CHUNK_ACTION));
    EXPECT_THAT(log.Only({"RemoveChunksAtPoints", "Redraw"}), ElementsAre("RemoveChunksAtPoints(1, 1)", "Redraw()"));
    EXPECT_THAT(verifier.chunkPoints, ElementsAre(StockPoint{1, 2, 3}));
    EXPECT_EQ(ChunkActionImages(), ChunkImageSet);

    for (const Entry entry : {kPoint, kDetectChunks, kDeleteChunk, kPartPoints, kEvaluation})
    {
        Choose(entry);
        DetectChunks();
        // Choose clears the log, so the count is that of this entry alone. The comparison gives 1
        // for the two modes that remove on detection and 0 for the others. The point itself stays
        // in the list throughout.
        EXPECT_EQ(log.Count("RemoveChunksAtPoints"), entry == kDeleteChunk || entry == kPartPoints) << entry;
    }
}

TEST_F(Modes, PartPointsStillWaitForTheChunkActionAfterAChangeOfUnitsAndARefresh)
{
    Choose(kPartPoints);
    Pick({1, 2, 3});
    // The facade is changed before the bar is told, so that both agree on the units when the
    // refresh asks the host.
    hostFacade.SetDisplayUnitSystem(measures::kUnitsInch);
    Gui().SetDisplayUnits(measures::kUnitsInch);
    Gui().RefreshFromHost();
    EXPECT_EQ(ChunkActionImages(), ChunkAltImageSet);
    EXPECT_EQ(log.Count("RemoveChunksAtPoints"), 0u);

    // Until a cut frees the piece, which the point then removes.
    DetectChunks();
    EXPECT_EQ(log.Count("RemoveChunksAtPoints"), 1u);
    EXPECT_EQ(ChunkActionImages(), ChunkImageSet);
}

TEST_F(Modes, TheChunkButtonLooksWaitingOnlyWhileItCanBePressed)
{
    ShowFrame();
    Choose(kPartPoints);
    const std::vector<COLORREF> usable = ChunkActionPixels();
    Choose(kDeleteChunk);
    const std::vector<COLORREF> disabled = ChunkActionPixels();
    // Without this difference the comparison at the end would prove nothing.
    ASSERT_NE(disabled, usable);

    Choose(kPartPoints);
    Pick({1, 2, 3});
    ASSERT_EQ(ChunkActionImages(), ChunkAltImageSet);
    EXPECT_NE(ChunkActionPixels(), usable);
    Choose(kDeleteChunk);
    // Pixels are compared here, not image sets: a disabled button must look the same whether or
    // not points are waiting.
    EXPECT_EQ(ChunkActionPixels(), disabled);
}

TEST_F(Modes, TheChunkButtonStopsLookingWaitingWhenTheLastPartPointGoes)
{
    ShowFrame();
    Choose(kPartPoints);
    const std::vector<COLORREF> usable = ChunkActionPixels();
    Pick({1, 2, 3});
    const std::vector<COLORREF> waiting = ChunkActionPixels();
    ASSERT_NE(waiting, usable);

    Pick({4, 5, 6});
    // A second pick on a point takes it away. One of the two is left, so the button still waits.
    Pick({1, 2, 3});
    EXPECT_EQ(ChunkActionPixels(), waiting);
    // Takes the last point away, after which nothing waits.
    Pick({4, 5, 6});
    EXPECT_EQ(ChunkActionPixels(), usable);

    Pick({1, 2, 3});
    // The menu is a separate way to empty the list and must reset the button as well.
    UseMenu(IDC_PART_LIST, ID_REMOVE_ALL_PARTS);
    EXPECT_EQ(ChunkActionPixels(), usable);
}

TEST_F(Modes, AHandlerThatTheVerifierKeepsIsHarmlessWithoutItsBar)
{
    Choose(kPartPoints);
    Pick({1, 2, 3});
    // With detection on and a part point in the list, a live bar would answer a detection with
    // both calls that are checked below.
    Gui().SetChunkDetection(true);
    const auto handler = verifier.chunkHandler;
    Free();
    // Called once after Free and once after Destroy, as the handler may outlive either step.
    handler->OnChunksDetected();
    Destroy();
    handler->OnChunksDetected();
    EXPECT_THAT(log.Only({"Pause", "RemoveChunksAtPoints"}), IsEmpty());
}

} // namespace
} // namespace test
