/*
 * Builds 2x2 matrices from rows, columns, elements or an angle and leaves the arithmetic to
 * qvvMatrixBase.
 */
#pragma once

#include "qvVerifierMath/qvvMatrixBase.h"
#include "qvVerifierMath/qvvVector2.h"

#include <cmath>

template <class T>
class qvvMatrix2 : public qvvMatrixBase<qvvMatrix2<T>, T, 2, qvvVector2<T>>
{
    using Vector2 = qvvVector2<T>;
    using Base = qvvMatrixBase<qvvMatrix2, T, 2, Vector2>;

public:
    using Checks = qvvChecks::Matrix2;

    qvvMatrix2() = default;
    constexpr qvvMatrix2(const Vector2& row0, const Vector2& row1) : Base(row0, row1) {}
    constexpr qvvMatrix2(T m00, T m01, T m10, T m11) : Base(Vector2(m00, m01), Vector2(m10, m11)) {}

    static constexpr qvvMatrix2 FromRows(const Vector2& row0, const Vector2& row1) { return {row0, row1}; }

    static constexpr qvvMatrix2 FromColumns(const Vector2& column0, const Vector2& column1)
    {
        // The columns go in as rows first, and the transpose then puts them upright.
        return FromRows(column0, column1).GetTransposed();
    }

    // Counter-clockwise.
    static qvvMatrix2 MakeRotation(T angle)
    {
        const T cosine = std::cos(angle);
        const T sine = std::sin(angle);
        // The columns are the turned axes. A quarter turn gives the rows (0, -1) and (1, 0), up to
        // rounding, and takes (1, 0) to (0, 1).
        return {cosine, -sine, sine, cosine};
    }

    constexpr Vector2 TransformVector(const Vector2& v) const { return *this * v; }
};
