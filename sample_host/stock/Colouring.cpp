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

// The panel centres some of its ranges on the offset by itself. Those must not be shifted a second time.
float ShiftOfLimits(const ColorScheme& scheme, float offset)
{
    const std::vector<ColorScheme::Entry>& entries = scheme.GetEntries();
    const std::size_t limits = entries.size() - (entries.back().key == kOpenTop);
    if (limits == 0)
        return 0;
    const float middle = (entries.front().key + entries[limits - 1].key) / 2;
    return std::abs(middle - offset) <= std::abs(offset) / 100 ? 0 : offset;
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
    return range.value_or(std::pair(0.0f, 0.0f));
}

} // namespace host
