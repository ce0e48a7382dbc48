#pragma once

#include "foundation/text/qvstring.h"
#include "win32/Win32.h"

#include <vector>

class CWnd;

// A grid sends this to its parent after the user has changed a cell: wParam is the grid's id, lParam the cell.
inline constexpr UINT kMsgGridCellChanged = 0x470;

// The cell of a kMsgGridCellChanged: the row travels in lParam's low word, the column in its high word.
struct qvKeltGridCell
{
    int row;
    int column;

    static constexpr qvKeltGridCell FromLParam(LPARAM lParam) { return {LOWORD(lParam), HIWORD(lParam)}; }
    constexpr LPARAM ToLParam() const { return MAKELPARAM(row, column); }
    bool operator==(const qvKeltGridCell&) const = default;
};

// Stands for the grid's own colour wherever it takes one.
inline constexpr COLORREF kGridDefaultColour = ~COLORREF{0};

// The kind of spin cell that holds a whole number.
inline constexpr int kGridSpinInteger = 3;

// A small table whose cells are edited in place. Rows and columns count from 0; a cell that does not exist is ignored.
class qvIKeltGrid
{
public:
    // The grid's window; null before Create and after the window is gone.
    virtual HWND GetWindow() = 0;
    // Creates the window as a child of the parent.
    virtual void Create(CWnd* parent, const RECT& rect, UINT id) = 0;
    // Inserts a column before the index. The header row shows only when some column has a header text.
    virtual void InsertColumn(int index, const misc::qvstring& header) = 0;
    // Appends a row of empty, editable cells.
    virtual void AddRow() = 0;
    // Shows a whole number in the cell; with redraw at once, else at the next painting.
    virtual void SetCellNumber(int row, int column, int value, bool redraw) = 0;
    // Shows the text in the cell. No change by the program sends kMsgGridCellChanged.
    virtual void SetCellText(int row, int column, const misc::qvstring& text) = 0;
    // The whole number that the cell's text starts with; without one the value stays as it is.
    virtual void GetCellNumber(int row, int column, int* value) = 0;
    // What was set, typed or chosen.
    virtual void GetCellText(int row, int column, misc::qvstring* text) = 0;
    // Whether the user may type or spin in the cell. A drop-down cell offers its choices either way.
    virtual void SetCellEditable(int row, int column, bool editable) = 0;
    // Shows the block as its first cell.
    virtual void MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn) = 0;
    // Makes the cell a drop-down of these texts. Its own text stays until the user chooses.
    virtual void SetCellChoices(int row, int column, const std::vector<misc::qvstring>& choices) = 0;
    // Gives the cell arrows that step its number within the range; with allowTyping it can be typed over as well.
    virtual void SetCellSpinRange(int row, int column, int kind, int minimum, int maximum, int increment,
                                  bool allowTyping) = 0;
    // Paints the grid anew.
    virtual void Redraw() = 0;
    // Removes all rows and columns with their settings, and drops an edit in progress.
    virtual void Reset(bool redraw) = 0;
    // The cell's background.
    virtual void SetCellBackColour(int row, int column, COLORREF colour) = 0;
    // The colours of the whole grid, each of which may be kGridDefaultColour.
    virtual void SetColours(COLORREF back, COLORREF text, COLORREF headerBack, COLORREF headerText, COLORREF lines,
                            COLORREF focus) = 0;
    // The least width of the column's text, in pixels.
    virtual void SetColumnWidth(int column, int width) = 0;
    // Whether the column takes the room that is left over. While none does, all columns share it.
    virtual void SetColumnOption(int column, bool stretch) = 0;

protected:
    ~qvIKeltGrid() = default;
};
