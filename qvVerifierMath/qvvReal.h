#pragma once

#include "qvVerifierMath/CheckSites.h"

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <numbers>
#include <type_traits>
#include <utility>

// The scalar constants and helpers, for float and double. Angles are in radians throughout the library.
template <class T>
struct qvvReal
{
    static_assert(std::same_as<T, float> || std::same_as<T, double>);

    // The tolerance of every operation that takes none.
    static constexpr T Epsilon = std::same_as<T, float> ? T(1e-6f) : T(1e-12);

    // Sizes from here on count as infinite.
    static constexpr T Huge = T(1e30);

    // The reciprocals and ratios are worked out in T, which is not always the T nearest to the true value.
    static constexpr T Pi = std::numbers::pi_v<T>;
    static constexpr T TwoPi = 2 * Pi;
    static constexpr T HalfPi = Pi / 2;
    static constexpr T InvPi = 1 / Pi;
    static constexpr T InvTwoPi = 1 / TwoPi;
    static constexpr T InvHalfPi = 1 / HalfPi;
    static constexpr T RadToDeg = 180 / Pi;
    static constexpr T DegToRad = Pi / 180;
    static constexpr T Ln10 = std::numbers::ln10_v<T>;
    static constexpr T Ln2 = std::numbers::ln2_v<T>;
    static constexpr T InvLn10 = 1 / Ln10;
    static constexpr T InvLn2 = 1 / Ln2;
    static constexpr T Sqrt2 = std::numbers::sqrt2_v<T>;
    static constexpr T Sqrt3 = std::numbers::sqrt3_v<T>;
    static constexpr T InvSqrt2 = 1 / Sqrt2;
    static constexpr T InvSqrt3 = 1 / Sqrt3;

    // Comparisons are inclusive. A tolerance that is not positive is reported and then used.

    static bool IsEqual(T a, T b, T tol)
    {
        qvvCheck(tol > 0, qvvChecks::Tolerance::kIsEqual);
        return tol >= Abs(b - a);
    }

    static bool IsZero(T v, T tol) { return IsEqual(0, v, tol); }

    static bool IsOne(T v, T tol)
    {
        qvvCheck(tol > 0, qvvChecks::Tolerance::kIsOne);
        return tol >= Abs(v - 1);
    }

    static constexpr bool IsExactlyZero(T v) { return v == 0; }

    // An argument outside the domain is reported and gives NaN.

    static T Sqrt(T v)
    {
        qvvCheck(v >= 0, qvvChecks::Domain<T>::kSqrt);
        return std::sqrt(v);
    }

    static T InvSqrt(T v) { return 1 / Sqrt(v); }

    static T Acos(T v)
    {
        qvvCheck(v >= -1 && v <= 1, qvvChecks::Domain<T>::kAcos);
        return std::acos(v);
    }

    // The argument is limited to [-1, 1]; NaN counts as -1.

    static T SafeAcos(T x)
    {
        if (!(x > -1))
            return Pi;
        return x < 1 ? std::acos(x) : 0;
    }

    static T SafeAsin(T x)
    {
        if (!(x > -1))
            return -HalfPi;
        return x < 1 ? std::asin(x) : HalfPi;
    }

    // The later argument wins ties and comparisons with NaN.

    static constexpr T Min(T a, T b) { return b > a ? a : b; }
    static constexpr T Max(T a, T b) { return a > b ? a : b; }
    static constexpr T Min3(T a, T b, T c) { return Min(Min(a, b), c); }
    static constexpr T Max3(T a, T b, T c) { return Max(Max(a, b), c); }

    // The target wins ties and comparisons with NaN.

    static constexpr void KeepMin(T& target, T v) { target = Min(v, target); }
    static constexpr void KeepMax(T& target, T v) { target = Max(v, target); }

    // NaN comes back unchanged.
    static constexpr T Clamp(T v, T lo, T hi)
    {
        if (lo >= v)
            return lo;
        return v >= hi ? hi : v;
    }

    // 0 for both zeros and for NaN.
    static constexpr T Sign(T v) { return T((v > 0) - (v < 0)); }

    static T Abs(T v) { return std::fabs(v); }
    static constexpr T Negate(T v) { return -v; }
    static constexpr T Reciprocal(T v) { return 1 / v; }
    static constexpr T Lerp(T a, T b, T t) { return (1 - t) * a + b * t; }
    static constexpr void Swap(T& a, T& b) { std::swap(a, b); }

    static constexpr std::uint64_t HashBits(T v)
    {
        return std::bit_cast<std::conditional_t<std::same_as<T, float>, std::uint32_t, std::uint64_t>>(v);
    }

    // Values that compare equal hash alike, so both zeros do.
    static constexpr std::uint64_t Hash(T v) { return v == 0 ? 0 : HashBits(v); }
};

template <std::integral Integer>
constexpr bool qvvIsEitherOf(Integer a, std::type_identity_t<Integer> b, std::type_identity_t<Integer> c)
{
    return a == b || a == c;
}
