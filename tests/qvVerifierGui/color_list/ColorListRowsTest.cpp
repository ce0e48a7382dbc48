/*
 * Checks the rows, headers, check boxes and painting of the colour list through the real control.
 * Most tests call Show or SetScheme and then compare the rows joined by bars; others change the
 * list directly and look at the effect on the labels, the host's scheme or the toolbar. A change
 * of row order appears only after FillRows, so SetAscending is followed by it. Label names in
 * parentheses stand for hidden labels.
 */
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "tests/qvVerifierGui/color_list/ColorListFixture.h"
#include "tests/qvVerifierGui/support/CapturedStepLog.h"
#include "tests/qvVerifierGui/support/ScriptedTexts.h"

namespace test
{
namespace
{

using enum ColorizationMode;
using ColorListRows = ColorListFixture;
using Colors = std::vector<COLORREF>;

TEST_F(ColorListRows, ARangeShowsBothLimitsOfEachClass)
{
    EXPECT_EQ(Headers(), ":18|From:65|To:65");
    EXPECT_EQ(Rows(), (Texts{"|0.5|Max", "|0.1|0.5", "|Min|0.1"}));
    EXPECT_EQ(RowColors(), (Colors{kBlue, kGreen, kRed}));

    // The same three classes in reverse: the row with Max moves from the top to the bottom, and
    // From stays the smaller limit.
    List().SetAscending(true);
    List().FillRows();
    EXPECT_EQ(Rows(), (Texts{"|Min|0.1", "|0.1|0.5", "|0.5|Max"}));

    // A lone open top has no neighbour to take a limit from, so its class runs from Min to Max.
    Show(OrientationChange, {{kOpenTop, kRed}});
    EXPECT_EQ(Rows(), Texts{"|Min|Max"});
}

TEST_F(ColorListRows, AnUnconfiguredListDescendsWithSixDecimalsButNamedRowsAscend)
{
    qvColorSchemeListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, {0, 0, 200, 200}, frame, 1));
    list.SetController(&Controller());
    list.SetMode(ColorListKind::ValueClasses, kTextColumnLowerLimit.number, 0, JobRowSource::Operations);
    // No scheme is needed to show entries: the null pointer is accepted and the rows come from the
    // map.
    list.SetScheme(nullptr, {{-0.05f, kRed}, {0.1f, kGreen}}, false, false);
    EXPECT_EQ(list.GetItemText(0, 1), "0.100000");
    EXPECT_EQ(list.GetItemText(1, 1), "-0.050000");

    list.SetMode(ColorListKind::NamedRows, kTextRowGouge.number, 0, JobRowSource::Operations);
    list.FillRows();
    float key = 0;
    double red = 0, green = 0, blue = 0;
    // Row 0 held 0.1 above and holds -0.05 now, so the kind of list decides the order here,
    // without a call of SetAscending. The colour comes back as fractions, 255 as 1.0.
    list.GetRowEntry(0, key, red, green, blue);
    EXPECT_EQ(std::tuple(key, red, green, blue), std::tuple(-0.05f, 1.0, 0.0, 0.0));
}

TEST_F(ColorListRows, NumbersAreTruncatedAndOnlyTheKnownRowsHaveNames)
{
    Show(MarkParts, {{1, kRed}});
    EXPECT_EQ(Headers(), ":18|No.:65");
    // 2.7 loses its fraction and reads 2, not 3. The open top does not fit into an int and is
    // shown as the largest one, 2147483647.
    Show(MarkParts, {{1, kRed}, {2.7f, kGreen}, {kOpenTop, kBlue}});
    EXPECT_EQ(Rows(), (Texts{"|1", "|2", "|2147483647"}));

    // Three names exist for this mode. The fourth row gets an empty text but is kept, with its
    // colour.
    Show(GougeExcess, {{1, kRed}, {2, kGreen}, {3, kBlue}, {4, kRed}});
    EXPECT_EQ(Rows(), (Texts{"|Gouge", "|Within tolerance", "|Excess", "|"}));
    EXPECT_EQ(RowColors(), (Colors{kRed, kGreen, kBlue, kRed}));

    Show(RemovedMaterial, {{1, kRed}, {2, kGreen}});
    EXPECT_EQ(Rows(), (Texts{"|Removed material", "|"}));
}

