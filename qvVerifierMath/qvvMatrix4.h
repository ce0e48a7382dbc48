/*
 * Builds maps of space from a 3x3 block and a translation, applies them to points and directions,
 * and inverts them in three ways. The rigid inverse transposes the block and checks nothing, so
 * the caller must know that the map is rigid. The cofactor and Gauss-Jordan inverses take a
 * general matrix and differ in when they give up. The forms that change the matrix in place assign
 * the result of the matching Get method.
 */
#pragma once

#include "qvVerifierMath/qvvMatrix3.h"
#include "qvVerifierMath/qvvMatrixBase.h"
#include "qvVerifierMath/qvvVector4.h"

#include <span>
#include <utility>

// A general 4x4 matrix, or an affine map of space with its translation in the last column.
template <class T>
class qvvMatrix4 : public qvvMatrixBase<qvvMatrix4<T>, T, 4, qvvVector4<T>>
{
    using Real = qvvReal<T>;
    using Vector3 = qvvVector3<T>;
    using Vector4 = qvvVector4<T>;
    using Matrix3 = qvvMatrix3<T>;
    using Base = qvvMatrixBase<qvvMatrix4, T, 4, Vector4>;

public:
    using Checks = qvvChecks::Matrix4;

    static const qvvMatrix4 Zero;
    static const qvvMatrix4 Identity;

    qvvMatrix4() = default;

    constexpr qvvMatrix4(const Vector4& row0, const Vector4& row1, const Vector4& row2, const Vector4& row3)
        : Base(row0, row1, row2, row3)
    {
    }

    constexpr qvvMatrix4(T m00, T m01, T m02, T m03, T m10, T m11, T m12, T m13, T m20, T m21, T m22, T m23, T m30,
                         T m31, T m32, T m33)
        : Base(Vector4(m00, m01, m02, m03), Vector4(m10, m11, m12, m13), Vector4(m20, m21, m22, m23),
               Vector4(m30, m31, m32, m33))
    {
    }

    // m is the upper left block; `right` stands beside it and `bottom` below it. Left out, the last row is affine.
    constexpr qvvMatrix4(const Matrix3& m, const Vector3& right, const Vector3& bottom = Vector3::Zero, T corner = 1)
        : Base(Vector4(m[0], right.x), Vector4(m[1], right.y), Vector4(m[2], right.z), Vector4(bottom, corner))
    {
    }

    static constexpr qvvMatrix4 FromColumns(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                                            const Vector4& column3)
    {
        return qvvMatrix4(column0, column1, column2, column3).GetTransposed();
    }

    static constexpr qvvMatrix4 FromColumnMajor(std::span<const T, 16> a)
    {
        // Column j starts at a[4 * j], so row 1 gathers a[1], a[5], a[9] and a[13], and the
        // translation comes from a[12], a[13] and a[14].
        return Base::Generate([&](int i) { return Vector4(a[i], a[4 + i], a[8 + i], a[12 + i]); });
    }

    // TransformPoint of the result takes (a, b, c) to origin + x * a + y * b + z * c.
    static constexpr qvvMatrix4 FromAxes(const Vector3& x, const Vector3& y, const Vector3& z, const Vector3& origin)
    {
        return {Matrix3::FromColumns(x, y, z), origin};
    }

    constexpr Matrix3 GetMatrix3() const { return {(*this)[0].GetXYZ(), (*this)[1].GetXYZ(), (*this)[2].GetXYZ()}; }

    // Affine maps. Axes and directions must have unit length.

    static constexpr qvvMatrix4 MakeTranslation(const Vector3& t) { return {Matrix3::Identity, t}; }
    static constexpr qvvMatrix4 MakeScale(const Vector3& s) { return Linear({s.x, 0, 0, 0, s.y, 0, 0, 0, s.z}); }
    static constexpr qvvMatrix4 MakeScale(T s) { return MakeScale(Vector3::Filled(s)); }
    // The planar rotation has no translation and its last row is (0, 0, 1), so the same nine
    // elements turn space about z.
    static qvvMatrix4 MakeRotationZ(T angle) { return Linear(Matrix3::MakeRotation2D(angle)); }
    static qvvMatrix4 MakeRotation(const Vector3& axis, T angle) { return Linear(Matrix3::MakeRotation(axis, angle)); }

