// What the user's clicks, keys and commands do to the colour list.
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrl.h"

#include "platform/host_api/qvIKeltGuiService.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrlEdit.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/SchemeEdits.h"

#include <algorithm>

namespace
{

// A range keeps its open top and at least one limit.
constexpr int kFewestRangeRows = 2;

// Anything neither left nor right aligned is centred, so the list's centre format needs no test of
// its own.
DWORD EditorStyle(int columnAlignment)
{
    const DWORD alignment = columnAlignment == LVCFMT_LEFT    ? ES_LEFT
                            : columnAlignment == LVCFMT_RIGHT ? ES_RIGHT
                                                              : ES_CENTER;
    // ES_AUTOHSCROLL lets the user type a text wider than the cell; without it the edit box takes
    // no more characters once its width is full.
    return alignment | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
}

} // namespace

void qvColorSchemeListCtrl::OnLButtonDown(UINT, POINT point)
{
    // Taking the focus ends an open editor, so its text is handed in before the click can move the
    // selection.
    SetFocus();
    Controller().GetGuiService().NotifyUserInput();
    // Read before Default(), which lets the control handle the click and so may select another
    // row. With row 2 selected, a click on row 4 finds 2 here and stops below; a second click on
    // row 4 finds 4 and goes on to the cell.
    const int selectedBefore = GetFirstSelectedRow();
    Default();

    // The first click on a row only selects it.
    int row = -1, column = 0;
    if (m_readOnly || !HitTestCell(point, row, column) || row != selectedBefore)
        return;
    if (column == m_columns.color)
        EditRowColor(row);
    else if (column > m_columns.color && OpensOnClick(row, column))
        EditCell(row, column);
}

bool qvColorSchemeListCtrl::OpensOnClick(int row, int column) const
{
    const ColorizationMode mode = Controller().GetColorizationMode();
    if (mode == ColorizationMode::GougeExcess || mode == ColorizationMode::RemovedMaterial)
        return false;
    if (ShowsJobItems() && column > m_columns.first)
        return false;
    // The lowest row of a range starts at the open bottom, which is no key in the entries, so
    // there is nothing to edit. Its upper limit in the next column can still be opened.
    const bool showsOpenBottom = m_rangeDisplay && column == m_columns.first && GetEntryIndex(row) == 0;
    return !showsOpenBottom;
}

void qvColorSchemeListCtrl::OnLButtonDblClk(UINT, POINT point)
{
    SetFocus();
    Default();
    int row = -1, column = 0;
    if (!m_readOnly && HitTestCell(point, row, column) && column == m_columns.color)
        EditRowColor(row);
    Invalidate();
}

void qvColorSchemeListCtrl::OnKeyDown(UINT key)
{
    if (key == VK_ESCAPE)
        Controller().GetGuiService().NotifyUserInput();
    else
        Default();
}

// An editor would not follow its cell, so whatever moves the cells first takes the focus from it.
void qvColorSchemeListCtrl::OnHScroll()
{
    SetFocus();
    Default();
}

void qvColorSchemeListCtrl::OnVScroll()
{
    SetFocus();
    Default();
}

void qvColorSchemeListCtrl::OnMouseWheel()
{
    // The wheel takes the focus only from a child such as an open editor; merely scrolling does
    // not pull it away from another window.
    if (::IsChild(Handle(), ::GetFocus()))
        SetFocus();
    Default();
}

void qvColorSchemeListCtrl::OnHeaderBeginTrack()
{
    SetFocus();
}

// The result counts, not the row: when this returns false in report view, row may still hold what
// HitTest found.
bool qvColorSchemeListCtrl::HitTestCell(POINT point, int& row, int& column) const
{
    row = HitTest(point);
    column = 0;
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return row >= 0;

    std::vector<int> widths;
    for (int index = 0; index < GetColumnCount(); ++index)
        widths.push_back(GetColumnWidth(index));

    // One more than the page holds: the last row may show in part.
    const int end = std::min(GetTopIndex() + GetCountPerPage() + 1, GetItemCount());
    for (int candidate = GetTopIndex(); candidate < end; ++candidate)
    {
        // PtInRect leaves out the right and bottom edges, so a point on the border of two rows
        // belongs to the lower one. The left edge goes negative when the list is scrolled
        // sideways, which is why ColumnAt counts the widths from there and not from the window's
        // edge.
        const RECT rect = GetItemRect(candidate);
        if (!::PtInRect(&rect, point))
            continue;
        if (const std::optional<int> found = ColumnAt(point.x, rect.left, widths))
        {
            row = candidate;
            column = *found;
            return true;
        }
    }
    return false;
}

qvColorSchemeListCtrlEdit* qvColorSchemeListCtrl::EditCell(int row, int column)
{
    // Ending the open editor may commit its text and rebuild the rows, so the row is checked only
    // after this.
    if (m_editor)
        SetFocus();
    if (row < 0 || row >= GetItemCount())
        return nullptr;

    const RECT rect = ScrollCellIntoView(row, column);
    auto* const editor =
        qvColorSchemeListCtrlEdit::Open(*this, row, column, EditorStyle(GetColumnAlignment(column)), rect);
    m_editor = editor;
    // CommitCellValue compares this with the cell's key when the editor ends. A cell without a key
    // gets kOpenBottom here and has still no key then, so its text is never taken.
    m_editedValue = GetCellKey(row, column).value_or(kOpenBottom);
    return editor;
}

