#pragma once

#include "qvVerifierMath/qvvReal.h"
#include "qvVerifierMath/qvvVector2.h"
#include "qvVerifierMath/qvvVectorBase.h"

// The two other axes, in cyclic order: y and z for x, z and x for y, x and y for z.
constexpr int qvvNextAxis(int axis)
{
    return (axis + 1) % 3;
}

constexpr int qvvAxisAfterNext(int axis)
{
    return (axis + 2) % 3;
}

template <class T>
struct qvvAxisAngle;

template <class T>
class qvvVector3 : public qvvVectorBase<qvvVector3<T>, T, 3>
{
    using Real = qvvReal<T>;

public:
    using Checks = qvvChecks::Vector3;

    T x, y, z;

    static const qvvVector3 Zero;
    static const qvvVector3 One;
    static const qvvVector3 Huge;
    static const qvvVector3 UnitX;
    static const qvvVector3 UnitY;
    static const qvvVector3 UnitZ;
    static const qvvVector3 UnitDiagonal;

    qvvVector3() = default;
    constexpr qvvVector3(T newX, T newY, T newZ) : x(newX), y(newY), z(newZ) {}
    constexpr qvvVector3(const qvvVector2<T>& v, T newZ) : x(v.x), y(v.y), z(newZ) {}

    // To and from a coordinate plane. It is given by its two axes i and j, or by its normal k; its axes are then the
    // other two in cyclic order. `value` is the component along the normal.

    static constexpr qvvVector3 FromVector2(const qvvVector2<T>& v, int i, int j, T value);
    static constexpr qvvVector3 FromVector2(const qvvVector2<T>& v, T value, int k);
    constexpr qvvVector2<T> ToVector2(int i, int j) const;
    constexpr qvvVector2<T> ToVector2(int k) const;
    constexpr qvvVector2<T> GetXY() const { return {x, y}; }
    constexpr qvvVector2<T> GetYZ() const { return {y, z}; }
    constexpr qvvVector2<T> GetZX() const { return {z, x}; }

    // Cross products.

    constexpr qvvVector3 GetCross(const qvvVector3& b) const
    {
        return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
    }

    constexpr qvvVector3& Cross(const qvvVector3& b) { return *this = GetCross(b); }
    constexpr T GetCrossLengthSquared(const qvvVector3& b) const { return GetCross(b).GetLengthSquared(); }
    T GetCrossLength(const qvvVector3& b) const { return GetCross(b).GetLength(); }

    // The angle to b as seen along a unit axis; 0 when either vector looks no longer than tol from there. The first is
    // in [0, pi]. The second is counter-clockwise in [0, 2 pi), but slightly negative for a sine down to -tol.

    T GetAngleAboutAxis(const qvvVector3& b, const qvvVector3& axis, T tol) const;
    T GetSignedAngle(const qvvVector3& b, const qvvVector3& axis, T tol) const;

    // The turn towards b. The angle comes from the sine, so beyond a right angle it is pi less the true one.
    qvvAxisAngle<T> GetAxisAngle(const qvvVector3& b) const;

    // A vector that is too short gives the coordinate axis of its smallest component, perpendicular or not.

    qvvVector3 GetPerpendicular() const;
    qvvVector3 GetPerpendicularSameLength() const;
    qvvVector3& MakePerpendicular() { return *this = GetPerpendicular(); }
    qvvVector3& MakePerpendicularSameLength() { return *this = GetPerpendicularSameLength(); }

    // Gram-Schmidt. A vector that depends on the earlier ones becomes UnitDiagonal.
    static void Orthonormalize(qvvVector3& a, qvvVector3& b, qvvVector3& c);

    bool IsParallelToZAxis(T tol) const { return this->IsAligned(Real::Abs(z), tol); }
    bool IsAlongPositiveZAxis(T tol) const { return this->IsAligned(z, tol); }
    bool IsAlongNegativeZAxis(T tol) const { return this->IsAligned(-z, tol); }

    // Inside the angle between b and c or the opposite one, or parallel to either.
    constexpr bool IsBetween(const qvvVector3& b, const qvvVector3& c, T tol) const;

private:
    friend qvvTuple<qvvVector3, T, 3>;

    static constexpr auto& At(auto& self, int n) { return n == 0 ? self.x : n == 1 ? self.y : self.z; }

    // The axis of the component that is smallest in magnitude; the earlier one on a tie.
    constexpr int GetWeakestAxis() const;

    // Becomes the direction in which it is seen along the axis; false if it is too short to have one.
    bool FlattenAlong(const qvvVector3& axis, T tol) { return this->Reject(axis).NormalizeGetLength(tol) != 0; }
};

template <class T>
struct qvvAxisAngle
{
    qvvVector3<T> axis;
    T angle;
};

template <class T>
constexpr qvvVector3<T> qvvVector3<T>::Zero{0, 0, 0};

template <class T>
constexpr qvvVector3<T> qvvVector3<T>::One{1, 1, 1};

template <class T>
constexpr qvvVector3<T> qvvVector3<T>::Huge = qvvVector3::Filled(Real::Huge);

