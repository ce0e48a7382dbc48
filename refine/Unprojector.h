// From the pixels of a depth image back into space. The four corners of a pixel are worked on side by side, one to
// each lane of a vector register.
#pragma once

#include "refine/RefineMath.h"
#include "refine/ViewRecords.h"

#include <algorithm>
#include <cstdint>

namespace VerifierUtil::qvRefineHelpers
{

using Lanes [[gnu::vector_size(4 * sizeof(float))]] = float;

// The lower left and the upper right corner a little in front of the pixel's depth, then the same two a little behind.
struct PixelCorners
{
    float GetSquaredDiagonal() const
    {
        return qvvVector3<float>(x[1] - x[0], y[1] - y[0], z[1] - z[0]).GetLengthSquared();
    }

    Lanes x, y, z;
};

// The bounds of many pixels. NaN never replaces a bound.
class CornerBounds
{
public:
    void Extend(const PixelCorners& corners)
    {
        m_x.Extend(corners.x);
        m_y.Extend(corners.y);
        m_z.Extend(corners.z);
    }

    // The empty box when there were none.
    qvRefineBounds Get() const
    {
        const auto ofLane = [&](int n) {
            return qvRefineBounds{{m_x.low[n], m_y.low[n], m_z.low[n]}, {m_x.high[n], m_y.high[n], m_z.high[n]}};
        };
        qvRefineBounds bounds = ofLane(0);
        for (int lane = 1; lane < 4; ++lane)
            Unite(bounds, ofLane(lane));
        return bounds;
    }

private:
    struct Range
    {
        void Extend(Lanes values)
        {
            low = values < low ? values : low;
            high = values > high ? values : high;
        }

        Lanes low = Lanes{} + qvvAlignedBox3<float>::EmptyBox.min.x;
        Lanes high = Lanes{} + qvvAlignedBox3<float>::EmptyBox.max.x;
    };

    Range m_x, m_y, m_z;
};

// The image must have pixels. Matrices without an inverse make every coordinate NaN.
class Unprojector
{
public:
    explicit Unprojector(const qvDepthImage& image)
        : m_inverse((image.projection * image.modelView).GetGaussJordanInverse()), m_pixelWidth(2.0f / image.width),
          m_pixelHeight(2.0f / image.height), m_quantum(QuantumOf(image.depthBits))
    {
        const Lanes stepX = Lanes{0, 1, 0, 1} * m_pixelWidth;
        const Lanes stepY = Lanes{0, 1, 0, 1} * m_pixelHeight;
        const Lanes stepZ = Lanes{-1, -1, 1, 1} * m_quantum;
        for (int n = 0; n < 4; ++n)
            m_toCorners[n] = m_inverse[n].x * stepX + m_inverse[n].y * stepY + m_inverse[n].z * stepZ;
    }

    // A depth in device coordinates, moved towards the eye by as much as the depth buffer may be wrong.
    float GetFront(float depth) const { return 2 * depth - 1 - m_quantum; }

    // The lower left corner of a pixel, at that front.
    qvvVector4<float> GetPoint(int x, int y, float depth) const
    {
        const qvvVector4<float> point = m_inverse * ToDevice(x, y, GetFront(depth));
        return point / point.w;
    }

    // The map is linear up to the division, so the corners lie at fixed steps from one point.
    PixelCorners GetCorners(int x, int y, float depth) const
    {
        const qvvVector4<float> point = m_inverse * ToDevice(x, y, 2 * depth - 1);
        const Lanes scale = 1 / (point.w + m_toCorners[3]);
        return {(point.x + m_toCorners[0]) * scale, (point.y + m_toCorners[1]) * scale,
                (point.z + m_toCorners[2]) * scale};
    }

private:
    // Device coordinates span 2 where depths span 1.
    static float QuantumOf(int depthBits)
    {
        constexpr int kUsualBits = 24;
        constexpr float kSmallestStep = 1e-6f;
        const int bits = depthBits > 0 ? std::min(depthBits, 63) : kUsualBits;
        return 2 * std::max(1.0f / ((std::uint64_t{1} << bits) - 1), kSmallestStep);
    }

    qvvVector4<float> ToDevice(int x, int y, float z) const
    {
        return {x * m_pixelWidth - 1, y * m_pixelHeight - 1, z, 1};
    }

    qvvMatrix4<float> m_inverse;
    float m_pixelWidth;
    float m_pixelHeight;
    float m_quantum;
    // For x, y, z and w.
    Lanes m_toCorners[4];
};

} // namespace VerifierUtil::qvRefineHelpers
