/*
 * Drives in-place editing of the color list with posted mouse and keyboard messages and checks the
 * entries, the shown rows and the requests for a refresh. An edit opens on a cell, either by
 * clicks or through EditCell, and is committed when the editor loses the focus, so many tests
 * simply give the focus back to the list. Lists of ranges show their entries from the top down:
 * row 0 is the last entry, and a row's lower limit is the upper limit of the row below. Lists of
 * numbers run upwards, with row 0 for the first entry.
 */
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrlEdit.h"
#include "qvVerifierGui/resources/TextIds.h"
#include "tests/qvVerifierGui/color_list/ColorListFixture.h"

namespace test
{
namespace
{

using enum ColorizationMode;
using Cell = std::pair<int, int>;

// What EditedCell returns while no editor is open; no real cell has these indices.
constexpr Cell kNoEditor{-1, -1};

class ColorListEditing : public ColorListFixture
{
protected:
    // At the middle of the part of the cell that shows.
    void Click(int row, int column, UINT message = WM_LBUTTONDOWN) const
    {
        // Clipped to the client area, because the middle of a row that is cut off at the bottom
        // may lie outside the window.
        RECT cell = List().GetSubItemRect(row, column, LVIR_LABEL);
        const RECT client = List().GetClientRect();
        ::IntersectRect(&cell, &cell, &client);
        const POINT point{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        // The release is queued before anything is pumped, since a list view may wait for it while
        // it handles the press.
        List().PostMessage(message, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        List().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        MessageLoop::PumpPending();
    }

    void Select(int row) const { List().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED); }

    // Through the message loop, so that the dialogs around the list get their chance to take the key.
    static void Press(UINT key, UINT modifier = 0)
    {
        // The high bit marks a key as held down. Without a modifier it lands in entry 0, which
        // belongs to no key.
        BYTE keys[256]{};
        keys[modifier] = 0x80;
        ::SetKeyboardState(keys);
        for (const UINT message : {WM_KEYDOWN, WM_KEYUP})
        {
            // The focus is looked up for each message, as handling the key press may have closed
            // the editor or opened another one.
            WindowRef(::GetFocus()).PostMessage(message, key, 1);
            MessageLoop::PumpPending();
        }
        // Released again, or later keys would still see Shift or Ctrl held.
        keys[modifier] = 0;
        ::SetKeyboardState(keys);
    }

    static void Type(std::string_view text)
    {
        // The characters are queued together, so they go to the window that has the focus at the
        // start.
        for (const char character : text)
            WindowRef(::GetFocus()).PostMessage(WM_CHAR, character, 1);
        MessageLoop::PumpPending();
    }

    void Enter(int row, int column, const char* text) const
    {
        // Replaces the whole text at once; taking the focus away afterwards commits it.
        Require(List().EditCell(row, column)).SetWindowText(text);
        List().SetFocus();
    }

    // The cell under the one editor, which has the focus.
    Cell EditedCell() const
    {
        const WindowRef editor = ::FindWindowExA(List().Handle(), nullptr, WC_EDITA, nullptr);
        if (!editor.Handle())
            return kNoEditor;
        EXPECT_TRUE(editor.HasFocus());
        // Searching on from the first editor must find nothing, so a second one left open fails
        // here.
        EXPECT_FALSE(::FindWindowExA(List().Handle(), editor.Handle(), WC_EDITA, nullptr));
        // The cell is found from where the editor is on the screen, not from what the list
        // remembers about it.
        const RECT rect = List().ScreenToClient(editor.GetWindowRect());
        Cell cell;
        EXPECT_TRUE(
            List().HitTestCell({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, cell.first, cell.second));
        return cell;
    }
};

TEST_F(ColorListEditing, ASecondClickOpensAnEditorWhoseTextMovesTheLimit)
{
    // The first click only selects the row. Both clicks count as user input.
    Click(0, 1);
    EXPECT_EQ(EditedCell(), kNoEditor);
    Click(0, 1);
    EXPECT_EQ(EditedCell(), Cell(0, 1));
    EXPECT_EQ(guiService.GetUserInputCount(), 2);

    Type("0.3");
    EXPECT_FALSE(AsksForRefresh());
    Click(2, 2);
    EXPECT_EQ(EditedCell(), kNoEditor);
    // The lower limit of row 0 belongs to the middle entry. Its key goes from 0.5 to 0.3, and rows
    // 0 and 1 both show the new number.
    EXPECT_EQ(List().GetEntries(), (ColorMap{{0.1f, kRed}, {0.3f, kGreen}, {kOpenTop, kBlue}}));
    EXPECT_EQ(Rows(), (Texts{"|0.3|Max", "|0.1|0.3", "|Min|0.1"}));
    EXPECT_TRUE(AsksForRefresh());
}

TEST_F(ColorListEditing, AnAcceptedLimitShowsInTheRangeGrid)
{
    constexpr int maximumRow = 2, valueColumn = 1;
    List().ApplyToScheme();
    Enter(0, 1, "0.75");
    const misc::qvstring maximum = Grid(PaneKind::Colorization).GetCell(maximumRow, valueColumn).text;
    EXPECT_TRUE(maximum.ToUtf8().starts_with("0.75 ")) << maximum.ToUtf8();
}

TEST_F(ColorListEditing, LockedCellsOpenNoEditor)
{
    struct Case
    {
        ColorizationMode mode;
        Cell cell;
        bool opens;
    };
    // In a range list the open bottom in row 2, column 1 is locked, while the limit beside it can
    // be edited. Which columns are open otherwise depends on the mode.
    const Case cases[] = {{OrientationChange, {2, 1}, false}, {OrientationChange, {2, 2}, true},
                          {GougeExcess, {1, 1}, false},       {RemovedMaterial, {1, 1}, false},
                          {MarkParts, {2, 1}, true},          {OperationNumber, {1, 2}, true},
                          {OperationNumber, {1, 3}, false},   {ToolNumber, {1, 3}, false}};
    for (const auto& [mode, cell, opens] : cases)
    {
        // Closes the editor of the previous case before the list is filled anew.
        List().SetFocus();
        Show(mode, range);
        // With the row selected beforehand, a single click is enough to open an editor.
        Select(cell.first);
        Click(cell.first, cell.second);
        EXPECT_EQ(EditedCell(), opens ? cell : kNoEditor) << "mode " << static_cast<int>(mode);
    }

    Show(OrientationChange, range);
    List().SetReadOnly(true);
    // An answer that differs from the colors in use: had the chooser been obeyed, the entries
    // would have changed.
    guiService.GetAnswers().colour = [](COLORREF) { return RGB(1, 2, 3); };
    Select(1);
    Click(1, 0);
    Click(1, 0, WM_LBUTTONDBLCLK);
    Click(1, 1);
    EXPECT_EQ(EditedCell(), kNoEditor);
    EXPECT_EQ(List().GetEntries(), range);
}

TEST_F(ColorListEditing, ARefusedTextChangesNothing)
{
    // Refused for different reasons: 0.05 falls below the neighbouring limit 0.1, 0.5 equals the
    // next limit, two texts are no number, and the last three go to the open top, the open bottom
    // and the color column. EditCell opens an editor even there, so the refusal comes when the
    // text is committed.
    const std::tuple<int, int, const char*> cases[] = {{0, 1, "0.05"}, {0, 1, "0.3x"}, {2, 2, "0.5"}, {2, 2, ""},
                                                       {0, 2, "7"},    {2, 1, "-7"},   {1, 0, "0.3"}};
    for (const auto& [row, column, text] : cases)
    {
        Enter(row, column, text);
        EXPECT_EQ(List().GetEntries(), range) << row << ", " << column << ": " << text;
    }

    // The entries are replaced under an open editor.
    List().EditCell(1, 2)->SetWindowText("0.3");
    const ColorMap other{{0, kRed}, {1, kGreen}, {kOpenTop, kBlue}};
    // The typed 0.3 was meant for the old entries and must not reach the new ones when the editor
    // closes.
    List().SetScheme(List().GetScheme(), other, false, false);
    List().SetFocus();
    EXPECT_EQ(List().GetEntries(), other);
    EXPECT_FALSE(AsksForRefresh());
}

TEST_F(ColorListEditing, RowsThatTheOwnerHasWrittenAreNotReplacedByAnEdit)
{
    struct PartList : qvColorSchemeListCtrl
    {
        explicit PartList(qvQuorvexColorScheme* scheme) { m_scheme = scheme; }
    } list(verifier.schemes.Find(MarkParts));
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, {0, 0, 200, 200}, frame, 1));
    list.SetController(&Controller());
    list.SetMode(ColorListKind::Numbers, kTextColumnNumber.number, 0, JobRowSource::Operations);
    list.SetAscending(true);
    list.BuildColumns();
    list.LoadFromScheme();
    // This row is written by the owner and has no entry behind it. Had the edit rebuilt the rows
    // from the scheme, the count or the text would differ.
    list.InsertItem(0, "");
    list.SetTextRow(0, kRed, "17");

