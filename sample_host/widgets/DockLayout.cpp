/*
 * Divides a window's area among the shown dock sites and leaves what is between them as the
 * centre. LayOutDockSites sorts the shown requests into a left and a right column by their index,
 * and Stack splits the height of a column among its members. The rectangles go into the result at
 * the index of their request, and a column without members takes nothing from the centre.
 */
#include "sample_host/widgets/DockLayout.h"

#include "platform/windowing/Drawing.h"

#include <algorithm>

namespace host
{
namespace
{

constexpr int kNarrowestSide = 340;
constexpr int kWidestSide = 444; // the columns of the tool list and of the distance list fit
// What a site that can use any height is left with at least, unless an equal share is less.
constexpr int kLeastFlexibleHeight = 200;

void Stack(const RECT& side, const std::vector<std::size_t>& members, std::span<const DockRequest> requests,
           std::vector<RECT>& sites)
{
    const int count = static_cast<int>(members.size());
    const int room = Height(side) - (count - 1) * kDockGap;
    int fixedWanted = 0;
    int flexibleCount = 0;
    for (const std::size_t member : members)
    {
        fixedWanted += requests[member].fixedHeight.value_or(0);
        flexibleCount += requests[member].fixedHeight ? 0 : 1;
    }
    // Fixed heights give way so that flexible sites keep their least. With a room of 600, one
    // fixed site that wants 500 and one flexible site, the fixed one gets min(500, 600 - 200) =
    // 400.
    const int fixedGiven = std::min(fixedWanted, room - flexibleCount * std::min(kLeastFlexibleHeight, room / count));

    int top = side.top;
    for (const std::size_t member : members)
    {
        const std::optional<int> fixed = requests[member].fixedHeight;
        // A shortage is shared among the fixed sites in proportion to their wishes. The division
        // is reached for a flexible member, so flexibleCount is at least 1 there.
        const int height = fixed ? ::MulDiv(*fixed, fixedGiven, fixedWanted) : (room - fixedGiven) / flexibleCount;
        // The last member reaches the bottom, which takes up rounding remainders and any height
        // that fixed sites leave over.
        sites[member] = {side.left, top, side.right, member == members.back() ? side.bottom : top + height};
        top += height + kDockGap;
    }
}

} // namespace

DockLayout LayOutDockSites(const RECT& area, std::span<const DockRequest> requests)
{
    std::vector<std::size_t> left;
    std::vector<std::size_t> right;
    for (std::size_t index = 0; index < requests.size(); ++index)
    {
        // The index counts hidden requests too, so hiding one site does not move another to the
        // other side.
        if (requests[index].shown)
            (index % 3 == 2 ? right : left).push_back(index);
    }

    // An area 1000 wide gives 300, raised to 340; one of 1300 gives 390; one of 2000 gives 600,
    // cut to 444.
    const int width = std::clamp(Width(area) * 30 / 100, kNarrowestSide, kWidestSide);
    DockLayout layout{std::vector<RECT>(requests.size()), area};
    if (!left.empty())
    {
        Stack({area.left, area.top, area.left + width, area.bottom}, left, requests, layout.sites);
        layout.centre.left += width + kDockGap;
    }
    if (!right.empty())
    {
        Stack({area.right - width, area.top, area.right, area.bottom}, right, requests, layout.sites);
        layout.centre.right -= width + kDockGap;
    }
    return layout;
}

} // namespace host
