#pragma once

#include "qvVerifierMath/qvvNormedTuple.h"
#include "qvVerifierMath/qvvReal.h"
#include "qvVerifierMath/qvvVector3.h"

#include <cmath>

template <class T>
class qvvMatrix3;
template <class T>
class qvvMatrix4;

// At unit length a rotation: w is the cosine of half the angle, and (x, y, z) is the axis times its sine. q and -q are
// the same rotation. Nothing here normalizes its arguments.
template <class T>
class qvvQuaternion : public qvvNormedTuple<qvvQuaternion<T>, T, 4>
{
    using Real = qvvReal<T>;
    using Vector3 = qvvVector3<T>;

public:
    using Checks = qvvChecks::Quaternion;

    T w, x, y, z;

    static const qvvQuaternion Zero;
    static const qvvQuaternion Identity;

    qvvQuaternion() = default;
    constexpr qvvQuaternion(T newW, T newX, T newY, T newZ) : w(newW), x(newX), y(newY), z(newZ) {}

    constexpr T GetElement(int n) const { return At(*this, qvvCheckedIndex(n, 4, Checks::kGet)); }
    constexpr void SetElement(int n, T s) { At(*this, qvvCheckedIndex(n, 4, Checks::kSet)) = s; }

    // Rotations, counter-clockwise for one who looks against the axis.

    static qvvQuaternion FromAxisAngle(const Vector3& axis, T angle)
    {
        return {std::cos(angle / 2), axis * std::sin(angle / 2)};
    }
    static qvvQuaternion MakeRotationZ(T angle) { return {std::cos(angle / 2), 0, 0, std::sin(angle / 2)}; }

    // The shortest turn of one unit vector onto another. Opposite vectors have none, and get the turn that has
    // UnitDiagonal halfway.
    static qvvQuaternion FromTwoVectors(const Vector3& from, const Vector3& to)
    {
        const Vector3 halfway = (from + to).GetNormalized(Real::Epsilon);
        return {from.Dot(halfway), from.GetCross(halfway)};
    }

    qvvQuaternion& SetFromTwoVectors(const Vector3& from, const Vector3& to)
    {
        return *this = FromTwoVectors(from, to);
    }

    // Rotation matrices. Their columns are the turned coordinate axes.

    static qvvQuaternion FromMatrix3(const qvvMatrix3<T>& m);
    static qvvQuaternion FromMatrix4(const qvvMatrix4<T>& m) { return FromMatrix3(m.GetMatrix3()); }
    constexpr qvvMatrix3<T> ToMatrix3() const { return qvvMatrix3<T>::FromColumns(GetXAxis(), GetYAxis(), GetZAxis()); }
    constexpr qvvMatrix4<T> ToMatrix4() const { return {ToMatrix3(), Vector3::Zero}; }
    constexpr Vector3 GetXAxis() const { return {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)}; }
    constexpr Vector3 GetYAxis() const { return {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)}; }
    constexpr Vector3 GetZAxis() const { return {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}; }

    // Angles are in [-pi, pi], negative when w is. A turn too small to have an axis gets UnitDiagonal.

    T GetAngle() const { return AngleFromHalf(std::atan2(GetVector().GetLength(), w)); }
    T GetUnitAngle() const { return AngleFromHalf(Real::Acos(w)); }
    Vector3 GetAxis() const { return HasAxis() ? GetVector() / GetVector().GetLength() : Vector3::UnitDiagonal; }
    qvvAxisAngle<T> ToAxisAngle() const { return {GetAxis(), HasAxis() ? GetAngle() : 0}; }

    constexpr Vector3 Rotate(const Vector3& v) const
    {
        const Vector3 cross = GetVector().GetCross(v);
        return v + cross * (2 * w) + GetVector().GetCross(cross) * 2;
    }

    // The Hamilton product: the result turns by p first.
    constexpr qvvQuaternion Multiply(const qvvQuaternion& p) const
    {
        return {w * p.w - x * p.x - y * p.y - z * p.z, w * p.x + x * p.w + y * p.z - z * p.y,
                w * p.y - x * p.z + y * p.w + z * p.x, w * p.z + x * p.y - y * p.x + z * p.w};
    }

    constexpr qvvQuaternion GetConjugate() const { return {w, -x, -y, -z}; }
    constexpr qvvQuaternion& Conjugate() { return *this = GetConjugate(); }

    // Without a length there is no inverse: that is reported and gives Zero.
    constexpr qvvQuaternion GetInverse() const { return CheckedInverse(Checks::kGetInverse); }
    constexpr qvvQuaternion& Invert() { return *this = CheckedInverse(Checks::kInvert); }

    // Exp reads only (x, y, z). Without an axis, Log is the zero vector and Pow is Identity.

    qvvQuaternion Exp() const;
    Vector3 Log() const;
    qvvQuaternion Pow(T t) const;

    // Interpolation; t is not limited to [0, 1]. Only the spherical one looks for the shorter arc.

    static qvvQuaternion Nlerp(const qvvQuaternion& from, const qvvQuaternion& to, T t)
    {
        return qvvQuaternion::Lerp(from, to, t).Normalize(Real::Epsilon);
    }

    static qvvQuaternion GetSlerp(const qvvQuaternion& from, const qvvQuaternion& to, T t);
    qvvQuaternion& SetNlerp(const qvvQuaternion& from, const qvvQuaternion& to, T t)
    {
        return *this = Nlerp(from, to, t);
    }
    qvvQuaternion& Slerp(const qvvQuaternion& from, const qvvQuaternion& to, T t)
    {
        return *this = GetSlerp(from, to, t);
    }

    // Looks at w alone, whatever its sign.
    bool IsIdentity(T tol) const { return Real::IsOne(Real::Abs(w), tol); }

    static constexpr qvvQuaternion FallbackUnit() { return Identity; }

