// Reads and works the controls of a bar or a dialog as its user does.
#pragma once

#include "platform/windowing/CListCtrl.h"
#include "tests/support/ModalAnswers.h"

#include <string>
#include <vector>

namespace test
{

inline WindowRef Control(WindowRef dialog, int id)
{
    return FindControl(dialog.Handle(), id);
}

inline bool IsEnabled(WindowRef dialog, int id)
{
    return Control(dialog, id).IsWindowEnabled();
}

inline bool IsTicked(WindowRef dialog, int id)
{
    return Control(dialog, id).SendMessage(BM_GETCHECK);
}

inline CString TextOf(WindowRef dialog, int id)
{
    return Control(dialog, id).GetWindowText();
}

inline void Type(WindowRef dialog, int id, const CString& text)
{
    Control(dialog, id).SetWindowText(text);
}

// Also what the code page cannot hold.
inline std::wstring WideTextOf(WindowRef dialog, int id)
{
    return Control(dialog, id).GetWideText();
}

inline void Type(WindowRef dialog, int id, const std::wstring& text)
{
    Control(dialog, id).SetWideText(text);
}

// Types over the whole text key by key, as the user does, so that the field knows it was edited.
void TypeKeys(WindowRef dialog, int id, const CString& text);
// The same through the thread's queue, as the keyboard does it, and also what the code page cannot hold.
void TypeKeys(WindowRef dialog, int id, const std::wstring& text);

void Slide(WindowRef dialog, int id, int position);

// Presses and releases the left button, and returns when the handlers have.
void ClickAt(WindowRef window, POINT point, UINT buttonDown = WM_LBUTTONDOWN);

std::vector<std::string> RowTexts(const CListCtrl& list, int row);
std::vector<std::string> ColumnTexts(const CListCtrl& list, int column);
// The colours of a colour list's rows.
std::vector<COLORREF> Swatches(const CListCtrl& list);
POINT CellCentre(const CListCtrl& list, int row, int column);

void ClickCell(const CListCtrl& list, int row, int column);
void ClickCheckBox(const CListCtrl& list, int row);
// Clicks the cell until an editor opens, types the text and leaves it. False when none opens.
[[nodiscard]] bool EditCell(const CListCtrl& list, int row, int column, const std::string& text);

} // namespace test
