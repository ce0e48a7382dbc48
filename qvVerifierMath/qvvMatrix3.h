#pragma once

#include "qvVerifierMath/qvvMatrix2.h"
#include "qvVerifierMath/qvvMatrixBase.h"
#include "qvVerifierMath/qvvQuaternion.h"
#include "qvVerifierMath/qvvVector3.h"

// A linear map of space, or an affine map of the plane with its translation in the last column.
template <class T>
class qvvMatrix3 : public qvvMatrixBase<qvvMatrix3<T>, T, 3, qvvVector3<T>>
{
    using Vector2 = qvvVector2<T>;
    using Vector3 = qvvVector3<T>;
    using Matrix2 = qvvMatrix2<T>;
    using Base = qvvMatrixBase<qvvMatrix3, T, 3, Vector3>;

public:
    using Checks = qvvChecks::Matrix3;

    static const qvvMatrix3 Zero;
    static const qvvMatrix3 Identity;

    qvvMatrix3() = default;
    constexpr qvvMatrix3(const Vector3& row0, const Vector3& row1, const Vector3& row2) : Base(row0, row1, row2) {}

    constexpr qvvMatrix3(T m00, T m01, T m02, T m10, T m11, T m12, T m20, T m21, T m22)
        : Base(Vector3(m00, m01, m02), Vector3(m10, m11, m12), Vector3(m20, m21, m22))
    {
    }

    static constexpr qvvMatrix3 FromColumns(const Vector3& column0, const Vector3& column1, const Vector3& column2)
    {
        return qvvMatrix3(column0, column1, column2).GetTransposed();
    }

    // m is the upper left block; `right` stands beside it and `bottom` below it.
    static constexpr qvvMatrix3 FromMatrix2(const Matrix2& m, const Vector2& right, const Vector2& bottom, T corner)
    {
        return {Vector3(m[0], right.x), Vector3(m[1], right.y), Vector3(bottom, corner)};
    }

    constexpr Matrix2 GetMatrix2() const { return {(*this)[0].GetXY(), (*this)[1].GetXY()}; }

    // Rotations of space. The vectors must have unit length.

    static qvvMatrix3 MakeRotation(const Vector3& axis, T angle)
    {
        return qvvQuaternion<T>::FromAxisAngle(axis, angle).ToMatrix3();
    }

    static qvvMatrix3 MakeRotationBetween(const Vector3& from, const Vector3& to)
    {
        return qvvQuaternion<T>::FromTwoVectors(from, to).ToMatrix3();
    }

    // Maps of the plane.

    static qvvMatrix3 MakeRotation2D(T angle) { return Affine(Matrix2::MakeRotation(angle), Vector2::Zero); }

    static qvvMatrix3 MakeRotation2DAboutPoint(T angle, const Vector2& pivot)
    {
        const Matrix2 rotation = Matrix2::MakeRotation(angle);
        return Affine(rotation, pivot - rotation * pivot);
    }

    static constexpr qvvMatrix3 MakeScale2D(const Vector2& scale)
    {
        return Affine({scale.x, 0, 0, scale.y}, Vector2::Zero);
    }
    static constexpr qvvMatrix3 MakeTranslation2D(const Vector2& t) { return Affine({1, 0, 0, 1}, t); }

    // None of these reads the last row. The inverse ones transpose, so they undo only a rigid map.

    constexpr Vector2 TransformDirection2D(const Vector2& v) const { return GetMatrix2() * v; }
    constexpr Vector2 TransformPoint2D(const Vector2& p) const { return TransformDirection2D(p) + GetTranslation2D(); }
    constexpr Vector2 InverseTransformDirection2D(const Vector2& v) const { return GetMatrix2().GetTransposed() * v; }

    constexpr Vector2 InverseTransformPoint2D(const Vector2& p) const
    {
        return InverseTransformDirection2D(p - GetTranslation2D());
    }

    constexpr T GetDeterminant() const { return (*this)[0].Dot((*this)[1].GetCross((*this)[2])); }

    // Reports and gives Zero unless the determinant exceeds Epsilon in magnitude, however small the elements are.
    qvvMatrix3 GetInverse() const;
    qvvMatrix3& Invert() { return *this = GetInverse(); }

    // Gram-Schmidt on the columns.
    qvvMatrix3 GetOrthonormalized() const;
    qvvMatrix3& Orthonormalize() { return *this = GetOrthonormalized(); }

private:
    static constexpr qvvMatrix3 Affine(const Matrix2& linear, const Vector2& translation)
    {
        return FromMatrix2(linear, translation, Vector2::Zero, 1);
    }

    constexpr Vector2 GetTranslation2D() const { return this->GetColumn(2).GetXY(); }
};

template <class T>
constexpr qvvMatrix3<T> qvvMatrix3<T>::Zero{};

template <class T>
constexpr qvvMatrix3<T> qvvMatrix3<T>::Identity{Vector3::UnitX, Vector3::UnitY, Vector3::UnitZ};

// A row vector times the matrix.
template <class T>
constexpr qvvVector3<T> operator*(const qvvVector3<T>& v, const qvvMatrix3<T>& m)
{
    return m.GetTransposed() * v;
}

template <class T>
qvvMatrix3<T> qvvMatrix3<T>::GetInverse() const
{
    const T determinant = GetDeterminant();
    if (!(qvvReal<T>::Abs(determinant) > qvvReal<T>::Epsilon))
    {
        qvvReport(Checks::kSingular);
        return Zero;
    }
    const qvvMatrix3& m = *this;
    return FromColumns(m[1].GetCross(m[2]), m[2].GetCross(m[0]), m[0].GetCross(m[1])) / determinant;
}

template <class T>
qvvMatrix3<T> qvvMatrix3<T>::GetOrthonormalized() const
{
    qvvMatrix3 columns = this->GetTransposed();
    Vector3::Orthonormalize(columns[0], columns[1], columns[2]);
    return columns.GetTransposed();
}
