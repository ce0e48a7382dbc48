// The message box and the wait cursor.
#pragma once

#include "platform/windowing/CString.h"
#include "win32/Win32.h"

// The window that a box or a modal dialog belongs to when its caller names none: the active window, else the running
// application's main window, else none.
QV_WINDOWING_API HWND DefaultOwner();

// Shows the text under the running application's name and returns the button's id. The text is wrapped as below.
QV_WINDOWING_API int ShowMessageBox(const CString& text, UINT flags = MB_OK | MB_ICONEXCLAMATION);

// The text with line breaks in each word, such as a long path or name, that is wider than a third of the owner's
// screen: after a path's separator where one fits, else between two characters. The box breaks lines between words
// only, and so grows as wide as its widest word, past the screen's edge.
QV_WINDOWING_API std::wstring WrapForMessageBox(std::wstring_view text, HWND owner);

// Shows the wait cursor for a scope.
class WaitCursor
{
public:
    WaitCursor() : m_previous(::SetCursor(::LoadCursorA(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { ::SetCursor(m_previous); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_previous;
};
