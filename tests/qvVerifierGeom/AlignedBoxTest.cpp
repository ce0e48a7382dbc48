/*
 * Checks the axis-aligned box of three dimensions once for each number type in Precisions. The
 * expected values are small whole numbers or simple fractions, so results are compared exactly;
 * only the transformed box, whose motion is random, goes through IsNearBox. Methods that change a
 * box in place run on a copy such as B(box), since the box that the later lines compare against is
 * const. The corner test also compares the reports that bad arguments leave, taking them after
 * each group of calls so that one group does not show up in the next.
 */
#include "qvVerifierGeom/qvvAlignedBox3.h"

#include "tests/qvVerifierGeom/BoxFixture.h"

namespace test
{
namespace
{

template <class T>
using AlignedBox = BoxFixture<T>;
TYPED_TEST_SUITE(AlignedBox, Precisions);

TYPED_TEST(AlignedBox, EveryFormDescribesTheSameBox)
{
    using T = TypeParam;
    using B = qvvAlignedBox3<T>;
    // The size is 2 by 3 by 6, which gives whole results below: volume 36, surface 2 * (6 + 18 +
    // 12) = 72 and diagonal sqrt(4 + 9 + 36) = 7.
    const B box({1, 2, 3}, {3, 5, 9});
    // The bounds take one range per axis, while the box takes its two corners.
    EXPECT_EQ(B(qvvBounds3<T>({1, 3}, {2, 5}, {3, 9})), box);
    EXPECT_EQ(B(box.GetBounds()), box);
    EXPECT_EQ(B::FromMinAndSize(box.GetMin(), box.GetSize()), box);
    EXPECT_EQ(B::FromCenterAndHalfExtent(box.GetCenter(), box.GetHalfExtent()), box);
    EXPECT_EQ(box.ToBox3().GetAlignedBox(), box);
    EXPECT_EQ(box.GetVolume(), 36);
    EXPECT_EQ(box.GetSurfaceArea(), 72);
    EXPECT_EQ(box.GetDiagonal(), 7);
    // Projecting along y keeps the cyclic order, so z comes first: z runs from 3 to 9 and x from 1
    // to 3.
    EXPECT_EQ(box.GetProjection(1), (qvvAlignedBox2<T>{{3, 1}, {9, 3}}));
    EXPECT_EQ(box.GetProjection(2, 0), box.GetProjectionZX());
    EXPECT_EQ(box.GetPermuted(), B({2, 3, 1}, {5, 9, 3}));
    EXPECT_EQ(B(box).Permute(2).PermuteInverse(2), box);
}

TYPED_TEST(AlignedBox, TellsEmptyFlatAndInfiniteApart)
{
    using T = TypeParam;
    using B = qvvAlignedBox3<T>;
    // Valid is not the opposite of empty: a height of 0 or Epsilon gives a box that is neither,
    // and with a NaN height none of the four questions is answered with yes. A finite size of 1e30
    // already counts as infinite.
    const auto ofHeight = [](T height) { return B({0, 0, 0}, {1, 1, height}); };
    const std::pair<B, std::string> cases[] = {{B::UnitBox, "valid"},
                                               {B::EmptyBox, "empty degenerate"},
                                               {B::InfiniteBox, "valid infinite"},
                                               {ofHeight(T(1e30)), "valid infinite"},
                                               {ofHeight(qvvReal<T>::Epsilon), ""},
                                               {ofHeight(0), " degenerate"},
                                               {ofHeight(-1), "empty degenerate"},
                                               {ofHeight(kNaN<T>), ""}};
    for (const auto& [box, expected] : cases)
    {
        EXPECT_EQ(std::string(box.IsValid() ? "valid" : "") + (box.IsEmpty() ? "empty" : "") +
                      (box.IsInfinite() ? " infinite" : "") + (box.IsDegenerate(0) ? " degenerate" : ""),
                  expected)
            << Describe(box.max);
    }
}

TYPED_TEST(AlignedBox, EveryFaceBelongsToTheBox)
{
    using B = qvvAlignedBox3<TypeParam>;
    using V = qvvVector3<TypeParam>;
    // The unit box runs from -1 to 1, so a unit normal is itself a point on a face.
    const B box = B::UnitBox;
    for (const V& normal : {V::UnitX, V::UnitY, V::UnitZ, -V::UnitX, -V::UnitY, -V::UnitZ})
    {
        SCOPED_TRACE(Describe(normal));
        // The point at 1.5 lies 0.5 outside, and a tolerance of exactly that much takes it in
        // again.
        EXPECT_TRUE(box.Contains(normal) && !box.Contains(normal * 1.5) && box.Contains(normal * 1.5, 0.5));

        const B shifted = box.GetTranslated(normal);
        EXPECT_TRUE(box.Contains(box) && !box.Contains(shifted) && box.Contains(shifted, 1));

        // Moved by the full width of 2, the boxes share just a face. Their intersection is flat,
        // which is neither empty nor valid.
        const B touching = box.GetTranslated(normal * 2);
        const B face = B::GetIntersection(box, touching);
        EXPECT_TRUE(box.Intersects(touching) && !face.IsEmpty() && !face.IsValid());

        // Moved by 3, they leave a gap of 1, which a tolerance of 1 bridges.
        const B apart = box.GetTranslated(normal * 3);
        EXPECT_TRUE(!box.Intersects(apart) && box.Intersects(apart, 1) && B(box).Intersect(apart).IsEmpty());
    }
    EXPECT_FALSE(box.Contains(V(0, kNaN<TypeParam>, 0)));
}

TYPED_TEST(AlignedBox, GrowsAndShrinks)
{
    using B = qvvAlignedBox3<TypeParam>;
    const B box({0, 0, 0}, {1, 2, 4});
    EXPECT_EQ(B(B::EmptyBox).Extend(box.max), B(box.max, box.max));
    EXPECT_EQ(B::GetUnion(B::EmptyBox, box), box);
    EXPECT_EQ(B(box).Unite(B::UnitBox), B({-1, -1, -1}, {1, 2, 4}));
    // The x side is only 1 long and cannot lose 0.75 at both ends, so it collapses to its middle,
    // 0.5, instead of turning inside out. The z side goes from 0..4 to 0.75..3.25.
    EXPECT_EQ(B(box).Deflate(0.75), B({0.5, 0.75, 0.75}, {0.5, 1.25, 3.25}));
    EXPECT_EQ(box.GetDeflated(-1), B(box).Inflate(1));

    // NaN must lose every comparison here, whichever operand it is, or one bad point would spoil a
    // whole box.
    const B unknown(kNaN<TypeParam>);
    EXPECT_EQ(B(box).Extend(unknown.min).Unite(unknown).Intersect(unknown), box);
    EXPECT_EQ(B::GetUnion(unknown, box), box);
}

TYPED_TEST(AlignedBox, TransformedIsTheBoundsOfTheTransformedCorners)
{
    const qvvAlignedBox3<TypeParam> box({-1, 0, 1}, {0, 2, 4});
    // The negative factor mirrors y, so the corner that was lowest along y ends up highest before
    // the motion turns it.
    const auto m = this->RandomMotion() * qvvMatrix4<TypeParam>::MakeScale({2, -1, 0.5});
    EXPECT_TRUE(IsNearBox(box.GetTransformed(m), BoundsOfCorners(box, m)));
}

TYPED_TEST(AlignedBox, NumbersItsCornersInThreeOrders)
{
    using T = TypeParam;
    using enum qvvCornerOrder;
    const qvvAlignedBox3<T> box(0, 1);
    // With corners at 0 and 1, a corner is spelled as its three digits, so 110 is x = 1, y = 1, z
    // = 0.
    const auto spell = [](const auto& corners) {
        std::string text;
        for (const qvvVector3<T>& c : corners)
            text += {char('0' + c.x), char('0' + c.y), char('0' + c.z), ' '};
        return text;
    };
    // Loop walks around the face at z = 0 and then the one at z = 1. In the other two orders the
    // bits of the index are the coordinates: index 3 is 011 with z fastest and 110 with x fastest.
    const std::pair<qvvCornerOrder, std::string> cases[] = {{Loop, "000 100 110 010 001 101 111 011 "},
                                                            {ZFastest, "000 001 010 011 100 101 110 111 "},
                                                            {XFastest, "000 100 010 110 001 101 011 111 "}};
    for (const auto& [order, expected] : cases)
    {
        EXPECT_EQ(spell(CornersOf(box, order)), expected);
        EXPECT_EQ(spell(CornersOf(box.ToBox3(), order)), expected);
    }

    // An index outside 0 to 7 still yields a corner of the box. These four calls leave two
    // reports.
    EXPECT_EQ(spell(std::array{box.GetCorner(-1, Loop), box.GetCorner(8, Loop), box.GetCorner(9, ZFastest),
                               box.GetCorner(-2, XFastest)}),
              "100 111 001 011 ");
    EXPECT_EQ(this->TakeReports(),
              Reports({"qvvAlignedBox3:202 (idx >= 0) && (idx < 8)", "qvvAlignedBox3:210 (idx >= 0) && (idx < 8)"}));

    // One past the three known orders.
    const qvvCornerOrder unknown{3};
    const std::array<qvvVector3<T>, 8> untouched{};
    box.GetCorner(0, unknown);
    // No corner of the unit box has a zero coordinate, so an array of zeros proves that nothing
    // was written.
    EXPECT_EQ(CornersOf(qvvAlignedBox3<T>::UnitBox, unknown), untouched);
    EXPECT_EQ(CornersOf(qvvBox3<T>::UnitBox, unknown), untouched);
    EXPECT_EQ(this->TakeReports(),
              Reports({"qvvAlignedBox3:185 false", "qvvAlignedBox3:71 false", "qvvBox3:71 false"}));
}

} // namespace
} // namespace test
