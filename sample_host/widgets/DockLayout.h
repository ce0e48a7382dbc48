#pragma once

#include "win32/Win32.h"

#include <optional>
#include <span>
#include <vector>

namespace host
{

// The width of the line between neighbours in the host's window.
inline constexpr int kDockGap = 1;

struct DockRequest
{
    bool shown = true;
    // None when any height is of use.
    std::optional<int> fixedHeight{};
};

struct DockLayout
{
    // One for each request; empty for those not shown.
    std::vector<RECT> sites;
    RECT centre;
};

// Of every three sites, two are stacked at the area's left side and the third at its right side.
DockLayout LayOutDockSites(const RECT& area, std::span<const DockRequest> requests);

} // namespace host
