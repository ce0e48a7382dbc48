/*
 * Drives the part evaluation of the measure bar, in which ticking a part asks the host in which
 * directions it can move. A tick or a click on the stock resets the evaluation, tests the six axis
 * directions and fills the grid; the buttons then move or remove the part. The tests script a
 * simulated host and read its call log, so the order of calls is checked as well as the list and
 * grid. They also cover the ways an evaluation ends: changed stock, another colorization, or an
 * error thrown by the host.
 */
#include "foundation/errors/qvException.h"
#include "qvVerifierGui/panels/colorization/ColorSchemeText.h"
#include "qvVerifierGui/panels/measure/PartEvaluation.h"
#include "tests/qvVerifierGui/panels/measure/MeasureTest.h"

namespace test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Rows of the measure grid; the values are in column 1.
constexpr int kResultRow = 1;
constexpr int kAxisRow = 2;
constexpr int kTiltRow = 4;
constexpr int kTurnRow = 5;

// Part 1 is held fast. Parts 4 and 7 are free along +X and -Z, and along whatever leans a little from +Z.
class Evaluation : public MeasureTest
{
protected:
    // The parts and the freedom rule must be set before the evaluation mode is chosen, because the
    // list is filled from them.
    void SetUp() override
    {
        verifier.partIds = {1, 4, 7};
        // Straight +Z is refused because z must stay below 1, while a tilt of 10 degrees gives z =
        // 0.984808 and is free. The axis directions are exact, so comparing with == is enough.
        simulation.isFree = [](std::int32_t part, const StockPoint& way) {
            return part != 1 && (way.x == 1 || way.z == -1 || (way.z > 0.9f && way.z < 1));
        };
        Start();
        Choose(kEvaluation);
    }

    CListCtrl& Parts() const { return List(IDC_COLOR_LIST); }
    host::Grid& Cells() const { return Grid(PaneKind::Measure); }
    std::wstring Value(int row) const { return Cells().GetCell(row, 1).text; }
    bool IsGridEnabled() const { return Cells().GetParent().IsWindowEnabled(); }

    std::vector<int> Ticked() const
    {
        std::vector<int> rows;
        for (int row = 0; row < Parts().GetItemCount(); ++row)
        {
            if (Parts().GetCheck(row))
                rows.push_back(row);
        }
        return rows;
    }

    // The index follows the order of the axis choices, so 2 is +Z and 5 is -Z. The log is cleared
    // last, leaving only the calls made after the grid was filled in. A part must be ticked first,
    // or the grid is disabled.
    void AskFor(int axisIndex, const wchar_t* tilt, const wchar_t* turn)
    {
        ASSERT_TRUE(Cells().Choose(kAxisRow, 1, axisIndex));
        ASSERT_TRUE(Cells().Type(kTiltRow, 1, tilt));
        ASSERT_TRUE(Cells().Type(kTurnRow, 1, turn));
        log.Clear();
    }

    CallLog::Calls Tests() const { return log.Only({"TestPartDirection"}); }
};

TEST_F(Evaluation, BeginsWithThePartsInTheirColoursAndAGridThatWaits)
{
    EXPECT_EQ(view.colorizationMode, ColorizationMode::MarkParts);
    EXPECT_TRUE(hostFacade.GetLabelStore().HasWorkAreaFocus());
    EXPECT_THAT(Column(IDC_COLOR_LIST, 2), ElementsAre("1", "4", "7"));
    EXPECT_THAT(Ticked(), IsEmpty());
    const SchemeEntry color = ListEntries(*verifier.GetColorScheme(ColorizationMode::MarkParts)).at(4);
    EXPECT_EQ(Parts().GetItemData(1), ChannelsToColor(color.red, color.green, color.blue));

    EXPECT_FALSE(IsGridEnabled());
    // Grey text marks the grid as waiting; the default colour returns with a ticked part.
    EXPECT_EQ(Cells().GetColours().text, 0xA2A2A2u);
    ASSERT_EQ(Cells().GetRowCount(), 6);
    for (int row = 0; row < 6; ++row)
    {
        EXPECT_FALSE(Cells().GetCell(row, 0).editable);
        // Only the two angles can be typed. The axis is picked from a list of choices.
        EXPECT_EQ(Cells().GetCell(row, 1).editable, row >= kTiltRow);
    }
    EXPECT_THAT(Cells().GetCell(kAxisRow, 1).choices, ElementsAre(L"+X", L"+Y", L"+Z", L"-X", L"-Y", L"-Z"));
}

