#pragma once

#include "qvVerifierGeom/qvvAlignedBox3.h"
#include "qvVerifierGeom/qvvBox2.h"
#include "qvVerifierMath/Hashing.h"
#include "qvVerifierMath/qvvMatrix4.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

// A box of any orientation: half sizes along the columns of `axes`, which are taken to be orthonormal. In the box's own
// frame it is the aligned box from -extent to extent.
template <class T>
struct qvvBox3
{
    using Vector3 = qvvVector3<T>;
    using Matrix3 = qvvMatrix3<T>;
    using AlignedBox = qvvAlignedBox3<T>;

    // The same box with its axes one by one.
    struct Record
    {
        Vector3 center, axis0, axis1, axis2, extent;
    };

    Vector3 center;
    Vector3 extent;
    Matrix3 axes;

    static const qvvBox3 ZeroBox;
    static const qvvBox3 UnitBox;
    static const qvvBox3 InfiniteBox;

    qvvBox3() = default;

    // Whatever makes a new box reports a negative half size and keeps it. What changes a box in place does not check.
    constexpr qvvBox3(const Vector3& newCenter, const Vector3& newExtent, const Matrix3& newAxes)
        : center(newCenter), extent(newExtent), axes(newAxes)
    {
        qvvCheck(extent.GetMin() >= 0, qvvChecks::Box3::kExtent);
    }

    constexpr qvvBox3(const Vector3& newCenter, T halfSize, const Matrix3& newAxes)
        : qvvBox3(newCenter, Vector3::Filled(halfSize), newAxes)
    {
    }

    constexpr qvvBox3(const Vector3& newExtent, const Matrix3& newAxes) : qvvBox3(Vector3::Zero, newExtent, newAxes) {}
    constexpr qvvBox3(T halfSize, const Matrix3& newAxes) : qvvBox3(Vector3::Zero, halfSize, newAxes) {}

    constexpr explicit qvvBox3(const Record& record)
        : qvvBox3(record.center, record.extent, Matrix3::FromColumns(record.axis0, record.axis1, record.axis2))
    {
    }

    // An inverted box gives ZeroBox. The first turns the box about its own center, the second moves the center too.

    static constexpr qvvBox3 FromAlignedBox(const AlignedBox& b, const Matrix3& m)
    {
        return b.IsEmpty() ? ZeroBox : qvvBox3(b.GetCenter(), b.GetHalfExtent(), m);
    }

    static constexpr qvvBox3 FromTransformedAlignedBox(const AlignedBox& b, const qvvMatrix4<T>& m)
    {
        return b.IsEmpty() ? ZeroBox : qvvBox3(m.TransformPoint(b.GetCenter()), b.GetHalfExtent(), m.GetMatrix3());
    }

    // Access.

    constexpr const Vector3& GetCenter() const { return center; }
    constexpr const Vector3& GetExtent() const { return extent; }
    constexpr const Matrix3& GetAxes() const { return axes; }
    constexpr Vector3 GetAxis(int n) const { return axes.GetColumn(n); }

    constexpr qvvBox3& SetCenter(const Vector3& newCenter)
    {
        center = newCenter;
        return *this;
    }

    constexpr qvvBox3& SetExtent(const Vector3& newExtent)
    {
        extent = newExtent;
        return *this;
    }

    constexpr qvvBox3& SetAxes(const Matrix3& newAxes)
    {
        axes = newAxes;
        return *this;
    }

    // Measures.

    constexpr Vector3 GetSize() const { return extent * 2; }
    T GetDiagonal() const { return 2 * extent.GetLength(); }
    constexpr T GetVolume() const { return 8 * extent.x * extent.y * extent.z; }
    constexpr T GetSurfaceArea() const { return 8 * extent.Dot(extent.GetPermuted()); }

    // The thresholds of an aligned box, but held against the half sizes.

    constexpr bool IsValid() const { return GetOctant().IsValid(); }
    constexpr bool IsDegenerate(T tol) const { return GetOctant().IsDegenerate(tol); }
    constexpr bool IsInfinite() const { return GetOctant().IsInfinite(); }

