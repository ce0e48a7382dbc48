/*
 * Converts colour schemes between the host's entries, with channels from 0 to 1, and a map from
 * keys to packed byte colours. ListEntries and ToColorMap lead from a scheme to the map,
 * ListEntries and StoreEntries lead back. The conversions handle values out of range before any
 * cast to int, which would otherwise be undefined.
 */
#include "qvVerifierGui/panels/colorization/ColorMap.h"

#include "platform/host_api/qvQuorvexColorScheme.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Kept as double, which holds both limits exactly; a float would round the upper one up to a value
// outside the range of int.
constexpr double kSmallestInt = std::numeric_limits<int>::min();
constexpr double kLargestInt = std::numeric_limits<int>::max();

// Six decimals leave a channel up to 0.00013 of a byte short, which truncation would turn into a whole one.
constexpr float kByteAllowance = 0.001f;

} // namespace

ValueRange RangeOfKeys(const ColorMap& entries)
{
    if (entries.empty())
        return {};
    auto top = entries.rbegin();
    // Keys 0.1, 0.5 and the open top give 0.1 and 0.5. The size test keeps a lone open top from
    // stepping past the last entry.
    if (top->first == kOpenTop && entries.size() > 1)
        ++top;
    return {entries.begin()->first, top->first};
}

int KeyToNumber(float key)
{
    // NaN is caught first, because clamping would let it through to the cast.
    return std::isnan(key) ? 0 : static_cast<int>(std::clamp<double>(key, kSmallestInt, kLargestInt));
}

BYTE TruncateToByte(double value)
{
    // NaN fails the comparison and gives 0. A value of 300.7 becomes 300 and then 44, its low
    // eight bits.
    return std::abs(value) <= kLargestInt ? static_cast<BYTE>(static_cast<int>(value)) : 0;
}

float ByteToChannel(BYTE byte)
{
    return byte / 255.0f;
}

BYTE ChannelToByte(float channel)
{
    // Byte 2 written with six decimals is 0.007843, which times 255 is 1.99997; the allowance
    // lifts it above 2 before truncation.
    return TruncateToByte(channel * 255.0f + kByteAllowance);
}

COLORREF ChannelsToColor(float red, float green, float blue)
{
    return RGB(ChannelToByte(red), ChannelToByte(green), ChannelToByte(blue));
}

void ColorToFractions(COLORREF color, double& red, double& green, double& blue)
{
    red = GetRValue(color) / 255.0;
    green = GetGValue(color) / 255.0;
    blue = GetBValue(color) / 255.0;
}

COLORREF FractionsToColor(double red, double green, double blue)
{
    return RGB(TruncateToByte(red * 255), TruncateToByte(green * 255), TruncateToByte(blue * 255));
}

void SetMapColor(ColorMap* entries, float key, float red, float green, float blue)
{
    // A NaN key would break the ordering the map relies on.
    if (std::isfinite(key))
        (*entries)[key] = ChannelsToColor(red, green, blue);
}

std::vector<SchemeEntry> ListEntries(const ColorMap& entries)
{
    std::vector<SchemeEntry> list;
    for (const auto& [key, color] : entries)
    {
        list.push_back(
            {key, ByteToChannel(GetRValue(color)), ByteToChannel(GetGValue(color)), ByteToChannel(GetBValue(color))});
    }
    return list;
}

std::vector<SchemeEntry> ListEntries(const qvQuorvexColorScheme& scheme)
{
    std::vector<SchemeEntry> list;
    for (int index = 0; index < scheme.GetEntryCount(); ++index)
    {
        SchemeEntry& entry = list.emplace_back();
        scheme.GetEntry(index, &entry.key, &entry.red, &entry.green, &entry.blue);
    }
    return list;
}

// The result can be shorter than the list: of entries with equal keys the last one wins, and those
// with keys that are not finite are dropped.
ColorMap ToColorMap(const std::vector<SchemeEntry>& entries)
{
    ColorMap map;
    for (const SchemeEntry& entry : entries)
        SetMapColor(&map, entry.key, entry.red, entry.green, entry.blue);
    return map;
}

void StoreEntries(const std::vector<SchemeEntry>& entries, qvQuorvexColorScheme& scheme)
{
    scheme.Clear();
    for (const SchemeEntry& entry : entries)
        scheme.AddEntry(entry.key, entry.red, entry.green, entry.blue);
}
