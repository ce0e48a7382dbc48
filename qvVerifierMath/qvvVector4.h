/*
 * A four-part value that gets its arithmetic, dot product, comparisons and hash from qvvTuple,
 * which reaches the parts through At.
 */
#pragma once

#include "qvVerifierMath/qvvTuple.h"
#include "qvVerifierMath/qvvVector3.h"

template <class T>
class qvvVector4 : public qvvTuple<qvvVector4<T>, T, 4>
{
public:
    using Checks = qvvChecks::Vector4;

    T x, y, z, w;

    /* Leaves the parts unset in a plain declaration; empty braces zero them, which IsZero relies
       on. */
    qvvVector4() = default;
    constexpr qvvVector4(T newX, T newY, T newZ, T newW) : x(newX), y(newY), z(newZ), w(newW) {}
    constexpr qvvVector4(const qvvVector3<T>& v, T newW) : x(v.x), y(v.y), z(v.z), w(newW) {}

    constexpr qvvVector3<T> GetXYZ() const { return {x, y, z}; }

private:
    friend qvvTuple<qvvVector4, T, 4>;

    /* Does not check n: anything but 0, 1 or 2 gives w. */
    static constexpr auto& At(auto& self, int n)
    {
        return n == 0 ? self.x : n == 1 ? self.y : n == 2 ? self.z : self.w;
    }
};
