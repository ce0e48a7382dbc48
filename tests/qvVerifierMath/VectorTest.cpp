/*
 * Tests the vectors in both precisions: arithmetic, ordering, angles, perpendiculars, tests of
 * direction and permutations. Whole-number inputs allow exact comparison, while turns of known
 * angle and random directions are compared within a tolerance. Methods such as ScaleBy(),
 * MaxWith() and Permute() change the object they are called on, so the tests call them on a copy,
 * as in V(a), and keep the original for the lines that follow.
 */
#include "qvVerifierMath/qvvVector3.h"

#include "tests/qvVerifierMath/MathFixture.h"

namespace test
{
namespace
{

template <class T>
using Vector = MathFixture<T>;
TYPED_TEST_SUITE(Vector, Precisions);

TYPED_TEST(Vector, WorksComponentByComponent)
{
    using V = qvvVector3<TypeParam>;
    const V a(1, -6, 3);
    const V b(4, 2, -8);
    // The a cancels out and leaves -b / 2.
    EXPECT_EQ((2 * a - b) / 2 + -a, V(-2, -1, 4));
    EXPECT_EQ(V(a).ScaleBy(b).Abs().Negate(), V(-4, -12, -24));
    // The parameter isn't clamped to 1: a + 2 * (b - a) is 1 + 6, -6 + 16 and 3 - 22.
    EXPECT_EQ(V::Lerp(a, b, 2), V(7, 10, -19));
    EXPECT_EQ(qvvMin(a, b), V(1, -6, -8));
    EXPECT_EQ(V(a).MaxWith(2), V(2, 2, 3));
    EXPECT_EQ(qvvClamp(a, -2, 2), V(1, -2, 2));
    EXPECT_EQ(V(a.GetMin(), a.GetMax(), a.GetMaxAbs()), V(-6, 3, 6));
    EXPECT_EQ(a.GetSumAbs(), 10);

    const V unknown = V::Filled(kNaN<TypeParam>);
    // A NaN argument leaves the value alone, and in the next two lines a NaN already in the vector
    // gives way to the argument.
    EXPECT_EQ(V(a).MinWith(unknown).MaxWith(unknown), a);
    EXPECT_EQ(unknown.GetMinWith(a), a);
    EXPECT_EQ(unknown.GetMaxWith(1), V::One);
}

TYPED_TEST(Vector, OrderIsLexicographic)
{
    using V = qvvVector3<TypeParam>;
    const V ascending[] = {{1, 2, 3}, {1, 2, 4}, {1, 3, 0}, {2, 0, 0}};
    for (const V& a : ascending)
    {
        // The array is sorted, so the order of the addresses is the expected order of the values,
        // with equality only where both are the same element.
        for (const V& b : ascending)
            EXPECT_TRUE((a <=> b) == (&a <=> &b) && (a != b) == (&a != &b)) << Describe(a) << Describe(b);
    }
    // The first components tie with those of ascending[0], so the NaN decides and nothing but
    // "unequal" holds. Against (2, 0, 0) the 1 settles it before the NaN is reached.
    const V unknown(1, kNaN<TypeParam>, 0);
    EXPECT_FALSE(unknown <= ascending[0] || unknown >= ascending[0] || unknown == unknown);
    EXPECT_TRUE(unknown < ascending[3]);
}

TYPED_TEST(Vector, AnglesRecoverATurnInEveryQuadrant)
{
    using T = TypeParam;
    using R = qvvReal<T>;
    constexpr T tol = T(1e-3);

    // The first turn is so slightly clockwise that it must not come out as almost a full one.
    for (const T angle : {T(-1e-4), T(0.4), T(1.2), T(2), T(2.8), T(3.5), T(4.3), T(5.1), T(6.2)})
    {
        SCOPED_TRACE(angle);
        const auto turn = qvvMatrix2<T>::MakeRotation(angle);
        const qvvVector2<T> start(T(0.6), T(-0.8));
        // The first column is (cos, sin) of the angle. The first row is (cos, -sin), which lies at
        // the same angle when measured clockwise.
        EXPECT_NEAR(turn.GetColumn(0).GetPolarAngle(tol), angle, kTol<T>);
        EXPECT_NEAR(turn.GetRow(0).GetClockwisePolarAngle(tol), angle, kTol<T>);
        EXPECT_NEAR(start.GetSignedAngle(turn.TransformVector(start), tol), angle, kTol<T>);

        const auto axis = this->RandomDirection();
        const auto from = axis.GetPerpendicular();
        const auto to = qvvMatrix3<T>::MakeRotation(axis, angle) * from;
        // Different lengths and different shares along the axis are mixed in; only the parts at
        // right angles to the axis may count.
        EXPECT_NEAR((from * 2 + axis).GetSignedAngle(to - axis * 3, axis, tol), angle, kTol<T>);
        // What follows expects unsigned angles, which a turn below zero can't match.
        if (angle < 0)
            continue;

        // The smaller way round: 3.5 becomes about 2.78.
        const T unsignedAngle = R::Min(angle, R::TwoPi - angle);
        EXPECT_NEAR((from * 2 + axis).GetAngleAboutAxis(to - axis * 3, axis, tol), unsignedAngle, kTol<T>);
        // The angle that comes with the axis is expected to stay within a quarter turn: a turn by
        // 2 is listed as Pi - 2, about 1.14.
        EXPECT_NEAR(from.GetAxisAngle(to).angle, R::Min(unsignedAngle, R::Pi - unsignedAngle), kTol<T>);
        // Beyond a half turn the shorter way from one to the other runs about the opposite axis.
        EXPECT_TRUE(IsNear(from.GetAxisAngle(to).axis, angle < R::Pi ? axis : -axis));
    }

    const qvvVector2<T> right(1, 0);
    EXPECT_NEAR(right.GetPerpendicularLeft().GetPolarAngle(tol), R::HalfPi, kTol<T>);
    // The angle runs from 0 up to a full turn, so pointing down is three quarters and not minus
    // one.
    EXPECT_NEAR(right.GetPerpendicularRight().GetPolarAngle(tol), 3 * R::HalfPi, kTol<T>);
    EXPECT_NEAR((-right).GetPolarAngle(tol), R::Pi, kTol<T>);
}

TYPED_TEST(Vector, PerpendicularsAreAtRightAnglesAndOfTheRightLength)
{
    using T = TypeParam;
    using V = qvvVector3<T>;
    for (int round = 0; round < 50; ++round)
    {
        // Doubled so that lengths are seldom near 1 and the two kinds of perpendicular differ.
        const V v = this->RandomVector() * 2;
        const V unit = v.GetPerpendicular();
        EXPECT_NEAR(unit.Dot(v), 0, kTol<T>);
        EXPECT_NEAR(unit.GetLength(), 1, kTol<T>);
        EXPECT_TRUE(IsNear(v.GetPerpendicularSameLength(), unit * v.GetLength()));
    }

    // Ties go to the earlier axis.
    EXPECT_TRUE(IsNear(V::One.GetPerpendicular(), V(0, 1, -1) * qvvReal<T>::InvSqrt2));
    EXPECT_EQ(V::UnitX.GetPerpendicular(), V::UnitZ);
    // (-4, 0, 3) is at right angles to (3, 0, 4) as -12 + 12 = 0, and both have length 5, so the
    // result is exact.
    EXPECT_EQ(V(3, 0, 4).MakePerpendicularSameLength(), V(-4, 0, 3));
}

TYPED_TEST(Vector, TestsOfDirectionTellSignAndAxisApart)
{
    using T = TypeParam;
    using V = qvvVector3<T>;
    constexpr T tol = T(1e-3);
    for (const V& axis : {V::UnitX, V::UnitY, V::UnitZ, -V::UnitX, -V::UnitY, -V::UnitZ})
    {
        // Tilted a little off the axis. The cosine is still about 0.9999, within tol of 1, while
        // the product with another axis is about 0.01. That is why the test for right angles below
        // takes 20 * tol, which is 0.02.
        const V v = (axis + V::One * T(0.01)).GetNormalized(0);
        // The answers become components of 1 or 0, so comparing with the axis also shows that no
        // other axis answered yes.
        const V positive(v.IsAlongPositiveXAxis(tol), v.IsAlongPositiveYAxis(tol), v.IsAlongPositiveZAxis(tol));
        const V negative(v.IsAlongNegativeXAxis(tol), v.IsAlongNegativeYAxis(tol), v.IsAlongNegativeZAxis(tol));
        EXPECT_EQ(positive - negative, axis);
        EXPECT_EQ(V(v.IsParallelToXAxis(tol), v.IsParallelToYAxis(tol), v.IsParallelToZAxis(tol)), axis.GetAbs());
        // Yes minus no gives 1, 0 or -1, which is the axis's own y.
        EXPECT_EQ(v.AreSameDirection(V::UnitY, tol) - v.AreOpposite(V::UnitY, tol), axis.y);
        EXPECT_EQ(v.AreParallel(V::UnitY, tol), axis.y != 0);
        EXPECT_EQ(v.ArePerpendicular(V::UnitY, 20 * tol), axis.y == 0);
    }
}

TYPED_TEST(Vector, BetweenMeansInsideTheDoubleWedge)
{
    using T = TypeParam;
    const qvvVector2<T> b(1, 0);
    const qvvVector2<T> c(0, 1);
    // The wedge from b to c and its mirror image through the origin both count, edges included;
    // the two quadrants beside them don't.
    const std::pair<qvvVector2<T>, bool> cases[] = {{b + c, true}, {-b - c, true}, {b, true},
                                                    {-c, true},    {b - c, false}, {c - b, false}};
    for (const auto& [v, between] : cases)
    {
        EXPECT_EQ(v.IsBetween(b, c, kTol<T>), between) << Describe(v);
        EXPECT_EQ(v.ToVector3(0).IsBetween({b, 0}, {c, 0}, kTol<T>), between) << Describe(v);
    }
}

TYPED_TEST(Vector, PermutationsAndPlanesAreUndoneByTheirInverses)
{
    using V = qvvVector3<TypeParam>;
    const V v(1, 2, 3);
    EXPECT_EQ(v.GetPermuted(), V(2, 3, 1));
    // 1 goes to z and 2 to x, and the 3 fills y, the axis left over.
    EXPECT_EQ(V::FromVector2({1, 2}, 2, 0, 3), V(2, 3, 1));
    for (int n = 0; n < 3; ++n)
    {
        EXPECT_EQ(v.GetPermuted(n).x, v[n]);
        EXPECT_EQ(V(v).Permute(n).PermuteInverse(n), v);
        // ToVector2(n) drops axis n and keeps the next two in cyclic order, so for n = 1 it gives
        // z and then x.
        EXPECT_EQ(v.ToVector2(n), v.ToVector2((n + 1) % 3, (n + 2) % 3));
        EXPECT_EQ(V::FromVector2(v.ToVector2(n), v[n], n), v);
    }
}

} // namespace
} // namespace test
