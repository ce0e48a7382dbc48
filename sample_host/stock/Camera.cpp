/*
 * Maps between points in space and pixels for a parallel view. Two angles give the axes Right, Up
 * and Forward, and PixelsPerMillimetre gives the scale; Project and RayThrough both build on
 * these, so they stay each other's inverse in the target's plane.
 */
#include "sample_host/stock/Camera.h"

#include <algorithm>

namespace host
{

namespace
{

constexpr float kTurnPerPixel = 0.4f * kDegree;
constexpr float kSmallestZoom = 0.25f;
constexpr float kLargestZoom = 64;

} // namespace

Camera::Camera(Vec3 centre, float radius) : m_target(centre), m_radius(radius) {}

void Camera::SetViewSize(int width, int height)
{
    // At least 1, because Pan and RayThrough divide by a scale that grows with the smaller side.
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
}

void Camera::Turn(Pixel drag)
{
    m_azimuth -= drag.x * kTurnPerPixel;
    m_elevation = std::clamp(m_elevation + drag.y * kTurnPerPixel, -90 * kDegree, 90 * kDegree);
}

void Camera::Pan(Pixel drag)
{
    // The target moves against the drag, so the scene follows the pointer.
    m_target = m_target + (Up() * drag.y - Right() * drag.x) * (1 / PixelsPerMillimetre());
}

void Camera::Zoom(float factor, Vec3 about)
{
    const float zoom = std::clamp(m_zoom * factor, kSmallestZoom, kLargestZoom);
    // Going from zoom 1 to 2 halves the target's distance from the point, which keeps the point's
    // pixel. At a limit the ratio is 1 and nothing moves.
    m_target = about + (m_target - about) * (m_zoom / zoom);
    m_zoom = zoom;
}

Vec3 Camera::Right() const
{
    return {std::cos(m_azimuth), std::sin(m_azimuth), 0};
}

Vec3 Camera::Forward() const
{
    const float level = std::cos(m_elevation);
    return {-std::sin(m_azimuth) * level, std::cos(m_azimuth) * level, -std::sin(m_elevation)};
}

float Camera::PixelsPerMillimetre() const
{
    // In a view of 800 by 600, a radius of 150 at zoom 1 gives 600 / 300 = 2.
    return m_zoom * static_cast<float>(std::min(m_width, m_height)) / (2 * m_radius);
}

Pixel Camera::Project(Vec3 point) const
{
    const Vec3 way = (point - m_target) * PixelsPerMillimetre();
    return {static_cast<float>(m_width) / 2 + Dot(way, Right()), static_cast<float>(m_height) / 2 - Dot(way, Up())};
}

Ray Camera::RayThrough(Pixel pixel) const
{
    const Vec3 way =
        Right() * (pixel.x - static_cast<float>(m_width) / 2) + Up() * (static_cast<float>(m_height) / 2 - pixel.y);
    return {m_target + way * (1 / PixelsPerMillimetre()), Forward()};
}

} // namespace host
