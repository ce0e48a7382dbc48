#include "foundation/system/qvColor.h"

#include "foundation/errors/qvRangeException.h"
#include "tests/support/PrintText.h"
#include "tests/support/Thrown.h"

#include <cmath>

using misc::qvColor;
using RangeError = misc::qvRangeException<float>;

TEST(Color, SettersRefuseValuesOutsideTheRange)
{
    qvColor color(0.5f, 0.5f, 0.5f);
    color.SetRed(0.0f);
    color.SetGreen(0.25f);
    color.SetBlue(1.0f);
    EXPECT_EQ(test::Thrown<RangeError>([&] { color.SetRed(1.5f); }).GetMessage(),
              L"Given value (1.500000) is greater than allowed max value (1.000000)");
    EXPECT_THROW(color.SetGreen(-0.25f), RangeError);
    EXPECT_THROW(color.SetBlue(INFINITY), RangeError);
    EXPECT_EQ(color, qvColor(0.0f, 0.25f, 1.0f));
}

TEST(Color, EqualityHasAToleranceAndNoNaN)
{
    qvColor color;
    EXPECT_EQ(color, qvColor(1e-7f, 1e-7f, 1e-7f));
    for (const qvColor& other : {qvColor(1e-5f, 0, 0), qvColor(0, 1e-5f, 0), qvColor(0, 0, 1e-5f)})
        EXPECT_NE(color, other);
    color.SetRed(NAN);
    EXPECT_NE(color, color);
}
