/*
 * Drives the grid as a user would, with clicks and keys, and checks the cell contents and the
 * change messages that reach the parent window. The parent records the cell of each message and
 * can run a callback while the grid is still reporting, which lets a test rebuild or empty the
 * grid at that moment. Each test starts from the same four rows and three columns.
 */
#include "platform/windowing/MessageLoop.h"
#include "tests/sample_host/widgets/WidgetTest.h"

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using Cell = qvKeltGridCell;

class GridParent : public CWnd
{
public:
    std::vector<Cell> changes;
    std::function<void()> onChange;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kMsgGridCellChanged)
            return CWnd::WindowProc(message, wParam, lParam);
        // The message carries the row in the low word of lParam and the column in the high word.
        changes.push_back({LOWORD(lParam), HIWORD(lParam)});
        if (onChange)
            onChange();
        return 0;
    }
};

// Column 1 holds a drop-down, a text, a locked text, and a spin cell that also spans column 2.
class Grid : public test::WidgetTest
{
protected:
    Grid()
    {
        m_parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE, {0, 0, 360, 126}, m_frame);
        m_grid.Create(&m_parent, m_parent.GetClientRect(), 0);
        Build();
    }

    // Clears the grid first, so it can also run in the middle of a test, from within a change
    // message.
    void Build()
    {
        m_grid.Reset(true);
        for (int column = 0; column < 3; ++column)
            m_grid.InsertColumn(column, L"");
        for (int row = 0; row < 4; ++row)
            m_grid.AddRow();
        m_grid.SetCellChoices(0, 1, {L"+X", L"+Y"});
        m_grid.SetCellEditable(0, 1, false);
        m_grid.SetCellText(1, 1, L"0.5 mm");
        m_grid.SetCellEditable(2, 1, false);
        m_grid.SetCellNumber(3, 1, 99, false);
        m_grid.SetCellSpinRange(3, 1, kGridSpinInteger, 3, 101, 2, true);
        m_grid.MergeCells(3, 1, 3, 2);
    }

    void ClickCell(Cell cell) { test::SendClick(m_grid, test::MiddleOf(m_grid.GetCellRect(cell))); }

    // Characters are sent straight to the window with the focus. The last key is posted and then
    // pumped, so that it passes through the message loop like a real key press. With an empty text
    // the key goes alone.
    static void TypeKeys(std::string_view text, UINT lastKey = 0)
    {
        for (const char character : text)
            ::SendMessageA(::GetFocus(), WM_CHAR, character, 0);
        if (lastKey != 0)
            ::PostMessageA(::GetFocus(), WM_KEYDOWN, lastKey, 0);
        MessageLoop::PumpPending();
    }

    std::wstring TextOf(Cell cell) { return m_grid.GetCell(cell.row, cell.column).text; }

    GridParent m_parent;
    host::Grid& m_grid = static_cast<host::Grid&>(*m_service.CreateGrid());
};

TEST_F(Grid, ReportsTypedTextOnEnterOrFocusLossButNotOnEscapeOrWhenUnchanged)
{
    // Three ways to change nothing: Escape drops the typed 7, Enter leaves the text as it was, and
    // the locked cell takes no characters.
    ClickCell({1, 1});
    TypeKeys("7", VK_ESCAPE);
    ClickCell({1, 1});
    TypeKeys("", VK_RETURN);
    ClickCell({2, 1});
    TypeKeys("7", VK_RETURN);
    EXPECT_EQ(TextOf({1, 1}), L"0.5 mm");
    EXPECT_EQ(TextOf({2, 1}), L"");
    EXPECT_THAT(m_parent.changes, IsEmpty());

    // Tab passes over the locked cell.
    ClickCell({1, 1});
    TypeKeys("-2", VK_TAB);
    // Typed without a click: Tab has moved the focus from row 1 to row 3. The 200 is kept although
    // the arrows of that cell end at 101.
    TypeKeys("200");
    m_frame.SetFocus();
    EXPECT_EQ(TextOf({1, 1}), L"-2");
    EXPECT_EQ(TextOf({3, 1}), L"200");
    EXPECT_THAT(m_parent.changes, ElementsAre(Cell{1, 1}, Cell{3, 1}));
}

