// Rectangles, and scope objects for device contexts and what is selected into them.
#pragma once

#include "win32/Win32.h"

#include <memory>
#include <string_view>
#include <type_traits>

constexpr int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

// The device context for answering WM_PAINT.
class PaintDC
{
public:
    explicit PaintDC(HWND window) : m_window(window) { ::BeginPaint(window, &m_paint); }
    ~PaintDC() { ::EndPaint(m_window, &m_paint); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;

    operator HDC() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// The device context of a window's client area, outside WM_PAINT.
class ClientDC
{
public:
    explicit ClientDC(HWND window) : m_window(window), m_dc(::GetDC(window)) {}
    ~ClientDC() { ::ReleaseDC(m_window, m_dc); }
    ClientDC(const ClientDC&) = delete;
    ClientDC& operator=(const ClientDC&) = delete;

    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// Selects a font, pen, brush or bitmap into a device context for a scope.
class ScopedSelection
{
public:
    ScopedSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(::SelectObject(dc, object)) {}
    ~ScopedSelection() { ::SelectObject(m_dc, m_previous); }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

struct GdiDeleter
{
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};

// Owns a font, pen, brush or bitmap: GdiObject<HFONT>.
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

// The size of one line of text in the context's font.
inline SIZE TextExtent(HDC dc, std::string_view text)
{
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}
