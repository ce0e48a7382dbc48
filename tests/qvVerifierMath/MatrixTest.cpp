/*
 * Tests the 3x3 and 4x4 matrices in both precisions: their layout, inverses, products, rigid maps,
 * rotations, orthonormalising and predicates. The expected values are worked out by hand from
 * small numbers, reached by a second route, or follow from undoing a map on the fixture's random
 * values. Where two routes may round differently, the comparison allows kTol.
 */
#include "qvVerifierMath/qvvMatrix4.h"

#include "tests/qvVerifierMath/MathFixture.h"

#include <algorithm>
#include <array>
#include <bit>

namespace test
{
namespace
{

template <class T>
using Matrix = MathFixture<T>;
TYPED_TEST_SUITE(Matrix, Precisions);

TYPED_TEST(Matrix, IsStoredRowAfterRow)
{
    using T = TypeParam;
    using M = qvvMatrix4<T>;
    const std::array<T, 16> counting = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    M m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_EQ(std::bit_cast<M>(counting), m);
    // Reads 1, 2, 3, 4 as the first column, which is the first row of m, hence the transpose.
    EXPECT_EQ(M::FromColumnMajor(counting), m.GetTransposed());
    // The arguments are the 3x3 block, the right column, the bottom row and the corner.
    EXPECT_EQ(M(m.GetMatrix3(), {4, 8, 12}, {13, 14, 15}, 16), m);
    EXPECT_EQ(m.GetElement(1, 2), 7);
    EXPECT_EQ(qvvMatrix3<T>::FromMatrix2({1, 2, 5, 6}, {3, 7}, {9, 10}, 11), m.GetMatrix3());

    // The source is a row of the matrix being changed. Writing the column's first element turns
    // m[0][1] from 2 into 1, so reading the source only afterwards would give 1 as the second
    // element instead of 2.
    m.SetColumn(1, m[0]);
    EXPECT_EQ(m.GetColumn(1), qvvVector4<T>(1, 2, 3, 4));
}

TYPED_TEST(Matrix, TimesItsInverseIsTheIdentity)
{
    using T = TypeParam;
    using M = qvvMatrix4<T>;

    // One large element to a row and column keeps it well-conditioned. They take every arrangement, so that every
    // exchange of pivots is needed; without the noise the other candidates are exact zeros.
    int large[] = {0, 1, 2, 3};
    // The array starts sorted, so next_permutation goes through all 24 arrangements before it
    // reports the wrap.
    do
    {
        for (const T noise : {0, 1})
        {
            const M m = M::Generate([&](int i) {
                // Row i has its -5 in column large[i]. The other three elements add up to at most
                // 3 in size, so the -5 outweighs them and the matrix can't become singular.
                return qvvVector4<T>::Generate([&](int j) { return j == large[i] ? -5 : noise * this->Random(-1, 1); });
            });
            EXPECT_TRUE(IsNear(m * m.GetInverse(), M::Identity));
            EXPECT_TRUE(IsNear(m * m.GetGaussJordanInverse(), M::Identity));
            // The upper left block has a large element in each of its rows only if the fourth row
            // keeps its own in the fourth column. With {3, 1, 2, 0} and no noise, the block's
            // first row would be zero and there would be no inverse.
            if (large[3] != 3)
                continue;
            const auto block = m.GetMatrix3();
            EXPECT_TRUE(IsNear(block * block.GetInverse(), qvvMatrix3<T>::Identity));
        }
    } while (std::ranges::next_permutation(large).found);
}

TYPED_TEST(Matrix, ProductAppliesTheRightFactorFirst)
{
    using T = TypeParam;
    using M = qvvMatrix4<T>;
    using V = qvvVector3<T>;
    M m = M::MakeTranslation({1, 2, 3}) * M::MakeRotationZ(qvvReal<T>::HalfPi) * M::MakeScale({2, 3, 4});
    EXPECT_TRUE(IsNear(m, M::FromAxes({0, 2, 0}, {-3, 0, 0}, {0, 0, 4}, {1, 2, 3})));
    // (1, 1, 1) is scaled to (2, 3, 4), turned to (-3, 2, 4) and then moved to (-2, 4, 7).
    EXPECT_TRUE(IsNear(m.TransformPoint(V::One), {-2, 4, 7}));
    // A fourth component of 0 leaves the translation out, as a direction needs.
    EXPECT_TRUE(IsNear(m * qvvVector4<T>(V::One, 0), {m.TransformDirection(V::One), 0}));
    EXPECT_NEAR(m.GetMatrix3().GetDeterminant(), 24, kTol<T>);

    const M square = m * m;
    // Both factors are also the destination, so writing elements before all are read would spoil
    // the result.
    m *= m;
    EXPECT_EQ(m, square);
}

TYPED_TEST(Matrix, RigidMapsAreUndoneByTransposing)
{
    using T = TypeParam;
    const auto m = this->RandomMotion();
    const auto p = this->RandomVector();
    EXPECT_TRUE(IsNear(m.GetRigidInverse(), m.GetInverse()));
    EXPECT_TRUE(IsNear(m.InverseTransformPoint(m.TransformPoint(p)), p));
    EXPECT_TRUE(IsNear(m.InverseTransformDirection(m.TransformDirection(p)), p));

    const auto flat = qvvMatrix3<T>::MakeTranslation2D({1, 2}) * qvvMatrix3<T>::MakeRotation2D(1);
    // The third component of 1 is what lets the 3x3 product apply the 2D translation.
    EXPECT_TRUE(IsNear(flat.TransformPoint2D(p.GetXY()).ToVector3(1), flat * p.GetXY().ToVector3(1)));
    EXPECT_TRUE(IsNear(flat.InverseTransformPoint2D(flat.TransformPoint2D(p.GetXY())), p.GetXY()));
}

TYPED_TEST(Matrix, RotationsKeepTheirPivot)
{
    using T = TypeParam;
    using M = qvvMatrix4<T>;
    const auto pivot = this->RandomVector();
    const auto from = this->RandomDirection();
    const auto to = this->RandomDirection();
    EXPECT_TRUE(IsNear(M::MakeRotationAboutPoint(from, to, pivot).TransformPoint(pivot + from), pivot + to));
    // The turn is about from itself, so a point on that axis through the pivot stays where it is.
    EXPECT_TRUE(IsNear(M::MakeRotationAboutPoint(from, 2, pivot).TransformPoint(pivot + from), pivot + from));
    EXPECT_TRUE(IsNear(M::MakeRotationBetween(from, to).TransformPoint(from), to));
    EXPECT_TRUE(IsNear(M::MakeRotation({0, 0, 1}, 2), M::MakeRotationZ(2)));
    // Seen from the pivot, (2, 2) is (1, 0); a quarter turn makes that (0, 1), which is (1, 3)
    // again in the plane.
    EXPECT_TRUE(
        IsNear(qvvMatrix3<T>::MakeRotation2DAboutPoint(qvvReal<T>::HalfPi, {1, 2}).TransformPoint2D({2, 2}), {1, 3}));
}

TYPED_TEST(Matrix, OrthonormalizingTakesOutScaleAndShear)
{
    const auto rotation = this->RandomTurn().ToMatrix3();
    // Upper triangular with a positive diagonal, so column k of the product mixes only the
    // rotation's columns 0 to k. Orthonormalising from the first column on therefore finds the
    // rotation again; a negative diagonal element would flip a column.
    const qvvMatrix3<TypeParam> shear(2, 1, -1, 0, 3, 2, 0, 0, 4);
    EXPECT_TRUE(IsNear((rotation * shear).Orthonormalize(), rotation));
}

TYPED_TEST(Matrix, PredicatesSeeEveryElement)
{
    using T = TypeParam;
    using M = qvvMatrix4<T>;
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j < 4; ++j)
        {
            M m = M::Identity;
            // The change lies between the two tolerances used below, so one must see it and the
            // other must overlook it.
            m.SetElement(i, j, m[i][j] + 2 * kTol<T>);
            EXPECT_TRUE(m != M::Identity && !m.IsIdentity(kTol<T>) && m.IsIdentity(3 * kTol<T>));
            EXPECT_TRUE(!(m - M::Identity).IsZero(kTol<T>) && (m - M::Identity).IsZero(3 * kTol<T>));
            // A change on the diagonal has no mirror element to disagree with.
            EXPECT_EQ(m.IsSymmetric(kTol<T>), i == j);
            // Only the bottom row decides this, and without a tolerance.
            EXPECT_EQ(m.IsAffine(), i != 3);
        }
    }
}

} // namespace
} // namespace test
