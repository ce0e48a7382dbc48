/*
 * Checks the extent of a stock box and the shift of a plane across it, including degenerate input.
 */
#include "qvVerifierGui/panels/options/StockBox.h"

#include <gtest/gtest.h>

namespace
{

constexpr StockBox kBox{{0, 0, 0}, {10, 20, 30}};

TEST(StockBox, ExtentTakesTheHeightOnlyWhereTheModelHasCellsAlongIt)
{
    EXPECT_EQ(StockExtent(kBox, MachineKind::ThreeAxis), 20);
    EXPECT_EQ(StockExtent(kBox, MachineKind::ThreePlusTwoAxis), 30);
    // An empty box, or a width of 6e38 that overflows float, gives 1.
    EXPECT_EQ(StockExtent({}, MachineKind::ThreePlusTwoAxis), 1);
    EXPECT_EQ(StockExtent({{-3e38f, 0, 0}, {3e38f, 1, 1}}, MachineKind::ThreeAxis), 1);
}

// The shift is minus the dot product of corner and normal, which is not normalised: (10, 20, 30)
// with (0, 0, 2) gives -60. For (3, -4, 0) the products run from 30 down to -80. A zero normal
// gives 0.
TEST(StockBox, ShiftCarriesThePlaneFromTheFarthestCornerToTheNearest)
{
    const struct
    {
        cadcam::qvTPoint3d<float> normal;
        int percent;
        float shift;
    } cases[] = {{{0, 0, 2}, 0, -60},  {{0, 0, 2}, 50, -30},  {{0, 0, 2}, 100, 0},
                 {{3, -4, 0}, 0, -30}, {{3, -4, 0}, 100, 80}, {{0, 0, 0}, 50, 0}};
    for (const auto& [normal, percent, shift] : cases)
        EXPECT_NEAR(ShiftAtPercent(kBox, normal, percent), shift, 1e-4) << normal.x << ' ' << percent;
}

} // namespace
