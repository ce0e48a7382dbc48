// The settings as the texts of an ini file. Numbers come back exactly, whatever the locale.
#pragma once

#include "foundation/text/qvstring.h"
#include "platform/host_api/qvTPoint.h"

#include <type_traits>
#include <vector>

namespace host
{

misc::qvstring FormatIniValue(bool value);
misc::qvstring FormatIniValue(int value);
misc::qvstring FormatIniValue(float value);
misc::qvstring FormatIniValue(double value);
misc::qvstring FormatIniValue(const misc::qvstring& value);
// "x,y,z", and points joined by ";".
misc::qvstring FormatIniValue(const cadcam::qvTPoint3d<float>& value);
misc::qvstring FormatIniValue(const std::vector<cadcam::qvTPoint3d<float>>& value);

// These leave the value alone unless the whole text is one of its kind, and say whether it was. Infinity and
// not-a-number are none.
bool ParseIniValue(const misc::qvstring& text, bool& value);
bool ParseIniValue(const misc::qvstring& text, int& value);
bool ParseIniValue(const misc::qvstring& text, float& value);
bool ParseIniValue(const misc::qvstring& text, double& value);
bool ParseIniValue(const misc::qvstring& text, misc::qvstring& value);
bool ParseIniValue(const misc::qvstring& text, cadcam::qvTPoint3d<float>& value);
bool ParseIniValue(const misc::qvstring& text, std::vector<cadcam::qvTPoint3d<float>>& value);

template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
misc::qvstring FormatIniValue(Enum value)
{
    return FormatIniValue(static_cast<int>(value));
}

template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
bool ParseIniValue(const misc::qvstring& text, Enum& value)
{
    int number = static_cast<int>(value);
    const bool parsed = ParseIniValue(text, number);
    value = static_cast<Enum>(number);
    return parsed;
}

} // namespace host
