#pragma once

#include "qvVerifierGeom/qvvAlignedBox2.h"
#include "qvVerifierGeom/qvvBounds3.h"
#include "qvVerifierMath/Hashing.h"
#include "qvVerifierMath/qvvMatrix4.h"

#include <cstdint>
#include <limits>
#include <span>

template <class T>
struct qvvBox3;

// The ways to number the corners of a box. Each starts where all three coordinates are lowest.
enum class qvvCornerOrder : int
{
    Loop = 0,     // round the bottom face by +x, +y, -x, then round the top face
    ZFastest = 1, // bit 2 of the index is x, bit 1 is y, bit 0 is z
    XFastest = 2  // bit 0 of the index is x, bit 1 is y, bit 2 is z
};

constexpr bool qvvIsCornerOrder(qvvCornerOrder order)
{
    return order >= qvvCornerOrder::Loop && order <= qvvCornerOrder::XFastest;
}

// How far a box with these axes and half sizes reaches from its center along each coordinate axis.
template <class T>
qvvVector3<T> qvvGetReach(const qvvMatrix3<T>& axes, const qvvVector3<T>& extent)
{
    return qvvVector3<T>::Generate([&](int i) { return axes[i].GetAbs().Dot(extent); });
}

// A box whose faces are parallel to the coordinate planes. Nothing keeps min below max: an inverted box is empty.
// A scalar in place of a vector stands for all three components.
template <class T>
struct qvvAlignedBox3
{
    using Vector3 = qvvVector3<T>;

    Vector3 min, max;

    // Inverted as far as it goes, so that the first point or box added to it replaces it.
    static const qvvAlignedBox3 EmptyBox;
    static const qvvAlignedBox3 InfiniteBox;
    static const qvvAlignedBox3 UnitBox;

    qvvAlignedBox3() = default;
    constexpr qvvAlignedBox3(const Vector3& newMin, const Vector3& newMax) : min(newMin), max(newMax) {}
    constexpr qvvAlignedBox3(T lo, T hi) : min(Vector3::Filled(lo)), max(Vector3::Filled(hi)) {}
    constexpr explicit qvvAlignedBox3(const Vector3& halfSize) : min(-halfSize), max(halfSize) {}
    constexpr explicit qvvAlignedBox3(T halfSize) : qvvAlignedBox3(-halfSize, halfSize) {}
    constexpr explicit qvvAlignedBox3(const qvvBounds3<T>& bounds) : min(bounds.GetLows()), max(bounds.GetHighs()) {}

    static constexpr qvvAlignedBox3 FromCenterAndHalfExtent(const Vector3& center, const Vector3& halfExtent)
    {
        return {center - halfExtent, center + halfExtent};
    }

    static constexpr qvvAlignedBox3 FromCenterAndHalfExtent(const Vector3& center, T halfExtent)
    {
        return FromCenterAndHalfExtent(center, Vector3::Filled(halfExtent));
    }

    static constexpr qvvAlignedBox3 FromMinAndSize(const Vector3& corner, const Vector3& size)
    {
        return {corner, corner + size};
    }

    static constexpr qvvAlignedBox3 FromMinAndSize(const Vector3& corner, T size)
    {
        return FromMinAndSize(corner, Vector3::Filled(size));
    }

    // Access and conversion.

    constexpr const Vector3& GetMin() const { return min; }
    constexpr const Vector3& GetMax() const { return max; }
    constexpr void SetMax(const Vector3& newMax) { max = newMax; }
    constexpr qvvBounds3<T> GetBounds() const { return {min, max}; }
    constexpr qvvBox3<T> ToBox3() const { return qvvBox3<T>::FromAlignedBox(*this, qvvMatrix3<T>::Identity); }

    // Measures.

    constexpr Vector3 GetCenter() const { return (min + max) * T(0.5); }
    constexpr Vector3 GetSize() const { return max - min; }
    constexpr Vector3 GetHalfExtent() const { return GetSize() * T(0.5); }
    T GetDiagonal() const { return GetSize().GetLength(); }

    constexpr T GetVolume() const
    {
        const Vector3 size = GetSize();
        return size.y * size.x * size.z;
    }

    constexpr T GetSurfaceArea() const { return 2 * GetSize().Dot(GetSize().GetPermuted()); }

    // A flat box is neither valid nor empty.

    constexpr bool IsValid() const
    {
        return !HasSize([](T size) { return !(size > qvvReal<T>::Epsilon); });
    }

    constexpr bool IsEmpty() const
    {
        return HasSize([](T size) { return size < 0; });
    }

    constexpr bool IsInfinite() const
    {
        return HasSize([](T size) { return size >= qvvReal<T>::Huge; });
    }

