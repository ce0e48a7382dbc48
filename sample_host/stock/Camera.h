#pragma once

#include "sample_host/stock/Vec3.h"

namespace host
{

// From the top left corner of the view.
struct Pixel
{
    float x = 0;
    float y = 0;
};

// A parallel projection that turns about a point, with Z up.
class Camera
{
public:
    // Looks from the front right at a sphere that just fits into the view.
    Camera(Vec3 centre, float radius);

    void SetViewSize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void Turn(Pixel drag);
    void Pan(Pixel drag);

    // Within limits. The point stays where it is in the view.
    void Zoom(float factor, Vec3 about);

    Vec3 Target() const { return m_target; }
    Vec3 Right() const;
    Vec3 Up() const { return Cross(Right(), Forward()); }
    Vec3 Forward() const;
    float PixelsPerMillimetre() const;

    Pixel Project(Vec3 point) const;

    // Its origin lies in the plane of the target: there is as much to see behind it as before it.
    Ray RayThrough(Pixel pixel) const;

private:
    Vec3 m_target;
    float m_radius;
    float m_zoom = 1;
    float m_azimuth = 24 * kDegree;
    float m_elevation = 40 * kDegree;
    int m_width = 1;
    int m_height = 1;
};

} // namespace host