TEST_F(ColorListRows, OperationRowsAreCheckedAndShowTheirPositionsWithLegacyNumbering)
{
    hostFacade.SetJob(
        {.operations = {{7, L"Rough", {}}, {4, L"Drill", {}}, {7, L"Finish", {}}}, .machineFileName = {}});
    // Without legacy numbering a key is the operation's position, so both operations numbered 7
    // have a row of their own. Key 4 has no operation behind it and leaves the text empty.
    Show(OperationNumber, {{1, kRed}, {2, kGreen}, {3, kBlue}, {4, kRed}});
    EXPECT_EQ(Headers(), "All:32|:18|No.:65|Operation:200");
    EXPECT_EQ(Rows(), (Texts{"||1|Rough", "||2|Drill", "||3|Finish", "||4|"}));
    EXPECT_TRUE(List().GetCheck(0) && List().GetCheck(3));

    hostFacade.GetToolpathManager()->GetGraphicIniParams().SetOperationNumberLegacyMode(true);
    // Now a key is the operation number. The two operations with number 7 share one row, which
    // takes the comment of the first, Rough, and lists both positions, 1 and 3.
    Show(OperationNumber, {{4, kRed}, {7, kGreen}});
    EXPECT_EQ(Headers(), "All:32|:18|No.:65|Operation:200|Position in job:125");
    EXPECT_EQ(Rows(), (Texts{"||4|Drill|2", "||7|Rough|1, 3"}));

    // The index counts rows from 0. Legacy numbering leaves two rows here, so index 2 is past the
    // end and the text passed in, "given", stays as it was.
    const auto describe = [&](int index, bool legacy) {
        misc::qvstring text = L"given", positions;
        qvColorSchemeListCtrl::GetOperationRowTexts(hostFacade, index, text, positions, legacy);
        return (text + L"|" + positions).ToUtf8();
    };
    EXPECT_EQ((Texts{describe(2, false), describe(1, true), describe(2, true)}),
              (Texts{"Finish|", "Rough|1, 3", "given|"}));
}

TEST_F(ColorListRows, ToolRowsDescribeTheFirstToolOfEachNumber)
{
    const qvQuorvexTool mill(5, L"mill", host::kFlatEndMill, 10, {L"long", L"coated"});
    const qvQuorvexTool drill(2, L"drill", host::kDrill, 6.126);
    hostFacade.SetJob(
        {.operations = {{10, L"", {mill}}, {20, L"", {mill}}, {30, L"", {mill, drill}}}, .machineFileName = {}});
    // Operation 30 lists two tools and is counted for neither, so the drill shows None and the
    // mill only 10 and 20. The diameter is rounded, 6.126 to 6.13. There is no third tool, and the
    // third row therefore shows number 0 instead of its key 6.
    Show(ToolNumber, {{2, kRed}, {5, kGreen}, {6, kBlue}});
    EXPECT_EQ(Headers(), "All:32|:18|No.:65|Tool:200|Operations:125");
    EXPECT_EQ(Rows(),
              (Texts{"||2|Drill; D=6.13|None", "||5|End mill; D=10.00; long coated |10,20", "||0|; D=0.00|None"}));

    const auto describe = [&](int index) {
        std::uint64_t number = 0;
        double diameter = 0;
        misc::qvstring name = L"given", operations, comment, type;
        qvColorSchemeListCtrl::GetToolRowTexts(hostFacade, number, diameter, name, operations, comment, type, index);
        return std::pair(std::to_string(number) + " " +
                             (name + L"|" + operations + L"|" + comment + L"|" + type).ToUtf8(),
                         diameter);
    };
    EXPECT_EQ(describe(1), std::pair(std::string("5 mill|10,20|long coated |End mill"), 10.0));
    // Past the last tool the number and diameter are 0 and the operations read None, while the
    // name keeps the value it was given.
    EXPECT_EQ(describe(2), std::pair(std::string("0 given|None||"), 0.0));
}

