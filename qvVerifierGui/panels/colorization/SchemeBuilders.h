// The default entries of the four schemes that have a range, and the fitting of entries to another range. All in single
// precision. No result means that the entries are to stay as they are.
#pragma once

#include "qvVerifierGui/panels/colorization/ColorMap.h"

#include <optional>

struct SchemeSettings
{
    // How far the central class of the comparison and the height change reaches to either side.
    float step = 0;
    // Added to every key of the comparison.
    float offset = 0;
    // The limits, in either order.
    float a = 0;
    float b = 0;
    // From 4 up, the comparison and the height change round it up to an odd number. For the length and the orientation
    // change 0 means their usual count.
    int colorCount = 0;
};

// Keys that coincide, or that no float can hold, make for fewer entries than asked.
std::optional<ColorMap> DefaultEntries(ColorizationMode mode, const SchemeSettings& settings);

// Rescales in the mode's way to the limits, which may come in either order.
std::optional<ColorMap> FittedEntries(const ColorMap& entries, ColorizationMode mode, float a, float b);

// Maps the range of the keys linearly onto lo to hi. The open top stays.
std::optional<ColorMap> RescaledEntries(const ColorMap& entries, float lo, float hi);

// Scales negative and positive keys separately, so that zero stays zero. A side that the limits leave out is dropped.
std::optional<ColorMap> EntriesRescaledAroundZero(const ColorMap& entries, float lo, float hi);

// a >= b, give or take 1e-6.
bool IsNotBelow(float a, float b);
