/*
 * Shared helpers for the box tests: near comparison, corners, bounds of mapped corners and random
 * oriented boxes, built on the random values of MathFixture.
 */
#pragma once

#include "qvVerifierGeom/qvvBox3.h"
#include "tests/qvVerifierMath/MathFixture.h"

#include <array>

namespace test
{

template <class T>
testing::AssertionResult IsNearBox(const qvvAlignedBox3<T>& actual, const qvvAlignedBox3<T>& expected)
{
    const testing::AssertionResult result = IsNear(actual.min, expected.min);
    return result ? IsNear(actual.max, expected.max) : result;
}

template <class Box>
std::array<typename Box::Vector3, 8> CornersOf(const Box& box, qvvCornerOrder order = qvvCornerOrder::XFastest)
{
    // Zeroed first, so that an order GetCorners does not know leaves zeros to compare with.
    std::array<typename Box::Vector3, 8> corners{};
    box.GetCorners(corners, order);
    return corners;
}

// The bounds of a box's corners after a map.
template <template <class> class Box, class T>
qvvAlignedBox3<T> BoundsOfCorners(const Box<T>& box, const qvvMatrix4<T>& m = qvvMatrix4<T>::Identity)
{
    // The empty box adds nothing of its own: the first Extend makes it that one point.
    auto bounds = qvvAlignedBox3<T>::EmptyBox;
    for (const auto& corner : CornersOf(box))
        bounds.Extend(m.TransformPoint(corner));
    return bounds;
}

template <class T>
class BoxFixture : public MathFixture<T>
{
protected:
    qvvBox3<T> RandomBox()
    {
        // Half extents start at 0.1, which keeps flat boxes out.
        return {this->RandomVector(), this->RandomVector(T(0.1), 1), this->RandomTurn().ToMatrix3()};
    }
};

} // namespace test
