/*
 * Holds the rows of a square matrix and derives columns, products, transposes and tests from them.
 * New matrices are generated row by row through the tuple base and returned by value, so the
 * in-place forms assign a finished result. Derived must have a nested Checks type with the sites
 * named here.
 */
#pragma once

#include "qvVerifierMath/qvvReal.h"
#include "qvVerifierMath/qvvTuple.h"

// What the square matrices share. They are stored row after row and act on column vectors, so A * B applies B first.
template <class Derived, class T, int N, class Vector>
class qvvMatrixBase : public qvvTuple<Derived, T, N, Vector>
{
    using Real = qvvReal<T>;
    using Tuple = qvvTuple<Derived, T, N, Vector>;

public:
    qvvMatrixBase() = default;

    // Rows, columns and elements.

    constexpr Vector& GetRow(int i) { return (*this)[i]; }
    constexpr const Vector& GetRow(int i) const { return (*this)[i]; }
    constexpr void SetRow(int i, const Vector& row) { (*this)[i] = row; }

    constexpr Vector GetColumn(int j) const
    {
        qvvCheck(qvvIsIndex(j, N), Derived::Checks::kGetColumn);
        return Vector::Generate([&](int i) { return m_rows[i][j]; });
    }

    // By value, because the new column may be one of the rows.
    constexpr void SetColumn(int j, Vector column)
    {
        qvvCheck(qvvIsIndex(j, N), Derived::Checks::kSetColumn);
        for (int i = 0; i < N; ++i)
            m_rows[i][j] = column[i];
    }

    constexpr T GetElement(int i, int j) const { return ElementOf(m_rows, i, j, Derived::Checks::kGetElement); }
    constexpr void SetElement(int i, int j, T s) { ElementOf(m_rows, i, j, Derived::Checks::kSetElement) = s; }

    // Products.

    using Tuple::operator*;
    using Tuple::operator*=;

    constexpr Vector operator*(const Vector& v) const
    {
        return Vector::Generate([&](int i) { return m_rows[i].Dot(v); });
    }

    constexpr Derived operator*(const Derived& b) const
    {
        const Derived columns = b.GetTransposed();
        // Row i of the product holds the dot products of row i of this matrix with the columns of
        // b. Transposing b once turns its columns into rows, so the matrix-vector product does the
        // rest.
        return this->Generate([&](int i) { return columns * m_rows[i]; });
    }

    // The product is complete before it is assigned, so b may be this very matrix.
    constexpr Derived& operator*=(const Derived& b) { return this->Self() = *this * b; }

    constexpr Derived GetTransposed() const
    {
        return this->Generate([&](int j) { return GetColumn(j); });
    }

    constexpr Derived& Transpose() { return this->Self() = GetTransposed(); }

    // The last row is exactly that of the identity.
    constexpr bool IsAffine() const
    {
        return this->All([&](int j) { return m_rows[N - 1][j] == (j == N - 1 ? 1 : 0); });
    }

    bool IsIdentity(T tol) const
    {
        return AllElements(
            [&](int i, int j) { return i == j ? Real::IsOne(m_rows[i][j], tol) : Real::IsZero(m_rows[i][j], tol); });
    }

    bool IsSymmetric(T tol) const
    {
        // Pairs on or below the diagonal pass untested, so a 3x3 matrix takes three comparisons.
        return AllElements([&](int i, int j) { return j <= i || Real::IsEqual(m_rows[i][j], m_rows[j][i], tol); });
    }

protected:
    template <class... Rows>
    requires(sizeof...(Rows) == N) constexpr qvvMatrixBase(const Rows&... rows) : m_rows{rows...} {}

private:
    // Gives the tuple base access to the private At.
    friend Tuple;

    // `self` may be const or not, and the returned row follows it.
    static constexpr auto& At(auto& self, int i) { return self.m_rows[i]; }

    // The first site reports a bad row and the second a bad column. SetElement(3, -1, s) on a 3x3
    // matrix reports both and writes s to element (2, 0).
    static constexpr auto& ElementOf(auto& rows, int i, int j, const qvvCheckSite (&sites)[2])
    {
        auto& row = rows[qvvCheckedIndex(i, N, sites[0])];
        return row[qvvCheckedIndex(j, N, sites[1])];
    }

    static constexpr bool AllElements(auto holds)
    {
        return Tuple::All([&](int i) { return Tuple::All([&](int j) { return holds(i, j); }); });
    }

    Vector m_rows[N];
};
