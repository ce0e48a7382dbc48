#pragma once

#include "platform/windowing/CString.h"
#include "platform/windowing/Drawing.h"
#include "win32/Win32.h"

// The operations on any window, by its handle. It owns nothing, and does nothing when there is no window.
// An operation throws what the handlers of the messages that it causes have thrown.
class QV_WINDOWING_API WindowRef
{
public:
    WindowRef(HWND handle = nullptr) : m_handle(handle) {}

    HWND Handle() const { return m_handle; }
    bool IsWindow() const { return ::IsWindow(m_handle); }
    bool DestroyWindow() const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    template <class Record>
    LRESULT SendMessage(UINT message, WPARAM wParam, Record* record) const
    {
        return SendMessage(message, wParam, reinterpret_cast<LPARAM>(record));
    }
    void PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Relatives
    WindowRef GetParent() const { return ::GetParent(m_handle); }
    WindowRef GetDlgItem(int id) const { return ::GetDlgItem(m_handle, id); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_handle); }

    // Text and font
    CString GetWindowText() const;
    void SetWindowText(const CString& text) const;
    CString GetDlgItemText(int id) const { return GetDlgItem(id).GetWindowText(); }
    void SetDlgItemText(int id, const CString& text) const { GetDlgItem(id).SetWindowText(text); }
    // The text whole, also what the code page cannot hold. For paths.
    std::wstring GetWideText() const;
    void SetWideText(const std::wstring& text) const;
    HFONT GetFont() const;
    void SetFont(HFONT font, bool redraw = true) const;

    // Check boxes and radio buttons among the children
    bool IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, bool checked) const;

    // State
    DWORD GetStyle() const;
    void ModifyStyle(DWORD remove, DWORD add) const;
    bool IsWindowVisible() const { return ::IsWindowVisible(m_handle); }
    void ShowWindow(int command) const;
    void SetVisible(bool visible) const { ShowWindow(visible ? SW_SHOW : SW_HIDE); }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_handle); }
    void EnableWindow(bool enable) const;
    bool HasFocus() const { return m_handle && ::GetFocus() == m_handle; }
    void SetFocus() const;

    // Place. The window rectangle is in screen coordinates; a child is moved in those of its parent's client area.
    RECT GetClientRect() const;
    RECT GetWindowRect() const;
    RECT ScreenToClient(RECT rect) const;
    void MoveWindow(const RECT& rect, bool repaint = true) const;
    void SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) const;
    void Resize(int width, int height) const { SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER); }
    // Puts a top-level window over the middle of its owner, or of the screen.
    void CenterWindow() const;

    // Painting
    void Invalidate(bool erase = true) const;
    void RedrawWindow(UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW) const;

protected:
    HWND m_handle;
};
