#pragma once

#include "qvVerifierMath/qvvReal.h"
#include "qvVerifierMath/qvvTuple.h"

// Length and normalization, as the 2D and 3D vectors and the quaternion share them. Derived::FallbackUnit() is what a
// value becomes that is too short to normalize.
template <class Derived, class T, int N>
class qvvNormedTuple : public qvvTuple<Derived, T, N>
{
public:
    constexpr T GetLengthSquared() const { return this->Dot(this->Self()); }
    T GetLength() const { return qvvReal<T>::Sqrt(GetLengthSquared()); }

    // A length that is NaN or not above tol is too short; the result is then 0.
    T NormalizeGetLength(T tol)
    {
        const T length = GetLength();
        if (length > tol)
        {
            *this /= length;
            return length;
        }
        this->Self() = Derived::FallbackUnit();
        return 0;
    }

    Derived& Normalize(T tol)
    {
        NormalizeGetLength(tol);
        return this->Self();
    }

    Derived GetNormalized(T tol) const { return Derived(this->Self()).Normalize(tol); }

    // Both hold the squared length against the squared tolerance.
    bool IsNormalized(T tol) const { return qvvReal<T>::IsOne(GetLengthSquared(), tol * tol); }
    constexpr bool IsZeroLength(T tol) const { return GetLengthSquared() <= tol * tol; }

    constexpr Derived MultiplyComponents(const Derived& b) const
    {
        return this->Generate([&](int n) { return this->PartAt(n) * b[n]; });
    }

    // t is not limited to [0, 1].
    static constexpr Derived Lerp(const Derived& a, const Derived& b, T t) { return a * (1 - t) + b * t; }
};
