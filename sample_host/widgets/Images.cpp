#include "sample_host/widgets/Images.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>

namespace host
{
namespace
{

using Microsoft::WRL::ComPtr;

constexpr int kIconPixels = kIconSize * kIconSize;
constexpr std::uint32_t kAlphaMask = 0xFF000000;

BITMAPINFO TopDownFormat(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return info;
}

Icon DecodePng(std::span<const std::byte> bytes)
{
    // COM stays up for the life of the thread: taking it down would unload the decoder after every icon.
    [[maybe_unused]] thread_local const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> converted;
    Icon icon(kIconPixels);
    const WICRect area{0, 0, kIconSize, kIconSize};
    const auto data = reinterpret_cast<BYTE*>(const_cast<std::byte*>(bytes.data()));
    const bool decoded =
        SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) &&
        // Left to the factory, the choice of a decoder takes longer than the decoding.
        SUCCEEDED(::CoCreateInstance(CLSID_WICPngDecoder, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&decoder))) &&
        SUCCEEDED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(::WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), &converted)) &&
        SUCCEEDED(converted->CopyPixels(&area, kIconSize * sizeof icon[0], kIconPixels * sizeof icon[0],
                                        reinterpret_cast<BYTE*>(icon.data())));
    return decoded ? icon : Icon{};
}

// The bitmap resource, cut into icons from left to right.
std::vector<Icon> ReadBitmapCells(HMODULE module, UINT id)
{
    const auto bitmap =
        static_cast<HBITMAP>(::LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP size{};
    if (::GetObjectW(bitmap, sizeof size, &size) == 0)
        return {};
    std::vector<std::uint32_t> pixels(size.bmWidth * size.bmHeight);
    BITMAPINFO format = TopDownFormat(size.bmWidth, size.bmHeight);
    const HDC dc = ::CreateCompatibleDC(nullptr);
    ::GetDIBits(dc, bitmap, 0, size.bmHeight, pixels.data(), &format, DIB_RGB_COLORS);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);

    std::vector<Icon> cells(size.bmHeight == kIconSize ? size.bmWidth / kIconSize : 0);
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
    {
        for (int y = 0; y < kIconSize; ++y)
        {
            const auto row = pixels.begin() + y * size.bmWidth + cell * kIconSize;
            cells[cell].insert(cells[cell].end(), row, row + kIconSize);
        }
    }
    return cells;
}

Icon Faded(Icon icon)
{
    constexpr std::uint32_t kGrey = 0x808080;
    for (std::uint32_t& pixel : icon)
        pixel = (pixel / 2 & kAlphaMask) | kGrey;
    return icon;
}

} // namespace

std::span<const std::byte> FindResourceBytes(HMODULE module, const wchar_t* type, UINT id)
{
    const HRSRC resource = IS_INTRESOURCE(id) ? ::FindResourceW(module, MAKEINTRESOURCEW(id), type) : nullptr;
    if (resource == nullptr)
        return {};
    return {static_cast<const std::byte*>(::LockResource(::LoadResource(module, resource))),
            ::SizeofResource(module, resource)};
}

Icon ReadIcon(HMODULE module, UINT id)
{
    if (const auto png = FindResourceBytes(module, L"PNG", id); !png.empty())
        return DecodePng(png);
    const std::vector<Icon> cells = ReadBitmapCells(module, id);
    return cells.empty() ? Icon{} : cells.front();
}

ButtonIcons ReadButtonIcons(HMODULE module, const std::array<UINT, 3>& ids)
{
    ButtonIcons icons{ReadIcon(module, ids[0]), ReadIcon(module, ids[1]), ReadIcon(module, ids[2])};
    if (icons.hot.empty())
        icons.hot = icons.normal;
    if (icons.disabled.empty())
        icons.disabled = Faded(icons.normal);
    return icons;
}

std::vector<ButtonIcons> ReadIconStrip(HMODULE module, UINT id)
{
    std::vector<ButtonIcons> strip;
    for (const Icon& cell : ReadBitmapCells(module, id))
        strip.push_back({cell, cell, Faded(cell)});
    return strip;
}

IconList::IconList() : m_list(::ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, 8)) {}

IconList::~IconList()
{
    ::ImageList_Destroy(m_list);
}

void IconList::Set(int index, const Icon& icon)
{
    Icon pixels = icon;
    if (pixels.empty())
    {
        // Windows takes an image with no alpha at all for an opaque one.
        pixels.assign(kIconPixels, 0x01FFFFFF);
    }
    const std::array<std::uint16_t, kIconSize> opaque{};
    const HBITMAP mask = ::CreateBitmap(kIconSize, kIconSize, 1, 1, opaque.data());
    const BITMAPINFO format = TopDownFormat(kIconSize, kIconSize);
    const HBITMAP image = ::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, nullptr, nullptr, 0);
    ::SetDIBits(nullptr, image, 0, kIconSize, pixels.data(), &format, DIB_RGB_COLORS);
    ::ImageList_SetImageCount(m_list, std::max(::ImageList_GetImageCount(m_list), index + 1));
    ::ImageList_Replace(m_list, index, image, mask);
    ::DeleteObject(image);
    ::DeleteObject(mask);
}

} // namespace host
