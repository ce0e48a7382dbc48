#pragma once

namespace misc
{

// True when they differ by at most 1e-6; never for a NaN.
bool FloatsEqual(float left, float right);

// Red, green and blue, each from 0 to 1.
class qvColor
{
public:
    constexpr qvColor() = default;
    // Does not check the range.
    constexpr qvColor(float red, float green, float blue) : m_red(red), m_green(green), m_blue(blue) {}

    static constexpr float GetMinValue() { return 0.0f; }
    static constexpr float GetMaxValue() { return 1.0f; }

    constexpr float GetRed() const { return m_red; }
    constexpr float GetGreen() const { return m_green; }
    constexpr float GetBlue() const { return m_blue; }

    // A value outside the range throws qvRangeException<float>. A NaN is stored.
    void SetRed(float red);
    void SetGreen(float green);
    void SetBlue(float blue);

    // Component by component, with FloatsEqual.
    bool operator==(const qvColor& other) const;

private:
    float m_red = 0.0f;
    float m_green = 0.0f;
    float m_blue = 0.0f;
};

} // namespace misc
