// What all widgets share: the font, the colours, and small drawing and measuring helpers.
#pragma once

#include "platform/windowing/WindowRef.h"

#include <commctrl.h>

#include <string>

namespace host
{

inline constexpr COLORREF kAccentColour = RGB(0, 110, 200);
inline constexpr COLORREF kLineColour = RGB(208, 211, 216);
inline constexpr COLORREF kTitleColour = RGB(226, 230, 236);

// The font of dialog templates, so that widgets match the controls beside them.
HFONT GetWidgetFont();

// The child's outline in its parent's client area.
RECT PlaceOf(WindowRef child);
void Place(WindowRef child, const RECT& rect);

std::wstring TextOf(WindowRef window);
int TextWidth(const std::wstring& text);

// A child control with the widget font.
WindowRef CreateControl(const wchar_t* className, DWORD style, WindowRef parent, UINT id = 0);

// A tooltip window for controls of the owner.
WindowRef CreateTipWindow(WindowRef owner);
// The listener is asked for the control's tip with TTN_GETDISPINFOW, whose idFrom is the control's handle.
void AddTip(WindowRef tipWindow, WindowRef control, WindowRef listener);

LRESULT SendWide(WindowRef window, UINT message, WPARAM wParam, const void* lParam);

// Lets the Tab key reach the window's children. Every window between a dialog and a control that can have the focus
// needs this once one of them has it: else Windows may search the dialog for that control without end.
void IncludeInTabOrder(WindowRef container);

// Whether neither the window nor one of its parents is disabled.
bool TakesInput(WindowRef window);

// Paints a window's client area off screen, and shows it when the scope ends.
class Canvas
{
public:
    explicit Canvas(WindowRef window);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const RECT& GetArea() const { return m_area; }

    void Fill(const RECT& rect, COLORREF colour);
    void Frame(const RECT& rect, COLORREF colour);
    void Line(POINT from, POINT to, COLORREF colour);
    // One line, centred from top to bottom; it ends in dots when it does not fit.
    void Text(RECT rect, const std::wstring& text, COLORREF colour);
    void Icon(POINT at, HIMAGELIST images, int index);

private:
    RECT m_area;
    PaintDC m_screen;
    GdiObject<HBITMAP> m_bitmap;
    HDC m_dc;
};

// The scroll bar of a window whose content can be higher than its client area. All values are pixels.
class VerticalScroll
{
public:
    int GetOffset() const { return m_offset; }

    // Shows or hides the bar, which can send the window a WM_SIZE.
    void SetContentHeight(WindowRef window, int height);
    // True when the offset changed.
    bool ScrollTo(WindowRef window, int offset);
    // Takes a WM_VSCROLL or a WM_MOUSEWHEEL; true when the offset changed.
    bool OnMessage(WindowRef window, UINT message, WPARAM wParam);

private:
    int m_offset = 0;
    int m_contentHeight = 0;
};

} // namespace host
