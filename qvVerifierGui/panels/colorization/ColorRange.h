// The range from which the classes of a colour scheme are made, and the rules for changing it.
#pragma once

#include "qvVerifierGui/panels/colorization/ColorMap.h"

enum class RangeType
{
    UserDefined = 0,
    Automatic = 1,
    GougeExcess = 2, // only in the comparison
};

inline constexpr int kFewestColors = 3;
inline constexpr int kMostColors = 101;
inline constexpr int kDefaultColorCount = 9;
inline constexpr int kGougeExcessColorCount = 3;

struct ColorRange
{
    // Those of a gouge-and-excess range are relative to the offset.
    double minimum = 0;
    double maximum = 0;
    // The class width. In the comparison it is the largest one, or the threshold of a gouge-and-excess range.
    double step = 0;
    // The comparison's offset to the target part.
    double offset = 0;
    int colorCount = 0;
    // The width of the comparison's central class, and its upper bound.
    double deviationWidth = 0;
    double largestDeviationWidth = 0;
};

// Rounded to single precision, and held between the open bottom and the open top.
float ToKey(double value);

// The comparison's offset in other units: 0, for none, when no key holds it there.
double ScaledOffset(double offset, double factor);

// A negative count is taken as a very large one.
int ClampColorCount(int count);

// The limits of an automatic range.
double DefaultMinimum(const ColorRange& range, ColorizationMode mode);
double DefaultMaximum(const ColorRange& range, ColorizationMode mode);

// The comparison's classes halve in width from a limit inward, so the limit gives the width of the central one.
void FitDeviationWidth(ColorRange& range, double limit);

// Takes the comparison's new count, unless the central class would get too narrow.
bool ChangeDeviationColorCount(ColorRange& range, int count);

// Takes the comparison's new limits, and tells whether they differ from the old ones. A limit that moves inward sets
// the width.
bool ChangeDeviationLimits(ColorRange& range, double low, double high);

// The three colours of a gouge-and-excess range, moved to its limits.
ColorMap PlaceGougeExcessColors(const ColorMap& colors, const ColorRange& range);

// The colours in their order under the other map's keys. When the two differ in size, the colours keep their own.
ColorMap WithKeysOf(const ColorMap& keys, const ColorMap& colors);
