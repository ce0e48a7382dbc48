#include "foundation/system/qvMeasurable.h"

#include "foundation/errors/CodedExceptions.h"

#include <cmath>
#include <limits>

namespace measures
{
namespace
{

void CheckUnits(int units)
{
    if (units != kUnitsMetric && units != kUnitsInch)
        throw qvmeasuresException(qvmeasuresException::kUnknownUnits);
}

} // namespace

double GetUnitsScaleFactor(int from, int to)
{
    if (from == to)
        return 1.0;
    if (from == kUnitsInch && to == kUnitsMetric)
        return GetInchToMetricFactor();
    if (from == kUnitsMetric && to == kUnitsInch)
        return GetMetricToInchFactor();
    throw qvmeasuresException(qvmeasuresException::kUndefinedScaleFactor);
}

std::optional<float> ScaleLength(double length, double factor)
{
    const double scaled = length * factor;
    if (!(std::abs(scaled) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(scaled);
}

float GetLongestLength(int units)
{
    const float longest = std::numeric_limits<float>::max();
    return units == kUnitsInch ? static_cast<float>(longest / GetInchToMetricFactor()) : longest;
}

int UnitsToIndex(int units)
{
    CheckUnits(units);
    return units == kUnitsMetric ? 0 : 1;
}

qvMeasurable::qvMeasurable(int units) : m_units(units)
{
    CheckUnits(units);
}

void qvMeasurable::ChangeUnits(int units, bool keepNumbers)
{
    if (units == m_units)
        return;
    CheckUnits(units);
    ScaleValues(units, keepNumbers ? 1.0 : GetUnitsScaleFactor(m_units, units));
    m_units = units;
}

} // namespace measures
