/*
 * Reads a menu's command items into plain values and writes states and texts back to the menu.
 * Both writers start from ReadMenuItems and address the items by command id, since separators and
 * submenus are left out and an index into the list is not a menu position.
 */
#include "sample_host/widgets/Menus.h"

#include <array>

namespace host
{

std::vector<MenuItem> ReadMenuItems(HMENU menu)
{
    std::vector<MenuItem> items;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position)
    {
        const UINT state = ::GetMenuState(menu, position, MF_BYPOSITION);
        if (state & (MF_SEPARATOR | MF_POPUP))
            continue;
        // Holds 255 characters and the terminator; a longer text is cut.
        std::array<wchar_t, 256> text{};
        ::GetMenuStringW(menu, position, text.data(), text.size(), MF_BYPOSITION);
        items.push_back(
            {::GetMenuItemID(menu, position), text.data(), !(state & MF_GRAYED), (state & MF_CHECKED) != 0});
    }
    return items;
}

void UpdateMenuItems(HMENU menu, CommandTarget& target)
{
    for (const MenuItem& item : ReadMenuItems(menu))
    {
        // A target that says nothing about the check mark leaves it as it was.
        const CommandUpdate update = target.QueryCommand(item.id);
        ::EnableMenuItem(menu, item.id, *update.Enabled() ? MF_ENABLED : MF_GRAYED);
        ::CheckMenuItem(menu, item.id, update.Checked().value_or(item.checked) ? MF_CHECKED : MF_UNCHECKED);
    }
}

void SetMenuTexts(HMENU menu, qvKeltMenuTextProvider itemText)
{
    // Counts command items alone, and moves on even when the provider has no text. With an item, a
    // separator and another item, the last one asks for index 1.
    UINT index = 0;
    for (const MenuItem& item : ReadMenuItems(menu))
    {
        if (const misc::qvstring text = itemText(index++); !text.IsEmpty())
            ::ModifyMenuW(menu, item.id, MF_STRING, item.id, text.GetCStr());
    }
}

} // namespace host
