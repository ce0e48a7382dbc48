#include "sample_host/stock/Colouring.h"

#include <algorithm>

namespace host
{

namespace
{

// The rows of the gouge-and-excess scheme.
constexpr float kGougeRow = 0;
constexpr float kInToleranceRow = 1;
constexpr float kExcessRow = 2;

misc::qvColor ColourOfNumber(const ColorScheme& scheme, float number)
{
    const ColorScheme::Entry& entry = *scheme.FindClass(number);
    return entry.key == number ? entry.color : kStockColour;
}

// After the last row the colours start over.
misc::qvColor ColourOfRow(const ColorScheme& scheme, float row)
{
    return scheme.GetEntries()[static_cast<int>(row) % scheme.GetEntryCount()].color;
}

// A gouge-and-excess range has these entries: the classes below, within and above the offset give or take the step.
constexpr std::size_t kGougeExcessEntries = 3;

// The limits of a user-defined or automatic comparison range lie around the offset, so a deviation is looked up less
// the offset. A gouge-and-excess range holds the offset already: the plug-in lays it out as the offset less and plus
// the step that it hands with it, below an open top.
float ShiftOfLimits(const ColorScheme& scheme, float offset)
{
    const std::vector<ColorScheme::Entry>& entries = scheme.GetEntries();
    const float step = scheme.GetStep();
    const bool holdsOffset = entries.size() == kGougeExcessEntries && entries.back().key == kOpenTop && step > 0 &&
                             ColorScheme::IsOnKey(entries[0].key, offset - step) &&
                             ColorScheme::IsOnKey(entries[1].key, offset + step);
    return holdsOffset ? 0 : offset;
}

} // namespace

std::optional<float> Colouring::ValueAt(const Job& job, const SurfacePoint& point) const
{
    const bool compared = point.move != kUncut || comparison.uncutToo;
    switch (mode)
    {
    case ColorizationMode::MarkParts:
        return static_cast<float>(point.piece);
    case ColorizationMode::Comparison:
        return compared ? std::optional(point.deviation / unit) : std::nullopt;
    case ColorizationMode::GougeExcess:
    case ColorizationMode::TexturedWithCollisions:
        if (!compared)
            return std::nullopt;
        if (std::abs(point.deviation - comparison.offset) <= comparison.threshold + kDeviationNoise)
            return kInToleranceRow;
        return point.deviation < comparison.offset ? kGougeRow : kExcessRow;
    default:
        break;
    }

    if (point.move == kUncut)
        return std::nullopt;
    const Move& move = job.moves[point.move];
    switch (mode)
    {
    case ColorizationMode::ToolNumber:
        return static_cast<float>(job.NumbersOf(point.move).tool);
    case ColorizationMode::OperationNumber:
        return static_cast<float>(job.NumbersOf(point.move).operation);
    case ColorizationMode::Length:
        return Length(move.to - move.from) / unit;
    case ColorizationMode::HeightChange:
        return (move.to.z - move.from.z) / unit;
    case ColorizationMode::OrientationChange:
        return move.turn * unit;
    case ColorizationMode::RemovedMaterial:
        return 0.0f;
    default:
        return std::nullopt;
    }
}

misc::qvColor Colouring::ColourAt(const Job& job, const SurfacePoint& point) const
{
    const std::optional<float> value = ValueAt(job, point);
    if (mode == ColorizationMode::Textured || mode == ColorizationMode::TexturedWithCollisions)
        return value == kGougeRow ? kCollisionColour : tint;
    if (!value || scheme.GetEntryCount() == 0)
        return kStockColour;

    switch (mode)
    {
    case ColorizationMode::ToolNumber:
    case ColorizationMode::OperationNumber:
        return ColourOfNumber(scheme, *value);
    case ColorizationMode::MarkParts:
    case ColorizationMode::GougeExcess:
    case ColorizationMode::RemovedMaterial:
        return ColourOfRow(scheme, *value);
    case ColorizationMode::Comparison:
        return scheme.FindClass(*value - ShiftOfLimits(scheme, deviationOffset))->color;
    default:
        return scheme.FindClass(*value)->color;
    }
}

std::pair<float, float> Colouring::Range(const Job& job, const Surface& surface) const
{
    std::optional<std::pair<float, float>> range;
    for (const SurfacePoint& point : surface.points)
    {
        if (const std::optional<float> value = ValueAt(job, point); value && point.piece == kWorkpiece)
            range = range ? std::pair(std::min(range->first, *value), std::max(range->second, *value))
                          : std::pair(*value, *value);
    }
    if (!range)
        return {0.0f, 0.0f};
    // Auto-adjust makes the comparison's range the limits of a user-defined one, which leave out the offset.
    if (mode == ColorizationMode::Comparison)
        return {range->first - deviationOffset, range->second - deviationOffset};
    return *range;
}

} // namespace host
