#pragma once

#include "win32/Win32.h"

#include <commctrl.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace host
{

inline constexpr int kIconSize = 16;

// The pixels of an icon from the top row down, as 0xAARRGGBB with straight alpha. Empty: there is no such icon.
using Icon = std::vector<std::uint32_t>;

struct ButtonIcons
{
    Icon normal;
    Icon hot;
    Icon disabled;
};

// The bytes of a resource; empty when the module has none of that type and id.
std::span<const std::byte> FindResourceBytes(HMODULE module, const wchar_t* type, UINT id);

// The "PNG" resource of that id, or else the bitmap.
Icon ReadIcon(HMODULE module, UINT id);
// The icons of the three ids. A missing hot or disabled one is made from the normal one.
ButtonIcons ReadButtonIcons(HMODULE module, const std::array<UINT, 3>& ids);
// One button's icons for each cell of a toolbar's bitmap.
std::vector<ButtonIcons> ReadIconStrip(HMODULE module, UINT id);

class IconList
{
public:
    IconList();
    ~IconList();
    IconList(const IconList&) = delete;
    IconList& operator=(const IconList&) = delete;

    HIMAGELIST Get() const { return m_list; }
    // The list grows as needed. An empty icon is stored as a transparent one.
    void Set(int index, const Icon& icon);

private:
    HIMAGELIST m_list;
};

} // namespace host
