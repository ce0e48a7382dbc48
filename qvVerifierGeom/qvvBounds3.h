/*
 * Keeps a box as six loose values and converts it from per-axis ranges or two corners, and back to
 * corners; low and high are stored as given, with no check of their order.
 */
#pragma once

#include "qvVerifierMath/qvvVector3.h"

// An aligned box written axis by axis.
template <class T>
struct qvvBounds3
{
    T xLow, xHigh, yLow, yHigh, zLow, zHigh;

    // Leaves the six values indeterminate for a built-in T unless the object is value-initialised.
    qvvBounds3() = default;

    // Each range is (low, high).
    constexpr qvvBounds3(const qvvVector2<T>& x, const qvvVector2<T>& y, const qvvVector2<T>& z)
        : xLow(x.x), xHigh(x.y), yLow(y.x), yHigh(y.y), zLow(z.x), zHigh(z.y)
    {
    }

    constexpr qvvBounds3(const qvvVector3<T>& lows, const qvvVector3<T>& highs)
        : xLow(lows.x), xHigh(highs.x), yLow(lows.y), yHigh(highs.y), zLow(lows.z), zHigh(highs.z)
    {
    }

    constexpr qvvVector3<T> GetLows() const { return {xLow, yLow, zLow}; }
    constexpr qvvVector3<T> GetHighs() const { return {xHigh, yHigh, zHigh}; }
};