TEST_F(Grid, ADropDownWorksInALockedCellAndEscapeLeavesItAsItWas)
{
    ClickCell({0, 1});
    TypeKeys("", VK_DOWN);
    TypeKeys("", VK_ESCAPE);
    EXPECT_THAT(m_parent.changes, IsEmpty());

    ClickCell({0, 1});
    TypeKeys("", VK_DOWN);
    TypeKeys("", VK_DOWN);
    // Two presses of Down and Enter end on the second choice.
    TypeKeys("", VK_RETURN);
    EXPECT_EQ(TextOf({0, 1}), L"+Y");
    EXPECT_THAT(m_parent.changes, ElementsAre(Cell{0, 1}));
    // +Z is not among the choices, and the locked cell takes no typed text.
    EXPECT_FALSE(m_grid.Type(0, 1, L"+Z"));
}

TEST_F(Grid, TheArrowsStepWithinTheRange)
{
    const WindowRef arrows = ::FindWindowExW(m_grid.Handle(), nullptr, UPDOWN_CLASSW, nullptr);
    const RECT area = arrows.GetClientRect();
    std::vector<int> values;
    // Two clicks near the top edge step up and one near the bottom steps down. From 99 the first
    // gives 101, the second stays at that upper limit, and the third goes back to 99. The second
    // changes nothing, so two changes are reported and not three.
    for (const LONG y : {2L, 2L, area.bottom - 2})
    {
        test::SendClick(arrows, {area.right / 2, y});
        m_grid.GetCellNumber(3, 1, &values.emplace_back());
    }
    EXPECT_THAT(values, ElementsAre(101, 101, 99));
    EXPECT_THAT(m_parent.changes, ElementsAre(Cell{3, 1}, Cell{3, 1}));
    // The merged cell reaches the right edge because it spans the last column too.
    EXPECT_EQ(m_grid.GetCellRect({3, 1}).right, m_grid.GetClientRect().right);
}

TEST_F(Grid, TheParentMayRebuildItWhileItReportsAChange)
{
    // The grid is emptied and refilled inside its own report, so after the parent returns it can't
    // rely on the cells it had before.
    m_parent.onChange = [this] { Build(); };
    EXPECT_TRUE(m_grid.Choose(0, 1, 1));
    EXPECT_TRUE(m_grid.Spin(3, 1, -1));
    ClickCell({1, 1});
    // Here nothing is put back: Tab ends the edit, and the cell it would move on to is gone by
    // then.
    m_parent.onChange = [this] { m_grid.Reset(true); };
    TypeKeys("1", VK_TAB);
    EXPECT_THAT(m_parent.changes, ElementsAre(Cell{0, 1}, Cell{3, 1}, Cell{1, 1}));
    EXPECT_EQ(m_grid.GetRowCount(), 0);
}

TEST_F(Grid, IgnoresMissingCellsAndTakesNoInputUnderADisabledParent)
{
    misc::qvstring text = L"kept";
    // The grid has rows 0 to 3 and columns 0 to 2, so each of these calls names a cell outside it.
    // They must do nothing, and the text passed in stays as it was.
    m_grid.SetCellEditable(5, 1, true);
    m_grid.SetCellBackColour(1, 3, 0);
    m_grid.MergeCells(3, 0, 4, 0);
    m_grid.GetCellText(-1, 0, &text);
    EXPECT_EQ(text, L"kept");

    ClickCell({1, 1});
    TypeKeys("1");
    // Disabled in the middle of an edit: the typed 1 is not reported when the focus leaves.
    m_parent.EnableWindow(false);
    m_frame.SetFocus();
    EXPECT_FALSE(m_grid.Type(1, 1, L"2") || m_grid.Choose(0, 1, 0) || m_grid.Spin(3, 1, 1));
    EXPECT_THAT(m_parent.changes, IsEmpty());
}

TEST_F(Grid, AToolbarCommandSeesWhatWasStillBeingTyped)
{
    test::Panel panel(IDD_OPTIONS_BAR, m_frame);
    panel.ShowWindow(SW_SHOW);
    m_service.CreateToolbar(&panel, IDR_OPTIONS_TOOLBAR_16, IDR_OPTIONS_TOOLBAR_24, 200);
    std::wstring seen;
    // Reads the cell at the moment the command arrives, not after the click.
    panel.onCommand = [&] { seen = TextOf({1, 1}); };

    ClickCell({1, 1});
    TypeKeys("45");
    // The test does not move the focus out of the cell itself, so the 45 has to be taken over as
    // part of the click, before the command goes out.
    m_service.FindToolbar(panel)->Click(ID_PARAMETERS);
    EXPECT_EQ(seen, L"45");
}

} // namespace
