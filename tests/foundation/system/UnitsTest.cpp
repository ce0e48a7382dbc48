/*
 * Checks how a measurable object changes its units and how unit codes are looked up. A recorder
 * derived from it stores the factor of each scaling call, so a test sees both how often scaling
 * ran and by how much. Refusals are compared by the code of the thrown exception.
 */
#include "foundation/system/qvMeasurable.h"

#include "foundation/errors/CodedExceptions.h"
#include "tests/support/Thrown.h"

#include <gtest/gtest.h>

#include <vector>

using namespace measures;

namespace
{

struct Length : qvMeasurable
{
    using qvMeasurable::qvMeasurable;

    void ScaleValues(int newUnits, const double& factor) override
    {
        EXPECT_NE(GetUnits(), newUnits);
        factors.push_back(factor);
    }

    std::vector<double> factors;
};

template <class Action>
unsigned int UnitsError(Action action)
{
    return test::Thrown<qvmeasuresException>(action).GetCode();
}

} // namespace

TEST(Units, ChangingUnitsScalesOncePerChange)
{
    Length length(kUnitsMetric);
    length.ChangeUnits(kUnitsInch, false);
    length.ChangeUnits(kUnitsInch, false);
    length.ChangeUnits(kUnitsMetric, false);
    length.ChangeUnits(kUnitsInch, true);
    // The repeated change to inches records nothing. The first factor is 1 / 25.4, and the last
    // change, made with true, records 1.0 although the units still switch.
    EXPECT_EQ(length.factors, (std::vector{0.03937007874015748, 25.4, 1.0}));
    EXPECT_EQ(UnitsToIndex(length.GetUnits()), 1);
}

TEST(Units, UnknownUnitsAreRefusedUnlessNothingChanges)
{
    EXPECT_EQ(GetUnitsScaleFactor(3, 3), 1.0);
    EXPECT_EQ(UnitsError([] { GetUnitsScaleFactor(kUnitsMetric, 3); }), 2146u);
    EXPECT_EQ(UnitsError([] { UnitsToIndex(3); }), 2141u);
    EXPECT_EQ(UnitsError([] { Length(0); }), 2141u);
    EXPECT_EQ(UnitsError([] { Length().ChangeUnits(kUnitsInch, false); }), 2146u);

    Length length(kUnitsInch);
    EXPECT_EQ(UnitsError([&] { length.ChangeUnits(0, true); }), 2141u);
    // A refused change must leave both the units and the values as they were.
    EXPECT_EQ(length.GetUnits(), kUnitsInch);
    EXPECT_TRUE(length.factors.empty());
}
