#pragma once

#include "platform/windowing/CWnd.h"

#include <commctrl.h>

#include <vector>

// A list view in report style. Rows and columns count from 0, and -1 means no row.
class QV_WINDOWING_API CListCtrl : public CWnd
{
public:
    bool Create(DWORD style, const RECT& rect, WindowRef parent, UINT id)
    {
        return CWnd::Create(WC_LISTVIEWA, "", style, rect, parent, id);
    }

    // The LVS_EX_ styles, all at once.
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    void SetExtendedStyle(DWORD style) const { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }
    COLORREF GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }

    // Columns. The alignment is LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER.
    WindowRef GetHeader() const { return reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)); }
    int GetColumnCount() const { return static_cast<int>(GetHeader().SendMessage(HDM_GETITEMCOUNT)); }
    void InsertColumn(int column, const CString& heading, int alignment = LVCFMT_LEFT, int width = 0) const;
    void DeleteAllColumns() const;
    CString GetColumnHeading(int column) const;
    int GetColumnAlignment(int column) const;
    int GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column)); }
    // Takes LVSCW_AUTOSIZE_USEHEADER too.
    void SetColumnWidth(int column, int width) const { SendMessage(LVM_SETCOLUMNWIDTH, column, width); }
    // In the list's font, without a cell's margins.
    int GetStringWidth(const CString& text) const
    {
        return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHA, 0, text.c_str()));
    }

    // Rows
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    // Returns where the row went.
    int InsertItem(int row, const CString& text) const;
    void DeleteItem(int row) const { SendMessage(LVM_DELETEITEM, row); }
    void DeleteAllItems() const { SendMessage(LVM_DELETEALLITEMS); }
    CString GetItemText(int row, int column) const;
    void SetItemText(int row, int column, const CString& text) const;
    LPARAM GetItemData(int row) const;
    void SetItemData(int row, LPARAM data) const;

    // States
    UINT GetItemState(int row, UINT mask) const { return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, row, mask)); }
    void SetItemState(int row, UINT state, UINT mask) const;
    bool GetCheck(int row) const { return GetItemState(row, LVIS_STATEIMAGEMASK) == kCheckedState; }
    void SetCheck(int row, bool checked) const;
    int GetNextItem(int after, UINT flags) const;
    int GetFirstSelectedRow() const { return GetNextItem(-1, LVNI_SELECTED); }
    // In ascending order.
    std::vector<int> GetSelectedRows() const;

    // The state images of a row's check box, under LVIS_STATEIMAGEMASK.
    static constexpr UINT kUncheckedState = INDEXTOSTATEIMAGEMASK(1);
    static constexpr UINT kCheckedState = INDEXTOSTATEIMAGEMASK(2);

    // Geometry, in client coordinates. `portion` is one of the LVIR_ values.
    int HitTest(POINT point) const;
    RECT GetItemRect(int row, int portion = LVIR_BOUNDS) const;
    RECT GetSubItemRect(int row, int column, int portion = LVIR_BOUNDS) const;
    int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
    int GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
    // Scrolls until the whole row shows.
    void EnsureVisible(int row) const { SendMessage(LVM_ENSUREVISIBLE, row, FALSE); }
    void Scroll(int dx, int dy) const { SendMessage(LVM_SCROLL, dx, dy); }
};
