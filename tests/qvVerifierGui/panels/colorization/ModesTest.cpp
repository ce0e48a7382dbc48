/*
 * Checks what each colorization mode does to the panel: its buttons, its colour list, the grid
 * below it, the menu and the colours handed to the verifier. Edits and the comparison mode wait
 * for the refresh button, while the other modes take effect at once. The refusals, the errors and
 * the check boxes that hide gouge labels are covered too. Two fixtures add readers that turn
 * visible state into short strings or lists, so a whole layout can be compared in one line.
 */
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "tests/qvVerifierGui/panels/colorization/ColorizationTest.h"
#include "tests/qvVerifierGui/support/CapturedStepLog.h"

namespace test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class Modes : public ColorizationTest
{
protected:
    std::vector<UINT> ShownButtons()
    {
        std::vector<UINT> shown;
        // The result keeps this order, so an expected list must name its buttons in the same one.
        for (const UINT id : {ID_AUTO_ADJUST, ID_RESET_COLORS, ID_NO_ADJUSTMENT, ID_SHOW_COLLISIONS, ID_FLUTE_COLOR})
        {
            if (Buttons().GetButton(id).shown)
                shown.push_back(id);
        }
        return shown;
    }

    // The headers, and then the top row: "|From|To / |0.8000|Max". Empty while the list is hidden.
    static std::string TopOfList()
    {
        // Tests the list's own style bit, which does not depend on whether its parent windows are
        // visible.
        if (!(Rows().GetStyle() & WS_VISIBLE))
            return {};
        std::string headers, cells;
        for (int column = 0; column < Rows().GetColumnCount(); ++column)
        {
            headers += (column > 0 ? "|" : "") + Rows().GetColumnHeading(column);
            cells += (column > 0 ? "|" : "") + Rows().GetItemText(0, column);
        }
        return headers + " / " + cells;
    }
};