    constexpr bool operator==(const qvvBox3&) const = default;
    constexpr std::uint64_t GetHash() const
    {
        return qvvHashOfParts(center.GetHash(), extent.GetHash(), axes.GetHash());
    }

    // Between the box's frame and the world.

    constexpr Vector3 LocalToWorld(const Vector3& p) const { return center + axes * p; }
    constexpr Vector3 WorldToLocal(const Vector3& p) const { return (p - center) * axes; }
    constexpr qvvMatrix4<T> GetTransform() const { return {axes, center}; }
    AlignedBox GetAlignedBox() const { return AlignedBox::FromCenterAndHalfExtent(center, qvvGetReach(axes, extent)); }

    // The faces belong to the box, and tol moves them outwards.
    constexpr bool IsPointInside(const Vector3& p, T tol) const { return GetLocalBox().Contains(WorldToLocal(p), tol); }

    // Boxes that touch intersect.
    static bool IsIntersecting(const std::pair<qvvBox3, qvvBox3>& boxes);

    // Adds those vertices of the overlap that lie on otherBox's edges: to inThis in thisBox's frame, and to inOther in
    // otherBox's.
    static void ClipBoxInFrame(AlignedBox& inThis, AlignedBox& inOther, const qvvBox3& thisBox,
                               const qvvBox3& otherBox);

    // The bounds of the overlap in a's frame and in b's; EmptyBox twice when there is none.
    static std::pair<AlignedBox, AlignedBox> GetOverlapInFrame(const qvvBox3& a, const qvvBox3& b);
    AlignedBox GetLocalOverlap(const qvvBox3& other) const { return GetOverlapInFrame(*this, other).first; }

    // Shrinks to the bounds of the overlap and keeps the axes. Without an overlap the half sizes become minus infinity.
    qvvBox3& Intersect(const qvvBox3& other)
    {
        const AlignedBox overlap = GetLocalOverlap(other);
        return SetCenter(LocalToWorld(overlap.GetCenter())).SetExtent(overlap.GetHalfExtent());
    }

    // A rectangle round the shadow on the plane of the world axes i and j: of those that follow the shadow of one of
    // the box's axes, the first with the least perimeter. If no axis casts one, the rectangle has no size.
    qvvBox2<T> GetProjectedBox2(int i, int j) const;

    // The same for the plane normal to a world axis.
    qvvBox2<T> GetProjectedBox2(int plane = 2) const
    {
        const int normal = std::clamp(plane, 0, 2);
        return GetProjectedBox2(qvvNextAxis(normal), qvvAxisAfterNext(normal));
    }

    // A scale in m lengthens the axes, not the half sizes.

    constexpr qvvBox3& Transform(const qvvMatrix4<T>& m)
    {
        return SetCenter(m.TransformPoint(center)).SetAxes(m.GetMatrix3() * axes);
    }

    constexpr qvvBox3 GetTransformed(const qvvMatrix4<T>& m) const { return CheckedCopy().Transform(m); }
    constexpr qvvBox3 GetTranslated(const Vector3& t) const { return {center + t, extent, axes}; }

    // Cyclic permutations of the world coordinates: axis n becomes x, and the inverse puts it back.

    constexpr qvvBox3& Permute(int n = 1) { return SetCenter(center.GetPermuted(n)).SetAxes(axes.GetPermuted(n)); }

    constexpr qvvBox3& PermuteInverse(int n = 1)
    {
        return SetCenter(center.GetPermutedInverse(n)).SetAxes(axes.GetPermutedInverse(n));
    }

    constexpr qvvBox3 GetPermuted(int n = 1) const { return CheckedCopy().Permute(n); }
    constexpr qvvBox3 GetPermutedInverse(int n = 1) const { return CheckedCopy().PermuteInverse(n); }

    // The order refers to the box's own axes. An unknown one is reported, and nothing is written.
    constexpr void GetCorners(std::span<Vector3, 8> corners, qvvCornerOrder order) const;

private:
    using Real = qvvReal<T>;

    // A corner of one box, in the frames of two.
    struct Vertex
    {
        Vector3 inThis, inOther;
    };

