/*
 * Stores the grid's columns and cells, carries out the calls that fill and read them, and hands
 * window messages on to layout, painting and editing. Changes to a single cell go through
 * ChangeCell, which checks the position, drops an open edit of that cell and lays the grid out
 * again. InsertColumn and Reset end the edit first, since m_edited is a mere position that they
 * would make stale. Reading a cell that does not exist leaves the caller's value untouched.
 */
#include "sample_host/widgets/Grid.h"

#include <algorithm>
#include <cwchar>

namespace host
{

void Grid::Create(CWnd* parent, const RECT& rect, UINT id)
{
    m_parent = parent->Handle();
    CWnd::Create(RegisterWindowClass("qvGrid", CS_HREDRAW | CS_VREDRAW, nullptr), "",
                 WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, rect, m_parent, id);
    // The editors are children of the grid, so what they report arrives in OnCommand.
    m_textEditor = CreateControl(WC_EDITW, ES_AUTOHSCROLL, *this);
    m_choiceEditor = ComboBoxRef(CreateControl(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, *this));
}

// The pointer holds until rows or columns are added or cleared, so look the cell up again after
// anything that may let the parent do that.
Grid::Cell* Grid::Find(qvKeltGridCell at)
{
    const bool exists = at.row >= 0 && at.row < GetRowCount() && at.column >= 0 && at.column < GetColumnCount();
    return exists ? &m_rows[at.row][at.column] : nullptr;
}

template <class Change>
void Grid::ChangeCell(int row, int column, Change change)
{
    if (Cell* const cell = Find({row, column}))
    {
        // What the user has begun to type was meant for the cell as it was.
        if (m_edited == qvKeltGridCell{row, column})
            EndEdit(false);
        // The edit has to be over by now: GetEditor picks the editor by the cell's choices, and a
        // change to them would make it pick the wrong one.
        change(*cell);
        Layout();
    }
}

void Grid::InsertColumn(int index, const misc::qvstring& header)
{
    EndEdit(false);
    // An index out of range is moved to the nearest end: 99 in a grid of three columns appends at
    // 3.
    index = std::clamp(index, 0, GetColumnCount());
    m_columns.insert(m_columns.begin() + index, {header.GetWString()});
    // Rows that exist already get an empty cell at the same place. Find tests a column against
    // m_columns alone and relies on rows being just as long.
    for (std::vector<Cell>& row : m_rows)
        row.emplace(row.begin() + index);
    Layout();
}

void Grid::AddRow()
{
    // Rows are added at the end, so an open edit keeps its position and may go on.
    m_rows.emplace_back(m_columns.size());
    Layout();
}

void Grid::SetCellNumber(int row, int column, int value, bool redraw)
{
    SetCellText(row, column, std::to_wstring(value));
    if (redraw)
        Redraw();
}

void Grid::SetCellText(int row, int column, const misc::qvstring& text)
{
    ChangeCell(row, column, [&](Cell& cell) { cell.text = text.GetWString(); });
}

void Grid::GetCellNumber(int row, int column, int* value)
{
    const Cell* const cell = Find({row, column});
    if (!cell)
        return;
    wchar_t* end = nullptr;
    const long number = std::wcstol(cell->text.c_str(), &end, 10);
    // Without leading digits the caller's value stays as it was, which Spin uses for its default.
    // A text of "12 mm" gives 12.
    if (end != cell->text.c_str())
        *value = number;
}

void Grid::GetCellText(int row, int column, misc::qvstring* text)
{
    if (const Cell* const cell = Find({row, column}))
        *text = cell->text;
}

void Grid::SetCellEditable(int row, int column, bool editable)
{
    ChangeCell(row, column, [&](Cell& cell) { cell.editable = editable; });
}

void Grid::MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    // With both corners present and in order, the cells between them exist too, so the loops can
    // index directly.
    if (!Find({firstRow, firstColumn}) || !Find({lastRow, lastColumn}) || lastRow < firstRow ||
        lastColumn < firstColumn)
        return;
    for (int row = firstRow; row <= lastRow; ++row)
    {
        for (int column = firstColumn; column <= lastColumn; ++column)
            m_rows[row][column].covered = true;
    }
    ChangeCell(firstRow, firstColumn, [&](Cell& cell) {
        // The loops above covered the first cell as well, and it is uncovered again here. Rows 1
        // to 2 and columns 0 to 2 give spans of 2 and 3.
        cell.covered = false;
        cell.rowSpan = lastRow - firstRow + 1;
        cell.columnSpan = lastColumn - firstColumn + 1;
    });
}

void Grid::SetCellChoices(int row, int column, const std::vector<misc::qvstring>& choices)
{
    ChangeCell(row, column, [&](Cell& cell) { cell.choices = choices; });
}

void Grid::SetCellSpinRange(int row, int column, int, int minimum, int maximum, int increment, bool allowTyping)
{
    ChangeCell(row, column, [&](Cell& cell) {
        // A maximum below the minimum is raised to it, because std::clamp in Spin needs its bounds
        // in order.
        cell.spin = {minimum, std::max(minimum, maximum), increment, allowTyping};
    });
}

void Grid::Reset(bool redraw)
{
    // GetEditor reads the edited cell, so the edit must end while the rows are still there.
    EndEdit(false);
    m_rows.clear();
    m_columns.clear();
    Layout();
    if (redraw)
        Redraw();
}

void Grid::SetCellBackColour(int row, int column, COLORREF colour)
{
    ChangeCell(row, column, [&](Cell& cell) { cell.back = colour; });
}

void Grid::SetColours(COLORREF back, COLORREF text, COLORREF headerBack, COLORREF headerText, COLORREF lines,
                      COLORREF focus)
{
    m_colours = {back, text, headerBack, headerText, lines, focus};
    Invalidate();
}

void Grid::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < GetColumnCount())
        m_columns[column].leastWidth = width;
    Layout();
}

void Grid::SetColumnOption(int column, bool stretch)
{
    if (column >= 0 && column < GetColumnCount())
        m_columns[column].stretches = stretch;
    Layout();
}

LRESULT Grid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
        Layout();
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        return 0;
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
        // Typed text is stored before the cells move, and the editor is hidden rather than left
        // open during scrolling.
        EndEdit(true);
        if (m_scroll.OnMessage(*this, message, wParam))
            Layout();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The coordinates are signed, so each half goes through short to keep negative values.
        OnClick({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_GETDLGCODE:
        // In a dialog the arrow keys would otherwise move the focus between controls and not reach
        // OnKey.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        OnKey(wParam);
        return 0;
    case WM_CHAR:
        OnCharacter(wParam);
        return 0;
    case WM_NOTIFY:
        // Of the notifications, the grid handles the arrows' request to step; others go to the
        // base class.
        if (reinterpret_cast<const NMHDR*>(lParam)->code != UDN_DELTAPOS)
            break;
        OnArrows(*reinterpret_cast<const NMUPDOWN*>(lParam));
        // The arrows' own position stays in the middle of their range.
        return TRUE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

} // namespace host