TEST_F(Modes, EachEntrySetsUpThePanelAndRecolorsTheStock)
{
    struct Entry
    {
        // Expected state after the entry is chosen. The list is in the form that TopOfList gives,
        // and rows of 0 skip the checks of row count and colours.
        ColorizationMode mode;
        std::vector<UINT> buttons;
        std::string list;
        int rows;
        bool editView;
    };
    const std::vector<UINT> jobButtons = {ID_RESET_COLORS, ID_FLUTE_COLOR};
    // In the order of the drop-down, because the loop chooses by index and expects the mode at the
    // same place. In "||2|Ball mill; D=6.00|20" the first two cells have no text, and tool 2
    // follows with its description and its operation.
    const Entry entries[] = {
        {None, {ID_NO_ADJUSTMENT}, "", 0, false},
        {ToolNumber, jobButtons, "All||No.|Tool|Operations / ||2|Ball mill; D=6.00|20", 2, false},
        {OperationNumber, jobButtons, "All||No.|Operation / ||1|Rough", 3, false},
        {Comparison, {ID_AUTO_ADJUST}, "|From|To / |0.08000|Max", 9, true},
        {HeightChange, {ID_RESET_COLORS}, "|From|To / |0.8000|Max", 9, true},
        {OrientationChange, {ID_RESET_COLORS}, "|From|To / |1.00000|Max", 9, true},
        {Length, {ID_RESET_COLORS}, "|From|To / |0.8000|Max", 9, true},
        {MarkParts, {ID_RESET_COLORS}, "|No. / |1", 6, false},
        {RemovedMaterial, {ID_RESET_COLORS}, "| / |Removed material", 1, false},
        {GougeExcess, {ID_NO_ADJUSTMENT}, "| / |Gouge", 3, false},
        {Textured, {ID_NO_ADJUSTMENT, ID_SHOW_COLLISIONS}, "", 0, false},
    };
    // Without both images the drop-down has ten entries, and the last choice below would fail.
    AddTextures();
    Start();
    for (int index = 0; const Entry& entry : entries)
    {
        SCOPED_TRACE(index);
        ASSERT_TRUE(Buttons().Choose(ID_COLORIZATION_MODE, index++));
        EXPECT_EQ(Gui().GetColorizationMode(), entry.mode);
        EXPECT_EQ(ShownButtons(), entry.buttons);
        EXPECT_EQ(TopOfList(), entry.list);
        EXPECT_EQ(guiService.FindSplitter(Pane(PaneKind::Colorization))->IsLowerRowShown(), entry.editView);
        EXPECT_EQ(verifier.chunkHandler.IsEmpty(), entry.mode != MarkParts);

        // Comparison is the one mode that is not applied when it is chosen. Until the refresh the
        // verifier stays in OperationNumber, the entry just before it in the table.
        EXPECT_EQ(AsksForRefresh(), entry.mode == Comparison);
        if (entry.mode == Comparison)
        {
            EXPECT_EQ(view.colorizationMode, OperationNumber);
            Click(ID_REFRESH_SCENE);
            EXPECT_FALSE(AsksForRefresh());
        }
        EXPECT_EQ(view.colorizationMode, entry.mode);
        if (entry.rows > 0)
        {
            EXPECT_EQ(Rows().GetItemCount(), entry.rows);
            // Compared after the refresh, as only then does the host hold the same colours as the
            // list in every mode.
            EXPECT_EQ(HostColors(entry.mode), Rows().GetEntries());
        }
    }
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

TEST_F(Modes, TheListAndTheGridFillTheirRowsOfThePane)
{
    Start();
    Choose(Comparison);
    const qvVrfBarColorizationEditView& editView = Controller().GetColorizationEditView();
    // The second size is wider but lower, so one pass grows the width while it shrinks the height.
    for (const SIZE size : {SIZE{300, 500}, SIZE{420, 350}})
    {
        WindowRef(Pane(PaneKind::Colorization).GetWindow()).Resize(size.cx, size.cy);
        const int width = Width(Bar(PaneKind::Colorization).GetClientRect());
        EXPECT_NEAR(width, size.cx, 10);
        const RECT list = Rows().GetWindowRect();
        const RECT grid = WindowRef(editView.GetGrid().GetWindow()).GetWindowRect();
        EXPECT_EQ(Width(list), width);
        EXPECT_EQ(Width(grid), width);
        // The grid keeps 126 pixels at either pane height, so the list above it takes up the whole
        // difference. The 5 pixels below are the gap between the two.
        EXPECT_EQ(Height(grid), 126);
        EXPECT_EQ(grid.top - list.bottom, 5);
    }
}

TEST_F(Modes, AnEditReachesTheHostWithRefreshScene)
{
    Start();
    PickColor(1, kOddColor);
    EXPECT_TRUE(AsksForRefresh());
    // Row 1 stands for key 2, since operations are keyed from 1 here. The host must still have its
    // old colour at this point.
    EXPECT_NE(HostColors(OperationNumber).at(2), kOddColor);

    log.Clear();
    Click(ID_REFRESH_SCENE);
    EXPECT_EQ(HostColors(OperationNumber).at(2), kOddColor);
    // The 3 is the value of OperationNumber, while its place in the drop-down is 2. The redraw
    // comes before the mode is set.
    EXPECT_THAT(log.Only({"Redraw", "SetColorizationMode"}), ElementsAre("Redraw()", "SetColorizationMode(3)"));
    EXPECT_FALSE(AsksForRefresh());
}

TEST_F(Modes, AStoredComparisonWaitsForRefreshSceneWhichChunkDetectionForbids)
{
    StoreParams([](Params& params) { params.SetWorkpieceDrawModes(Comparison); });
    Start();
    EXPECT_TRUE(AsksForRefresh());

    // The comparison is still pending, and the check takes place at the refresh, not when chunk
    // detection is switched on.
    Gui().SetChunkDetection(true);
    Click(ID_REFRESH_SCENE);
    EXPECT_THAT(user.BoxTexts(), ElementsAre(GetGUIText(kTextNoComparisonWithChunks).ToAnsi()));
    // The refused refresh leaves the verifier without colorization, but the comparison stays
    // chosen, so the next refresh can apply it.
    EXPECT_EQ(view.colorizationMode, None);

    Gui().SetChunkDetection(false);
    log.Clear();
    Click(ID_REFRESH_SCENE);
    // Here the mode is set before the redraw and once more after it.
    EXPECT_THAT(log.Only({"Redraw", "SetColorizationMode"}),
                ElementsAre("SetColorizationMode(1)", "Redraw()", "SetColorizationMode(1)"));
}

TEST_F(Modes, WithoutATargetTheComparisonIsRefusedAloudOnlyOnceReady)
{
    view.comparisonAvailable = false;
    StoreParams([](Params& params) { params.SetWorkpieceDrawModes(Comparison); });
    Start();
    // During loading the unavailable mode is dropped for None without a message, as the user has
    // not asked for anything yet.
    EXPECT_EQ(List().GetMode(), None);
    EXPECT_THAT(user.BoxTexts(), IsEmpty());

    Choose(Comparison);
    EXPECT_THAT(user.BoxTexts(), ElementsAre(GetGUIText(kTextComparisonUnavailable).ToAnsi()));
    // Chosen by hand, the same mode brings up a message and falls back to OperationNumber, in the
    // verifier and in the toolbar.
    EXPECT_EQ(view.colorizationMode, OperationNumber);
    EXPECT_EQ(Buttons().GetDropDownIndex(ID_COLORIZATION_MODE), 2);
    EXPECT_TRUE(hostFacade.IsRenderingAutomatic());
}

TEST_F(Modes, AutomaticRenderingIsOffDuringASwitchAndComesBackAfterAnError)
{
    Start();
    // The hook runs in the middle of the switch, where it can see that rendering is held back, and
    // then makes the switch fail.
    log.On("Redraw", [&] {
        EXPECT_FALSE(hostFacade.IsRenderingAutomatic());
        throw misc::qvException(0, L"no redraw");
    });
    EXPECT_THROW(List().OnColorizationMode(), misc::qvException);
    // The setting must be restored on the way out of an exception too, or the scene would no
    // longer render by itself.
    EXPECT_TRUE(hostFacade.IsRenderingAutomatic());
}

TEST_F(Modes, LeavingMarkPartsEndsThePartEvaluation)
{
    Start();
    // The measure bar's mode takes the colour list along to MarkParts. Leaving MarkParts works the
    // other way round and sets the selection back to Point.
    Controller().GetMeasureBar().SetSelectionMode(SelectionMode::PartEvaluation);
    EXPECT_EQ(List().GetMode(), MarkParts);
    Choose(Length);
    EXPECT_EQ(verifier.selectionMode, SelectionMode::Point);
    EXPECT_EQ(view.colorizationMode, Length);
}

TEST_F(Modes, TheMenuOffersWhatTheModeAllows)
{
    const std::vector<UINT> rowCommands = {ID_INSERT_COLOR_ABOVE, ID_INSERT_COLOR_BELOW, ID_REMOVE_SELECTED_COLORS};
    Start();
    // Three results to tell apart: operation rows open a menu without commands, an automatic
    // gradient opens none, and a user-defined one offers the row commands.
    EXPECT_EQ(UseMenu(0, 0), std::vector<UINT>{});
    Choose(Length);
    EXPECT_EQ(UseMenu(0, 0), std::nullopt);
    ChooseRangeType(RangeType::UserDefined);
    EXPECT_EQ(UseMenu(0, 0), rowCommands);
    Choose(Comparison);
    // The comparison still has its automatic range here, so its rows cannot be changed and only
    // the reset is offered.
    EXPECT_EQ(UseMenu(0, 0), std::vector<UINT>{ID_RESET_RANGE});

    // Rows past the names must not take other texts, nor ask for missing ones.
    Choose(RemovedMaterial);
    // The mode starts with one named row. The insertions above it push the list past 40 rows, and
    // a row without a name must show empty text.
    for (int count = 0; count < 45; ++count)
        UseMenu(0, ID_INSERT_COLOR_ABOVE);
    EXPECT_GT(Rows().GetItemCount(), 40);
    EXPECT_EQ(Rows().GetItemText(1, 1), "");
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

TEST_F(Modes, ButtonsAreDisabledOutOfUseAndAutoAdjustNeedsDeviations)
{
    Start();
    Choose(Comparison);
    EXPECT_TRUE(Buttons().GetButton(ID_AUTO_ADJUST).enabled);
    // Nothing is notified of the change: the button's state is worked out when it is asked for.
    verifier.hasDeviationData = false;
    EXPECT_FALSE(Buttons().GetButton(ID_AUTO_ADJUST).enabled);

    Gui().Deactivate();
    EXPECT_FALSE(Buttons().GetButton(ID_COLORIZATION_MODE).enabled);
    EXPECT_FALSE(Buttons().GetButton(ID_REFRESH_SCENE).enabled);
    EXPECT_FALSE(Rows().IsWindowEnabled());
}

TEST_F(Modes, AnErrorWhileEnablingIsLoggedByTheListAndThenByTheBar)
{
    Start();
    // Created after Start, so that it captures only the steps of the failing call.
    const CapturedStepLog steps;
    log.Fail("GetColorScheme");
    EXPECT_THROW(Controller().EnableUI(true, true), misc::qvException);
    // The exception passes through the list first and then through the bar that called it, and
    // each adds its line, the inner one first.
    EXPECT_THAT(steps.Text(), testing::StartsWith(steps.Line(31, L"qvVrfBarColorizationList::EnableUI") +
                                                  steps.Line(20, L"qvVrfBarColorization::EnableUI")));
}

class Labels : public ColorizationTest
{
protected:
    // One gouge for each operation, made by its tool.
    void StartWithGouges()
    {
        Start();
        // The labels are enabled before any gouge is reported, so the reports below already create
        // visible ones.
        Gui().EnableGougeLabels(true);
        std::vector<qvQuorvexDeviationReport::Entry> gouges;
        for (const auto& operation : hostFacade.GetOperations())
        {
            // The operation's first tool is taken for the one that made the gouge.
            gouges.push_back({.operationNumber = operation.GetOperationNumber(),
                              .toolNumber = static_cast<int>(operation.GetToolsBegin()->GetNumber())});
        }
        ReportGouges(gouges);
    }

    // "+-+" when the second is hidden.
    std::string Shown() const
    {
        std::string shown;
        for (const host::Label& label : ScriptedHost::Labels(view))
            shown += label.visible ? '+' : '-';
        return shown;
    }
};

TEST_F(Labels, ACheckBoxHidesThoseOfItsRowUntilTheModeIsLeft)
{
    StartWithGouges();
    Rows().SetCheck(0, false);
    EXPECT_EQ(Shown(), "-++");
    // Enabling the labels again must not bring back those that an unticked row hides.
    Gui().EnableGougeLabels(true);
    EXPECT_EQ(Shown(), "-++");

    Choose(ToolNumber);
    // The ticks belong to the mode's rows, so a change of mode shows every label again.
    EXPECT_EQ(Shown(), "+++");
    Rows().SetCheck(1, false);
    EXPECT_EQ(Rows().GetItemText(1, 2), "5");
    // Row 1 is tool 5, which works in the first and the third operation, so both of their labels
    // go.
    EXPECT_EQ(Shown(), "-+-");
    Choose(None);
    EXPECT_EQ(Shown(), "+++");
}

TEST_F(Labels, WithLegacyNumberingARowStandsForItsNumber)
{
    const qvQuorvexTool tool(1, L"Drill", host::kDrill, 4);
    hostFacade.SetJob({.operations = {{30, L"", {tool}}, {10, L"", {tool}}, {30, L"", {tool}}, {20, L"", {tool}}},
                       .machineFileName = {}});
    hostFacade.GetToolpathManager()->GetGraphicIniParams().SetOperationNumberLegacyMode(true);
    StartWithGouges();
    EXPECT_TRUE(hostFacade.GetVerificationService().HasLegacyNumbering());
    // The four operations give three rows, sorted by number, because the two with number 30 share
    // one.
    EXPECT_THAT(Keys(HostColors(OperationNumber)), ElementsAre(10, 20, 30));

    Rows().SetCheck(0, false);
    // Row 0 is number 10, the second operation. Unticking row 2, number 30, then hides the first
    // and the third as well, which gives "---+".
    EXPECT_EQ(Shown(), "+-++");
    Rows().SetCheck(2, false);
    EXPECT_EQ(Shown(), "---+");
}

TEST_F(Labels, OperationsOfOneNumberShowThemOnlyWhileAllTheirRowsAreTicked)
{
    const qvQuorvexTool tool(1, L"Drill", host::kDrill, 4);
    hostFacade.SetJob({.operations = {{30, L"", {tool}}, {10, L"", {tool}}, {30, L"", {tool}}}, .machineFileName = {}});
    StartWithGouges();
    Rows().SetCheck(2, false);
    // A gouge carries only the operation number. Unticking the third operation therefore hides the
    // label of the first too, as both have number 30.
    EXPECT_EQ(Shown(), "-+-");
    Rows().SetCheck(0, false);
    Rows().SetCheck(2, true);
    // Row 2 is ticked again but row 0 is not, so number 30 stays hidden.
    EXPECT_EQ(Shown(), "-+-");
    Rows().SetCheck(0, true);
    EXPECT_EQ(Shown(), "+++");
}

TEST_F(Labels, TheFirstHeaderTicksAllRowsOrElseNoneAndRendersOnce)
{
    StartWithGouges();
    Rows().SetCheck(1, false);
    log.Clear();
    // A click on another column's header changes nothing and renders nothing.
    NotifyOfList(LVN_COLUMNCLICK, 2);
    EXPECT_EQ(Shown(), "+-+");
    NotifyOfList(LVN_COLUMNCLICK);
    // One row was unticked, so the first click ticks them all. The next finds all ticked and
    // clears them.
    EXPECT_EQ(Shown(), "+++");
    NotifyOfList(LVN_COLUMNCLICK);
    EXPECT_EQ(Shown(), "---");
    // One rendering for each click that changed something, not one for each row.
    EXPECT_EQ(log.Count("RenderScene"), 2u);
}

} // namespace
} // namespace test