    constexpr qvvBox3 CheckedCopy() const { return {center, extent, axes}; }
    constexpr AlignedBox GetLocalBox() const { return AlignedBox(extent); }
    constexpr Vector3 GetTolerantExtent() const { return extent * Real::Epsilon + extent; }
    constexpr AlignedBox GetOctant() const { return {Vector3::Zero, extent}; }

    // Adds the point, if there is one, where an edge passes through this box's face at `plane` on `axis`.
    void CutEdge(const Vertex& from, const Vertex& to, int axis, T plane, AlignedBox& inThis,
                 AlignedBox& inOther) const;
};

template <class T>
constexpr qvvBox3<T> qvvBox3<T>::ZeroBox{Vector3::Zero, Matrix3::Identity};

template <class T>
constexpr qvvBox3<T> qvvBox3<T>::UnitBox{Vector3::One, Matrix3::Identity};

template <class T>
constexpr qvvBox3<T> qvvBox3<T>::InfiniteBox{Vector3::Huge, Matrix3::Identity};

// Two boxes are apart if and only if their shadows are apart on one of fifteen lines: their own six axes, and the
// cross products of one axis of each.
template <class T>
bool qvvBox3<T>::IsIntersecting(const std::pair<qvvBox3, qvvBox3>& boxes)
{
    const auto& [a, b] = boxes;
    const Vector3 offset = a.WorldToLocal(b.center);

    // Element (i, j) belongs to axis i of a and axis j of b.
    Matrix3 cosines;
    Matrix3 absCosines;
    bool parallel = false;
    for (int i = 0; i < 3; ++i)
    {
        cosines[i] = a.GetAxis(i) * b.axes;
        absCosines[i] = cosines[i].GetAbs();
        parallel = parallel || absCosines[i].GetMax() > 1 - Real::Epsilon;
        if (Real::Abs(offset[i]) > a.extent[i] + b.extent.Dot(absCosines[i]))
            return false;
    }

    const Vector3 offsetInB = b.WorldToLocal(a.center);
    for (int j = 0; j < 3; ++j)
    {
        if (Real::Abs(offsetInB[j]) > b.extent[j] + a.extent.Dot(absCosines.GetColumn(j)))
            return false;
    }

    // With an axis in common, each cross product is either one of the axes or mere rounding noise.
    if (parallel)
        return true;

    for (int i = 0; i < 3; ++i)
    {
        const int i1 = qvvNextAxis(i);
        const int i2 = qvvAxisAfterNext(i);
        for (int j = 0; j < 3; ++j)
        {
            const int j1 = qvvNextAxis(j);
            const int j2 = qvvAxisAfterNext(j);
            const T distance = Real::Abs(offset[i2] * cosines[i1][j] - offset[i1] * cosines[i2][j]);
            const T radius = a.extent[i1] * absCosines[i2][j] + a.extent[i2] * absCosines[i1][j] +
                             b.extent[j1] * absCosines[i][j2] + b.extent[j2] * absCosines[i][j1];
            if (distance > radius)
                return false;
        }
    }
    return true;
}

template <class T>
void qvvBox3<T>::ClipBoxInFrame(AlignedBox& inThis, AlignedBox& inOther, const qvvBox3& thisBox,
                                const qvvBox3& otherBox)
{
    const Vector3 otherCenter = thisBox.WorldToLocal(otherBox.center);
    const Matrix3 otherAxes = thisBox.axes.GetTransposed() * otherBox.axes;
    const Vector3 limit = thisBox.GetTolerantExtent();

    // Bit n of `below` and `above` is set for a corner that lies beyond the low or the high face of axis n.
    Vertex corners[8];
    unsigned below[8] = {};
    unsigned above[8] = {};
    for (int k = 0; k < 8; ++k)
    {
        Vertex& corner = corners[k];
        corner.inOther = otherBox.GetLocalBox().GetCorner(k, qvvCornerOrder::ZFastest);
        corner.inThis = otherCenter + otherAxes * corner.inOther;
        for (int axis = 0; axis < 3; ++axis)
        {
            if (corner.inThis[axis] < -limit[axis])
                below[k] |= 1u << axis;
            else if (corner.inThis[axis] > limit[axis])
                above[k] |= 1u << axis;
        }
        if (below[k] == 0 && above[k] == 0)
        {
            inThis.Extend(corner.inThis);
            inOther.Extend(corner.inOther);
        }
    }

    static constexpr int kEdges[12][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 2}, {1, 3},
                                          {4, 6}, {5, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};
    for (const auto& [from, to] : kEdges)
    {
        for (int axis = 0; axis < 3; ++axis)
        {
            if ((below[from] ^ below[to]) & (1u << axis))
                thisBox.CutEdge(corners[from], corners[to], axis, -thisBox.extent[axis], inThis, inOther);
            if ((above[from] ^ above[to]) & (1u << axis))
                thisBox.CutEdge(corners[from], corners[to], axis, thisBox.extent[axis], inThis, inOther);
        }
    }
}