    list.EditCell(0, 1)->SetWindowText("-5");
    list.SetFocus();
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemText(0, 1), "17");
}

TEST_F(ColorListEditing, InAnAscendingListANumberMovesBetweenItsNeighbours)
{
    for (const auto& [mode, column] : {std::pair(MarkParts, 1), std::pair(OperationNumber, 2)})
    {
        // Step by step: 10 becomes 5, 20 becomes 25, 31 is refused because the next number is 30,
        // and 30 becomes 40. The final 26 would fit between 5 and 40, but it goes to a column that
        // does not hold the number.
        Show(mode, {{10, kRed}, {20, kGreen}, {30, kBlue}});
        Enter(0, column, "5");
        Enter(1, column, "25");
        Enter(1, column, "31");
        Enter(2, column, "40");
        Enter(1, column + 1, "26");
        EXPECT_EQ(List().GetEntries(), (ColorMap{{5, kRed}, {25, kGreen}, {40, kBlue}}));
    }
}

TEST_F(ColorListEditing, KeysMoveTheEditorAndStopAtTheEdges)
{
    struct Case
    {
        Cell from;
        UINT key;
        UINT modifier;
        Cell to;
    };
    // Tab skips the color column and wraps to the neighbouring row, so {0, 2} leads to {1, 1}. At
    // either end the editor stays where it is. Home and End move between rows only with Ctrl;
    // alone they leave the editor in its cell, as Left does.
    const Case cases[] = {
        {{0, 1}, VK_RETURN, 0, {1, 1}},
        {{2, 2}, VK_RETURN, 0, {2, 2}},
        {{0, 1}, VK_TAB, 0, {0, 2}},
        {{0, 2}, VK_TAB, 0, {1, 1}},
        {{2, 2}, VK_TAB, 0, {2, 2}},
        {{1, 2}, VK_TAB, VK_SHIFT, {1, 1}},
        {{1, 1}, VK_TAB, VK_SHIFT, {0, 2}},
        {{0, 1}, VK_TAB, VK_SHIFT, {0, 1}},
        {{1, 2}, VK_UP, 0, {0, 2}},
        {{0, 2}, VK_UP, 0, {0, 2}},
        {{1, 2}, VK_DOWN, 0, {2, 2}},
        {{2, 2}, VK_DOWN, 0, {2, 2}},
        {{2, 2}, VK_HOME, VK_CONTROL, {0, 2}},
        {{0, 1}, VK_END, VK_CONTROL, {2, 1}},
        {{1, 1}, VK_HOME, 0, {1, 1}},
        {{1, 1}, VK_END, 0, {1, 1}},
        {{1, 1}, VK_LEFT, 0, {1, 1}},
        {{1, 1}, VK_PRIOR, 0, {0, 1}},
        {{0, 2}, VK_NEXT, 0, {2, 2}},
    };
    for (const Case& c : cases)
    {
        List().EditCell(c.from.first, c.from.second);
        Press(c.key, c.modifier);
        EXPECT_EQ(EditedCell(), c.to) << "case " << &c - cases;
    }
    // Moving through the cells without typing must not count as a change.
    EXPECT_FALSE(AsksForRefresh());
}

TEST_F(ColorListEditing, EnterCommitsAndEscapeDoesNot)
{
    List().EditCell(0, 1);
    // The typed text replaces the old one rather than being added to it, so 0.5 becomes 0.7.
    Type("0.7");
    Press(VK_RETURN);
    // Enter has moved the editor to row 1, whose lower limit is 0.1. A commit of 0.2 would be
    // accepted there, so the unchanged 0.1 shows that Escape dropped it.
    Type("0.2");
    Press(VK_ESCAPE);
    EXPECT_EQ(EditedCell(), kNoEditor);
    EXPECT_TRUE(List().HasFocus());
    EXPECT_EQ(Rows(), (Texts{"|0.7|Max", "|0.1|0.7", "|Min|0.1"}));

    const int before = guiService.GetUserInputCount();
    List().SendMessage(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(guiService.GetUserInputCount(), before + 1);
}

TEST_F(ColorListEditing, ARightClickNeverReachesTheEditor)
{
    qvColorSchemeListCtrlEdit& editor = Require(List().EditCell(0, 1));
    for (const UINT message : {WM_RBUTTONDOWN, WM_RBUTTONUP})
    {
        MSG click{editor.Handle(), message, 0, 0, 0, {}};
        // True means the message is dealt with and not dispatched, so the edit control cannot show
        // its own context menu.
        EXPECT_TRUE(editor.PreTranslateMessage(click));
    }
}

TEST_F(ColorListEditing, TheEditorsCellIsScrolledIntoView)
{
    List().BuildDefaultScheme(OrientationChange, 0, 0, 0, 200, true, 200);
    // Column 1 nearly fills the client area and pushes most of column 2 out of view, so the list
    // has to scroll sideways as well as down.
    List().SetColumnWidth(1, List().GetClientRect().right - 30);
    const auto expectVisibleAt = [&](Cell cell) {
        EXPECT_EQ(EditedCell(), cell);
        const RECT client = List().GetClientRect();
        EXPECT_TRUE(::PtInRect(&client, CellCentre(cell.first, cell.second)));
    };
    List().EditCell(1, 2);
    expectVisibleAt({1, 2});
    Press(VK_NEXT);
    // One page is the number of rows that fit completely.
    expectVisibleAt({1 + List().GetCountPerPage(), 2});
    Press(VK_END, VK_CONTROL);
    expectVisibleAt({199, 2});
    Press(VK_TAB, VK_SHIFT);
    expectVisibleAt({199, 1});
    // Going back to the wide column must scroll left far enough to show where it starts.
    EXPECT_GE(List().GetSubItemRect(199, 1).left, 0);
}

TEST_F(ColorListEditing, WhateverMovesTheCellsCommitsTheEdit)
{
    NMHEADERW drag{};
    // The notification a header sends when the user starts to drag a column divider.
    drag.hdr = {List().GetHeader().Handle(), 0, HDN_BEGINTRACKW};
    float limit = 1;
    for (const UINT message : {WM_HSCROLL, WM_VSCROLL, WM_MOUSEWHEEL, WM_NOTIFY})
    {
        // The limit rises from 2 to 5 over the rounds, so each message has a fresh value to
        // commit.
        List().EditCell(0, 1)->SetWindowText(std::to_string(++limit));
        // For the header's notification, zero is also what lets the drag go on.
        EXPECT_EQ(List().SendMessage(message, 0, message == WM_NOTIFY ? &drag : nullptr), 0);
        EXPECT_EQ(EditedCell(), kNoEditor);
        // The upper limit of row 1 is the same entry as the lower limit edited in row 0.
        EXPECT_EQ(List().GetRowValue(1), limit);
    }
}

TEST_F(ColorListEditing, ThePanelCanBeClosedUnderAnEditorWithATypedText)
{
    ShowFrame();
    List().EditCell(0, 1)->SetWindowText("0.3");
    // Destroying the windows takes the focus from the editor while the list itself is going away.
    // That must neither throw nor bring up a message box.
    EXPECT_NO_THROW(Destroy());
    MessageLoop::PumpPending();
    EXPECT_TRUE(user.Boxes().empty());
}

TEST_F(ColorListEditing, TheChosenColourGoesToTheEntryThatTheRowShows)
{
    std::vector<COLORREF> offered;
    std::optional<COLORREF> answer;
    // The comma expression records the offered color and then returns the current answer. An empty
    // one stands for a cancelled chooser.
    guiService.GetAnswers().colour = [&](COLORREF color) { return offered.push_back(color), answer; };

    Click(0, 0);
    Click(0, 0);
    // Two clicks offer one color, as the first only selects. Row 0 shows the last entry, which is
    // blue.
    EXPECT_EQ(offered, std::vector{kBlue});
    EXPECT_FALSE(AsksForRefresh());

    answer = RGB(1, 2, 3);
    // A double click needs no selected row. Row 2 is the first entry, with the key 0.1.
    Click(2, 0, WM_LBUTTONDBLCLK);
    EXPECT_EQ(List().GetEntries().at(0.1f), answer);
    EXPECT_EQ(RowColors(), (std::vector{kBlue, kGreen, *answer}));
    EXPECT_TRUE(AsksForRefresh());

    Show(OperationNumber, {{1, kRed}, {2, kGreen}});
    // In this mode the color is in column 1.
    Click(0, 1, WM_LBUTTONDBLCLK);
    EXPECT_EQ(List().GetEntries(), (ColorMap{{1, *answer}, {2, kGreen}}));
}

TEST_F(ColorListEditing, TheHalfShownLastRowOpensItsEditorAndColourChooser)
{
    // Room for two rows and a half under the header.
    const RECT top = List().GetItemRect(0);
    const int rowHeight = top.bottom - top.top;
    const RECT window = List().GetWindowRect(), client = List().GetClientRect();
    // The height is made up of the window's frame, the header down to the first row, and two and a
    // half rows. With rows 16 high, the last part is 40.
    List().Resize(window.right - window.left,
                  window.bottom - window.top - client.bottom + top.top + 2 * rowHeight + rowHeight / 2);
    const auto expectHalfShown = [&] {
        const RECT half = List().GetItemRect(2);
        const int bottom = List().GetClientRect().bottom;
        // Only complete rows count towards a page, so it is two although part of a third shows.
        EXPECT_EQ(std::pair(List().GetTopIndex(), List().GetCountPerPage()), std::pair(0, 2));
        EXPECT_TRUE(half.top < bottom && bottom < half.bottom);
    };
    std::vector<COLORREF> offered;
    guiService.GetAnswers().colour = [&](COLORREF color) { return offered.push_back(color), RGB(1, 2, 3); };

    // Selecting the row scrolls it into view: scrolled back, it is cut off again for the click that opens.
    expectHalfShown();
    Click(2, 2);
    List().EnsureVisible(0);
    expectHalfShown();
    Click(2, 2);
    EXPECT_EQ(EditedCell(), Cell(2, 2));
    Type("0.05");
    List().SetFocus();
    EXPECT_EQ(List().GetEntries(), (ColorMap{{0.05f, kRed}, {0.5f, kGreen}, {kOpenTop, kBlue}}));

    List().EnsureVisible(0);
    expectHalfShown();
    // The row is still selected, so one click is enough for the chooser.
    Click(2, 0);
    EXPECT_EQ(offered, std::vector{kRed});
    EXPECT_EQ(List().GetEntries().at(0.05f), RGB(1, 2, 3));
}

TEST_F(ColorListEditing, AnInsertedColourAppearsOnTheChosenSideOfTheSelectedRow)
{
    // Halfway between two neighbouring colors, with 127.5 rounded down.
    constexpr COLORREF redGreen = RGB(127, 127, 0), greenBlue = RGB(0, 127, 127);
    struct Case
    {
        ColorizationMode mode;
        bool below;
        Texts rows;
        std::vector<COLORREF> colors;
    };
    // Above 20 in the range list, the new entry takes the middle, (20 + 30) / 2 = 25. Below it,
    // the new entry takes over the neighbour's 10, and the neighbour moves on to 9. The ascending
    // list mirrors this: 15 above, and below it the new entry gets 30 while the old 30 becomes 31.
    const Case cases[] = {
        {Length, false, {"|25.0|30.0", "|20.0|25.0", "|10.0|20.0", "|Min|10.0"}, {kBlue, greenBlue, kGreen, kRed}},
        {Length, true, {"|20.0|30.0", "|10.0|20.0", "|9.0|10.0", "|Min|9.0"}, {kBlue, kGreen, redGreen, kRed}},
        {MarkParts, false, {"|10", "|15", "|20", "|30"}, {kRed, redGreen, kGreen, kBlue}},
        {MarkParts, true, {"|10", "|20", "|30", "|31"}, {kRed, kGreen, greenBlue, kBlue}},
    };
    for (const Case& c : cases)
    {
        Show(c.mode, {{10, kRed}, {20, kGreen}, {30, kBlue}});
        List().InsertEntry(c.below);
        EXPECT_EQ(List().GetItemCount(), 3) << "no row is selected";

        Select(1);
        List().InsertEntry(c.below);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(RowColors(), c.colors);
        // The selection follows the entry, even where an insertion above has pushed it down a row.
        EXPECT_EQ(List().GetRowValue(List().GetFirstSelectedRow()), 20);
    }
}

TEST_F(ColorListEditing, ARangeKeepsItsOpenTopAndTwoRowsWhileOtherListsCanBeEmptied)
{
    const auto remove = [&](int row) {
        Select(row);
        List().RemoveSelectedEntries();
    };
    // Row 0 is the open top and is kept.
    remove(0);
    EXPECT_EQ(List().GetEntries(), range);
    remove(2);
    // Two rows are left by now, so this removal is refused.
    remove(1);
    EXPECT_EQ(Rows(), (Texts{"|0.5|Max", "|Min|0.5"}));
    EXPECT_TRUE(AsksForRefresh());

    Show(MarkParts, {{1, kRed}, {2, kGreen}});
    remove(0);
    EXPECT_EQ(Rows(), Texts{"|2"});
    remove(0);
    // The list is already empty: neither removing nor inserting may do anything without a selected
    // row.
    remove(0);
    List().InsertEntry(true);
    EXPECT_EQ(List().EditCell(0, 1), nullptr);
    EXPECT_TRUE(List().GetEntries().empty());
}

} // namespace
} // namespace test
