#pragma once

#include "foundation/text/qvstring.h"
#include "platform/windowing/Drawing.h"

#include <cstdint>
#include <span>

namespace host
{

// Pixels in memory that GDI can draw on.
class Picture
{
public:
    // Both sizes are positive. Throws a misc::qvException when there is no memory for it.
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Null when the file is no bitmap.
    static std::unique_ptr<Picture> Load(const misc::qvstring& path);
    void Save(const misc::qvstring& path) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    HDC Dc() const { return m_dc; }

    // Blue, green, red and a spare byte each, from the bottom row up.
    std::span<std::uint32_t> Pixels() const;
    COLORREF At(POINT point) const { return ::GetPixel(m_dc, point.x, point.y); }

    void CopyFrom(HDC source, POINT corner = {})
    {
        ::BitBlt(m_dc, 0, 0, m_width, m_height, source, corner.x, corner.y, SRCCOPY);
    }

private:
    int m_width;
    int m_height;
    void* m_pixels = nullptr;
    GdiObject<HBITMAP> m_bitmap;
    HDC m_dc = nullptr;
};

} // namespace host
