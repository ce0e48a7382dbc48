/*
 * Reads the stock's box from the view and derives the extent for the accuracy and the range of
 * shifts for the section plane. ShiftRangeOf works with a unit normal, and ShiftAtPercent scales
 * its result back to the normal's real length.
 */
#include "qvVerifierGui/panels/options/StockBox.h"

#include "platform/host_api/qvQuorvexView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

using Point = cadcam::qvTPoint3d<float>;

double LengthOf(const Point& vector)
{
    // In double, the squares of large float components cannot overflow, so IsUsableNormal can
    // compare the true length with the float limit.
    return std::hypot(double{vector.x}, double{vector.y}, double{vector.z});
}

} // namespace

StockBox ReadStockBox(const qvQuorvexView& view)
{
    StockBox box;
    view.GetStockBox(box.minimum.x, box.minimum.y, box.minimum.z, box.maximum.x, box.maximum.y, box.maximum.z);
    return box;
}

float StockExtent(const StockBox& box, MachineKind representation)
{
    float extent = std::max(box.maximum.x - box.minimum.x, box.maximum.y - box.minimum.y);
    if (representation == MachineKind::ThreePlusTwoAxis)
        extent = std::max(extent, box.maximum.z - box.minimum.z);
    return extent > 0 && std::isfinite(extent) ? extent : 1;
}

bool IsUsableNormal(const Point& normal)
{
    const double length = LengthOf(normal);
    // A NaN length fails the first comparison.
    return length > 0 && length <= std::numeric_limits<float>::max();
}

bool HasFiniteShifts(const StockBox& box, const Point& normal)
{
    constexpr int kEnds[] = {0, 100};
    // The shift is linear in the percentage, so the two ends stand for all positions between them.
    return IsUsableNormal(normal) &&
           std::ranges::all_of(kEnds, [&](int percent) { return std::isfinite(ShiftAtPercent(box, normal, percent)); });
}

ShiftRange ShiftRangeOf(const StockBox& box, const Point& normal)
{
    ShiftRange range{};
    const double length = LengthOf(normal);
    if (length == 0)
        return range;

    // The farthest and the nearest corner can be chosen axis by axis.
    for (float Point::*axis : {&Point::x, &Point::y, &Point::z})
    {
        const auto direction = static_cast<float>(normal.*axis / length);
        const float atMinimum = direction * box.minimum.*axis;
        const float atMaximum = direction * box.maximum.*axis;
        // The shift is the negated projection on the normal, so the range starts at the corner
        // farthest along it. For the normal (0, 2, 0) and y from 10 to 30, it runs from -30 to
        // -10.
        range.start -= std::max(atMinimum, atMaximum);
        range.end -= std::min(atMinimum, atMaximum);
    }
    return range;
}

float ShiftAtPercent(const StockBox& box, const Point& normal, int percent)
{
    const auto [start, end] = ShiftRangeOf(box, normal);
    // With that box and normal, 25 percent gives 2 * (20 * 25 / 100 - 30) = -50.
    return static_cast<float>(LengthOf(normal)) * ((end - start) * static_cast<float>(percent) / 100 + start);
}
