#pragma once

#include <string_view>

namespace opengl
{

inline constexpr int kVersionUnknown = -1;
inline constexpr int kVersionBefore14 = 1;
inline constexpr int kVersion14 = 2;
inline constexpr int kVersionFrom15 = 3;

// 0 where the text has no digit.
constexpr int DigitAt(std::string_view text, std::size_t position)
{
    return position < text.size() && text[position] >= '0' && text[position] <= '9' ? text[position] - '0' : 0;
}

constexpr int VersionClassOf(int major, int minor)
{
    if (major != 1)
        return major < 1 ? kVersionBefore14 : kVersionFrom15;
    if (minor != 4)
        return minor < 4 ? kVersionBefore14 : kVersionFrom15;
    return kVersion14;
}

} // namespace opengl