    constexpr bool IsDegenerate(T tol) const
    {
        return HasSize([tol](T size) { return size <= tol; });
    }

    // The faces belong to the box, and tol moves them outwards. NaN is nowhere.

    constexpr bool Contains(const Vector3& p, T tol = 0) const { return Spans(p, p, tol); }
    constexpr bool Contains(const qvvAlignedBox3& b, T tol = 0) const { return Spans(b.min, b.max, tol); }
    constexpr bool Intersects(const qvvAlignedBox3& b, T tol = 0) const { return Spans(b.max, b.min, tol); }

    constexpr bool operator==(const qvvAlignedBox3&) const = default;
    bool IsEqual(const qvvAlignedBox3& b, T tol) const { return min.IsEqual(b.min, tol) && max.IsEqual(b.max, tol); }
    constexpr std::uint64_t GetHash() const { return qvvHashOfParts(min.GetHash(), max.GetHash()); }

    // Boxes that do not meet have an inverted intersection. In a new box b wins comparisons with NaN; in place this box
    // does, so NaN never gets in.

    static constexpr qvvAlignedBox3 GetUnion(const qvvAlignedBox3& a, const qvvAlignedBox3& b)
    {
        return {qvvMin(a.min, b.min), qvvMax(a.max, b.max)};
    }

    static constexpr qvvAlignedBox3 GetIntersection(const qvvAlignedBox3& a, const qvvAlignedBox3& b)
    {
        return {qvvMax(a.min, b.min), qvvMin(a.max, b.max)};
    }

    constexpr qvvAlignedBox3& Unite(const qvvAlignedBox3& b) { return *this = GetUnion(b, *this); }
    constexpr qvvAlignedBox3& Intersect(const qvvAlignedBox3& b) { return *this = GetIntersection(b, *this); }
    constexpr qvvAlignedBox3& Extend(const Vector3& p) { return Unite({p, p}); }

    // The bounds of what an oriented box covers of this one.
    qvvAlignedBox3 GetIntersectionWithBox(const qvvBox3<T>& other) const;
    qvvAlignedBox3& IntersectWithBox(const qvvBox3<T>& other) { return *this = GetIntersectionWithBox(other); }

    // Each face moves by d. Deflating stops where two opposite faces meet.

    constexpr qvvAlignedBox3 GetInflated(const Vector3& d) const { return {min - d, max + d}; }
    constexpr qvvAlignedBox3 GetInflated(T d) const { return GetInflated(Vector3::Filled(d)); }
    constexpr qvvAlignedBox3 GetDeflated(const Vector3& d) const;
    constexpr qvvAlignedBox3 GetDeflated(T d) const { return GetDeflated(Vector3::Filled(d)); }
    constexpr qvvAlignedBox3& Inflate(const Vector3& d) { return *this = GetInflated(d); }
    constexpr qvvAlignedBox3& Inflate(T d) { return *this = GetInflated(d); }
    constexpr qvvAlignedBox3& Deflate(const Vector3& d) { return *this = GetDeflated(d); }
    constexpr qvvAlignedBox3& Deflate(T d) { return *this = GetDeflated(d); }

    constexpr qvvAlignedBox3 GetTranslated(const Vector3& t) const { return {min + t, max + t}; }
    constexpr qvvAlignedBox3& Translate(const Vector3& t) { return *this = GetTranslated(t); }

    // The bounds of the box under an affine map.
    qvvAlignedBox3 GetTransformed(const qvvMatrix4<T>& m) const
    {
        const Vector3 half = GetHalfExtent();
        return FromCenterAndHalfExtent(m.TransformPoint(min + half), qvvGetReach(m.GetMatrix3(), half));
    }

    qvvAlignedBox3& Transform(const qvvMatrix4<T>& m) { return *this = GetTransformed(m); }

    // An unknown order is reported; GetCorner then gives min and GetCorners writes nothing.

    constexpr Vector3 GetCorner(int index, qvvCornerOrder order) const;
    constexpr void GetCorners(std::span<Vector3, 8> corners, qvvCornerOrder order) const;

    // Onto a coordinate plane, given as for qvvVector3::ToVector2.

    constexpr qvvAlignedBox2<T> GetProjection(int k) const { return {min.ToVector2(k), max.ToVector2(k)}; }
    constexpr qvvAlignedBox2<T> GetProjection(int i, int j) const { return {min.ToVector2(i, j), max.ToVector2(i, j)}; }
    constexpr qvvAlignedBox2<T> GetProjectionXY() const { return {min.GetXY(), max.GetXY()}; }
    constexpr qvvAlignedBox2<T> GetProjectionYZ() const { return {min.GetYZ(), max.GetYZ()}; }
    constexpr qvvAlignedBox2<T> GetProjectionZX() const { return {min.GetZX(), max.GetZX()}; }

