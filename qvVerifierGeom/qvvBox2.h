#pragma once

#include "qvVerifierMath/Hashing.h"
#include "qvVerifierMath/qvvMatrix2.h"

#include <cstdint>

// A rectangle of any orientation: half sizes along the columns of `axes`.
template <class T>
struct qvvBox2
{
    qvvVector2<T> center;
    qvvVector2<T> extent;
    qvvMatrix2<T> axes;

    qvvBox2() = default;

    // A negative half size is reported and kept.
    constexpr qvvBox2(const qvvVector2<T>& newCenter, const qvvVector2<T>& newExtent, const qvvMatrix2<T>& newAxes)
        : center(newCenter), extent(newExtent), axes(newAxes)
    {
        qvvCheck(extent.GetMin() >= 0, qvvChecks::Box2::kExtent);
    }

    constexpr bool operator==(const qvvBox2&) const = default;
    constexpr std::uint64_t GetHash() const
    {
        return qvvHashOfParts(center.GetHash(), extent.GetHash(), axes.GetHash());
    }
};