TEST_F(Evaluation, TickingARowEvaluatesThatPartAlone)
{
    Parts().SetCheck(0, true);
    // Part 1 is held fast, so there is no free direction to offer as the axis.
    EXPECT_EQ(Value(kResultRow), L"none");
    EXPECT_EQ(Value(kAxisRow), L"");

    log.Clear();
    Parts().SetCheck(2, true);
    // Selecting rows is not ticking them: neither line may move the tick or start another
    // evaluation.
    Parts().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    Parts().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_THAT(Ticked(), ElementsAre(2));
    // One reset comes first, then a trial of each axis with false as the last argument, which
    // leaves the part in place, and a single redraw at the end.
    EXPECT_THAT(log.Only({"ResetPartEvaluation", "TestPartDirection", "Redraw"}),
                ElementsAre("ResetPartEvaluation(0)", "TestPartDirection(0, 7, {1 0 0}, false)",
                            "TestPartDirection(0, 7, {0 1 0}, false)", "TestPartDirection(0, 7, {0 0 1}, false)",
                            "TestPartDirection(0, 7, {-1 0 0}, false)", "TestPartDirection(0, 7, {0 -1 0}, false)",
                            "TestPartDirection(0, 7, {0 0 -1}, false)", "Redraw()"));
    EXPECT_EQ(Value(kResultRow), L"+X, -Z");
    // The first free direction found becomes the proposed axis.
    EXPECT_EQ(Value(kAxisRow), L"+X");
    EXPECT_TRUE(IsGridEnabled());
    EXPECT_EQ(Cells().GetColours().text, kGridDefaultColour);

    log.Clear();
    Parts().SetCheck(2, false);
    EXPECT_THAT(log.Only({"ResetPartEvaluation", "Redraw"}), ElementsAre("ResetPartEvaluation(0)", "Redraw()"));
    EXPECT_FALSE(IsGridEnabled());
    EXPECT_FALSE(Buttons().Click(ID_APPLY_EVALUATION));
}

TEST_F(Evaluation, ApplyingMovesThePartAlongTheGridsDirection)
{
    Parts().SetCheck(1, true);
    AskFor(5, L"abc", L"");
    ASSERT_TRUE(Buttons().Click(ID_APPLY_EVALUATION));
    // Text that is no number counts as no angle, so the part goes straight along -Z without a
    // trial beforehand.
    EXPECT_THAT(Tests(), ElementsAre("TestPartDirection(0, 4, {0 0 -1}, true)"));

    AskFor(2, L"10", L"45");
    ASSERT_TRUE(Buttons().Click(ID_APPLY_EVALUATION));
    // A tilt of 10 and a turn of 45 degrees give x = y = sin 10 * cos 45 = 0.122788 and z = cos 10
    // = 0.984808. A tilted direction was not among the six trials, so it is tried first and then
    // applied.
    EXPECT_THAT(Tests(), ElementsAre("TestPartDirection(0, 4, {0.122788 0.122788 0.984808}, false)",
                                     "TestPartDirection(0, 4, {0.122788 0.122788 0.984808}, true)"));
    EXPECT_EQ(log.Count("ResetPartEvaluation"), 0u);
    EXPECT_EQ(Value(kResultRow), L"+X, -Z, +Z f: 10.00 a:45.00");
    EXPECT_EQ(Value(kAxisRow), L"+Z");

    // The angles stay for the next part, but the result does not.
    log.Clear();
    Parts().SetCheck(0, true);
    // Six axes plus the tilted direction still set in the grid. With nothing free for part 1 the
    // axis is not replaced and stays at +Z.
    EXPECT_EQ(Tests().size(), 7u);
    EXPECT_EQ(Value(kResultRow), L"none");
    EXPECT_EQ(Value(kAxisRow), L"+Z");
}

