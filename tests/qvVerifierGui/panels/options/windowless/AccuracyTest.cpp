/*
 * Checks the arithmetic that links precisions to control positions, without any window. The
 * accuracy trackbar runs from 1 to 100 and depends on a scale, an extent divided by three cell
 * counts; the spin ladder has fixed steps. Both are tested in each direction, including input
 * outside their ranges.
 */
#include "qvVerifierGui/panels/options/Accuracy.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

// Cells of 10, 1 and 0.1.
constexpr AccuracyScale kScale{100, {10, 100, 1000}};

// The middle cell size lies at 50.5, between two positions. On the first half a step is (10 - 1) /
// 49.5 = 0.1818, so position 12 gives 10 - 11 * 0.1818 = 8. On the second it is 0.9 / 49.5, so 89
// gives 1 - 38.5 * 0.01818 = 0.3.
TEST(Accuracy, PrecisionIsLinearOnEachHalfOfTheTrackbar)
{
    const std::pair<int, float> cases[] = {{1, 10}, {12, 8}, {50, 1.0909f}, {51, 0.9909f}, {89, 0.3f}, {100, 0.1f}};
    for (const auto& [position, precision] : cases)
        EXPECT_NEAR(PrecisionFromAccuracyPos(kScale, position), precision, 1e-4) << position;
}

// A precision of 5.5 falls at 1 + 4.5 / 0.1818 = 25.75 and so at position 25, but stays 5.5. At
// position 1 or 100 it becomes the end's own value, which is why 9.9 turns into 10.
TEST(Accuracy, PositionIsRoundedDownAndOnlyTheEndsChangeThePrecision)
{
    const struct
    {
        float given;
        AccuracyLevel expected;
    } cases[] = {{50, {1, 10}}, {9.9f, {1, 10}},      {5.5f, {25, 5.5f}},
                 {1, {50, 1}},  {0.55f, {75, 0.55f}}, {0.05f, {100, 0.1f}}};
    for (const auto& [given, expected] : cases)
    {
        const AccuracyLevel level = FindAccuracyLevel(kScale, given);
        EXPECT_EQ(level.position, expected.position) << given;
        EXPECT_FLOAT_EQ(level.precision, expected.precision) << given;
    }
}

// Zero sizes would divide by zero and equal ones leave a half without a slope, so both directions
// must still give usable values.
TEST(Accuracy, SizesThatAreZeroOrEqualGiveValuesInRange)
{
    const AccuracySizes cases[] = {{0, 0, 0},       {0, 100, 1000}, {10, 0, 1000},    {10, 100, 0},   {-5, -5, -5},
                                   {100, 100, 100}, {10, 100, 100}, {100, 100, 1000}, {1000, 100, 10}};
    for (const AccuracySizes& sizes : cases)
    {
        SCOPED_TRACE(testing::Message() << sizes.low << ' ' << sizes.medium << ' ' << sizes.high);
        const AccuracyScale scale{100, sizes};
        for (const int position : {1, 50, 51, 100})
            EXPECT_TRUE(IsPrecisionInRange(PrecisionFromAccuracyPos(scale, position))) << position;
        for (const float precision : {kMinPrecision, 0.5f, 1.0f, kMaxPrecision})
        {
            const AccuracyLevel level = FindAccuracyLevel(scale, precision);
            EXPECT_TRUE(IsAccuracyPosInRange(level.position)) << precision;
            EXPECT_TRUE(IsPrecisionInRange(level.precision)) << precision;
        }
    }

    // All cells are 1 here: coarser goes to the first position, equal to the middle, finer to the
    // last.
    const AccuracyScale flat{100, {100, 100, 100}};
    EXPECT_EQ(FindAccuracyLevel(flat, 2).position, 1);
    EXPECT_EQ(FindAccuracyLevel(flat, 1).position, 50);
    EXPECT_EQ(FindAccuracyLevel(flat, 0.5f).position, 100);
}

// Each decade up to 1 has nine steps, then steps are 0.5 up to 10 and 10 up to 1000: 46 + 990 / 10
// = 145. Positions 0 and 146 are held at the ends.
TEST(SpinLadder, StepsGrowWithThePrecisionAndStopAtTheEnds)
{
    const std::pair<int, float> cases[] = {{0, 0.001f}, {1, 0.001f}, {9, 0.009f}, {10, 0.01f}, {18, 0.09f},
                                           {19, 0.1f},  {27, 0.9f},  {28, 1},     {29, 1.5f},  {46, 10},
                                           {47, 20},    {145, 1000}, {146, 1000}};
    for (const auto& [position, precision] : cases)
        EXPECT_EQ(PrecisionFromSpinPos(position), precision) << position;
}

TEST(SpinLadder, EveryPrecisionFindsItsStep)
{
    for (int position = kFirstSpinPos; position <= kLastSpinPos; ++position)
        EXPECT_EQ(SpinPosFromPrecision(PrecisionFromSpinPos(position)), position);

    // Values between two steps go to the lower one: 0.059 gives 14, the step of 0.05.
    const std::pair<float, int> between[] = {{kMinPrecision, 1}, {0.059f, 14}, {19, 46}, {kMaxPrecision, 145}};
    for (const auto& [precision, position] : between)
        EXPECT_EQ(SpinPosFromPrecision(precision), position) << precision;
}

} // namespace
