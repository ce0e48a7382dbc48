/*
 * Keeps a 32-bit bitmap whose memory GDI draws on and plain code reads directly. Loading builds
 * the result with the ordinary constructor and lets GDI convert the pixels, so the layout in
 * memory is the same whatever colour depth the file has.
 */
#include "sample_host/stock/Picture.h"

#include "foundation/errors/qvException.h"
#include "sample_host/stock/StockFiles.h"

namespace host
{

namespace
{

BITMAPINFO FormatOf(int width, int height)
{
    // The positive height puts the bottom row first. At 32 bits a pixel, rows need no padding.
    return {{sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
}

} // namespace

Picture::Picture(int width, int height) : m_width(width), m_height(height)
{
    const BITMAPINFO format = FormatOf(width, height);
    m_bitmap.reset(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &m_pixels, nullptr, 0));
    if (!m_bitmap)
        throw misc::qvException(0, L"There is no memory for the picture.");
    m_dc = ::CreateCompatibleDC(nullptr);
    ::SelectObject(m_dc, m_bitmap.get());
}

// The context must go first: GDI does not delete a bitmap that is still selected into one, and
// m_bitmap releases its own only after this body.
Picture::~Picture()
{
    ::DeleteDC(m_dc);
}

std::unique_ptr<Picture> Picture::Load(const misc::qvstring& path)
{
    const GdiObject<HBITMAP> bitmap(static_cast<HBITMAP>(
        ::LoadImageW(nullptr, path.GetCStr(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    BITMAP size{};
    if (!bitmap || !::GetObjectW(bitmap.get(), sizeof size, &size))
        return nullptr;

    auto picture = std::make_unique<Picture>(size.bmWidth, size.bmHeight);
    BITMAPINFO format = FormatOf(size.bmWidth, size.bmHeight);
    ::GetDIBits(picture->m_dc, bitmap.get(), 0, size.bmHeight, picture->m_pixels, &format, DIB_RGB_COLORS);
    return picture;
}

void Picture::Save(const misc::qvstring& path) const
{
    constexpr DWORD kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const auto pixelsSize = static_cast<DWORD>(Pixels().size_bytes());

    std::string bytes;
    // Stored low byte first, the type reads "BM". The pixels start after 14 + 40 = 54 bytes.
    AppendBytes(bytes, BITMAPFILEHEADER{'B' | 'M' << 8, kHeadersSize + pixelsSize, 0, 0, kHeadersSize});
    AppendBytes(bytes, FormatOf(m_width, m_height).bmiHeader);
    bytes.append(static_cast<const char*>(m_pixels), pixelsSize);
    ReplaceWholeFile(path, bytes);
}

// Flushes first, as GDI may still hold back drawing calls in a batch.
std::span<std::uint32_t> Picture::Pixels() const
{
    ::GdiFlush();
    return {static_cast<std::uint32_t*>(m_pixels), static_cast<std::size_t>(m_width) * m_height};
}

} // namespace host
