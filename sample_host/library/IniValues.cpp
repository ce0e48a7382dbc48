/*
 * Turns settings into ini texts and back, with one pair of functions for each kind of value.
 * Numbers go through the standard character conversions, which ignore the locale and write the
 * shortest text that reads back as the same value. Points and lists of points are built from the
 * number functions, with a comma and a semicolon as separators. Parsing works on local values and
 * assigns the result at the end, so a text that is refused leaves the setting as it was.
 */
#include "sample_host/library/IniValues.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace host
{
namespace
{

using Point = cadcam::qvTPoint3d<float>;

template <class Number>
misc::qvstring FormatNumber(Number value)
{
    // The longest double, such as -2.2250738585072014e-308, takes 24 characters.
    char text[32];
    return std::string(text, std::to_chars(text, std::end(text), value).ptr);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: an empty text, "1.5mm", " 1" and "+1" are refused, as
    // is a number out of range. The last test refuses "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Takes the text up to the separator, and the separator, off the front.
std::string_view TakeField(std::string_view& text, char separator)
{
    const std::string_view field = text.substr(0, text.find(separator));
    // Without a separator the field is the whole text, and the limit keeps the removal from
    // running past its end.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

std::optional<Point> ParsePoint(std::string_view text)
{
    // The order matters, since each call shortens the text: "1,2,3" leaves "2,3" and then "3". The
    // last part is read whole, so "1,2,3,4" fails on "3,4", and "1,2" fails on an empty rest.
    const auto x = ParseNumber<float>(TakeField(text, ','));
    const auto y = ParseNumber<float>(TakeField(text, ','));
    const auto z = ParseNumber<float>(text);
    if (!x || !y || !z)
        return std::nullopt;
    return Point{*x, *y, *z};
}

template <class Value>
bool Take(const std::optional<Value>& parsed, Value& value)
{
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

} // namespace

misc::qvstring FormatIniValue(bool value)
{
    return value ? L"1" : L"0";
}

misc::qvstring FormatIniValue(int value)
{
    return FormatNumber(value);
}

misc::qvstring FormatIniValue(float value)
{
    return FormatNumber(value);
}

misc::qvstring FormatIniValue(double value)
{
    return FormatNumber(value);
}

misc::qvstring FormatIniValue(const misc::qvstring& value)
{
    // A line break would begin another key.
    std::wstring line = value.GetWString();
    // The breaks are dropped, not escaped, so such a text comes back without them.
    std::erase_if(line, [](wchar_t unit) { return unit == L'\r' || unit == L'\n'; });
    return line;
}

misc::qvstring FormatIniValue(const Point& value)
{
    return FormatNumber(value.x) + L"," + FormatNumber(value.y) + L"," + FormatNumber(value.z);
}

misc::qvstring FormatIniValue(const std::vector<Point>& value)
{
    misc::qvstring text;
    // An empty list gives an empty text, which reads back as an empty list.
    for (const Point& point : value)
        text += (text.IsEmpty() ? L"" : L";") + FormatIniValue(point);
    return text;
}

bool ParseIniValue(const misc::qvstring& text, bool& value)
{
    const auto number = ParseNumber<int>(text.ToAnsi());
    // Any whole number other than zero counts as true; words such as "true" are refused.
    if (number)
        value = *number != 0;
    return number.has_value();
}

bool ParseIniValue(const misc::qvstring& text, int& value)
{
    return Take(ParseNumber<int>(text.ToAnsi()), value);
}

bool ParseIniValue(const misc::qvstring& text, float& value)
{
    return Take(ParseNumber<float>(text.ToAnsi()), value);
}

bool ParseIniValue(const misc::qvstring& text, double& value)
{
    return Take(ParseNumber<double>(text.ToAnsi()), value);
}

bool ParseIniValue(const misc::qvstring& text, misc::qvstring& value)
{
    value = text;
    return true;
}

bool ParseIniValue(const misc::qvstring& text, Point& value)
{
    return Take(ParsePoint(text.ToAnsi()), value);
}

bool ParseIniValue(const misc::qvstring& text, std::vector<Point>& value)
{
    const std::string narrow = text.ToAnsi();
    std::vector<Point> points;
    // A semicolon at the very end is accepted, because nothing is left after it is taken off.
    for (std::string_view rest = narrow; !rest.empty();)
    {
        const auto point = ParsePoint(TakeField(rest, ';'));
        if (!point)
            return false;
        // Collected apart from the setting, so that a bad point later in the text does not leave
        // half a list there.
        points.push_back(*point);
    }
    value = std::move(points);
    return true;
}

} // namespace host
