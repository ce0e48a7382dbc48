#pragma once

#include <optional>

namespace measures
{

// The unit systems are plain numbers because the host hands them over unchecked. Millimetres are the metric unit.
inline constexpr int kUnitsMetric = 1;
inline constexpr int kUnitsInch = 2;

constexpr bool IsKnownUnits(int units)
{
    return units == kUnitsMetric || units == kUnitsInch;
}

constexpr double GetInchToMetricFactor()
{
    return 25.4;
}

constexpr double GetMetricToInchFactor()
{
    return 1.0 / GetInchToMetricFactor();
}

constexpr int UnitsFromMetricFlag(bool metric)
{
    return metric ? kUnitsMetric : kUnitsInch;
}

// What a length in `from` is multiplied by to be in `to`. Equal units give 1, known or not; otherwise unknown units
// throw qvmeasuresException.
double GetUnitsScaleFactor(int from, int to);

// The length times the factor, when a float holds that as a finite number.
std::optional<float> ScaleLength(double length, double factor);

// The longest length in the units that a float holds in the other units too: a longer one would turn infinite at a
// change of units. Unknown units are not converted, and take any length that a float holds.
float GetLongestLength(int units);

// 0 for metric, 1 for inch. Unknown units throw qvmeasuresException.
int UnitsToIndex(int units);

// The base of values that know their unit system. Unknown units throw qvmeasuresException.
class qvMeasurable
{
public:
    // Has no unit system until it takes over another's.
    qvMeasurable() = default;
    explicit qvMeasurable(int units);
    qvMeasurable(const qvMeasurable&) = default;
    qvMeasurable& operator=(const qvMeasurable&) = default;
    virtual ~qvMeasurable() = default;

    bool operator==(const qvMeasurable&) const = default;

    int GetUnits() const { return m_units; }
    // Converts no number.
    void SetUnitsFrom(const qvMeasurable& other) { m_units = other.m_units; }
    // With `keepNumbers` the values are scaled by 1. The units stay as they were when scaling throws.
    void ChangeUnits(int units, bool keepNumbers);

protected:
    // Multiplies the lengths by the factor. GetUnits still gives the old units.
    virtual void ScaleValues(int newUnits, const double& factor) = 0;

private:
    int m_units = 0;
};

} // namespace measures
