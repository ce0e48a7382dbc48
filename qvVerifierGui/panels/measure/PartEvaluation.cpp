/*
 * Turns an axis name and two typed angles into a direction, and turns results and part ids into
 * texts and colours. Bad input gets a fallback instead of an error: null, 0, "none" or the neutral
 * colour.
 */
#include "qvVerifierGui/panels/measure/PartEvaluation.h"

#include "foundation/text/Conversions.h"
#include "platform/windowing/DataExchange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

const EvaluationAxis* FindEvaluationAxis(const misc::qvstring& name)
{
    const auto found = std::ranges::find(kEvaluationAxes, name.GetWString(), &EvaluationAxis::name);
    return found == kEvaluationAxes.end() ? nullptr : &*found;
}

StockPoint TiltAxis(const EvaluationAxis& axis, float tilt, float turn)
{
    const float a = tilt * kHalfTurn / 180;
    const float b = turn * kHalfTurn / 180;
    // The axis and its two sides are perpendicular unit vectors, so the mix has length 1 as well.
    // +Z with tilt 90 and turn 0 gives +X; turn 90 gives +Y.
    const auto mix = [&](float StockPoint::*coordinate) {
        return axis.direction.*coordinate * std::cos(a) +
               (axis.firstSide.*coordinate * std::cos(b) + axis.secondSide.*coordinate * std::sin(b)) * std::sin(a);
    };
    return {mix(&StockPoint::x), mix(&StockPoint::y), mix(&StockPoint::z)};
}

double ParseAngle(const misc::qvstring& text)
{
    // Read up to the first other character, "2,5" would lean the part by 2 degrees, and the apply would move it so.
    const std::optional<double> angle = ParseNumber(text.GetWString());
    // There must be room left to turn it into radians.
    return angle && std::abs(*angle) < std::numeric_limits<float>::max() / 4 ? *angle : 0;
}

misc::qvstring DescribeTiltedDirection(const misc::qvstring& axisName, double tilt, double turn)
{
    return axisName + L" f: " + misc::ToString(tilt, 2) + L" a:" + misc::ToString(turn, 2);
}

misc::qvstring JoinDirections(const std::vector<misc::qvstring>& directions)
{
    misc::qvstring text;
    for (const misc::qvstring& direction : directions)
    {
        // The comma needs text on both sides, so an empty entry leaves neither a leading nor a
        // doubled comma.
        if (!text.IsEmpty() && !direction.IsEmpty())
            text += L", ";
        text += direction;
    }
    return text;
}

misc::qvstring DescribeFreeDirections(const misc::qvstring& axes, const misc::qvstring& tilted)
{
    const misc::qvstring text = JoinDirections({axes, tilted});
    return text.IsEmpty() ? L"none" : text;
}

COLORREF PartColor(const ColorMap& colors, int colorCount, std::int32_t partId)
{
    // The count is tested before the remainder is taken, as a remainder by zero is undefined. The
    // map may hold fewer colours than the count says.
    if (partId < 0 || colorCount <= 0 || partId % colorCount >= std::ssize(colors))
        return kNeutralPartColor;
    // With 10 colours, part 23 gets the entry at position 3 in the map's order.
    return std::next(colors.begin(), partId % colorCount)->second;
}
