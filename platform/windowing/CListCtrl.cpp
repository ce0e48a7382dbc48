#include "platform/windowing/CListCtrl.h"

namespace
{

LVITEMA Cell(UINT mask, int row, int column = 0)
{
    LVITEMA item{};
    item.mask = mask;
    item.iItem = row;
    item.iSubItem = column;
    return item;
}

// The control does not tell a text's length: ask with more room until the text leaves some over.
template <class Read>
CString ReadText(Read read)
{
    for (int room = 128;; room *= 2)
    {
        CString buffer(room, '\0');
        read(buffer.data(), room);
        CString text = buffer.c_str();
        if (std::ssize(text) < room - 2)
            return text;
    }
}

} // namespace

void CListCtrl::InsertColumn(int column, const CString& heading, int alignment, int width) const
{
    LVCOLUMNA record{};
    record.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    record.fmt = alignment;
    record.cx = width;
    record.pszText = const_cast<char*>(heading.c_str());
    SendMessage(LVM_INSERTCOLUMNA, column, &record);
}

void CListCtrl::DeleteAllColumns() const
{
    for (int column = GetColumnCount() - 1; column >= 0; --column)
        SendMessage(LVM_DELETECOLUMN, column);
}

CString CListCtrl::GetColumnHeading(int column) const
{
    return ReadText([&](char* buffer, int room) {
        LVCOLUMNA record{};
        record.mask = LVCF_TEXT;
        record.pszText = buffer;
        record.cchTextMax = room;
        SendMessage(LVM_GETCOLUMNA, column, &record);
    });
}

int CListCtrl::GetColumnAlignment(int column) const
{
    LVCOLUMNA record{};
    record.mask = LVCF_FMT;
    SendMessage(LVM_GETCOLUMNA, column, &record);
    return record.fmt & LVCFMT_JUSTIFYMASK;
}

int CListCtrl::InsertItem(int row, const CString& text) const
{
    LVITEMA item = Cell(LVIF_TEXT, row);
    item.pszText = const_cast<char*>(text.c_str());
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, &item));
}

CString CListCtrl::GetItemText(int row, int column) const
{
    return ReadText([&](char* buffer, int room) {
        LVITEMA item = Cell(LVIF_TEXT, row, column);
        item.pszText = buffer;
        item.cchTextMax = room;
        SendMessage(LVM_GETITEMTEXTA, row, &item);
    });
}

void CListCtrl::SetItemText(int row, int column, const CString& text) const
{
    LVITEMA item = Cell(LVIF_TEXT, row, column);
    item.pszText = const_cast<char*>(text.c_str());
    SendMessage(LVM_SETITEMTEXTA, row, &item);
}

LPARAM CListCtrl::GetItemData(int row) const
{
    LVITEMA item = Cell(LVIF_PARAM, row);
    SendMessage(LVM_GETITEMA, 0, &item);
    return item.lParam;
}

void CListCtrl::SetItemData(int row, LPARAM data) const
{
    LVITEMA item = Cell(LVIF_PARAM, row);
    item.lParam = data;
    SendMessage(LVM_SETITEMA, 0, &item);
}

void CListCtrl::SetItemState(int row, UINT state, UINT mask) const
{
    LVITEMA item = Cell(LVIF_STATE, row);
    item.state = state;
    item.stateMask = mask;
    SendMessage(LVM_SETITEMSTATE, row, &item);
}

void CListCtrl::SetCheck(int row, bool checked) const
{
    SetItemState(row, checked ? kCheckedState : kUncheckedState, LVIS_STATEIMAGEMASK);
}

int CListCtrl::GetNextItem(int after, UINT flags) const
{
    return Handle() ? static_cast<int>(SendMessage(LVM_GETNEXTITEM, after, flags)) : -1;
}

std::vector<int> CListCtrl::GetSelectedRows() const
{
    std::vector<int> rows;
    for (int row = GetFirstSelectedRow(); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

int CListCtrl::HitTest(POINT point) const
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, &hit));
}

RECT CListCtrl::GetItemRect(int row, int portion) const
{
    RECT rect{portion, 0, 0, 0};
    return SendMessage(LVM_GETITEMRECT, row, &rect) ? rect : RECT{};
}

RECT CListCtrl::GetSubItemRect(int row, int column, int portion) const
{
    RECT rect{portion, column, 0, 0};
    return SendMessage(LVM_GETSUBITEMRECT, row, &rect) ? rect : RECT{};
}