TEST_F(Evaluation, AnAngleThatIsNotWhollyANumberLeansNothing)
{
    Parts().SetCheck(1, true);
    // A decimal comma, trailing text and a number beyond the range of float. None may be read in
    // part, for instance as 2 or 5.
    for (const wchar_t* tilt : {L"2,5", L"5 deg", L"1e39"})
    {
        AskFor(2, tilt, L"");
        ASSERT_TRUE(Buttons().Click(ID_APPLY_EVALUATION));
        EXPECT_THAT(Tests(), ElementsAre("TestPartDirection(0, 4, {0 0 1}, true)")) << tilt;
        EXPECT_EQ(Value(kResultRow), L"+X, -Z") << tilt;
    }
}

TEST_F(Evaluation, AnglesWithoutAnAxisGiveNoTiltedTest)
{
    Parts().SetCheck(0, true);
    // Part 1 left the axis empty, so this angle has nothing to lean from and the next part gets
    // only the six axis trials.
    ASSERT_TRUE(Cells().Type(kTiltRow, 1, L"10"));
    log.Clear();
    Parts().SetCheck(1, true);
    EXPECT_EQ(Tests().size(), 6u);
    EXPECT_EQ(Value(kResultRow), L"+X, -Z");
}

TEST_F(Evaluation, AClickChoosesItsPartAndIsRepeatedOnceThePartsAreBack)
{
    // No row has part 99, so the click ticks nothing.
    Pick({}, 99);
    EXPECT_THAT(Ticked(), IsEmpty());
    Pick({}, 4);
    EXPECT_THAT(Ticked(), ElementsAre(1));

    log.Clear();
    // Plays the host's answer to the repeated click, which finds part 7 at that point once the
    // parts are back.
    log.On("PickStockPoint", [&] { Pick({}, 7); });
    Pick({}, 1);
    EXPECT_THAT(
        log.Only({"ResetPartEvaluation", "GetPartIds", "PickStockPoint"}),
        ElementsAre("ResetPartEvaluation(0)", "GetPartIds()", "PickStockPoint(40, 30)", "ResetPartEvaluation(0)"));
    // The tick follows the repeated click, not part 1 of the first one: that part was hit while
    // the stock was still changed by the evaluation.
    EXPECT_THAT(Ticked(), ElementsAre(2));
}

TEST_F(Evaluation, TheTickedPartIsRemovedOrAllArePutBack)
{
    simulation.partCount = 3;
    // Nothing is ticked yet, so this click must remove nothing; the log below holds only the
    // removal of part 4.
    ASSERT_TRUE(Buttons().Click(ID_REMOVE_EVALUATED_PART));
    Parts().SetCheck(1, true);
    log.On("RemovePart", [&] { verifier.partIds = {1, 7}; });
    ASSERT_TRUE(Buttons().Click(ID_REMOVE_EVALUATED_PART));
    EXPECT_THAT(log.Only({"RemovePart"}), ElementsAre("RemovePart(0, 4)"));
    EXPECT_THAT(Column(IDC_COLOR_LIST, 2), ElementsAre("1", "7"));

    Parts().SetCheck(1, true);
    // Set behind the bar's back, to show that putting the parts back also restores their
    // colouring.
    view.colorizationMode = ColorizationMode::None;
    log.Clear();
    ASSERT_TRUE(Buttons().Click(ID_CHUNK_ACTION));
    // During an evaluation this button only resets; the removal of chunks must stay out of it.
    EXPECT_THAT(log.Only({"ResetPartEvaluation", "RemoveChunksAtPoints"}), ElementsAre("ResetPartEvaluation(0)"));
    EXPECT_EQ(view.colorizationMode, ColorizationMode::MarkParts);
    EXPECT_THAT(Ticked(), IsEmpty());
}

