#pragma once

#include <cmath>
#include <numbers>

namespace host
{

inline constexpr float kDegree = std::numbers::pi_v<float> / 180;

// A point or a direction of the simulation. Its lengths are always millimetres.
struct Vec3
{
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vec3 operator*(Vec3 a, float factor)
{
    return {a.x * factor, a.y * factor, a.z * factor};
}

constexpr float Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(Vec3 a)
{
    return std::sqrt(Dot(a, a));
}

// The zero vector stays as it is.
inline Vec3 Normalized(Vec3 a)
{
    const float length = Length(a);
    return length > 0 ? a * (1 / length) : a;
}

struct Ray
{
    Vec3 origin;
    Vec3 direction;
};

// The points p with Dot(normal, p) + shift = 0. As a section plane, it keeps the side that the normal points to.
struct Plane
{
    Vec3 normal;
    float shift = 0;
};

} // namespace host
