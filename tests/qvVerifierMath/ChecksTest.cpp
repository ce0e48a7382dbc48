/*
 * Feeds degenerate values and out-of-range indices to the vector, matrix and quaternion types, in
 * float and in double, and compares the outcome with the exact list of check reports. Both tests
 * walk a table of captureless lambdas: a row runs its operation, the fixture's reporter collects
 * what the checks say, and TakeReports() empties the list so that the next row starts clean. The
 * expected texts name the place and the expression of a check, so moving or rewording a check in
 * the library means changing them here too.
 */
#include "qvVerifierMath/Checks.h"

#include "tests/qvVerifierMath/MathFixture.h"

#include <climits>

namespace test
{
namespace
{

template <class T>
using Checks = MathFixture<T>;
TYPED_TEST_SUITE(Checks, Precisions);

// A row with an empty report list has a quiet fallback; the others must report as well as give
// their value. A length equal to the tolerance already counts as too short: (0, 2, 0) normalised
// with tolerance 2 gives UnitDiagonal, and Zero with tolerance 0 does too.
TYPED_TEST(Checks, DegenerateInputIsReportedAndGivesItsFallback)
{
    using T = TypeParam;
    using R = qvvReal<T>;
    using V3 = qvvVector3<T>;
    using M3 = qvvMatrix3<T>;
    using M4 = qvvMatrix4<T>;
    using Q = qvvQuaternion<T>;
    constexpr bool isFloat = std::is_same_v<T, float>;
    // The check behind these texts differs between the precisions in place and in wording, so the
    // expected text is picked by type.
    const std::string root = isFloat ? "qvvFloat:87 v >= 0" : "qvvReal:174 (double)v >= 0";
    const std::string arc =
        isFloat ? "qvvFloat:130 (v >= -1) && (v <= 1)" : "qvvReal:257 ((double)v >= -1) && ((double)v <= 1)";
    // One report comes for each element compared, and comparing stops at the first that fails.
    // With tolerance 0, One against One passes three times and gives three reports, while
    // UnitY.IsZero gives two: x passes, y ends it. IsIdentity on a translation by UnitX reports
    // once for the diagonal 1, twice for the zeros beside it and once for the 1 in the last
    // column, which ends it.
    const std::string equal = "qvvReal:98 tol > 0";
    const std::string one = "qvvReal:104 tol > 0";

    const struct
    {
        // A plain function pointer, so the lambdas can't capture; they reach the type aliases and
        // constants without it.
        bool (*holds)();
        // In the order in which the checks fail, since the lists are compared element by element.
        Reports reports;
    } cases[] = {
        {[] { return std::isnan(R::InvSqrt(-1)); }, {root}},
        {[] { return std::isnan(Q(2, 0, 0, 0).GetUnitAngle()); }, {arc}},
        {[] { return std::isinf((V3::One / 0).x); }, {}},
        {[] { return V3(kNaN<T>, 0, 0).GetNormalized(1) == V3::UnitDiagonal; }, {root}},
        {[] { return V3(0, 2, 0).GetNormalized(2) == V3::UnitDiagonal; }, {}},
        {[] { return qvvVector2<T>::Zero.GetNormalized(0) == qvvVector2<T>::UnitDiagonal; }, {}},
        {[] { return Q(0, 0, 0, 1).GetNormalized(2) == Q::Identity; }, {}},
        {[] { return V3::One.IsEqual(V3::One, 0); }, {equal, equal, equal}},
        {[] { return !V3::UnitY.IsZero(0); }, {equal, equal}},
        {[] { return V3::UnitY.IsNormalized(0); }, {one}},
        {[] { return V3::UnitY.IsNormalized(-1); }, {}},
        {[] { return M3::Identity.IsSymmetric(0); }, {equal, equal, equal}},
        {[] { return !M4::MakeTranslation(V3::UnitX).IsIdentity(0); }, {one, equal, equal, equal}},
        {[] { return M3(1, 2, 3, 2, 4, 6, 0, 0, 1).Invert() == M3::Zero; }, {"qvvMatrix3:41 false"}},
        {[] {
             // The determinant is tiny but not zero, and the matrix must be refused all the same.
             return M3::MakeScale2D({R::Epsilon, 1}).Invert() == M3::Zero;
         },
         {"qvvMatrix3:41 false"}},
        {[] {
             // Comparisons with NaN are false, so a test for "too small" alone would let this
             // matrix through.
             return M3::MakeScale2D({kNaN<T>, 1}).Invert() == M3::Zero;
         },
         {"qvvMatrix3:41 false"}},
        {[] {
             return M4::MakeScale({R::Epsilon, 1, 1}).Invert() == M4::Zero;
         },
         {"qvvMatrix4:46 false"}},
        {[] {
             // Gauss-Jordan elimination divides by the pivot itself, so it must invert the very
             // matrix that Invert() refuses in the row above, and without a report.
             return M4::MakeScale({R::Epsilon, 1, 1}).InvertGaussJordan()[0].x == 1 / R::Epsilon;
         },
         {}},
        {[] {
             // This row and the next two put the zero on a later diagonal place each time, so that
             // elimination gives up at its first, second and third pivot, each with a report of
             // its own.
             return M4::MakeScale({0, 1, 1}).InvertGaussJordan() == M4::Zero;
         },
         {"qvvMatrix4:97 false"}},
        {[] {
             return M4::MakeScale({1, 0, 1}).InvertGaussJordan() == M4::Zero;
         },
         {"qvvMatrix4:167 false"}},
        {[] {
             // The row after this one gets as far as the fourth pivot: its last row is (1, 1, 1,
             // 3) and its last column holds ones, which leaves 3 - 1 - 1 - 1 = 0.
             return M4::MakeScale({1, 1, 0}).InvertGaussJordan() == M4::Zero;
         },
         {"qvvMatrix4:217 false"}},
        {[] { return M4(M3::Identity, V3::One, V3::One, 3).InvertGaussJordan() == M4::Zero; },
         {"qvvMatrix4:235 false"}},
        {[] { return Q::Zero.GetInverse() == Q::Zero; }, {"qvvQuaternion:335 false"}},
        {[] { return Q(kNaN<T>, 0, 0, 0).Invert() == Q::Zero; }, {"qvvQuaternion:319 false"}},
        {[] { return Q::Identity.GetAxis() == V3::UnitDiagonal; }, {}},
        {[] { return Q(-1, R::Epsilon, 0, 0).ToAxisAngle().angle == 0; }, {}},
        {[] { return Q::Identity.Log() == V3::Zero && (-Q::Identity).Pow(3) == Q::Identity; }, {}},
        {[] { return Q(5, 0, 0, 0).Exp() == Q::Identity; }, {}},
        {[] {
             // Halfway between opposite quaternions the blend is 0.5 * 1 - 0.5 * 1 = 0, which has
             // no direction to normalise.
             return Q::Nlerp({0, 1, 0, 0}, {0, -1, 0, 0}, 0.5) == Q::Identity;
         },
         {}},
        {[] { return Q::FromTwoVectors(V3::UnitX, -V3::UnitX).w == R::InvSqrt3; }, {}},
        {[] { return V3::Zero.GetPerpendicular() == V3::UnitX; }, {}},
        {[] { return V3::Zero.GetPerpendicularSameLength() == V3::Zero; }, {}},
        {[] { return V3::UnitX.GetAxisAngle(V3::UnitX).axis == V3::UnitDiagonal; }, {}},
        {[] { return V3::UnitX.GetSignedAngle(V3::UnitZ, V3::UnitZ, kTol<T>) == 0; }, {}},
        {[] { return V3::UnitZ.GetAngleAboutAxis(V3::UnitX, V3::UnitZ, kTol<T>) == 0; }, {}},
        {[] { return M3(1, 2, 0, 0, 0, 1, 0, 0, 0).Orthonormalize().GetColumn(1) == V3::UnitDiagonal; }, {}},
    };
    for (const auto& c : cases)
    {
        // The row's index, for the failure message. It needs c to be a reference into the table; a
        // copy would have an unrelated address.
        SCOPED_TRACE(&c - cases);
        // Has to run before the reports are taken, as it is what raises them.
        EXPECT_TRUE(c.holds());
        EXPECT_EQ(this->TakeReports(), c.reports);
    }
}

TYPED_TEST(Checks, BadIndexIsReportedAndStaysInsideTheObject)
{
    using T = TypeParam;
    using V3 = qvvVector3<T>;

    // Each value has neighbours of its own kind, which a stray write would hit.
    struct Values
    {
        qvvVector2<T> v2[3];
        V3 v3[3];
        qvvQuaternion<T> q[3];
        qvvMatrix2<T> m2[3];
        qvvMatrix3<T> m3[3];
        qvvMatrix4<T> m4[3];

        // Compares the arrays element by element, so a change in any neighbour shows.
        bool operator==(const Values&) const = default;
    };
    // Builds the text of an index check: "qvvVector3:72" and 3 give "qvvVector3:72 (n >= 0) &&
    // (n<3)". The uneven spacing is part of the text compared.
    const auto at = [](const char* site, int count) {
        return site + (" (n >= 0) && (n<" + std::to_string(count) + ")");
    };
    // GetColumn() checks the index itself and then reads one element from each row with it, so the
    // row's own check reports three times more. Setting a column of a 4x4 matrix does the same
    // with four writes.
    const std::string read3 = at("qvvVector3:72", 3);
    const std::string write4 = at("qvvVector4:61", 4);

    const struct
    {
        void (*access)(Values&, int);
        // The number of valid indices, and thereby also the first index past the end.
        int count;
        Reports reports;
    } cases[] = {
        {[](Values& v, int n) { v.v2[1][n] = 1; }, 2, {at("qvvVector2:62", 2)}},
        {[](Values& v, int n) { v.v2[1].Set(n, 1); }, 2, {at("qvvVector2:169", 2)}},
        {[](Values& v, int n) { v.v3[1][n] = 1; }, 3, {at("qvvVector3:67", 3)}},
        {[](Values& v, int n) { v.v3[1].Permute(n); }, 3, {at("qvvVector3:460", 3)}},
        {[](Values& v, int n) { v.v3[1].ToVector2(0, n); }, 3, {at("qvvVector3:203", 3)}},
        {[](Values& v, int n) { v.v3[1].ToVector2(n); }, 3, {"qvvVector3:578 (k >= 0) && (k<3)"}},
        {[](Values&, int n) {
             V3::FromVector2({1, 2}, 3, n);
         },
         3,
         {"qvvVector3:667 (k >= 0) && (k<3)"}},
        {[](Values& v, int n) { v.q[1].SetElement(n, 1); }, 4, {at("qvvQuaternion:201", 4)}},
        {[](Values& v, int n) {
             // GetRow() hands out something to assign to, so even a refused index must lead to a
             // place inside m2[1].
             v.m2[1].GetRow(n) = {1, 1};
         },
         2,
         {at("qvvMatrix2:213", 2)}},
        {[](Values& v, int n) { v.m3[1].SetRow(n, V3::One); }, 3, {at("qvvMatrix3:237", 3)}},
        {[](Values& v, int n) { v.m3[1].PermuteInverse(n); }, 3, {at("qvvMatrix3:353", 3)}},
        {[](Values& v, int n) { v.m3[1].GetColumn(n); }, 3, {at("qvvMatrix3:260", 3), read3, read3, read3}},
        {[](Values& v, int n) { v.m3[1].SetElement(n, n, 1); },
         3,
         {"qvvMatrix3:223 (i >= 0) && (i<3)", "qvvMatrix3:224 (j >= 0) && (j<3)"}},
        {[](Values& v, int n) { v.m4[1].GetElement(0, n); }, 4, {"qvvMatrix4:232 (j >= 0) && (j<4)"}},
        {[](Values& v, int n) {
             v.m4[1].SetColumn(n, {1, 1, 1, 1});
         },
         4,
         {at("qvvMatrix4:254", 4), write4, write4, write4, write4}},
    };
    for (const auto& c : cases)
    {
        // The nearest bad index on either side, and the two extremes, where arithmetic such as n +
        // 1 or n - 1 would overflow. The reports don't contain the index, so one list serves for
        // all four.
        for (const int index : {-1, c.count, INT_MAX, INT_MIN})
        {
            SCOPED_TRACE(testing::Message() << "case " << &c - cases << ", index " << index);
            Values v{};
            c.access(v, index);
            EXPECT_EQ(this->TakeReports(), c.reports);
            // A write may land anywhere in the value that was accessed, so that one is cleared
            // before comparing and only the neighbours can still differ.
            v.v2[1] *= 0, v.v3[1] *= 0, v.q[1] *= 0, v.m2[1] *= 0, v.m3[1] *= 0, v.m4[1] *= 0;
            EXPECT_TRUE(v == Values{});
        }
    }

    // Both indices are in range here but equal, which would leave one axis without a value; the
    // same check refuses that.
    V3::FromVector2({1, 2}, 1, 1, 3);
    EXPECT_EQ(this->TakeReports(), Reports{"qvvVector3:660 (i >= 0) && (i<3) && (j >= 0) && (j<3) && (i != j)"});
}

} // namespace
} // namespace test