TEST_F(Evaluation, AnotherDataModelIsRefused)
{
    view.machineKind = MachineKind::ThreeAxis;
    Parts().SetCheck(1, true);
    EXPECT_THAT(user.BoxTexts(),
                ElementsAre("Chunk removal mode not supported in 3-axis mode. Please switch to 5-axis mode."));
    EXPECT_THAT(Tests(), IsEmpty());
    EXPECT_THAT(Ticked(), IsEmpty());
    EXPECT_FALSE(IsGridEnabled());
}

// The evaluation goes on after the box, so its bar must still be there.
TEST_F(Evaluation, TheHostCannotBeClosedUnderTheRefusal)
{
    ShowFrame();
    ::SetActiveWindow(frame.Handle());
    view.machineKind = MachineKind::ThreeAxis;
    Parts().SetCheck(1, true);
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_TRUE(user.Boxes()[0].modal);
    // The box disables the frame only while it is open.
    EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST_F(Evaluation, ASecondInstanceWorksOnItsOwnStock)
{
    // The fixture has already started a single instance, which has to go before two can be
    // initialised.
    Destroy();
    secondVerifier.partIds = {1, 5};
    Initialise(2);
    Attach();
    Attach();
    MakeReady(1);
    qvVrfBarMeasure& bar = Controller(1).GetMeasureBar();
    bar.SetSelectionMode(SelectionMode::PartEvaluation);
    log.Clear();

    Gui(1).OnPickPoint(0, 0, {}, 0, 5, 0, 0);
    // The first number in each logged call is the instance, so 1 shows that the second stock is
    // addressed and not the first.
    EXPECT_THAT(log.Only({"ResetPartEvaluation"}), ElementsAre("ResetPartEvaluation(1)"));
    log.Clear();
    bar.RouteCommand(ID_APPLY_EVALUATION);
    bar.RouteCommand(ID_REMOVE_EVALUATED_PART);
    EXPECT_THAT(log.Only({"TestPartDirection", "RemovePart"}),
                ElementsAre("TestPartDirection(1, 5, {1 0 0}, true)", "RemovePart(1, 5)"));
}

TEST_F(Evaluation, EndsWhenTheStockChanges)
{
    using Handler = qvQuorvexPluginNotificationHandler;
    const std::function<void()> changes[] = {[&] { Notify(&Handler::OnChangedToolPathPosition); },
                                             [&] { Notify(&Handler::OnBeginRestart); }, [&] { DetectChunks(); }};
    for (const auto& change : changes)
    {
        Parts().SetCheck(0, true);
        // One more part before each change makes a refilled list distinguishable from one that was
        // left alone: the count goes from 3 to 4, 5 and 6.
        verifier.partIds.push_back(verifier.partIds.back() + 1);
        change();
        EXPECT_EQ(Parts().GetItemCount(), std::ssize(verifier.partIds));
        EXPECT_THAT(Ticked(), IsEmpty());
        EXPECT_FALSE(IsGridEnabled());
    }

    log.Clear();
    Notify(&Handler::OnChangedToolPathPosition);
    // With no part ticked there is no evaluation to end, so a new position must not read the parts
    // again.
    EXPECT_EQ(log.Count("GetPartIds"), 0u);
}

TEST_F(Evaluation, ChunksThatItsOwnWorkReportsLeaveTheListAlone)
{
    // The host reports chunks from inside the bar's own calls. Taking these reports for outside
    // changes would refill the list and lose the tick in the middle of the evaluation.
    log.On("TestPartDirection", [&] { DetectChunks(); });
    log.On("ResetPartEvaluation", [&] { DetectChunks(); });
    Parts().SetCheck(1, true);
    Measure().ResetEvaluation();
    EXPECT_THAT(Ticked(), ElementsAre(1));
}

TEST_F(Evaluation, AnotherColorizationEndsIt)
{
    Parts().SetCheck(1, true);
    log.Clear();
    Controller().SetColorizationMode(ColorizationMode::ToolNumber);
    EXPECT_GT(log.Count("ResetPartEvaluation"), 0u);
    EXPECT_EQ(verifier.selectionMode, SelectionMode::Point);
}

TEST_F(Evaluation, GoesOnAfterARestartInTheStoredColours)
{
    Destroy();
    // Emptied so that the colours can come only from the stored text.
    verifier.schemes = {};
    StoreParams([](qvQuorvexVerificationParams& params) {
        params.SetMarkPartsColorScheme(FormatSchemeText({{1, 1, 0, 0}, {2, 0, 0, 1}}));
    });
    Start();
    EXPECT_EQ(verifier.selectionMode, SelectionMode::PartEvaluation);
    ASSERT_EQ(Parts().GetItemCount(), 3);
    // The results fit an entry chosen by part number modulo the number of entries, counted from 0:
    // part 1 takes entry 1, blue, and part 4 takes entry 0, red.
    EXPECT_EQ(Parts().GetItemData(0), RGB(0, 0, 255));
    EXPECT_EQ(Parts().GetItemData(1), RGB(255, 0, 0));
    // Three parts share the two stored colours; the scheme is not extended to match them.
    EXPECT_EQ(verifier.GetColorScheme(ColorizationMode::MarkParts)->GetEntryCount(), 2);
}

TEST_F(Evaluation, RowsAreNeutralOnceTheSchemeHasNoColours)
{
    // Without entries there is no colour to choose from, yet the rows must remain.
    verifier.GetColorScheme(ColorizationMode::MarkParts)->Clear();
    Measure().RefreshEvaluationScheme();
    ASSERT_EQ(Parts().GetItemCount(), 3);
    EXPECT_EQ(Parts().GetItemData(1), kNeutralPartColor);
}

TEST_F(Evaluation, WorksOnAfterAnErrorOfTheHost)
{
    for (const char* failing :
         {"TestPartDirection", "ResetPartEvaluation", "GetPartIds", "RemovePart", "PickStockPoint"})
    {
        SCOPED_TRACE(failing);
        const HCURSOR cursor = ::GetCursor();
        log.Fail(failing);
        // Reaches each of the failing calls. The first click evaluates part 4 and the second puts
        // the parts back, which leaves nothing ticked. The third ticks part 7, so that the removal
        // has a part to work on.
        const auto useAll = [&] {
            Pick({}, 4);
            Pick({}, 7);
            Pick({}, 7);
            Measure().RouteCommand(ID_REMOVE_EVALUATED_PART);
        };
        EXPECT_THROW(useAll(), misc::qvException);
        // The cursor must be given back on the way out of the exception too.
        EXPECT_EQ(::GetCursor(), cursor);
        log.ClearScript();

        // The list is refilled, it evaluates, and a click puts the parts back.
        log.Clear();
        DetectChunks();
        EXPECT_EQ(log.Count("GetPartIds"), 1u);
        Parts().SetCheck(0, true);
        EXPECT_EQ(Tests().size(), 6u);
        Pick({}, 4);
        // Putting the parts back also unticks the list, so the next failing call starts from the
        // same state.
        EXPECT_EQ(log.Count("PickStockPoint"), 1u);
    }
}

TEST_F(Evaluation, TheListListensAgainAfterARefillThatFailed)
{
    log.Fail("GetPartIds");
    EXPECT_THROW(DetectChunks(), misc::qvException);
    // The failed refill may have left no rows, so the test adds one of its own. Six trials show
    // that the list's notifications are handled again.
    Parts().SetCheck(Parts().InsertItem(0, ""), true);
    EXPECT_EQ(Tests().size(), 6u);
}

} // namespace
} // namespace test