template <class T>
constexpr qvvVector3<T> qvvVector3<T>::UnitX{1, 0, 0};

template <class T>
constexpr qvvVector3<T> qvvVector3<T>::UnitY{0, 1, 0};

template <class T>
constexpr qvvVector3<T> qvvVector3<T>::UnitZ{0, 0, 1};

template <class T>
constexpr qvvVector3<T> qvvVector3<T>::UnitDiagonal = qvvVector3::Filled(Real::InvSqrt3);

template <class T>
constexpr qvvVector3<T> qvvVector3<T>::FromVector2(const qvvVector2<T>& v, int i, int j, T value)
{
    qvvCheck(qvvIsIndex(i, 3) && qvvIsIndex(j, 3) && i != j, Checks::kFromAxisPair);
    const int remaining = (i | j) ^ 3;
    qvvVector3 result = Zero;
    result.Set(i, v.x);
    result.Set(j, v.y);
    result.Set(remaining, value);
    return result;
}

template <class T>
constexpr qvvVector3<T> qvvVector3<T>::FromVector2(const qvvVector2<T>& v, T value, int k)
{
    return qvvVector3(value, v.x, v.y).GetPermutedInverse(qvvCheckedIndex(k, 3, Checks::kFromPlane));
}

template <class T>
constexpr qvvVector2<T> qvvVector3<T>::ToVector2(int i, int j) const
{
    const T second = this->Get(j);
    return {this->Get(i), second};
}

template <class T>
constexpr qvvVector2<T> qvvVector3<T>::ToVector2(int k) const
{
    return this->GetPermuted(qvvCheckedIndex(k, 3, Checks::kToPlane)).GetYZ();
}

template <class T>
T qvvVector3<T>::GetAngleAboutAxis(const qvvVector3& b, const qvvVector3& axis, T tol) const
{
    qvvVector3 from = *this;
    qvvVector3 to = b;
    return from.FlattenAlong(axis, tol) && to.FlattenAlong(axis, tol) ? from.GetAngle(to) : 0;
}

template <class T>
T qvvVector3<T>::GetSignedAngle(const qvvVector3& b, const qvvVector3& axis, T tol) const
{
    qvvVector3 from = *this;
    qvvVector3 to = b;
    if (!from.FlattenAlong(axis, tol) || !to.FlattenAlong(axis, tol))
        return 0;
    const qvvVector3 cross = from.GetCross(to);
    return this->AngleOf(from.Dot(to), cross.GetLength() * Real::Sign(cross.Dot(axis)), tol);
}

template <class T>
qvvAxisAngle<T> qvvVector3<T>::GetAxisAngle(const qvvVector3& b) const
{
    qvvVector3 axis = GetCross(b);
    const T sine = axis.NormalizeGetLength(Real::Epsilon);
    return {axis, Real::SafeAsin(sine)};
}

template <class T>
constexpr int qvvVector3<T>::GetWeakestAxis() const
{
    const qvvVector3 squares = this->MultiplyComponents(*this);
    if (squares.y >= squares.x && squares.z >= squares.x)
        return 0;
    return squares.x >= squares.y && squares.z >= squares.y ? 1 : 2;
}

template <class T>
qvvVector3<T> qvvVector3<T>::GetPerpendicular() const
{
    const int weakest = GetWeakestAxis();
    const qvvVector2<T> rest = ToVector2(weakest);
    const T restSquared = rest.GetLengthSquared();
    if (restSquared > Real::Epsilon)
        return FromVector2(rest.GetPerpendicularRight() * Real::InvSqrt(restSquared), 0, weakest);
    return FromVector2(qvvVector2<T>::Zero, 1, weakest);
}

template <class T>
qvvVector3<T> qvvVector3<T>::GetPerpendicularSameLength() const
{
    const int weakest = GetWeakestAxis();
    const qvvVector2<T> rest = ToVector2(weakest);
    const T restSquared = rest.GetLengthSquared();
    if (!(restSquared > Real::Epsilon))
        return FromVector2(qvvVector2<T>::Zero, this->GetLength(), weakest);
    const T dropped = this->Get(weakest);
    return FromVector2(rest.GetPerpendicularRight() * Real::Sqrt(dropped * dropped / restSquared + 1), 0, weakest);
}

template <class T>
void qvvVector3<T>::Orthonormalize(qvvVector3& a, qvvVector3& b, qvvVector3& c)
{
    a.Normalize(Real::Epsilon);
    b.Reject(a).Normalize(Real::Epsilon);
    c -= c.GetProjection(a) + c.GetProjection(b);
    c.Normalize(Real::Epsilon);
}

template <class T>
constexpr bool qvvVector3<T>::IsBetween(const qvvVector3& b, const qvvVector3& c, T tol) const
{
    const qvvVector3 sideOfB = b.GetCross(*this);
    const qvvVector3 sideOfC = c.GetCross(*this);
    const qvvVector3 normal = b.GetCross(c);
    return sideOfC.Dot(normal) * sideOfB.Dot(normal) < 0 || sideOfB.IsZeroLength(tol) || sideOfC.IsZeroLength(tol);
}