private:
    friend qvvTuple<qvvQuaternion, T, 4>;

    static constexpr auto& At(auto& self, int n)
    {
        return n == 0 ? self.w : n == 1 ? self.x : n == 2 ? self.y : self.z;
    }

    constexpr qvvQuaternion(T newW, const Vector3& u) : w(newW), x(u.x), y(u.y), z(u.z) {}

    constexpr Vector3 GetVector() const { return {x, y, z}; }
    constexpr bool HasAxis() const { return GetVector().GetLengthSquared() > Real::Epsilon; }
    constexpr T AngleFromHalf(T half) const { return w >= 0 ? 2 * half : 2 * half - Real::TwoPi; }

    constexpr qvvQuaternion CheckedInverse(const qvvCheckSite& site) const
    {
        const T lengthSquared = this->GetLengthSquared();
        if (lengthSquared > 0)
            return GetConjugate() / lengthSquared;
        qvvReport(site);
        return Zero;
    }
};

template <class T>
constexpr qvvQuaternion<T> qvvQuaternion<T>::Zero{0, 0, 0, 0};

template <class T>
constexpr qvvQuaternion<T> qvvQuaternion<T>::Identity{1, 0, 0, 0};

template <class T>
qvvQuaternion<T> qvvQuaternion<T>::FromMatrix3(const qvvMatrix3<T>& m)
{
    // One component comes from the diagonal and the others are divided by it, so it has to be a large one.
    const T trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0)
    {
        const T root = Real::Sqrt(trace + 1);
        return {root / 2, Vector3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]) * (T(0.5) / root)};
    }

    const int larger = m[1][1] > m[0][0] ? 1 : 0;
    const int i = m[larger][larger] > m[2][2] ? larger : 2;
    const int j = qvvNextAxis(i);
    const int k = qvvAxisAfterNext(i);
    const T root = Real::Sqrt(m[i][i] - m[j][j] - m[k][k] + 1);
    const T factor = T(0.5) / root;
    const qvvVector2<T> others(m[i][j] + m[j][i], m[i][k] + m[k][i]);
    return {(m[k][j] - m[j][k]) * factor, Vector3::FromVector2(others * factor, root / 2, i)};
}

template <class T>
qvvQuaternion<T> qvvQuaternion<T>::Exp() const
{
    // The ratio tends to 1 only at 0. At the other zeros of the sine it tends to 0.
    const T length = GetVector().GetLength();
    const T ratio = length <= Real::Epsilon ? 1 : std::sin(length) / length;
    return {std::cos(length), GetVector() * ratio};
}

template <class T>
qvvVector3<T> qvvQuaternion<T>::Log() const
{
    const T length = GetVector().GetLength();
    return HasAxis() ? GetVector() * (std::atan2(length, w) / length) : Vector3::Zero;
}

template <class T>
qvvQuaternion<T> qvvQuaternion<T>::Pow(T t) const
{
    const T length = GetVector().GetLength();
    if (!HasAxis())
        return Identity;
    const T half = std::atan2(length, w) * t;
    return {std::cos(half), GetVector() * (std::sin(half) / length)};
}

template <class T>
qvvQuaternion<T> qvvQuaternion<T>::GetSlerp(const qvvQuaternion& from, const qvvQuaternion& to, T t)
{
    const T cosine = to.Dot(from);
    const qvvQuaternion target = cosine > 0 ? to : -to;
    const T arc = Real::SafeAcos(Real::Abs(cosine));
    if (arc <= Real::Epsilon)
        return Nlerp(from, target, t);
    const T scale = 1 / std::sin(arc);
    return from * (std::sin(arc - arc * t) * scale) + target * (std::sin(arc * t) * scale);
}
