#include "platform/windowing/WindowRef.h"

#include "platform/windowing/HandlerErrors.h"

#include <algorithm>

bool WindowRef::DestroyWindow() const
{
    return CallWindows(::DestroyWindow, m_handle);
}

LRESULT WindowRef::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return CallWindows(::SendMessageA, m_handle, message, wParam, lParam);
}

void WindowRef::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (m_handle)
        ::PostMessageA(m_handle, message, wParam, lParam);
}

CString WindowRef::GetWindowText() const
{
    CString text(SendMessage(WM_GETTEXTLENGTH), '\0');
    text.resize(SendMessage(WM_GETTEXT, text.size() + 1, text.data()));
    return text;
}

void WindowRef::SetWindowText(const CString& text) const
{
    SendMessage(WM_SETTEXT, 0, text.c_str());
}

std::wstring WindowRef::GetWideText() const
{
    std::wstring text(CallWindows(::SendMessageW, m_handle, WM_GETTEXTLENGTH, 0, 0), L'\0');
    text.resize(
        CallWindows(::SendMessageW, m_handle, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

void WindowRef::SetWideText(const std::wstring& text) const
{
    CallWindows(::SendMessageW, m_handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

HFONT WindowRef::GetFont() const
{
    return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
}

void WindowRef::SetFont(HFONT font, bool redraw) const
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

bool WindowRef::IsDlgButtonChecked(int id) const
{
    return GetDlgItem(id).SendMessage(BM_GETCHECK) == BST_CHECKED;
}

void WindowRef::CheckDlgButton(int id, bool checked) const
{
    GetDlgItem(id).SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

DWORD WindowRef::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLongA(m_handle, GWL_STYLE));
}

void WindowRef::ModifyStyle(DWORD remove, DWORD add) const
{
    const DWORD style = (GetStyle() & ~remove) | add;
    if (style == GetStyle())
        return;
    CallWindows(::SetWindowLongA, m_handle, GWL_STYLE, static_cast<LONG>(style));
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowRef::ShowWindow(int command) const
{
    CallWindows(::ShowWindow, m_handle, command);
}

void WindowRef::EnableWindow(bool enable) const
{
    CallWindows(::EnableWindow, m_handle, enable);
}

void WindowRef::SetFocus() const
{
    if (m_handle)
        CallWindows(::SetFocus, m_handle);
}

RECT WindowRef::GetClientRect() const
{
    RECT rect{};
    ::GetClientRect(m_handle, &rect);
    return rect;
}

RECT WindowRef::GetWindowRect() const
{
    RECT rect{};
    ::GetWindowRect(m_handle, &rect);
    return rect;
}

RECT WindowRef::ScreenToClient(RECT rect) const
{
    POINT origin{};
    ::ClientToScreen(m_handle, &origin);
    ::OffsetRect(&rect, -origin.x, -origin.y);
    return rect;
}

void WindowRef::MoveWindow(const RECT& rect, bool repaint) const
{
    CallWindows(::MoveWindow, m_handle, rect.left, rect.top, Width(rect), Height(rect), repaint);
}

void WindowRef::SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) const
{
    CallWindows(::SetWindowPos, m_handle, insertAfter, x, y, width, height, flags);
}

void WindowRef::CenterWindow() const
{
    const WindowRef owner = ::GetWindow(m_handle, GW_OWNER);
    const bool overOwner = owner.IsWindowVisible() && !::IsIconic(owner.Handle());
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromWindow(overOwner ? owner.Handle() : m_handle, MONITOR_DEFAULTTONEAREST), &monitor);

    const RECT screen = monitor.rcWork;
    const RECT area = overOwner ? owner.GetWindowRect() : screen;
    const RECT own = GetWindowRect();
    const LONG x = std::min(area.left + (Width(area) - Width(own)) / 2, screen.right - Width(own));
    const LONG y = std::min(area.top + (Height(area) - Height(own)) / 2, screen.bottom - Height(own));
    SetWindowPos(nullptr, std::max(x, screen.left), std::max(y, screen.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowRef::Invalidate(bool erase) const
{
    // To Windows, no window means the whole desktop.
    if (m_handle)
        ::InvalidateRect(m_handle, nullptr, erase);
}

void WindowRef::RedrawWindow(UINT flags) const
{
    if (m_handle)
        CallWindows(::RedrawWindow, m_handle, nullptr, nullptr, flags);
}