    static qvvMatrix4 MakeRotationBetween(const Vector3& from, const Vector3& to)
    {
        return Linear(Matrix3::MakeRotationBetween(from, to));
    }

    static qvvMatrix4 MakeRotationAboutPoint(const Vector3& axis, T angle, const Vector3& pivot)
    {
        return AboutPoint(Matrix3::MakeRotation(axis, angle), pivot);
    }

    static qvvMatrix4 MakeRotationAboutPoint(const Vector3& from, const Vector3& to, const Vector3& pivot)
    {
        return AboutPoint(Matrix3::MakeRotationBetween(from, to), pivot);
    }

    // None of these reads the last row. The inverse ones transpose, so they undo only a rigid map.

    constexpr Vector3 TransformDirection(const Vector3& v) const { return GetMatrix3() * v; }
    constexpr Vector3 TransformPoint(const Vector3& p) const { return TransformDirection(p) + GetTranslation(); }
    // With the vector on the left the matrix acts as its transpose, which is the inverse of a
    // rotation.
    constexpr Vector3 InverseTransformDirection(const Vector3& v) const { return v * GetMatrix3(); }

    constexpr Vector3 InverseTransformPoint(const Vector3& p) const
    {
        return InverseTransformDirection(p - GetTranslation());
    }

    constexpr qvvMatrix4 GetRigidInverse() const
    {
        // Solving q = R * p + t for p gives transposed(R) * q - transposed(R) * t. The second term
        // is the new translation.
        return {GetMatrix3().GetTransposed(), -InverseTransformDirection(GetTranslation())};
    }

    constexpr qvvMatrix4& InvertRigid() { return *this = GetRigidInverse(); }

    // By cofactors. Reports and gives Zero when the determinant is within Epsilon of 0, however small the elements are.
    qvvMatrix4 GetInverse() const;
    // After a failure this matrix is Zero and its old value is lost. Use GetInverse to keep it.
    qvvMatrix4& Invert() { return *this = GetInverse(); }

    // With partial pivoting. Reports and gives Zero only when a pivot is exactly 0.
    qvvMatrix4 GetGaussJordanInverse() const;
    qvvMatrix4& InvertGaussJordan() { return *this = GetGaussJordanInverse(); }

private:
    static constexpr qvvMatrix4 Linear(const Matrix3& m) { return {m, Vector3::Zero}; }
    // The translation keeps the pivot in place: m * pivot + (pivot - m * pivot) is pivot. A half
    // turn about z with the pivot (1, 0, 0) gets the translation (2, 0, 0), so the origin lands on
    // (2, 0, 0).
    static constexpr qvvMatrix4 AboutPoint(const Matrix3& m, const Vector3& pivot) { return {m, pivot - m * pivot}; }
    constexpr Vector3 GetTranslation() const { return this->GetColumn(3).GetXYZ(); }

    // The six 2x2 minors of two rows, named after their columns.
    struct Minors
    {
        T xy, xz, xw, yz, yw, zw;

        constexpr Minors(const Vector4& a, const Vector4& b)
            : xy(a.x * b.y - a.y * b.x), xz(a.x * b.z - a.z * b.x), xw(a.x * b.w - a.w * b.x),
              yz(a.y * b.z - a.z * b.y), yw(a.y * b.w - a.w * b.y), zw(a.z * b.w - a.w * b.z)
        {
        }

        // The cofactors of a first row that stands above c and the two rows.
        constexpr Vector4 GetCofactors(const Vector4& c) const
        {
            // The dot product of this result with a row r is the determinant of the rows r, c, a
            // and b, where a and b are the rows the minors were made from.
            return {c.y * zw - c.z * yw + c.w * yz, -c.x * zw + c.z * xw - c.w * xz, c.x * yw - c.y * xw + c.w * xy,
                    -c.x * yz + c.y * xz - c.z * xy};
        }
    };
};

