/*
 * Builds default colour schemes from limits, step and count, and moves existing schemes to new
 * limits. A key is the upper end of its class, and the open top is the last key. DefaultEntries
 * orders the limits and narrows the step before it calls the builder of the mode; FittedEntries
 * chooses between linear scaling and scaling around zero. Computed keys go through StoreClass:
 * when it refuses one, a builder leaves out that class, but MapKeys gives up the whole result.
 */
#include "qvVerifierGui/panels/colorization/SchemeBuilders.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kTolerance = 1e-6f;
constexpr float kEmptyRangeMargin = 0.001f;
constexpr int kUsualOrientationColors = 5;
constexpr int kUsualLengthColors = 11;

constexpr COLORREF kDarkRed = RGB(127, 0, 0);
constexpr COLORREF kDarkGreen = RGB(0, 127, 0);
constexpr COLORREF kDarkBlue = RGB(0, 0, 127);

// The height change fades from red and from blue into this grey.
constexpr BYTE kGreyLevel = 153;
// 0.6 * 255 is 153, so the fade heads for kGreyLevel in all three channels.
constexpr float kGreyFraction = 0.6f;

struct Limits
{
    float lo;
    float hi;
};

Limits Ordered(float a, float b)
{
    return {std::min(a, b), std::max(a, b)};
}

Limits Widened(Limits limits)
{
    // Equal limits would give classes of no width, and RescaledEntries would refuse them: 5 and 5
    // become 4.999 and 5.001.
    return limits.lo == limits.hi ? Limits{limits.lo - kEmptyRangeMargin, limits.lo + kEmptyRangeMargin} : limits;
}

BYTE Ramp(float fraction)
{
    return TruncateToByte(fraction * 255.0f);
}

// False, and nothing is stored, unless the key lies between the open ends.
bool StoreClass(ColorMap& entries, float key, COLORREF color)
{
    // Written as a negation so that NaN is refused too.
    if (!(std::abs(key) < kOpenTop))
        return false;
    // The addition takes the sign off a negative zero, which would show in the list.
    entries[key + 0.0f] = color;
    return true;
}

// The step, narrowed until the central class lies inside the limits.
float CentralStep(float step, Limits limits, int colorCount)
{
    const float half = static_cast<float>(std::max(colorCount / 2, 1));
    float central = std::max(std::abs(step), kTolerance);
    for (const float limit : {std::abs(limits.hi), std::abs(limits.lo)})
    {
        // With limits -1 and 4, 9 colours and a step of 2, the upper limit leaves the step alone
        // and the lower one makes it 1 / 4.
        if (central >= limit)
            central = limit / half;
    }
    return central;
}

// Up to three classes: below, within and above the step around the centre.
ColorMap FewClasses(int colorCount, float centre, float step, COLORREF below, COLORREF within, COLORREF above)
{
    ColorMap entries;
    if (colorCount >= 3)
        StoreClass(entries, centre - step, below);
    if (colorCount >= 2)
        StoreClass(entries, centre + step, within);
    if (colorCount >= 1)
        entries[kOpenTop] = above;
    return entries;
}

ColorMap ComparisonEntries(Limits limits, float step, float offset, int colorCount)
{
    // With fewer than four colours the ramps below would have no keys.
    if (colorCount < 4)
        return FewClasses(colorCount, offset, step, kDarkRed, kDarkGreen, kDarkBlue);

    const auto [lo, hi] = limits;
    // Limits on both sides of zero keep the classes around the offset; 2 and 4 lie on one side, so
    // the classes narrow towards 3 above it.
    const float middle = IsNotBelow(lo, 0) == IsNotBelow(hi, 0) ? (lo + hi) * 0.5f : 0.0f;
    const float centre = offset + middle;
    const int rampLength = colorCount / 2 - 1;
    const float fade = 1.0f / static_cast<float>(std::max(rampLength - 1, 1));
    ColorMap entries;

    // With limits -8 and 8, 9 colours, a step of 1 and no offset, the blue keys are 8, 4 and 2,
    // green ends at 1, the next keys are -4, -2 and -1, and dark red ends at -8.
    float span = hi - middle;
    float t = 0;
    for (int i = 0; i < rampLength; ++i, span *= 0.5f, t += fade)
        StoreClass(entries, centre + span, RGB(0, Ramp(t), 255));
    StoreClass(entries, centre + std::min(span, step), kDarkGreen);

    span = (lo - middle) * 0.5f;
    t = 0;
    for (int i = 1; i <= rampLength; ++i, span *= 0.5f, t += fade)
        StoreClass(entries, centre + (i == rampLength ? std::max(span, -step) : span), RGB(255, Ramp(t), 0));

    // Measured from the offset and not from the centre, because lo does not have middle taken off.
    StoreClass(entries, offset + lo, kDarkRed);
    entries[kOpenTop] = kDarkBlue;
    return entries;
}

