// The standard controls but the list view. Each gets its window from DataExchange::Control or from Create.
#pragma once

#include "platform/windowing/CWnd.h"

#include <commctrl.h>

class QV_WINDOWING_API CEdit : public CWnd
{
public:
    bool Create(DWORD style, const RECT& rect, WindowRef parent, UINT id)
    {
        return CWnd::Create(WC_EDITA, "", style, rect, parent, id);
    }

    // Selects all of the text and scrolls the caret into view.
    void SelectAll() const;
};

class QV_WINDOWING_API CSliderCtrl : public CWnd
{
public:
    void SetRange(int minimum, int maximum, bool redraw = false) const;
    int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
    void SetPos(int position) const { SendMessage(TBM_SETPOS, TRUE, position); }
    void SetTicFreq(int frequency) const { SendMessage(TBM_SETTICFREQ, frequency); }
};

class QV_WINDOWING_API CSpinButtonCtrl : public CWnd
{
public:
    void SetRange(int minimum, int maximum) const { SendMessage(UDM_SETRANGE32, minimum, maximum); }
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
    void SetPos(int position) const { SendMessage(UDM_SETPOS32, 0, position); }
};

// A combo box by its handle: ComboBoxRef(GetDlgItem(id)). An index of -1 means no selection.
class ComboBoxRef : public WindowRef
{
public:
    explicit ComboBoxRef(WindowRef comboBox) : WindowRef(comboBox) {}

    void AddString(const CString& text) const { SendMessage(CB_ADDSTRING, 0, text.c_str()); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    void SetCurSel(int index) const { SendMessage(CB_SETCURSEL, index); }
};
