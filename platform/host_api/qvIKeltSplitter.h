#pragma once

#include "win32/Win32.h"

class CWnd;

// The pane id of a splitter's lower row. It is the only one that the plug-in names: it never shows or hides the upper
// row.
inline constexpr int kSplitterLowerPane = 1133;

// Two views, one above the other, with a bar between them that the user can drag.
class qvIKeltSplitter
{
public:
    // The splitter's own window.
    virtual HWND GetWindow() = 0;
    // Shows or hides the row with that pane id; the upper row takes the room of a hidden lower one.
    virtual void ShowPane(int paneId, bool show, bool recalcLayout) = 0;
    // The row's height in the next layout. The lower row takes whatever the upper one leaves.
    virtual void SetRowHeight(int row, int height, int minimumHeight) = 0;
    // Lays the rows out with the heights that are set.
    virtual void RecalcLayout() = 0;
    // The view in row 0 or 1 of column 0; null for any other cell.
    virtual CWnd* GetPane(int row, int column) = 0;
    // Places the splitter over the rectangle of its parent's client area.
    virtual void MoveTo(const RECT& rect, bool repaint) = 0;
    // The height of the bar between the rows, in pixels.
    virtual int GetGap() = 0;
    // Shows or hides the whole splitter: SW_SHOW or SW_HIDE.
    virtual void Show(int showCommand) = 0;

protected:
    ~qvIKeltSplitter() = default;
};