TEST_F(ColorListRows, UntickingAToolHidesItsLabelsInEitherRowOrder)
{
    Show(ToolNumber, {{2, kRed}, {5, kGreen}});
    Controller().GetLabels().EnableGougeLabels(true);
    ReportGouges({{.deviation = -1, .operationNumber = 10, .toolNumber = 5},
                  {.deviation = -1, .operationNumber = 20, .toolNumber = 2}});
    // Rows ascend here, so row 0 is tool 2, and only the label of that tool is hidden.
    List().SetCheck(0, false);
    EXPECT_EQ(LabelNames(view), (Texts{"gouge_op0tool5", "(gouge_op1tool2)"}));

    List().SetAscending(false);
    // Refilling ticks the rows again and brings the hidden label back. Row 0 is tool 5 from here
    // on, so the same untick must now hide the other label: a row has to be matched to its tool by
    // key, not by position.
    List().FillRows();
    EXPECT_EQ(LabelNames(view), (Texts{"gouge_op0tool5", "gouge_op1tool2"}));
    List().SetCheck(0, false);
    EXPECT_EQ(LabelNames(view), (Texts{"(gouge_op0tool5)", "gouge_op1tool2"}));
}

TEST_F(ColorListRows, TheHostsSchemeChangesOnlyWhenTheEntriesAreApplied)
{
    host::ColorScheme scheme;
    scheme.AddEntry(3, 1, 0, 0);
    // The list works on its own copy of the entries; the host's scheme still has its single entry
    // until ApplyToScheme replaces it, which also removes key 3.
    List().SetScheme(&scheme, range, false, false);
    EXPECT_EQ(scheme.GetEntryCount(), 1);
    List().ApplyToScheme();
    EXPECT_EQ(ToColorMap(ListEntries(scheme)), range);

    // Added after the open top, yet shown between 0.5 and Max, because the rows are sorted by key.
    scheme.AddEntry(3, 1, 0, 0);
    // A width other than the initial 65, to show that resetting the list within the same mode
    // keeps a column the user has resized.
    List().SetColumnWidth(1, 99);
    List().Reset(&scheme, true, false);
    EXPECT_EQ(Rows(), (Texts{"|3.0|Max", "|0.5|3.0", "|0.1|0.5", "|Min|0.1"}));
    EXPECT_EQ(Headers(), ":18|From:99|To:65");

    // A null scheme leaves the four rows in place, and applying them afterwards must do no harm.
    List().Reset(nullptr, false, true);
    List().ApplyToScheme();
    EXPECT_EQ(List().GetItemCount(), 4);
    EXPECT_EQ(Headers(), ":18|From:99|To:65");
}

TEST_F(ColorListRows, TheLimitColumnsGrowToShowALongLimit)
{
    Show(OrientationChange, {{1e12f, kRed}, {kOpenTop, kBlue}});

    const int needed = List().GetStringWidth(List().GetItemText(0, 1));
    // Guards the test itself: if the text fitted into the initial width of 65, the checks below
    // would prove nothing. The long limit is the From of row 0 and the To of row 1, so both
    // columns have to grow.
    ASSERT_GT(needed, 65);
    EXPECT_GT(List().GetColumnWidth(1), needed);
    EXPECT_GT(List().GetColumnWidth(2), needed);
}

