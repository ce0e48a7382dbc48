#include "foundation/system/qvColor.h"

#include "foundation/errors/qvRangeException.h"

#include <cmath>

namespace misc
{
namespace
{

constexpr float kTolerance = 1e-6f;

float CheckedComponent(float value)
{
    if (value < qvColor::GetMinValue() || value > qvColor::GetMaxValue())
        throw qvRangeException<float>(qvColor::GetMinValue(), qvColor::GetMaxValue(), value, 0);
    return value;
}

} // namespace

bool FloatsEqual(float left, float right)
{
    return std::fabs(left - right) <= kTolerance;
}

void qvColor::SetRed(float red)
{
    m_red = CheckedComponent(red);
}

void qvColor::SetGreen(float green)
{
    m_green = CheckedComponent(green);
}

void qvColor::SetBlue(float blue)
{
    m_blue = CheckedComponent(blue);
}

bool qvColor::operator==(const qvColor& other) const
{
    return FloatsEqual(m_red, other.m_red) && FloatsEqual(m_green, other.m_green) && FloatsEqual(m_blue, other.m_blue);
}

} // namespace misc
