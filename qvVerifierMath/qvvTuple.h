#pragma once

#include "qvVerifierMath/Hashing.h"
#include "qvVerifierMath/qvvReal.h"

#include <cstdint>
#include <type_traits>
#include <utility>

// What every value of N like parts can do. The parts of a vector or a quaternion are scalars of type T; those of a
// matrix are its rows. The base is empty: Derived holds the parts, hands them out through a static At(self, n), is
// constructible from them and names its check sites as Checks.
template <class Derived, class T, int N, class Part = T>
class qvvTuple
{
    static constexpr bool kOfScalars = std::is_same_v<Part, T>;

public:
    using Scalar = T;

    constexpr Part& operator[](int n) { return PartAt(qvvCheckedIndex(n, N, Derived::Checks::kReference)); }

    constexpr const Part& operator[](int n) const
    {
        return PartAt(qvvCheckedIndex(n, N, Derived::Checks::kConstReference));
    }

    // Arithmetic, part by part. Division multiplies by one reciprocal and does not check for zero.

    constexpr Derived operator+(const Derived& b) const
    {
        return Generate([&](int n) { return PartAt(n) + b[n]; });
    }

    constexpr Derived operator-(const Derived& b) const
    {
        return Generate([&](int n) { return PartAt(n) - b[n]; });
    }

    constexpr Derived operator-() const
    {
        return Generate([&](int n) { return -PartAt(n); });
    }

    constexpr Derived operator*(T s) const
    {
        return Generate([&](int n) { return PartAt(n) * s; });
    }

    constexpr Derived operator/(T s) const { return *this * (1 / s); }
    constexpr Derived& operator+=(const Derived& b) { return Self() = *this + b; }
    constexpr Derived& operator-=(const Derived& b) { return Self() = *this - b; }
    constexpr Derived& operator*=(T s) { return Self() = *this * s; }
    constexpr Derived& operator/=(T s) { return Self() = *this / s; }

    constexpr T Dot(const Derived& b) const requires kOfScalars
    {
        return Sum([&](int n) { return PartAt(n) * b[n]; });
    }

    // Comparisons go in storage order and stop at the first difference.

    constexpr bool operator==(const qvvTuple& b) const
    {
        return All([&](int n) { return PartAt(n) == b[n]; });
    }

    bool IsEqual(const Derived& b, T tol) const
    {
        if constexpr (kOfScalars)
            return All([&](int n) { return qvvReal<T>::IsEqual(PartAt(n), b[n], tol); });
        else
            return All([&](int n) { return PartAt(n).IsEqual(b[n], tol); });
    }

    bool IsZero(T tol) const { return IsEqual(Derived{}, tol); }

    constexpr std::uint64_t GetHash() const
    {
        std::uint64_t seed = 0;
        for (int n = 0; n < N; ++n)
        {
            if constexpr (kOfScalars)
                qvvHashCombine(seed, qvvReal<T>::Hash(PartAt(n)));
            else
                qvvHashCombine(seed, PartAt(n).GetHash());
        }
        return seed;
    }

    // Cyclic permutations of three parts: part n comes first, and the inverse puts it back.

    constexpr Derived GetPermuted(int n = 1) const requires(N == 3)
    {
        return StartingAt(qvvCheckedIndex(n, N, Derived::Checks::kPermute));
    }

    constexpr Derived GetPermutedInverse(int n = 1) const requires(N == 3)
    {
        return StartingAt(N - qvvCheckedIndex(n, N, Derived::Checks::kPermuteInverse));
    }

    constexpr Derived& Permute(int n = 1) requires(N == 3) { return Self() = GetPermuted(n); }
    constexpr Derived& PermuteInverse(int n = 1) requires(N == 3) { return Self() = GetPermutedInverse(n); }

    // The value whose part n is part(n), asked for in storage order.
    static constexpr Derived Generate(auto part)
    {
        return [&]<int... n>(std::integer_sequence<int, n...>)
        {
            return Derived{part(n)...};
        }
        (kIndices);
    }

protected:
    constexpr Derived& Self() { return static_cast<Derived&>(*this); }
    constexpr const Derived& Self() const { return static_cast<const Derived&>(*this); }
    constexpr Part& PartAt(int n) { return Derived::At(Self(), n); }
    constexpr const Part& PartAt(int n) const { return Derived::At(Self(), n); }

    // Folds rather than loops: every index is then a constant, and its check is compiled away.

    static constexpr T Sum(auto term)
    {
        return [&]<int... n>(std::integer_sequence<int, n...>)
        {
            return (... + term(n));
        }
        (kIndices);
    }

    static constexpr bool All(auto holds)
    {
        return [&]<int... n>(std::integer_sequence<int, n...>)
        {
            return (... && holds(n));
        }
        (kIndices);
    }

private:
    static constexpr std::make_integer_sequence<int, N> kIndices{};

    constexpr Derived StartingAt(int first) const
    {
        return Generate([&](int n) { return PartAt((first + n) % N); });
    }
};

template <class Derived, class T, int N, class Part>
constexpr Derived operator*(std::type_identity_t<T> s, const qvvTuple<Derived, T, N, Part>& a)
{
    return a * s;
}

// True of every value type of the library: its scalars and nothing else, safe to copy as bytes.
template <class Value, class T, int Count>
concept qvvPlainValue = std::is_trivial_v<Value> && std::is_standard_layout_v<Value> &&
                        sizeof(Value) == Count * sizeof(T);
