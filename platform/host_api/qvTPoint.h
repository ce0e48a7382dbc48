/*
 * Holds 2D and 3D coordinates that start at zero.
 */
#pragma once

namespace cadcam
{

template <class T>
struct qvTPoint2d
{
    T x{};
    T y{};

    friend bool operator==(const qvTPoint2d&, const qvTPoint2d&) = default;
};

template <class T>
struct qvTPoint3d
{
    T x{};
    T y{};
    T z{};

    // Compares exactly, without tolerance; a NaN coordinate makes a point unequal even to itself.
    friend bool operator==(const qvTPoint3d&, const qvTPoint3d&) = default;
};

} // namespace cadcam
