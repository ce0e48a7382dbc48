#pragma once

#include "platform/windowing/Controls.h"

class qvColorSchemeListCtrl;

// The edit box over one cell of the colour list. It lives while it has the focus: then it reports a changed text to the
// list as LVN_ENDLABELEDITA, and deletes itself.
class qvColorSchemeListCtrlEdit : public CEdit
{
public:
    qvColorSchemeListCtrlEdit(qvColorSchemeListCtrl* list, int row, int column, CString initialText);

    // Opens an editor with the cell's text; null when its window cannot be made.
    static qvColorSchemeListCtrlEdit* Open(qvColorSchemeListCtrl& list, int row, int column, DWORD style,
                                           const RECT& rect);

    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    int OnCreate(const CREATESTRUCTA& creation);
    void OnKillFocus();
    void OnNcDestroy();
    void OnChar(UINT character);
    void OnKeyDown(UINT key);
    void OnKeyUp(UINT key);
    LRESULT OnGetDlgCode();
    void EndEdit();

    // These delete this editor, unless there is no such row.
    void MoveTo(int row, int column);
    void MoveToNextCell();
    void MoveToPreviousCell();
    int GetLastRow() const;

    qvColorSchemeListCtrl* m_list;
    int m_row;
    int m_column;
    CString m_initialText;
    bool m_cancelled = false;
    // Until its window stands, it belongs to whoever made it.
    bool m_ownsItself = false;
};
