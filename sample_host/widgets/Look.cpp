/*
 * Supplies the pieces that the widgets build on. Free functions create child controls in one
 * shared font, place them, read and measure text, and send messages that carry wide strings.
 * Canvas draws into a bitmap in memory, which its destructor copies to the window, so a canvas
 * should live for one paint. VerticalScroll keeps a pixel offset within the bounds of the content
 * and reports changes, but leaves moving or repainting the content to its caller.
 */
#include "sample_host/widgets/Look.h"

#include "platform/windowing/HandlerErrors.h"

#include <algorithm>

namespace host
{

HFONT GetWidgetFont()
{
    // A negative height asks for the height of the characters without the leading. At 96 dpi, 8
    // points are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    constexpr int kEightPoints = -11;
    // Created at the first call and shared from then on. Controls do not own the font they are
    // given, so no caller may delete it.
    static const HFONT font = ::CreateFontW(kEightPoints, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                                            0, DEFAULT_QUALITY, 0, L"MS Shell Dlg");
    return font;
}

RECT PlaceOf(WindowRef child)
{
    return child.GetParent().ScreenToClient(child.GetWindowRect());
}

void Place(WindowRef child, const RECT& rect)
{
    // A layout squeezed below its margins can give a right edge left of the left one; the size
    // then becomes 0 instead of negative. SWP_NOCOPYBITS drops the old pixels, so the child
    // repaints in full at its new size.
    child.SetWindowPos(nullptr, rect.left, rect.top, std::max(Width(rect), 0), std::max(Height(rect), 0),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

std::wstring TextOf(WindowRef window)
{
    // One character more than the length, for the terminator that GetWindowTextW writes. The
    // resize then cuts the string to the count really copied: for "abc" the buffer has 4
    // characters and ends with 3.
    std::wstring text(::GetWindowTextLengthW(window.Handle()) + 1, L'\0');
    text.resize(::GetWindowTextW(window.Handle(), text.data(), static_cast<int>(text.size())));
    return text;
}

int TextWidth(const std::wstring& text)
{
    // Measuring needs no window, so one memory DC serves later calls too.
    static const HDC dc = ::CreateCompatibleDC(nullptr);
    ::SelectObject(dc, GetWidgetFont());
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

WindowRef CreateControl(const wchar_t* className, DWORD style, WindowRef parent, UINT id)
{
    // For a child window the menu parameter carries the control id. The control starts with no
    // size and shows nothing until it is placed.
    const WindowRef control = ::CreateWindowExW(0, className, L"", WS_CHILD | style, 0, 0, 0, 0, parent.Handle(),
                                                reinterpret_cast<HMENU>(UINT_PTR{id}), nullptr, nullptr);
    control.SetFont(GetWidgetFont(), false);
    return control;
}

WindowRef CreateTipWindow(WindowRef owner)
{
    return ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                             owner.Handle(), nullptr, nullptr, nullptr);
}

void AddTip(WindowRef tipWindow, WindowRef control, WindowRef listener)
{
    // TTF_IDISHWND makes uId a window handle, and TTF_SUBCLASS lets the tooltip watch the
    // control's mouse messages itself, so nobody has to relay them. The callback text makes it ask
    // the listener instead of storing a string.
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = listener.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendWide(tipWindow, TTM_ADDTOOLW, 0, &tool);
}

LRESULT SendWide(WindowRef window, UINT message, WPARAM wParam, const void* lParam)
{
    // Some messages write through the pointer, as SB_GETTEXTW does for MainFrame::GetStatusText,
    // so the const promises nothing about the buffer.
    return CallWindows(::SendMessageW, window.Handle(), message, wParam, reinterpret_cast<LPARAM>(lParam));
}

void IncludeInTabOrder(WindowRef container)
{
    const LONG exStyle = ::GetWindowLongA(container.Handle(), GWL_EXSTYLE);
    CallWindows(::SetWindowLongA, container.Handle(), GWL_EXSTYLE, exStyle | WS_EX_CONTROLPARENT);
}

bool TakesInput(WindowRef window)
{
    // Disabling a parent blocks its children although their own enabled flag stays set, hence the
    // walk upwards. An empty reference gives true.
    for (; window.Handle(); window = window.GetParent())
        if (!window.IsWindowEnabled())
            return false;
    return true;
}

// The bitmap is made from the screen DC because a new memory DC is monochrome. The initialisers
// rely on the declaration order: the bitmap needs the area and the screen DC.
Canvas::Canvas(WindowRef window)
    : m_area(window.GetClientRect()), m_screen(window.Handle()),
      m_bitmap(::CreateCompatibleBitmap(m_screen, m_area.right, m_area.bottom)), m_dc(::CreateCompatibleDC(m_screen))
{
    ::SelectObject(m_dc, m_bitmap.get());
    ::SelectObject(m_dc, GetWidgetFont());
    ::SelectObject(m_dc, ::GetStockObject(DC_PEN));
    ::SetBkMode(m_dc, TRANSPARENT);
}

// The copy needs m_screen, which as a member outlives this body. The memory DC goes before
// m_bitmap does, since a bitmap cannot be deleted while it is selected into a DC.
Canvas::~Canvas()
{
    ::BitBlt(m_screen, 0, 0, m_area.right, m_area.bottom, m_dc, 0, 0, SRCCOPY);
    ::DeleteDC(m_dc);
}

void Canvas::Fill(const RECT& rect, COLORREF colour)
{
    ::SetDCBrushColor(m_dc, colour);
    ::FillRect(m_dc, &rect, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
}

void Canvas::Frame(const RECT& rect, COLORREF colour)
{
    ::SetDCBrushColor(m_dc, colour);
    ::FrameRect(m_dc, &rect, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
}

// LineTo leaves out the end point: from x 0 to x 10 it paints the pixels 0 to 9.
void Canvas::Line(POINT from, POINT to, COLORREF colour)
{
    ::SetDCPenColor(m_dc, colour);
    ::MoveToEx(m_dc, from.x, from.y, nullptr);
    ::LineTo(m_dc, to.x, to.y);
}

void Canvas::Text(RECT rect, const std::wstring& text, COLORREF colour)
{
    ::SetTextColor(m_dc, colour);
    ::DrawTextW(m_dc, text.c_str(), static_cast<int>(text.size()), &rect,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void Canvas::Icon(POINT at, HIMAGELIST images, int index)
{
    ::ImageList_Draw(images, index, m_dc, at.x, at.y, ILD_TRANSPARENT);
}

void VerticalScroll::SetContentHeight(WindowRef window, int height)
{
    // Stored before SetScrollInfo, whose WM_SIZE may lead back here or into ScrollTo.
    m_contentHeight = height;
    // The range includes its maximum. Content of 500 pixels in a client area of 200 gives the
    // range 0 to 499 and a page of 200, so the thumb stops at 300, the same limit that ScrollTo
    // computes.
    const SCROLLINFO info{sizeof info,
                          SIF_RANGE | SIF_PAGE,
                          0,
                          std::max(height - 1, 0),
                          static_cast<UINT>(window.GetClientRect().bottom),
                          0,
                          0};
    CallWindows(::SetScrollInfo, window.Handle(), SB_VERT, &info, TRUE);
    // Content that shrank may leave the old offset past the new end.
    ScrollTo(window, m_offset);
}

bool VerticalScroll::ScrollTo(WindowRef window, int offset)
{
    // The inner maximum keeps the upper bound from falling below 0 when the content fits, as clamp
    // requires.
    offset = std::clamp(offset, 0, std::max(m_contentHeight - Height(window.GetClientRect()), 0));
    if (offset == m_offset)
        return false;
    m_offset = offset;
    ::SetScrollPos(window.Handle(), SB_VERT, offset, TRUE);
    return true;
}

bool VerticalScroll::OnMessage(WindowRef window, UINT message, WPARAM wParam)
{
    constexpr int kLine = 20;
    // Turning the wheel away from the user gives a positive delta and scrolls up. One notch of 120
    // moves 20 pixels; multiplying first lets a finer delta of 30 still move 5.
    if (message == WM_MOUSEWHEEL)
        return ScrollTo(window, m_offset - GET_WHEEL_DELTA_WPARAM(wParam) * kLine / WHEEL_DELTA);
    const int page = Height(window.GetClientRect());
    switch (LOWORD(wParam))
    {
    case SB_LINEUP:
        return ScrollTo(window, m_offset - kLine);
    case SB_LINEDOWN:
        return ScrollTo(window, m_offset + kLine);
    case SB_PAGEUP:
        return ScrollTo(window, m_offset - page);
    case SB_PAGEDOWN:
        return ScrollTo(window, m_offset + page);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return ScrollTo(window, HIWORD(wParam));
    // SB_ENDSCROLL, which follows the other codes, ends here and moves nothing.
    default:
        return false;
    }
}

} // namespace host
