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
    // All other keys belong to the controls and to the host's own shortcuts.
    return message->message == WM_KEYDOWN && message->wParam == VK_TAB &&
           CallWindows(::IsDialogMessageA, m_dialog.Handle(), message);
}

void DialogHelper::Release()
{
    std::exchange(m_dispose, nullptr)(this);
}

} // namespace host