ColorMap HeightChangeEntries(Limits limits, float step, int colorCount)
{
    constexpr COLORREF red = RGB(kGreyLevel, 0, 0);
    constexpr COLORREF grey = RGB(kGreyLevel, kGreyLevel, kGreyLevel);
    constexpr COLORREF blue = RGB(0, 0, kGreyLevel);
    if (colorCount < 4)
        return FewClasses(colorCount, 0, step, red, grey, colorCount == 1 ? grey : blue);

    // A limit that does not reach past the central class is moved out to twice the step, which
    // leaves room for the ramp.
    const float lo = limits.lo >= -step ? -2 * step : limits.lo;
    const float hi = limits.hi <= step ? 2 * step : limits.hi;
    const int rampLength = colorCount / 2 - 1;
    const float fade = kGreyFraction / static_cast<float>(rampLength);
    ColorMap entries;

    StoreClass(entries, lo, red);
    // With limits -8 and 8, 9 colours and a step of 1, each pass halves the gap left to -1 and
    // gives -4.5 and -2.75. Halving never closes the gap, so -1 is stored after the loop.
    float span = -step - lo;
    float key = lo;
    float t = 0;
    for (int i = 1; i < rampLength; ++i, t += fade)
    {
        span *= 0.5f;
        key += span;
        StoreClass(entries, key, RGB(kGreyLevel, Ramp(t), Ramp(t)));
    }
    StoreClass(entries, -step, RGB(kGreyLevel, Ramp(t), Ramp(t)));

    span = hi - step;
    key = hi;
    t = 0;
    // This side stores the key before moving it, and so begins with hi itself: 8, 4.5, 2.75.
    for (int i = 0; i < rampLength; ++i, t += fade)
    {
        StoreClass(entries, key, RGB(Ramp(t), Ramp(t), kGreyLevel));
        span *= 0.5f;
        key -= span;
    }

    StoreClass(entries, step, grey);
    entries[kOpenTop] = blue;
    return entries;
}

// Classes of one width, whose first key is the lower limit and whose last is the upper.
struct EvenClasses
{
    // Nine colours from 2 to 16 have eight keys, 14 / 7 = 2 apart. The lower bounds of 1 keep the
    // divisors from being zero when there are two colours or fewer.
    EvenClasses(Limits limits, int colorCount)
        : keyCount(std::max(colorCount, 1) - 1),
          width((limits.hi - limits.lo) / static_cast<float>(std::max(keyCount - 1, 1))),
          fade(1.0f / static_cast<float>(std::max(keyCount, 1)))
    {
    }

    // Must stay declared first: members are initialised in the order of their declaration, and
    // width and fade are computed from this one.
    int keyCount; // without the open top
    float width;
    float fade;
};

ColorMap OrientationChangeEntries(Limits limits, int colorCount)
{
    const EvenClasses classes(limits, colorCount);
    ColorMap entries;
    float key = limits.lo;
    float t = 0;
    for (int i = 0; i < classes.keyCount; ++i, key += classes.width, t += classes.fade)
        StoreClass(entries, key, RGB(Ramp(t), 127, Ramp(1 - t)));
    entries[kOpenTop] = RGB(255, 127, 0);
    return entries;
}

ColorMap LengthEntries(Limits limits, int colorCount)
{
    const EvenClasses classes(limits, colorCount);
    ColorMap entries;
    auto [low, high] = limits;
    float t = 0;
    // Keys are set in pairs from both limits inward. An even count leaves one key over, and low
    // then stands in the middle: 4 colours from 0 to 2 give 0 and 2, then 1.
    for (int i = 0; i < classes.keyCount / 2; ++i, low += classes.width, high -= classes.width, t += classes.fade)
    {
        StoreClass(entries, low, RGB(Ramp(1 - t), Ramp(t * 2), Ramp(t)));
        StoreClass(entries, high, RGB(Ramp(t), Ramp(t * 2), Ramp(1 - t)));
    }
    if (colorCount % 2 == 0)
        StoreClass(entries, low, RGB(0, 255, 0));
    entries[kOpenTop] = kDarkBlue;
    return entries;
}