template <class T>
constexpr qvvMatrix4<T> qvvMatrix4<T>::Zero{};

template <class T>
constexpr qvvMatrix4<T> qvvMatrix4<T>::Identity = Linear(Matrix3::Identity);

template <class T>
qvvMatrix4<T> qvvMatrix4<T>::GetInverse() const
{
    const qvvMatrix4& m = *this;
    const Minors upper(m[0], m[1]);
    const Minors lower(m[2], m[3]);
    // Each minor of the upper two rows meets the lower minor of the two other columns, as xz meets
    // yw. For the identity only xy * zw is not 0, which gives 1.
    const T determinant = upper.xy * lower.zw - upper.xz * lower.yw + upper.xw * lower.yz + upper.yz * lower.xw -
                          upper.yw * lower.xz + upper.zw * lower.xy;
    // The determinant grows with the fourth power of the elements: the identity times 0.01 has
    // 1e-8, though it is easy to invert. GetGaussJordanInverse has no such threshold.
    if (Real::Epsilon >= Real::Abs(determinant))
    {
        qvvReport(Checks::kSingular);
        return Zero;
    }
    // Column i holds the cofactors of row i, with the sign changed for rows 1 and 3. The upper
    // minors put the rows in the order 3, 0, 1 instead of 0, 1, 3, an even reordering that leaves
    // the sign alone.
    const qvvMatrix4 adjugate = FromColumns(lower.GetCofactors(m[1]), -lower.GetCofactors(m[0]),
                                            upper.GetCofactors(m[3]), -upper.GetCofactors(m[2]));
    return adjugate / determinant;
}

template <class T>
qvvMatrix4<T> qvvMatrix4<T>::GetGaussJordanInverse() const
{
    // The row operations that turn `left` into the identity turn `right` into the inverse.
    qvvMatrix4 left = *this;
    qvvMatrix4 right = Identity;
    // Rows are never moved in storage. order[k] tells which stored row serves as the k-th pivot
    // row.
    int order[] = {0, 1, 2, 3};

    for (int column = 0; column < 4; ++column)
    {
        // One pass from the bottom carries the row with the largest element in this column up to
        // order[column]. Elements 1, 3, 2, 5 in the first column turn the order into 3, 0, 1, 2.
        for (int i = 3; i > column; --i)
        {
            if (Real::Abs(left[order[i]][column]) > Real::Abs(left[order[i - 1]][column]))
                std::swap(order[i], order[i - 1]);
        }
        const int pivot = order[column];
        // The pivot is the largest element left in the column, so a 0 here means that the
        // remaining rows all have 0 there and the matrix is singular.
        if (left[pivot][column] == 0)
        {
            qvvReport(Checks::kZeroPivot[column]);
            return Zero;
        }
        for (const int row : std::span(order).subspan(column + 1))
        {
            // Because of the pivot choice the factor of finite elements is at most 1 in magnitude,
            // which keeps rounding errors from being magnified.
            const T factor = left[row][column] / left[pivot][column];
            left[row] -= left[pivot] * factor;
            for (int j = 0; j < 4; ++j)
            {
                // `right` starts as the identity, so the first pivot row has a single element that
                // is not 0 and three of the four steps are skipped.
                if (right[pivot][j] != 0)
                    right[row][j] -= factor * right[pivot][j];
            }
        }
    }

    // Back substitution has to run from the last pivot to the first: a row may be divided by its
    // pivot once all later pivot rows have been subtracted from it. `left` stays as it is, since
    // its cleared columns are not read again.
    for (int column = 3; column >= 0; --column)
    {
        const int pivot = order[column];
        right[pivot] /= left[pivot][column];
        for (const int row : std::span(order).first(column))
            right[row] -= right[pivot] * left[row][column];
    }
    // Row i of the inverse lies in the stored row order[i]. For the matrix that swaps x and y,
    // `right` stays the identity and the order 1, 0, 2, 3 yields the swap.
    return Base::Generate([&](int i) { return right[order[i]]; });
}