RECT qvColorSchemeListCtrl::ScrollCellIntoView(int row, int column)
{
    EnsureVisible(row);
    const RECT cell = GetSubItemRect(row, column, LVIR_LABEL);
    // Negative when the cell starts left of the window, positive when it ends beyond the right
    // edge. In a window 300 wide, a cell that ends at 340 scrolls by 40, and one that starts at
    // -25 scrolls by -25.
    const int overhang = cell.left < 0 ? cell.left : std::max<int>(cell.right - GetClientRect().right, 0);
    if (overhang == 0)
        return cell;
    Scroll(overhang, 0);
    RedrawWindow();
    // Asked for again, since the first rectangle is out of date after the scroll.
    return GetSubItemRect(row, column, LVIR_LABEL);
}

// Neighbouring rows of a range share a limit. With the keys 1, 2 and 3, the row of the key 2 has 1
// in its first column and 2 in its second, so editing its lower limit moves the entry before it.
std::optional<float> qvColorSchemeListCtrl::GetCellKey(int row, int column) const
{
    const int index = GetEntryIndex(row);
    if (index < 0 || !m_rowsShowEntries || m_kind == ColorListKind::NamedRows)
        return std::nullopt;
    const auto entry = std::next(m_entries.begin(), index);
    if (column == (m_rangeDisplay ? m_columns.second : m_columns.first))
        return entry->first;
    if (m_rangeDisplay && column == m_columns.first && index > 0)
        return std::prev(entry)->first;
    return std::nullopt;
}

LRESULT qvColorSchemeListCtrl::OnEndLabelEdit(NMLVDISPINFOA& edit)
{
    m_editor = nullptr;
    if (edit.item.pszText && CommitCellValue(edit.item.iItem, edit.item.iSubItem, edit.item.pszText))
    {
        // RefreshFromList ends by applying the range type, and an automatic range would build its
        // default colours over the edit; so the range is made user-defined first.
        qvVrfBarColorizationEditView& editView = Controller().GetColorizationEditView();
        editView.ApplyUserRange();
        editView.RefreshFromList();
        Invalidate();
    }
    return TRUE;
}

bool qvColorSchemeListCtrl::CommitCellValue(int row, int column, const char* text)
{
    const std::optional<float> value = ParseKey(text);
    // The entries may have been replaced while the editor was open.
    if (!value || GetCellKey(row, column) != m_editedValue)
        return false;
    // The check above found a key in the entries, so they are not empty and rbegin() is valid. The
    // last limit of a range cannot be moved.
    const bool isTopLimit = m_rangeDisplay && m_editedValue == m_entries.rbegin()->first;
    if (isTopLimit || !MoveEntry(m_entries, m_editedValue, *value))
        return false;
    ShowUserChange();
    return true;
}

void qvColorSchemeListCtrl::EditRowColor(int row)
{
    const qvResourceHandleGuard resources;
    COLORREF chosen = 0;
    if (!Controller().GetGuiService().PickColor(static_cast<COLORREF>(GetItemData(row)), chosen))
        return;
    SetItemData(row, chosen);
    if (GetEntryIndex(row) >= 0)
        m_entries[GetRowValue(row)] = chosen;
    Controller().OnColorSchemeChanged(true);
    Invalidate();
}

void qvColorSchemeListCtrl::InsertEntry(bool below)
{
    SetFocus();
    const int row = GetFirstSelectedRow();
    if (GetEntryIndex(row) < 0)
        return;

    // In an ascending list the row below has the larger key, in a descending list the smaller one;
    // above, it is the other way round.
    const KeySide side = below == Ascends() ? KeySide::Larger : KeySide::Smaller;
    if (below)
        InsertDisplacing(m_entries, GetRowValue(row), side);
    else
        InsertBetween(m_entries, GetRowValue(row), side);
    ShowUserChange();

    // FillRows adds its row at the top, which pushes the selection from row 3, say, to row 4.
    // After an insertion below, row 4 holds the new entry, while the one that was selected is
    // still in row 3 and gets its selection back here.
    if (below)
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetFocus();
    Invalidate();
}

void qvColorSchemeListCtrl::RemoveSelectedEntries()
{
    SetFocus();
    if (m_rangeDisplay && GetItemCount() <= kFewestRangeRows)
        return;

    // Keys still name their entries while others are erased; positions would shift.
    std::vector<float> keys;
    for (const int row : GetSelectedRows())
    {
        if (GetEntryIndex(row) >= 0 && !(m_rangeDisplay && GetRowValue(row) == kOpenTop))
            keys.push_back(GetRowValue(row));
    }
    if (keys.empty())
        return;

    for (const float key : keys)
        m_entries.erase(key);
    ShowUserChange();
    SetFocus();
    Invalidate();
}

void qvColorSchemeListCtrl::ShowUserChange()
{
    FillRows();
    Controller().OnColorSchemeChanged(true);
}
