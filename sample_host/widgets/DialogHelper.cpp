/*
 * Paints a dialog's background, lets Tab move between its controls and watches its open drop-down
 * list. OnCommand remembers that list and the index last notified; PreTranslateMessage compares
 * the index with the current selection when Enter is pressed.
 */
#include "sample_host/widgets/DialogHelper.h"

#include "platform/windowing/HandlerErrors.h"
#include "sample_host/widgets/Look.h"

#include <utility>

namespace host
{

DialogHelper::DialogHelper(WindowRef dialog, std::function<void(DialogHelper*)> dispose)
    : m_dialog(dialog), m_dispose(std::move(dispose))
{
    IncludeInTabOrder(dialog);
}

BOOL DialogHelper::EraseBackground(HDC dc)
{
    const RECT area = m_dialog.GetClientRect();
    return ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE)) != 0;
}

HBRUSH DialogHelper::CtlColor(HDC dc, HWND, UINT controlType)
{
    const bool isField = controlType == CTLCOLOR_EDIT || controlType == CTLCOLOR_LISTBOX;
    const int background = isField ? COLOR_WINDOW : COLOR_BTNFACE;
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    ::SetBkColor(dc, ::GetSysColor(background));
    return ::GetSysColorBrush(background);
}

BOOL DialogHelper::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN)
        return FALSE;
    // If entry 2 was notified and the mouse has moved the selection to 5, the dialog hears of 5
    // here, before the list itself gets the key.
    if (message->wParam == VK_RETURN && m_openList.HasFocus() && m_openList.GetCurSel() != m_reportedIndex)
        m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(m_openList.GetDlgCtrlID(), CBN_SELCHANGE), m_openList.Handle());
    // All other keys belong to the controls and to the host's own shortcuts.
    return message->wParam == VK_TAB && CallWindows(::IsDialogMessageA, m_dialog.Handle(), message);
}

BOOL DialogHelper::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const ComboBoxRef sender(reinterpret_cast<HWND>(lParam));
    const UINT code = HIWORD(wParam);
    // Has to precede the comparison below, which would otherwise turn away a list that is just
    // opening.
    if (code == CBN_DROPDOWN)
        m_openList = sender;
    if (sender.Handle() != m_openList.Handle())
        return FALSE;

    if (code == CBN_DROPDOWN || code == CBN_SELCHANGE)
        m_reportedIndex = sender.GetCurSel();
    else if (code == CBN_SELENDCANCEL)
        sender.SetCurSel(m_reportedIndex);
    else if (code == CBN_CLOSEUP)
        m_openList = ComboBoxRef(nullptr);
    // The result is FALSE on every path, so the dialog still handles the notification itself.
    return FALSE;
}

void DialogHelper::Release()
{
    // The callback deletes this object, so it is moved out of the member first; otherwise it would
    // be destroyed while running. Release may be called only once.
    std::exchange(m_dispose, nullptr)(this);
}

} // namespace host
