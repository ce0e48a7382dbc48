#pragma once

#include "platform/host_api/qvIKeltGuiService.h"
#include "platform/windowing/CommandTarget.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace host
{

struct MenuDeleter
{
    void operator()(HMENU menu) const { ::DestroyMenu(menu); }
};

using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

struct MenuItem
{
    UINT id;
    misc::qvstring text;
    bool enabled;
    bool checked;
};

// The items that carry a command, in order.
std::vector<MenuItem> ReadMenuItems(HMENU menu);

// Enables and checks the items as the target's update handlers say.
void UpdateMenuItems(HMENU menu, CommandTarget& target);

// An item for which the provider has no text keeps its own.
void SetMenuTexts(HMENU menu, qvKeltMenuTextProvider itemText);

} // namespace host
