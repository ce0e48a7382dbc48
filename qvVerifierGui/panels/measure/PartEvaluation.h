// The directions along which a loose part is tested, and how the parts and the results are shown.
#pragma once

#include "foundation/text/qvstring.h"
#include "qvVerifierGui/panels/colorization/ColorMap.h"
#include "qvVerifierGui/panels/measure/Measuring.h"

#include <cstdint>

struct EvaluationAxis
{
    const wchar_t* name;
    StockPoint direction;
    // Where a tilt leans to when it is turned by 0 and by 90 degrees.
    StockPoint firstSide;
    StockPoint secondSide;
};

// In the order in which they are offered and tested.
inline constexpr std::array<EvaluationAxis, 6> kEvaluationAxes{{
    {L"+X", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {L"+Y", {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {L"+Z", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {L"-X", {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {L"-Y", {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {L"-Z", {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
}};

// Null unless the name is exactly that of an axis.
const EvaluationAxis* FindEvaluationAxis(const misc::qvstring& name);

// The unit vector that leans away from the axis by `tilt` and is turned about it by `turn`, both in degrees.
StockPoint TiltAxis(const EvaluationAxis& axis, float tilt, float turn);

// What the user has typed for an angle; 0 unless the whole text, blanks around it aside, is a number that a float
// holds.
double ParseAngle(const misc::qvstring& text);

// Such as "+Z f: 10.00 a:45.00".
misc::qvstring DescribeTiltedDirection(const misc::qvstring& axisName, double tilt, double turn);

// Joins those that are not empty with commas.
misc::qvstring JoinDirections(const std::vector<misc::qvstring>& directions);

// The free axes and then the free tilted direction, or "none".
misc::qvstring DescribeFreeDirections(const misc::qvstring& axes, const misc::qvstring& tilted);

inline constexpr COLORREF kNeutralPartColor = RGB(0xC0, 0xC0, 0xC0);

// The ids run round the first `colorCount` colours. An id that finds none there is neutral.
COLORREF PartColor(const ColorMap& colors, int colorCount, std::int32_t partId);
