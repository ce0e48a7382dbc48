#pragma once

#include "qvVerifierMath/qvvReal.h"
#include "qvVerifierMath/qvvVectorBase.h"

template <class T>
class qvvVector3;

template <class T>
class qvvVector2 : public qvvVectorBase<qvvVector2<T>, T, 2>
{
    using Real = qvvReal<T>;

public:
    using Checks = qvvChecks::Vector2;

    T x, y;

    static const qvvVector2 Zero;
    static const qvvVector2 UnitDiagonal;

    qvvVector2() = default;
    constexpr qvvVector2(T newX, T newY) : x(newX), y(newY) {}

    constexpr qvvVector3<T> ToVector3(T z) const { return {*this, z}; }

    constexpr qvvVector2 GetSwapped() const { return {y, x}; }
    constexpr qvvVector2& Swap() { return *this = GetSwapped(); }

    // Positive when b lies counter-clockwise of this vector.
    constexpr T GetCross(const qvvVector2& b) const { return x * b.y - y * b.x; }
    T GetCrossLength(const qvvVector2& b) const { return Real::Abs(GetCross(b)); }

    // Quarter turns. Left is counter-clockwise.

    constexpr qvvVector2 GetPerpendicularLeft() const { return {-y, x}; }
    constexpr qvvVector2 GetPerpendicularRight() const { return {y, -x}; }
    constexpr qvvVector2& Rotate90() { return *this = GetPerpendicularLeft(); }
    constexpr qvvVector2& RotateMinus90() { return *this = GetPerpendicularRight(); }

    // In [0, pi].
    T GetAngleToXAxis() const { return Real::SafeAcos(x); }

    // Angles of unit vectors in [0, 2 pi). What falls short of 0 by a sine of up to tol comes out slightly negative.

    T GetPolarAngle(T tol) const { return this->AngleOf(x, y, tol); }
    T GetClockwisePolarAngle(T tol) const { return this->AngleOf(x, -y, tol); }
    T GetSignedAngle(const qvvVector2& b, T tol) const { return this->AngleOf(this->Dot(b), GetCross(b), tol); }

    // Inside the angle between b and c or the opposite one, or parallel to either.
    bool IsBetween(const qvvVector2& b, const qvvVector2& c, T tol) const
    {
        const T sideOfB = b.GetCross(*this);
        const T sideOfC = c.GetCross(*this);
        return sideOfC * sideOfB < 0 || Real::IsZero(sideOfB, tol) || Real::IsZero(sideOfC, tol);
    }

private:
    friend qvvTuple<qvvVector2, T, 2>;

    static constexpr auto& At(auto& self, int n) { return n == 0 ? self.x : self.y; }
};

template <class T>
constexpr qvvVector2<T> qvvVector2<T>::Zero{0, 0};

template <class T>
constexpr qvvVector2<T> qvvVector2<T>::UnitDiagonal = qvvVector2::Filled(Real::InvSqrt2);
