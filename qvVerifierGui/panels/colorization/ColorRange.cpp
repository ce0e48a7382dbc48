/*
 * Keeps the limits, class count and class width of a ColorRange in step, and moves colours onto
 * new keys. Both ways to change deviationWidth go through SetDeviationWidth, which applies the
 * upper bound, and ToKey turns limits into values that can serve as keys. The state is in the
 * caller's range, so a new width is judged against the one stored before.
 */
#include "qvVerifierGui/panels/colorization/ColorRange.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kNarrowestClass = 1e-5;
// An automatic range reaches this many class widths to either side.
constexpr double kDefaultReach = 8;

double CentralWidth(double limit, int colorCount)
{
    // Each further pair of colours halves the width once more: 9 colours give int(4 - 1) = 3
    // halvings, so a limit of 8 gives 1. Even counts round down, so 10 gives 3 as well.
    const int halvings = static_cast<int>((colorCount - 1) * 0.5 - 1.0);
    return std::ldexp(std::abs(limit), -halvings);
}

void SetDeviationWidth(ColorRange& range, double width)
{
    // The bound stops growth only. With 0.5 stored and a bound of 0.2, a width of 0.4 is taken as
    // it is, but 0.6 becomes 0.2.
    const bool tooWide = width > range.deviationWidth && width > range.largestDeviationWidth;
    range.deviationWidth = tooWide ? range.largestDeviationWidth : width;
}

std::pair<double, double> DefaultLimits(const ColorRange& range, ColorizationMode mode)
{
    const double width = std::abs(mode == ColorizationMode::Comparison ? range.deviationWidth : range.step);
    switch (mode)
    {
    case ColorizationMode::Comparison:
        return {range.offset - kDefaultReach * width, range.offset + kDefaultReach * width};
    case ColorizationMode::Length:
        return {width, (range.colorCount - 1) * width};
    case ColorizationMode::HeightChange:
        return {-kDefaultReach * width, kDefaultReach * width};
    case ColorizationMode::OrientationChange:
        return {0, 1};
    default:
        return {-1, -1};
    }
}

} // namespace

float ToKey(double value)
{
    // std::clamp would let NaN through, and NaN as a key would break the order of a map.
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp<double>(value, kOpenBottom, kOpenTop));
}

double ScaledOffset(double offset, double factor)
{
    // Held at the open top, it would be handed on and stored as a length that nobody gave.
    const double scaled = offset * factor;
    return std::abs(scaled) < kOpenTop ? scaled : 0;
}

int ClampColorCount(int count)
{
    return count < 0 ? kMostColors : std::clamp(count, kFewestColors, kMostColors);
}

double DefaultMinimum(const ColorRange& range, ColorizationMode mode)
{
    return DefaultLimits(range, mode).first;
}

double DefaultMaximum(const ColorRange& range, ColorizationMode mode)
{
    return DefaultLimits(range, mode).second;
}

void FitDeviationWidth(ColorRange& range, double limit)
{
    SetDeviationWidth(range, CentralWidth(limit, range.colorCount));
}

bool ChangeDeviationColorCount(ColorRange& range, int count)
{
    const double width = CentralWidth(std::min(std::abs(range.minimum), std::abs(range.maximum)), count);
    // A central class that is already too narrow bars only a higher count; otherwise the new width
    // decides. With limits of -0.01 and 0.01, 21 colours give 0.01 / 512 and pass, while 23 give
    // 0.01 / 1024 and are refused with nothing changed.
    if (range.deviationWidth < kNarrowestClass ? count > range.colorCount : width < kNarrowestClass)
        return false;
    range.colorCount = count;
    SetDeviationWidth(range, width);
    return true;
}

bool ChangeDeviationLimits(ColorRange& range, double low, double high)
{
    const bool changed = low != range.minimum || high != range.maximum;
    // Both tests need the old limits, so the new ones are stored last. When both move inward, the
    // width fitted to the high limit stands.
    if (low > range.minimum)
        FitDeviationWidth(range, low);
    if (high < range.maximum)
        FitDeviationWidth(range, high);
    range.minimum = ToKey(low);
    range.maximum = ToKey(high);
    return changed;
}

ColorMap PlaceGougeExcessColors(const ColorMap& colors, const ColorRange& range)
{
    // Limits that met, now or when written with six decimals, would cost a colour.
    const float lower = ToKey(range.offset + std::min(range.minimum, -kNarrowestClass));
    const float upper = ToKey(range.offset + std::max(range.maximum, kNarrowestClass));
    return WithKeysOf({{lower, 0}, {upper, 0}, {kOpenTop, 0}}, colors);
}

ColorMap WithKeysOf(const ColorMap& keys, const ColorMap& colors)
{
    if (keys.size() != colors.size())
        return colors;
    ColorMap result = keys;
    auto color = colors.begin();
    for (auto& entry : result)
        entry.second = (color++)->second;
    return result;
}
