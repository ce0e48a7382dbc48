#include "sample_host/stock/Colouring.h"

#include <algorithm>
#include <iterator>

namespace host
{

namespace
{

using Scheme = std::map<float, misc::qvColor>;

// The rows of the gouge-and-excess scheme.
constexpr float kGougeRow = 0;
constexpr float kInToleranceRow = 1;
constexpr float kExcessRow = 2;

// A key is the upper limit of its class. The topmost class is open, whatever its key.
misc::qvColor ColourOfClass(const Scheme& scheme, float value)
{
    const auto found = scheme.lower_bound(value);
    return found == scheme.end() ? scheme.rbegin()->second : found->second;
}

misc::qvColor ColourOfNumber(const Scheme& scheme, float number)
{
    const auto found = scheme.find(number);
    return found == scheme.end() ? kStockColour : found->second;
}

// After the last row the colours start over.
misc::qvColor ColourOfRow(const Scheme& scheme, float row)
{
    return std::next(scheme.begin(), static_cast<int>(row) % std::ssize(scheme))->second;
}

// The panel centres some of its ranges on the offset by itself. Those must not be shifted a second time.
float ShiftOfLimits(const Scheme& scheme, float offset)
{
    const auto top = scheme.lower_bound(kOpenTop);
    if (top == scheme.begin())
        return 0;
    const float middle = (scheme.begin()->first + std::prev(top)->first) / 2;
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
        return static_cast<float>(job.CutterOf(move).number);
    case ColorizationMode::OperationNumber:
        return static_cast<float>(job.operations[move.operation].number);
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
    if (!value || scheme.empty())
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
        return ColourOfClass(scheme, *value - ShiftOfLimits(scheme, deviationOffset));
    default:
        return ColourOfClass(scheme, *value);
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
