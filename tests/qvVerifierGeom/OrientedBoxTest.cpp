/*
 * Checks the oriented box, mostly on random boxes, against answers found in a simpler way: mapped
 * corners, points sampled along edges, or a second box whose overlap must be the same. Overlaps
 * come as aligned boxes in the frame of one of the two operands, so a comparison has to use the
 * same frame on both sides. Loops that skip rounds count the ones that mattered and check the
 * count at the end, so that they cannot pass by skipping nearly everything. Comparisons are exact
 * where no rounding is expected and use kTol elsewhere.
 */
#include "qvVerifierGeom/qvvBox3.h"

#include "tests/qvVerifierGeom/BoxFixture.h"

namespace test
{
namespace
{

template <class T>
using OrientedBox = BoxFixture<T>;
TYPED_TEST_SUITE(OrientedBox, Precisions);

// The bounds, in a's frame, of those points along the edges of both boxes that lie in both. Every vertex of an overlap
// is on an edge, so they fall short of its bounds by a step or so.
template <class T>
qvvAlignedBox3<T> SampleOverlap(const qvvBox3<T>& a, const qvvBox3<T>& b, int steps)
{
    auto bounds = qvvAlignedBox3<T>::EmptyBox;
    // Both ways round, since a vertex of the overlap may lie on an edge of either box.
    for (const auto& [box, other] : {std::pair(a, b), std::pair(b, a)})
    {
        const auto corners = CornersOf(box);
        for (int from = 0; from < 8; ++from)
        {
            // CornersOf numbers corners with x fastest, so two corners whose indices differ in one
            // bit share an edge. Taking only those where the bit is still clear visits each of the
            // 12 edges once: corner 1 pairs with 3 and 5, but not with 0.
            for (const int bit : {1, 2, 4})
            {
                // Both ends are sampled, so an edge gives steps + 1 points.
                for (int step = 0; step <= steps && (from & bit) == 0; ++step)
                {
                    const auto p = qvvVector3<T>::Lerp(corners[from], corners[from | bit], T(step) / steps);
                    if (other.IsPointInside(p, 0))
                        bounds.Extend(a.WorldToLocal(p));
                }
            }
        }
    }
    return bounds;
}

TYPED_TEST(OrientedBox, MovesWithItsCorners)
{
    using T = TypeParam;
    using B = qvvBox3<T>;
    const qvvAlignedBox3<T> local({1, 2, 3}, {3, 5, 9});
    const auto first = this->RandomMotion();
    const auto second = this->RandomMotion();
    const B box = B::FromTransformedAlignedBox(local, first).GetTransformed(second);
    for (int k = 0; k < 8; ++k)
    {
        const auto corner = CornersOf(box)[k];
        // The product applies its right-hand factor first, matching the order in which the box was
        // moved. Corners keep their index through both motions.
        EXPECT_TRUE(IsNear(corner, (second * first).TransformPoint(CornersOf(local)[k])));
        EXPECT_TRUE(IsNear(box.GetTransform().TransformPoint(box.WorldToLocal(corner)), corner));
        EXPECT_TRUE(IsNear(CornersOf(box.GetPermuted(2))[k], corner.GetPermuted(2)));
        // A corner sits on the surface, so a small tolerance of either sign decides between inside
        // and outside.
        EXPECT_TRUE(box.IsPointInside(corner, kTol<T>) && !box.IsPointInside(corner, -kTol<T>));
    }
    EXPECT_TRUE(IsNearBox(box.GetAlignedBox(), BoundsOfCorners(box)));
    EXPECT_EQ(box.GetPermuted().GetPermutedInverse(), box);
    EXPECT_EQ(B({box.center, box.GetAxis(0), box.GetAxis(1), box.GetAxis(2), box.extent}), box);
    // Center and extent are equal here and only the axes differ, so the hash has to take in the
    // axes.
    EXPECT_NE(box.GetTransformed(first).SetCenter(box.center).GetHash(), box.GetHash());
    EXPECT_EQ(box.GetVolume(), local.GetVolume());
    EXPECT_EQ(box.GetSurfaceArea(), local.GetSurfaceArea());
    EXPECT_EQ(box.GetDiagonal(), local.GetDiagonal());
}

TYPED_TEST(OrientedBox, TestAndOverlapAgreeWithSampledPoints)
{
    using T = TypeParam;
    using B = qvvBox3<T>;
    constexpr int steps = 200;
    // The longest edge of a random box is 2, twice the largest half extent, so neighbouring
    // samples are at most this far apart.
    constexpr T step = T(2) / steps;
    int intersecting = 0;
    for (int round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        const B a = this->RandomBox();
        const B b = this->RandomBox();
        const auto [inA, inB] = B::GetOverlapInFrame(a, b);
        const auto sampledInA = SampleOverlap(a, b, steps);
        EXPECT_EQ(B::IsIntersecting({a, b}), !inA.IsEmpty());
        // If only one of the two is empty the round goes on, so that the checks below can fail.
        if (sampledInA.IsEmpty() && inA.IsEmpty())
            continue;

        // The samples in the boxes must not stick out of the overlap, and those in slightly larger ones must cover it.
        ++intersecting;
        // Takes its box by value, so a and b stay as they are for the later lines.
        const auto grown = [&](B box) { return box.SetExtent(box.extent + qvvVector3<T>::Filled(step)); };
        EXPECT_TRUE(inA.Contains(sampledInA, kTol<T>));
        EXPECT_TRUE(inB.Contains(SampleOverlap(b, a, steps), kTol<T>));
        EXPECT_TRUE(SampleOverlap(grown(a), grown(b), steps).Contains(inA, step));
        EXPECT_TRUE(SampleOverlap(grown(b), grown(a), steps).Contains(inB, step));
    }
    // The random boxes must give a fair share of both outcomes among the 300 rounds.
    EXPECT_TRUE(intersecting > 50 && intersecting < 250) << intersecting;
}

TYPED_TEST(OrientedBox, FlushFacesLoseNoVertexOfTheOverlap)
{
    using T = TypeParam;
    using B = qvvBox3<T>;
    for (int round = 0; round < 500; ++round)
    {
        // Two crossed bars of one height overlap just as they do when the second is taller.
        const T height = this->Random(T(0.1), 2);
        // The height is at most 2, so a second bar of half height 3 is cut off by the first one's
        // top and bottom just where the equal bar ends. Faces that lie flush must not make the
        // overlap lose vertices.
        const B a({5, this->Random(T(0.1), 2), height}, qvvMatrix3<T>::Identity);
        const B b({5, 1, height}, qvvMatrix3<T>::MakeRotation2D(this->Random(1, 2)));
        ASSERT_TRUE(IsNearBox(a.GetLocalOverlap(b), a.GetLocalOverlap(B(b).SetExtent({5, 1, 3})))) << round;
    }
}

TYPED_TEST(OrientedBox, BoxesThatTouchFaceToFaceOverlapOnAFlatPatch)
{
    using T = TypeParam;
    using B = qvvBox3<T>;
    using Aligned = qvvAlignedBox3<T>;
    int touching = 0;
    for (int round = 0; round < 1500; ++round)
    {
        SCOPED_TRACE(round);
        // b turned about the face normal, with its center above a point of a's face: they touch on a patch. Rounding
        // may part some of them by a hair, which the test of the axes tells.
        const int normal = round % 3;
        const T side = round % 2 ? 1 : -1;
        const auto touchingBox = [&](const B& a) {
            auto turnAxis = qvvVector3<T>::Zero;
            turnAxis[normal] = 1;
            B b = this->RandomBox();
            b.SetAxes(a.axes * qvvMatrix3<T>::MakeRotation(turnAxis, this->Random(0, 7)));
            auto onFace = this->RandomVector().ScaleBy(a.extent);
            // Along the normal the centers are as far apart as the two half extents together, for
            // example 0.4 + 0.3 = 0.7, so the faces meet without overlapping. The other two
            // coordinates stay within a's face.
            onFace[normal] = side * (a.extent[normal] + b.extent[normal]);
            return b.SetCenter(a.LocalToWorld(onFace));
        };

        const B a = this->RandomBox();
        const B b = touchingBox(a);
        // Without this the checks for a patch would fail on pairs that rounding has parted.
        if (!B::IsIntersecting({a, b}))
            continue;
        ++touching;
        const auto [inA, inB] = B::GetOverlapInFrame(a, b);
        ASSERT_FALSE(inA.IsEmpty() || inB.IsEmpty());
        // The patch has no thickness, whichever frame it is seen from.
        EXPECT_NEAR(inA.GetSize()[normal], 0, kTol<T>);
        EXPECT_NEAR(inB.GetSize()[normal], 0, kTol<T>);
        EXPECT_NEAR(inA.min[normal], side * a.extent[normal], kTol<T>);
        // Rounding must not turn the flat extent negative, since that would read as empty.
        EXPECT_GE(B(a).Intersect(b).extent.GetMin(), 0);

        const Aligned aligned = Aligned::FromCenterAndHalfExtent(this->RandomVector(), this->RandomVector(T(0.1), 1));
        // The same construction with an aligned box as the first operand, for the aligned box's
        // own intersection.
        const B other = touchingBox(aligned.ToBox3());
        if (B::IsIntersecting({aligned.ToBox3(), other}))
        {
            const Aligned patch = aligned.GetIntersectionWithBox(other);
            EXPECT_FALSE(patch.IsEmpty());
            EXPECT_NEAR(patch.GetSize()[normal], 0, kTol<T>);
        }
    }
    EXPECT_GT(touching, 1000);
}

TYPED_TEST(OrientedBox, IntersectsWithEqualTouchingAndSeparateBoxes)
{
    using T = TypeParam;
    using B = qvvBox3<T>;
    using Aligned = qvvAlignedBox3<T>;
    // Permuted axes tell a mix-up of local and world axes apart from a correct result, as the
    // three extents differ.
    const B box({1, 1, 1}, {1, 2, 3}, qvvMatrix3<T>::Identity.GetPermuted());
    const auto shifted = [&](T distance) { return box.GetTranslated(box.GetAxis(0) * distance); };
    EXPECT_EQ(B(box).Intersect(box), box);
    // Along axis 0 the box covers -1 to 1 and its copy 0 to 2. They share 0 to 1, so the center
    // moves by 0.5 and the half extent becomes 0.5.
    EXPECT_EQ(B(box).Intersect(shifted(1)), shifted(0.5).SetExtent({0.5, 2, 3}));
    EXPECT_EQ(B(box).Intersect(shifted(2)), shifted(1).SetExtent({0, 2, 3}));
    // Without an overlap the center and axes stay, and the extent becomes minus infinity.
    EXPECT_EQ(B(box).Intersect(shifted(3)),
              B(box).SetExtent(qvvVector3<T>::Filled(-std::numeric_limits<T>::infinity())));
    // The second box is larger by a hair and contains the first, which must come back exactly.
    EXPECT_EQ(B::UnitBox.GetLocalOverlap(B(1 + qvvReal<T>::Epsilon / 2, box.axes)), Aligned::UnitBox);

    const Aligned bounds = box.GetAlignedBox();
    // The low corner of the aligned box is the oriented box's center, so what remains runs from
    // there to the upper end of the bounds. Those end at 4 at most, which leaves nothing for the
    // next line's box from 8 to 9.
    EXPECT_EQ(Aligned(1, 9).IntersectWithBox(box), Aligned(box.center, bounds.max));
    EXPECT_EQ(Aligned(8, 9).IntersectWithBox(box), Aligned::EmptyBox);
    EXPECT_TRUE(Aligned::EmptyBox.GetIntersectionWithBox(B::UnitBox).IsEmpty());
}

TYPED_TEST(OrientedBox, ProjectionHugsTheShadow)
{
    using T = TypeParam;
    using B = qvvBox3<T>;
    for (int round = 0; round < 30; ++round)
    {
        const B box = this->RandomBox();
        const int plane = round % 3;
        const qvvBox2<T> rectangle = box.GetProjectedBox2(plane);
        // Measures how far the shadow reaches along u and across it. The signed maximum is enough
        // because the shadow is symmetric about its center.
        const auto reachAlong = [&](const qvvVector2<T>& u) {
            auto reach = qvvVector2<T>::Zero;
            for (const auto& corner : CornersOf(box))
            {
                const auto offset = corner.ToVector2(plane) - rectangle.center;
                reach.MaxWith({u.Dot(offset), u.GetCross(offset)});
            }
            return reach;
        };
        EXPECT_TRUE(IsNear(rectangle.extent, reachAlong(rectangle.axes.GetColumn(0))));
        // No rectangle laid along another projected axis of the box may have a smaller sum of half
        // extents.
        for (int k = 0; k < 3; ++k)
            EXPECT_LE(rectangle.extent.GetSumAbs(),
                      reachAlong(box.GetAxis(k).ToVector2(plane).Normalize(0)).GetSumAbs() + kTol<T>);
    }

    // Of two axes that tie the earlier wins, and one that is seen end on is passed over.
    const B upright({1, 2, 3}, qvvMatrix3<T>::Identity);
    // Along x or y the sum is 1 + 2 = 3 either way, so x is taken; z projects to a point.
    EXPECT_EQ(upright.GetProjectedBox2(), qvvBox2<T>({0, 0}, {1, 2}, {1, 0, 0, 1}));
    EXPECT_EQ(upright.GetProjectedBox2(0), qvvBox2<T>({0, 0}, {2, 3}, {1, 0, 0, 1}));
}

TYPED_TEST(OrientedBox, OnlyNewBoxesReportANegativeExtent)
{
    using T = TypeParam;
    using B = qvvBox3<T>;
    B box = B::UnitBox;
    // All three change the box in place, and none of them reports the negative extent.
    box.SetExtent({1, -1, 1}).Permute().Transform(qvvMatrix4<T>::Identity);
    // An aligned box from 1 down to 0 is inside out and becomes the zero box.
    EXPECT_EQ(B::FromAlignedBox({1, 0}, box.axes), B::ZeroBox);
    EXPECT_TRUE(!box.IsValid() && B::UnitBox.IsValid() && B::ZeroBox.IsDegenerate(0) && B::InfiniteBox.IsInfinite());
    EXPECT_EQ(this->TakeReports(), Reports());

    const std::string negative = "qvvBox3:85 extent.GetMin() >= 0";
    // Both calls build a new box, hence two reports, yet the negative extent is kept. The
    // permutation acts on center and axes, not on the extent.
    EXPECT_EQ(box.GetPermuted().GetTransformed(qvvMatrix4<T>::Identity).extent, box.extent);
    EXPECT_EQ(qvvBox2<T>({0, 0}, {1, -1}, {1, 0, 0, 1}).extent.y, -1);
    EXPECT_EQ(this->TakeReports(), Reports({negative, negative, "qvvBox2:78 extent.GetMin() >= 0"}));
}

} // namespace
} // namespace test
