/*
 * Tests the scalar helpers in both precisions: the constants to the last bit, the side on which
 * boundary values and NaN fall, and the hashes of numbers, vectors, matrices and raw bytes.
 * Several results hang on the order of arguments or on a comparison with NaN being false, so
 * reordering an expression in the library can break them.
 */
#include "qvVerifierMath/qvvReal.h"

#include "tests/qvVerifierMath/MathFixture.h"

namespace test
{
namespace
{

template <class T>
using Real = MathFixture<T>;
TYPED_TEST_SUITE(Real, Precisions);

TYPED_TEST(Real, ConstantsAreWorkedOutInTheirOwnPrecision)
{
    using T = TypeParam;
    using R = qvvReal<T>;
    const struct
    {
        T constant;
        float asFloat;
        double asDouble;
    } cases[] = {{R::Pi, 3.1415927f, 3.141592653589793},          {R::TwoPi, 6.2831855f, 6.283185307179586},
                 {R::HalfPi, 1.5707964f, 1.5707963267948966},     {R::InvPi, 0.31830987f, 0.3183098861837907},
                 {R::InvTwoPi, 0.15915494f, 0.15915494309189535}, {R::InvHalfPi, 0.63661975f, 0.6366197723675814},
                 {R::RadToDeg, 57.295776f, 57.29577951308232},    {R::DegToRad, 0.017453292f, 0.017453292519943295},
                 {R::Ln10, 2.3025851f, 2.302585092994046},        {R::Ln2, 0.6931472f, 0.6931471805599453},
                 {R::InvLn10, 0.43429446f, 0.43429448190325176},  {R::InvLn2, 1.442695f, 1.4426950408889634},
                 {R::Sqrt2, 1.4142135f, 1.4142135623730951},      {R::Sqrt3, 1.7320508f, 1.7320508075688772},
                 {R::InvSqrt2, 0.70710677f, 0.7071067811865475},  {R::InvSqrt3, 0.57735026f, 0.5773502691896258}};
    // Exact on purpose. The float value of RadToDeg is 57.295776, while rounding the double
    // 57.29577951308232 to float would give 57.29578, so the constant must come from float
    // arithmetic.
    for (const auto& [constant, asFloat, asDouble] : cases)
        EXPECT_EQ(constant, (std::is_same_v<T, float> ? asFloat : asDouble));
}

TYPED_TEST(Real, BoundariesAndNaNFallOnTheAgreedSide)
{
    using T = TypeParam;
    using R = qvvReal<T>;
    // The difference equals the tolerance exactly, as these numbers have exact binary forms, and
    // still counts as equal.
    EXPECT_TRUE(R::IsEqual(1, 1.5, 0.5));
    EXPECT_FALSE(R::IsEqual(1, kNaN<T>, 0.5));
    EXPECT_EQ(R::SafeAcos(1.5), 0);
    // NaN comes out as if it were -1, the lower end of the range; asin below agrees.
    EXPECT_EQ(R::SafeAcos(kNaN<T>), R::Pi);
    EXPECT_EQ(R::SafeAsin(1.5), R::HalfPi);
    EXPECT_EQ(R::SafeAsin(kNaN<T>), -R::HalfPi);
    EXPECT_EQ(R::Sign(kNaN<T>), 0);
    // When the comparison fails because of NaN, the second argument wins. In Max3 that first
    // replaces 5 by NaN and then NaN by 1, so 5 is lost.
    EXPECT_EQ(R::Min(kNaN<T>, 1), 1);
    EXPECT_EQ(R::Max3(5, kNaN<T>, 1), 1);
    EXPECT_TRUE(std::isnan(R::Min(1, kNaN<T>)));
    EXPECT_TRUE(std::isnan(R::Clamp(kNaN<T>, 0, 1)));

    T kept = 1;
    // Here NaN must leave the kept value alone, whereas Min(1, NaN) above passes it on.
    R::KeepMin(kept, kNaN<T>);
    R::KeepMax(kept, kNaN<T>);
    EXPECT_EQ(kept, 1);
    R::KeepMin(kept, -2);
    R::KeepMax(kept, -3);
    EXPECT_EQ(kept, -2);
}

TYPED_TEST(Real, HashesFoldTheZerosButNotTheOrder)
{
    using T = TypeParam;
    using Vector = qvvVector3<T>;
    // The bits of -0 are the sign bit alone, so HashBits still tells the zeros apart. The vector's
    // hash must not, because -0 == 0 and equal values need equal hashes.
    EXPECT_EQ(qvvReal<T>::HashBits(-T(0)), std::uint64_t{1} << (8 * sizeof(T) - 1));
    EXPECT_EQ(Vector(-T(0), 1, 2).GetHash(), Vector(0, 1, 2).GetHash());
    EXPECT_NE(Vector(0, 2, 1).GetHash(), Vector(0, 1, 2).GetHash());
    // One number for both types, which works because zero has only zero bits in either.
    EXPECT_EQ(qvvVector2<T>::Zero.GetHash(), 0x28CD94BFDEu);

    const qvvMatrix2<T> m(1, 2, 3, 4);
    EXPECT_EQ(m.GetHash(), qvvHashOfParts(m[0].GetHash(), m[1].GetHash()));
}

TEST(HashBytes, ReadsLittleEndianWordsAndPadsTheLast)
{
    const unsigned char bytes[] = {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0xFF};
    EXPECT_EQ(qvvHashBytes(nullptr, 0), 0u);
    // The three bytes 0, 0, 2 give 0x020000 with zeros above them. The 0xFF right behind must not
    // be read.
    EXPECT_EQ(qvvHashBytes(bytes + 9, 3), 0x020000u);
    EXPECT_EQ(qvvHashBytes(bytes, 8), 0x100u);
    // The last four bytes, padded, form the word 0x02000001, which is mixed with the first word
    // 0x100.
    EXPECT_EQ(qvvHashBytes(bytes, 12), 0x2004141u);
}

} // namespace
} // namespace test