// Gives every key but the open top a new value. Nothing when the keys span no range or one of them would be lost.
template <class NewKey>
std::optional<ColorMap> MapKeys(const ColorMap& entries, NewKey newKey)
{
    const ValueRange range = RangeOfKeys(entries);
    if (!(range.minimum < range.maximum))
        return std::nullopt;

    ColorMap mapped;
    for (const auto& [key, color] : entries)
    {
        if (key == kOpenTop)
            mapped[key] = color;
        else if (!StoreClass(mapped, newKey(key, range), color))
            return std::nullopt;
    }
    return mapped;
}

// The class that holds zero ends there while the others are scaled, and then becomes the open top.
std::optional<ColorMap> RescaledBelowZero(ColorMap entries, float lo)
{
    if (entries.empty())
        return std::nullopt;
    // With keys -8, -1, 1, 8 and lo = -4, the class up to 1 holds zero. Its colour goes to the
    // open top, while -8 and -1 become -4 and -0.5.
    const auto firstPositive = entries.upper_bound(0);
    const COLORREF topColor = (firstPositive == entries.end() ? std::prev(firstPositive) : firstPositive)->second;
    entries.erase(firstPositive, entries.end());
    entries[0] = topColor;

    entries = RescaledEntries(entries, lo, 0).value_or(entries);
    // By its place, since rounding may have moved it off zero.
    entries.erase(std::prev(entries.end()));
    entries[kOpenTop] = topColor;
    return entries;
}

// A key at zero anchors the scaling.
ColorMap RescaledAboveZero(ColorMap entries, float hi)
{
    entries.erase(entries.begin(), entries.lower_bound(0));
    entries[0] = RGB(0, 0, 0);
    entries = RescaledEntries(entries, 0, hi).value_or(entries);
    // The old and the new lower end are both 0, so the scaling gives exactly 0 and the anchor can
    // be found by its key.
    entries.erase(0);
    return entries;
}

} // namespace

std::optional<ColorMap> DefaultEntries(ColorizationMode mode, const SchemeSettings& settings)
{
    const Limits limits = Ordered(settings.a, settings.b);
    const int count = settings.colorCount;
    const float step = CentralStep(settings.step, limits, count);
    switch (mode)
    {
    case ColorizationMode::Comparison:
        return ComparisonEntries(limits, step, settings.offset, count);
    case ColorizationMode::HeightChange:
        return HeightChangeEntries(limits, step, count);
    case ColorizationMode::OrientationChange:
        // A count of 0 stands for the usual number here and for lengths; in the other two modes it
        // gives an empty map.
        return OrientationChangeEntries(Widened(limits), count == 0 ? kUsualOrientationColors : count);
    case ColorizationMode::Length:
        return LengthEntries(Widened(limits), count == 0 ? kUsualLengthColors : count);
    default:
        return std::nullopt;
    }
}

std::optional<ColorMap> FittedEntries(const ColorMap& entries, ColorizationMode mode, float a, float b)
{
    const Limits limits = Ordered(a, b);
    switch (mode)
    {
    case ColorizationMode::Comparison:
    case ColorizationMode::HeightChange:
        return EntriesRescaledAroundZero(entries, limits.lo, limits.hi);
    case ColorizationMode::OrientationChange:
    case ColorizationMode::Length:
        return RescaledEntries(entries, Widened(limits).lo, Widened(limits).hi);
    default:
        return std::nullopt;
    }
}

std::optional<ColorMap> RescaledEntries(const ColorMap& entries, float lo, float hi)
{
    if (!(lo < hi))
        return std::nullopt;
    return MapKeys(entries, [&](float key, ValueRange old) {
        return (key - old.minimum) * (hi - lo) / (old.maximum - old.minimum) + lo;
    });
}

std::optional<ColorMap> EntriesRescaledAroundZero(const ColorMap& entries, float lo, float hi)
{
    const bool hasNegativeSide = !IsNotBelow(lo, 0);
    const bool hasPositiveSide = !IsNotBelow(0, hi);
    if (!(lo < hi) || (!hasNegativeSide && !hasPositiveSide))
        return std::nullopt;
    if (!hasPositiveSide)
        return RescaledBelowZero(entries, lo);
    if (!hasNegativeSide)
        return RescaledAboveZero(entries, hi);

    // Only for the key 0 can the divisor be 0.
    return MapKeys(entries, [&](float key, ValueRange old) {
        // Each side has its own factor and zero stays in place: keys from -8 to 8 fitted to -4 and
        // 2 take -2 to -1 and 4 to 1.
        return key == 0 ? key : key * (key < 0 ? lo / old.minimum : hi / old.maximum);
    });
}

bool IsNotBelow(float a, float b)
{
    // By this, -5e-7 is not below 0. The tolerance matters only for small values: at 100 it is
    // less than the spacing of floats and is lost.
    return a >= b - kTolerance;
}