TEST_F(ColorListRows, BuildersRefillTheRowsAndAskForARefresh)
{
    // Neither call has anything to build: mark parts have no range, and limits of 1 and 1 span
    // nothing. The entries stay and no refresh is asked for.
    List().BuildDefaultScheme(MarkParts, 0, 0, 0, 1, true, 3);
    List().RescaleScheme(1, 1);
    EXPECT_EQ(List().GetEntries(), range);
    EXPECT_FALSE(AsksForRefresh());

    // The limits arrive as 4 and 2 and are put in order. The list keeps its three classes despite
    // the 9.
    List().BuildDefaultScheme(OrientationChange, 0, 0, 4, 2, false, 9);
    EXPECT_EQ(Rows(), (Texts{"|4.0|Max", "|2.0|4.0", "|Min|2.0"}));
    EXPECT_TRUE(AsksForRefresh());

    verifier.schemes.Find(Comparison)->SetOffset(1);
    verifier.deviationMinimum = -1;
    verifier.deviationMaximum = 2;
    // The limits are the deviations moved by the comparison scheme's offset: -1 + 1 = 0 and 2 + 1
    // = 3, with even steps between them.
    List().ApplyDeviationRange(OrientationChange);
    EXPECT_EQ(Rows(), (Texts{"|3.0|Max", "|2.0|3.0", "|1.0|2.0", "|0.0|1.0", "|Min|0.0"}));
}

TEST_F(ColorListRows, AFailedFillIsLoggedAndLeavesTheCheckBoxesWorking)
{
    Show(ToolNumber, {{2, kRed}, {5, kGreen}});
    Controller().GetLabels().EnableGougeLabels(true);
    ReportGouges({{.deviation = -1, .operationNumber = 20, .toolNumber = 2}});
    {
        ScriptedTexts texts;
        texts.Remove(kTextRowGouge);
        const CapturedStepLog stepLog;
        List().SetMode(ColorListKind::NamedRows, kTextRowGouge.number, 0, JobRowSource::Tools);
        // Reset has to log the step and still pass the exception on to its caller.
        EXPECT_ANY_THROW(List().Reset(verifier.schemes.Find(GougeExcess), true, false));
        EXPECT_EQ(stepLog.Text(), CapturedStepLog::Line(80, L"qvColorSchemeListCtrl::Reset"));
    }
    // Ticked first, so that the next line is a real change whatever state the failed fill left
    // behind.
    List().SetCheck(0, true);
    List().SetCheck(0, false);
    EXPECT_EQ(LabelNames(view), Texts{"(gouge_op1tool2)"});
}

TEST_F(ColorListRows, TheColourCellIsPaintedInTheRowsColourEvenWhileTheRowIsSelected)
{
    const RECT client = List().GetClientRect();
    const HDC screen = ::GetDC(nullptr);
    const HDC canvas = ::CreateCompatibleDC(screen);
    // Made from the screen, since a new memory DC holds a monochrome bitmap and would give a
    // monochrome one. It stays selected in the canvas, so the canvas is deleted before it.
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    ::SelectObject(canvas, bitmap);
    const auto pixel = [&](int row, int column) {
        // Left of any text.
        return ::GetPixel(canvas, List().GetSubItemRect(row, column, LVIR_LABEL).left + 3, CellCentre(row, column).y);
    };
    // The colour column is 0, or 1 where the check box column comes first.
    for (const auto& [mode, column] : {std::pair(OrientationChange, 0), std::pair(OperationNumber, 1)})
    {
        Show(mode, range);
        List().SetFocus();
        // A selected row is normally drawn in the highlight colour; row 1 must keep its own colour
        // in the colour cell.
        List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        List().SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas), PRF_CLIENT | PRF_ERASEBKGND);
        EXPECT_EQ((Colors{pixel(0, column), pixel(1, column), pixel(2, column)}), RowColors());
        // The cell to the right in an unselected row keeps the list's background, so the colour
        // does not spill over.
        EXPECT_EQ(pixel(0, column + 1), List().GetBkColor());
    }

    ::DeleteDC(canvas);
    ::DeleteObject(bitmap);
    ::ReleaseDC(nullptr, screen);
}

} // namespace
} // namespace test
