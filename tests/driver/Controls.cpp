/*
 * Works real window controls by sending them the messages that a user's input would cause, and
 * reads lists back as plain values. The functions for cells and check boxes work out a point in
 * the list and pass it to ClickAt, which alone deals with the order of press and release.
 * Everything runs on the caller's thread, and the handlers of sent messages have returned by the
 * time a function does.
 */
#include "tests/driver/Controls.h"

#include "platform/windowing/MessageLoop.h"

namespace test
{

void TypeKeys(WindowRef dialog, int id, const CString& text)
{
    const WindowRef field = Control(dialog, id);
    // Selects the whole text, so the first character replaces it. With an empty text no character
    // follows, and the old content stays.
    field.SendMessage(EM_SETSEL, 0, -1);
    for (const char character : text)
        field.SendMessage(WM_CHAR, character);
}

void TypeKeys(WindowRef dialog, int id, const std::wstring& text)
{
    const WindowRef field = Control(dialog, id);
    field.SendMessage(EM_SETSEL, 0, -1);
    PostTyping(field.Handle(), text);
    // The characters are only posted, so the field has not seen them until the queue is pumped.
    // Without this the caller would read the old text.
    MessageLoop::PumpPending();
}

void Slide(WindowRef dialog, int id, int position)
{
    const WindowRef slider = Control(dialog, id);
    slider.SendMessage(TBM_SETPOS, TRUE, position);
    // TBM_SETPOS moves the thumb without telling the parent, so the notification of a drag is sent
    // by hand. The position travels in the high word and has to fit 16 bits.
    slider.GetParent().SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), slider.Handle());
}

void ClickAt(WindowRef window, POINT point, UINT buttonDown)
{
    // A list waits for the release inside its handler of the press, so that has to be in the queue before.
    const LPARAM place = MAKELPARAM(point.x, point.y);
    window.PostMessage(WM_LBUTTONUP, 0, place);
    window.SendMessage(buttonDown, MK_LBUTTON, place);
    // A handler that waited for the release has already taken it from the queue, and nothing more
    // is sent. Otherwise the release is still there: it is removed and delivered now, so that the
    // window gets exactly one and none is left over for a later click.
    if (MSG release; ::PeekMessageA(&release, window.Handle(), WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE))
        window.SendMessage(WM_LBUTTONUP, 0, place);
}

std::vector<std::string> RowTexts(const CListCtrl& list, int row)
{
    std::vector<std::string> cells;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        cells.push_back(list.GetItemText(row, column));
    return cells;
}

std::vector<std::string> ColumnTexts(const CListCtrl& list, int column)
{
    std::vector<std::string> cells;
    for (int row = 0; row < list.GetItemCount(); ++row)
        cells.push_back(list.GetItemText(row, column));
    return cells;
}

std::vector<COLORREF> Swatches(const CListCtrl& list)
{
    std::vector<COLORREF> colors;
    // The rows of such a list carry their colour as item data, so no pixels have to be read.
    for (int row = 0; row < list.GetItemCount(); ++row)
        colors.push_back(static_cast<COLORREF>(list.GetItemData(row)));
    return colors;
}

POINT CellCentre(const CListCtrl& list, int row, int column)
{
    // Asks for the label because the full bounds of column 0 would span the entire row, and the
    // centre would fall into another column. A label from 10 to 60 across and 20 to 36 down gives
    // the point (35, 28).
    const RECT cell = list.GetSubItemRect(row, column, LVIR_LABEL);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

void ClickCell(const CListCtrl& list, int row, int column)
{
    // Scrolling has to come first, as the cell's rectangle is in client coordinates and moves with
    // the content.
    list.EnsureVisible(row);
    ClickAt(list, CellCentre(list, row, column));
}

void ClickCheckBox(const CListCtrl& list, int row)
{
    // The box lies between the row's start and its icon.
    list.EnsureVisible(row);
    const RECT icon = list.GetItemRect(row, LVIR_ICON);
    // With the row starting at 0 and the icon at 20, the click lands at x = 10.
    ClickAt(list, {(list.GetItemRect(row).left + icon.left) / 2, (icon.top + icon.bottom) / 2});
}

bool EditCell(const CListCtrl& list, int row, int column, const std::string& text)
{
    // A click on an unselected row only selects it, and the next one opens the editor. A row that
    // is already selected therefore gets a single click.
    if (list.GetFirstSelectedRow() != row)
        ClickCell(list, row, column);
    ClickCell(list, row, column);
    const WindowRef editor = ::FindWindowExA(list.Handle(), nullptr, WC_EDITA, nullptr);
    if (!editor.Handle())
        return false;
    for (const char character : text)
        editor.SendMessage(WM_CHAR, character);
    // Taking the focus from the editor ends the edit, so this has to follow the last character.
    list.SetFocus();
    return true;
}

} // namespace test
