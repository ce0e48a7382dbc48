/*
 * Supplies the math tests with their two precisions, a tolerance, readable failure texts,
 * repeatable random values and a recorder for failed checks. Constructing a MathFixture makes
 * Record() the library's reporter, a test fetches what was recorded with TakeReports(), and the
 * destructor reinstates the former reporter before it looks for leftovers.
 */
#pragma once

#include "qvVerifierMath/qvvMatrix4.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace test
{

using Precisions = testing::Types<float, double>;
using Reports = std::vector<std::string>;

template <class T>
inline constexpr T kNaN = std::numeric_limits<T>::quiet_NaN();

// Room for the rounding of a few dozen operations on values near 1.
template <class T>
inline constexpr T kTol = 50 * qvvReal<T>::Epsilon;

// Takes vectors and matrices alike: a matrix has rows as its parts, so the call recurses and a 2x2
// matrix reads "((1, 2), (3, 4))".
template <class Derived, class T, int N, class Part>
std::string Describe(const qvvTuple<Derived, T, N, Part>& value)
{
    std::string text = "(";
    for (int n = 0; n < N; ++n)
    {
        if constexpr (std::is_same_v<Part, T>)
            text += testing::PrintToString(value[n]);
        else
            text += Describe(value[n]);
        text += n + 1 < N ? ", " : ")";
    }
    return text;
}

// The type is deduced from the actual value only, which lets callers pass a braced list such as
// {0, 1, 0} as the expected one.
template <class Value>
testing::AssertionResult IsNear(const Value& actual, const std::type_identity_t<Value>& expected)
{
    if (actual.IsEqual(expected, kTol<typename Value::Scalar>))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Describe(actual) << " is not near " << Describe(expected);
}

// Collects the reports of failed checks, and fails a test that leaves any untaken. Its random values are the same in
// every run.
template <class T>
class MathFixture : public testing::Test
{
protected:
    ~MathFixture() override
    {
        qvvCurrentCheckReporter = m_previousReporter;
        EXPECT_EQ(TakeReports(), Reports());
    }

    // Each reads "source:line expression".
    static Reports TakeReports() { return std::exchange(m_reports, {}); }

    T Random(T lo, T hi) { return std::uniform_real_distribution<T>(lo, hi)(m_random); }
    qvvVector3<T> RandomVector(T lo = -1, T hi = 1) { return {Random(lo, hi), Random(lo, hi), Random(lo, hi)}; }
    // With tolerance 0, only a vector without length would get the fallback direction.
    qvvVector3<T> RandomDirection() { return RandomVector().GetNormalized(0); }

    qvvQuaternion<T> RandomTurn()
    {
        return qvvQuaternion<T>::Generate([&](int) { return Random(-1, 1); }).Normalize(0);
    }

    qvvMatrix4<T> RandomMotion() { return {RandomTurn().ToMatrix3(), RandomVector()}; }

private:
    static void Record(const char* expression, const char* source, int line)
    {
        m_reports.push_back(source + (":" + std::to_string(line)) + " " + expression);
    }

    // Static because the reporter is a plain function without an object to write to.
    static inline Reports m_reports;
    // Installed as the member is initialised, hence before the test body runs.
    qvvCheckReporter m_previousReporter = qvvCurrentCheckReporter.exchange(Record);
    std::mt19937 m_random;
};

} // namespace test