    // Cyclic permutations: axis n becomes x, and the inverse puts it back.

    constexpr qvvAlignedBox3 GetPermuted(int n = 1) const { return {min.GetPermuted(n), max.GetPermuted(n)}; }

    constexpr qvvAlignedBox3 GetPermutedInverse(int n = 1) const
    {
        return {min.GetPermutedInverse(n), max.GetPermutedInverse(n)};
    }

    constexpr qvvAlignedBox3& Permute(int n = 1) { return *this = GetPermuted(n); }
    constexpr qvvAlignedBox3& PermuteInverse(int n = 1) { return *this = GetPermutedInverse(n); }

private:
    friend struct qvvBox3<T>;
    using Checks = qvvChecks::AlignedBox3;

    // Moves each face that lies outside `limits` onto the nearer face of them, so a box just outside a face becomes
    // flat on it, where the intersection would turn it inside out. With an empty box on either side, the intersection.
    constexpr qvvAlignedBox3& ClampTo(const qvvAlignedBox3& limits)
    {
        if (IsEmpty() || limits.IsEmpty())
            return Intersect(limits);
        min = min.GetClamped(limits.min, limits.max);
        max = max.GetClamped(limits.min, limits.max);
        return *this;
    }

    // On at least one axis.
    constexpr bool HasSize(auto holds) const
    {
        const Vector3 size = GetSize();
        return holds(size.x) || holds(size.y) || holds(size.z);
    }

    constexpr bool Spans(const Vector3& aboveMin, const Vector3& belowMax, T tol) const
    {
        const auto [lo, hi] = GetInflated(tol);
        return aboveMin.x >= lo.x && aboveMin.y >= lo.y && aboveMin.z >= lo.z && hi.x >= belowMax.x &&
               hi.y >= belowMax.y && hi.z >= belowMax.z;
    }

    constexpr Vector3 PickCorner(bool highX, bool highY, bool highZ) const
    {
        return {highX ? max.x : min.x, highY ? max.y : min.y, highZ ? max.z : min.z};
    }
};

template <class T>
constexpr qvvAlignedBox3<T> qvvAlignedBox3<T>::EmptyBox{-std::numeric_limits<T>::max()};

template <class T>
constexpr qvvAlignedBox3<T> qvvAlignedBox3<T>::InfiniteBox{Vector3::Huge};

template <class T>
constexpr qvvAlignedBox3<T> qvvAlignedBox3<T>::UnitBox{Vector3::One};

template <class T>
qvvAlignedBox3<T> qvvAlignedBox3<T>::GetIntersectionWithBox(const qvvBox3<T>& other) const
{
    const qvvBox3<T> box = ToBox3();
    qvvAlignedBox3 overlap = box.GetLocalOverlap(other);

    // The way there and back may have rounded a face to just outside this box.
    return overlap.IsEmpty() ? overlap : overlap.Translate(box.center).ClampTo(*this);
}

template <class T>
constexpr qvvAlignedBox3<T> qvvAlignedBox3<T>::GetDeflated(const Vector3& d) const
{
    qvvAlignedBox3 result = GetInflated(-d);
    const Vector3 middle = result.GetCenter();
    for (int axis = 0; axis < 3; ++axis)
    {
        if (result.min[axis] > result.max[axis])
            result.min[axis] = result.max[axis] = middle[axis];
    }
    return result;
}

template <class T>
constexpr qvvVector3<T> qvvAlignedBox3<T>::GetCorner(int index, qvvCornerOrder order) const
{
    switch (order)
    {
    case qvvCornerOrder::Loop: {
        // Takes any index: below the range it gives corner 1, above it corner 6.
        const bool highX = index != 0 && index != 3 && index != 4 && index != 7;
        return PickCorner(highX, qvvIsEitherOf(index, 2, 3) || index >= 6, index >= 4);
    }
    case qvvCornerOrder::ZFastest:
        qvvCheck(qvvIsIndex(index, 8), Checks::kZFastestIndex);
        return PickCorner(index & 4, index & 2, index & 1);
    case qvvCornerOrder::XFastest:
        qvvCheck(qvvIsIndex(index, 8), Checks::kXFastestIndex);
        return PickCorner(index & 1, index & 2, index & 4);
    }
    qvvReport(Checks::kCornerOrder);
    return min;
}

template <class T>
constexpr void qvvAlignedBox3<T>::GetCorners(std::span<Vector3, 8> corners, qvvCornerOrder order) const
{
    if (!qvvIsCornerOrder(order))
    {
        qvvReport(Checks::kCornersOrder);
        return;
    }
    for (int index = 0; index < 8; ++index)
        corners[index] = GetCorner(index, order);
}