template <class T>
void qvvBox3<T>::CutEdge(const Vertex& from, const Vertex& to, int axis, T plane, AlignedBox& inThis,
                         AlignedBox& inOther) const
{
    const T t = (plane - from.inThis[axis]) / (to.inThis[axis] - from.inThis[axis]);
    if (!(t >= 0 && t <= 1))
        return;

    // Where faces of the two boxes are flush, the cut lies on the rim of this face and rounding may put it outside.
    const Vector3 limit = GetTolerantExtent();
    const Vector3 cut = Vector3::Lerp(from.inThis, to.inThis, t);
    const auto isWithin = [&](int n) { return Real::Abs(cut[n]) <= limit[n]; };
    if (isWithin(qvvNextAxis(axis)) && isWithin(qvvAxisAfterNext(axis)))
    {
        inThis.Extend(cut);
        inOther.Extend(Vector3::Lerp(from.inOther, to.inOther, t));
    }
}

template <class T>
std::pair<qvvAlignedBox3<T>, qvvAlignedBox3<T>> qvvBox3<T>::GetOverlapInFrame(const qvvBox3& a, const qvvBox3& b)
{
    AlignedBox inA = AlignedBox::EmptyBox;
    AlignedBox inB = AlignedBox::EmptyBox;
    if (IsIntersecting({a, b}))
    {
        ClipBoxInFrame(inA, inB, a, b);
        ClipBoxInFrame(inB, inA, b, a);

        // The clipping lets in points that are just outside. Where the boxes only touch, all of them may be: held to
        // the face, they leave the overlap flat.
        inA.ClampTo(a.GetLocalBox());
        inB.ClampTo(b.GetLocalBox());
    }
    return {inA, inB};
}

template <class T>
qvvBox2<T> qvvBox3<T>::GetProjectedBox2(int i, int j) const
{
    using Vector2 = qvvVector2<T>;

    const Vector3& rowI = axes[i];
    const Vector3& rowJ = axes[j];
    const auto halfWidthAlong = [&](const Vector2& d) { return extent.Dot((rowI * d.x + rowJ * d.y).GetAbs()); };

    T bestSum = std::numeric_limits<T>::max();
    Vector2 bestDirection(1, 0);
    Vector2 bestExtent = Vector2::Zero;
    for (int k = 0; k < 3; ++k)
    {
        Vector2 direction(rowI[k], rowJ[k]);
        if (direction.NormalizeGetLength(Real::Epsilon) == 0)
            continue;
        const Vector2 halfWidths(halfWidthAlong(direction), halfWidthAlong(direction.GetPerpendicularLeft()));
        if (const T sum = halfWidths.x + halfWidths.y; sum < bestSum)
        {
            bestSum = sum;
            bestDirection = direction;
            bestExtent = halfWidths;
        }
    }
    return {center.ToVector2(i, j), bestExtent,
            qvvMatrix2<T>::FromColumns(bestDirection, bestDirection.GetPerpendicularLeft())};
}

template <class T>
constexpr void qvvBox3<T>::GetCorners(std::span<Vector3, 8> corners, qvvCornerOrder order) const
{
    if (!qvvIsCornerOrder(order))
    {
        qvvReport(qvvChecks::Box3::kCornersOrder);
        return;
    }
    for (int index = 0; index < 8; ++index)
        corners[index] = LocalToWorld(GetLocalBox().GetCorner(index, order));
}
