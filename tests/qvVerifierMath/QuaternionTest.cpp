/*
 * Tests unit and scaled quaternions in both precisions against rotation matrices, against their
 * own inverses and against turns of a known angle. The constructor takes w first. A quaternion and
 * its negative stand for the same turn, so the tests choose a sign where either may come back and
 * insist on it where it must survive.
 */
#include "qvVerifierMath/qvvQuaternion.h"

#include "tests/qvVerifierMath/MathFixture.h"

namespace test
{
namespace
{

template <class T>
using Quaternion = MathFixture<T>;
TYPED_TEST_SUITE(Quaternion, Precisions);

TYPED_TEST(Quaternion, TurnsAndComposesLikeItsMatrix)
{
    using Q = qvvQuaternion<TypeParam>;
    EXPECT_TRUE(IsNear(Q::MakeRotationZ(qvvReal<TypeParam>::HalfPi).Rotate({1, 0, 0}), {0, 1, 0}));
    for (int round = 0; round < 20; ++round)
    {
        const Q p = this->RandomTurn();
        const Q q = this->RandomTurn();
        const auto v = this->RandomVector();
        EXPECT_TRUE(IsNear(q.Rotate(v), q.ToMatrix3() * v));
        EXPECT_TRUE(IsNear(p.Multiply(q).ToMatrix4(), p.ToMatrix4() * q.ToMatrix4()));
        // The factor 3 shows whether the inverse allows for length: the conjugate alone would give
        // 9 times the identity.
        EXPECT_TRUE(IsNear((q * 3).Multiply((q * 3).GetInverse()), Q::Identity));
    }
}

TYPED_TEST(Quaternion, ComesBackFromItsMatrix)
{
    using Q = qvvQuaternion<TypeParam>;
    for (int round = 0; round < 100; ++round)
    {
        const Q q = this->RandomTurn();
        const Q back = Q::FromMatrix4(q.ToMatrix4());
        // The matrix is the same for q and -q, so the sign that came back decides which one to
        // compare with.
        EXPECT_TRUE(IsNear(back, back.Dot(q) > 0 ? q : -q));
    }
    // For the three half turns w is 0, so a conversion that divides by w would fail. Their
    // matrices hold only 0, 1 and -1, hence the exact comparison.
    for (const Q& q : {Q::Identity, Q(0, 1, 0, 0), Q(0, 0, 1, 0), Q(0, 0, 0, 1)})
        EXPECT_EQ(Q::FromMatrix3(q.ToMatrix3()), q);
}

TYPED_TEST(Quaternion, AnglesBeyondAHalfTurnAreNegativeAndAsPreciseAsTheType)
{
    using T = TypeParam;
    using Q = qvvQuaternion<T>;
    const auto axis = this->RandomDirection();
    for (const T angle : {T(0.5), T(3), T(3.3), T(5.5)})
    {
        // Brings the angle into the range from -Pi to Pi: 3 stays, 3.3 becomes about -2.98 and 5.5
        // about -0.78.
        const T expected = std::remainder(angle, 2 * std::numbers::pi_v<T>);
        const Q q = Q::FromAxisAngle(axis, angle);
        EXPECT_NEAR((q * 3).GetAngle(), expected, kTol<T>);
        EXPECT_NEAR(q.GetUnitAngle(), expected, kTol<T>);
        EXPECT_NEAR(q.ToAxisAngle().angle, expected, kTol<T>);
        // The axis keeps its direction even beyond a half turn; the sign is in the angle.
        EXPECT_TRUE(IsNear(q.ToAxisAngle().axis, axis));
    }
    EXPECT_EQ(Q(-1, 0, 0, 0).GetAngle(), 0);
    EXPECT_TRUE(Q(-1, 0, 0, 0).IsIdentity(kTol<T>));
}

TYPED_TEST(Quaternion, ExpUndoesLogAndPowMultiplies)
{
    using T = TypeParam;
    using Q = qvvQuaternion<T>;
    for (int round = 0; round < 20; ++round)
    {
        const Q q = this->RandomTurn();
        const auto log = q.Log();
        // Random turns may have a negative w, and Exp() must bring back q itself rather than -q.
        EXPECT_TRUE(IsNear(Q(0, log.x, log.y, log.z).Exp(), q));
        EXPECT_TRUE(IsNear(q.Pow(3), q.Multiply(q).Multiply(q)));
    }

    // The sine vanishes here as it does at 0, but the vector part must vanish with it.
    EXPECT_TRUE(IsNear(Q(0, qvvReal<T>::Pi, 0, 0).Exp(), -Q::Identity));
}

TYPED_TEST(Quaternion, SlerpTakesTheShorterArcAtAnEvenPace)
{
    using T = TypeParam;
    using Q = qvvQuaternion<T>;
    const Q from = this->RandomTurn();
    const auto axis = this->RandomDirection();
    // Puts a further turn about the axis on top of from, which gives the exact point of the arc to
    // compare with.
    const auto turnedBy = [&](T angle) { return Q::FromAxisAngle(axis, angle).Multiply(from); };
    const Q to = turnedBy(2);
    for (const T t : {T(0), T(0.25), T(1), T(1.5)})
    {
        EXPECT_TRUE(IsNear(Q::GetSlerp(from, to, t), turnedBy(2 * t)));
        Q q = from;
        // The first argument is also the object written to, and -to has a negative dot product
        // with from, so its sign must be turned to stay on the shorter arc. A t of 1.5 runs past
        // the end, to an angle of 3.
        EXPECT_TRUE(IsNear(q.Slerp(q, -to, t), turnedBy(2 * t)));
        // Once the sign is turned, both ends coincide and the arc has no length, so dividing by
        // its sine is no option.
        EXPECT_TRUE(IsNear(Q::GetSlerp({0, 1, 0, 0}, {0, -1, 0, 0}, t), {0, 1, 0, 0}));
    }
    // Only halfway does the normalised blend meet the even pace, by symmetry.
    EXPECT_TRUE(IsNear(Q::Nlerp(from, to, 0.5), turnedBy(1)));
}

} // namespace
} // namespace test
