/*
 * Pins down the integer and bounds helpers at the edges of their ranges, where plain C++
 * conversions and shifts would overflow or be undefined.
 */
#include "refine/RefineMath.h"

#include <gmock/gmock.h>

using namespace VerifierUtil;
using namespace VerifierUtil::qvRefineHelpers;
using testing::ElementsAre;

namespace
{

TEST(RefineMath, PowersOfTwoStayWithinAnInt)
{
    // The result is the smallest power of two not below n, and at least 1, so 33 gives 64. INT_MAX
    // stops at 1 << 30, the highest power of two an int can hold.
    const std::pair<int, int> cases[] = {{-5, 1}, {0, 1},   {1, 1},   {2, 2},
                                         {3, 4},  {32, 32}, {33, 64}, {INT_MAX, 1 << 30}};
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(NextPowerOfTwo(n), expected) << n;
    EXPECT_THAT((std::array{FloorLog2(-1), FloorLog2(1), FloorLog2(63), FloorLog2(64)}), ElementsAre(0, 0, 5, 6));
    // The exponent wraps at 32, so 35 gives 1 << 3.
    EXPECT_THAT((std::array{PowerOfTwo(31), PowerOfTwo(35)}), ElementsAre(INT_MIN, 8));
}

TEST(RefineMath, RoundingCapsWhatAnIntCannotHold)
{
    EXPECT_THAT((std::array{CeilToInt(1.2f), FloorToInt(-1.2f), TruncateToInt(-1.8f)}), ElementsAre(2, -2, -1));
    EXPECT_THAT((std::array{CeilToInt(INFINITY), CeilToInt(0x1p31f), FloorToInt(-1e20f), TruncateToInt(NAN)}),
                ElementsAre(INT_MAX, INT_MAX, INT_MIN, 0));
}

TEST(RefineMath, BoundsGrowByNumbersOnly)
{
    qvRefineBounds bounds = kEmptyBounds;
    Extend(bounds, {1, 2, 3});
    Extend(bounds, {NAN, NAN, NAN});
    EXPECT_TRUE(HasExtentAtMost(bounds, 0));

    Unite(bounds, MakeBounds({5, 0, 3}, {2, 1, 4}, true));
    EXPECT_THAT(bounds.min, ElementsAre(1, 0, 3));
    EXPECT_THAT(bounds.max, ElementsAre(5, 2, 4));
    // One short side is enough: the sides are 4, 2 and 1, so a limit of 1 holds and 0.9 does not.
    EXPECT_TRUE(HasExtentAtMost(bounds, 1));
    EXPECT_FALSE(HasExtentAtMost(bounds, 0.9f));
}

} // namespace
