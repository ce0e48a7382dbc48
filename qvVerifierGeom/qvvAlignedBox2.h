#pragma once

#include "qvVerifierMath/Hashing.h"
#include "qvVerifierMath/qvvVector2.h"

#include <cstdint>

// A rectangle whose sides are parallel to the coordinate axes.
template <class T>
struct qvvAlignedBox2
{
    qvvVector2<T> min, max;

    constexpr bool operator==(const qvvAlignedBox2&) const = default;
    constexpr std::uint64_t GetHash() const { return qvvHashOfParts(min.GetHash(), max.GetHash()); }
};
