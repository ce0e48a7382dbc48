#pragma once

#include "qvVerifierMath/qvvNormedTuple.h"
#include "qvVerifierMath/qvvReal.h"

#include <compare>
#include <type_traits>

// What the 2D and the 3D vector share. Angles, projections and the tests of direction expect unit vectors and do not
// normalize what they are given.
template <class Derived, class T, int N>
class qvvVectorBase : public qvvNormedTuple<Derived, T, N>
{
    using Real = qvvReal<T>;

public:
    static constexpr Derived Filled(T s)
    {
        return Derived::Generate([&](int) { return s; });
    }

    constexpr T Get(int n) const { return this->PartAt(qvvCheckedIndex(n, N, Derived::Checks::kGet)); }
    constexpr void Set(int n, T s) { this->PartAt(qvvCheckedIndex(n, N, Derived::Checks::kSet)) = s; }

    // Lexicographic. NaN in the deciding component leaves the two unordered.
    constexpr std::partial_ordering operator<=>(const qvvVectorBase& b) const
    {
        for (int n = 0; n < N; ++n)
        {
            if (this->PartAt(n) != b[n])
                return this->PartAt(n) <=> b[n];
        }
        return std::partial_ordering::equivalent;
    }

    // Component by component.

    constexpr Derived& Negate() { return this->Self() = -*this; }
    constexpr Derived& ScaleBy(const Derived& b) { return this->Self() = this->MultiplyComponents(b); }
    Derived& Abs() { return this->Self() = GetAbs(); }

    Derived GetAbs() const
    {
        return this->Generate([&](int n) { return Real::Abs(this->PartAt(n)); });
    }

    constexpr Derived GetClamped(const Derived& lo, const Derived& hi) const
    {
        return this->Generate([&](int n) { return Real::Clamp(this->PartAt(n), lo[n], hi[n]); });
    }

    constexpr Derived GetClamped(T lo, T hi) const { return GetClamped(Filled(lo), Filled(hi)); }

    // In a new vector, the argument wins ties and comparisons with NaN.

    constexpr Derived GetMinWith(const Derived& b) const
    {
        return this->Generate([&](int n) { return Real::Min(this->PartAt(n), b[n]); });
    }

    constexpr Derived GetMaxWith(const Derived& b) const
    {
        return this->Generate([&](int n) { return Real::Max(this->PartAt(n), b[n]); });
    }

    constexpr Derived GetMinWith(T s) const { return GetMinWith(Filled(s)); }
    constexpr Derived GetMaxWith(T s) const { return GetMaxWith(Filled(s)); }

    // In place, this vector wins them.

    constexpr Derived& MinWith(const Derived& b) { return this->Self() = b.GetMinWith(this->Self()); }
    constexpr Derived& MaxWith(const Derived& b) { return this->Self() = b.GetMaxWith(this->Self()); }
    constexpr Derived& MinWith(T s) { return MinWith(Filled(s)); }
    constexpr Derived& MaxWith(T s) { return MaxWith(Filled(s)); }

    // Across the components.

    constexpr T GetMin() const { return Reduce(Real::Min); }
    constexpr T GetMax() const { return Reduce(Real::Max); }
    T GetMaxAbs() const { return GetAbs().GetMax(); }

    T GetSumAbs() const
    {
        return this->Sum([&](int n) { return Real::Abs(this->PartAt(n)); });
    }

    // The part along a direction, and the rest.

    constexpr Derived GetProjection(const Derived& direction) const { return direction * this->Dot(direction); }
    constexpr Derived GetRejection(const Derived& direction) const { return *this - GetProjection(direction); }
    constexpr Derived& Project(const Derived& direction) { return this->Self() = GetProjection(direction); }
    constexpr Derived& Reject(const Derived& direction) { return this->Self() = GetRejection(direction); }

    // In [0, pi].
    T GetAngle(const Derived& b) const { return Real::SafeAcos(this->Dot(b)); }

    // Tests of direction. The tolerance is one of the cosine, not of the angle.

    bool AreParallel(const Derived& b, T tol) const { return IsAligned(Real::Abs(this->Dot(b)), tol); }
    bool AreSameDirection(const Derived& b, T tol) const { return IsAligned(this->Dot(b), tol); }
    bool AreOpposite(const Derived& b, T tol) const { return IsAligned(-this->Dot(b), tol); }
    bool ArePerpendicular(const Derived& b, T tol) const { return Real::Abs(this->Dot(b)) <= tol; }
    bool IsParallelToXAxis(T tol) const { return IsAligned(Real::Abs(this->Self().x), tol); }
    bool IsParallelToYAxis(T tol) const { return IsAligned(Real::Abs(this->Self().y), tol); }
    bool IsAlongPositiveXAxis(T tol) const { return IsAligned(this->Self().x, tol); }
    bool IsAlongPositiveYAxis(T tol) const { return IsAligned(this->Self().y, tol); }
    bool IsAlongNegativeXAxis(T tol) const { return IsAligned(-this->Self().x, tol); }
    bool IsAlongNegativeYAxis(T tol) const { return IsAligned(-this->Self().y, tol); }

    static constexpr Derived FallbackUnit() { return Derived::UnitDiagonal; }

protected:
    static constexpr bool IsAligned(T cosine, T tol) { return cosine >= 1 - tol; }

    // In [0, 2 pi), except that a sine down to -tol gives a small negative angle and not almost a full turn.
    static T AngleOf(T cosine, T sine, T tol)
    {
        const T angle = Real::SafeAsin(sine);
        if (cosine >= 0 && sine >= -tol)
            return angle;
        return cosine <= 0 ? Real::Pi - angle : angle + Real::TwoPi;
    }

private:
    constexpr T Reduce(T (*choose)(T, T)) const
    {
        T result = this->PartAt(0);
        for (int n = 1; n < N; ++n)
            result = choose(result, this->PartAt(n));
        return result;
    }
};

template <class Derived, class T, int N>
constexpr Derived qvvMin(const qvvVectorBase<Derived, T, N>& a, const Derived& b)
{
    return a.GetMinWith(b);
}

template <class Derived, class T, int N>
constexpr Derived qvvMax(const qvvVectorBase<Derived, T, N>& a, const Derived& b)
{
    return a.GetMaxWith(b);
}

// The bounds are two vectors or two scalars.
template <class Derived, class T, int N, class Bound>
constexpr Derived qvvClamp(const qvvVectorBase<Derived, T, N>& v, const Bound& lo, const Bound& hi)
{
    return v.GetClamped(lo, hi);
}
