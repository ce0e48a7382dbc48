// The plug-in's own form of a colour scheme, and the way to and from the host's.
#pragma once

#include "platform/host_api/Modes.h"
#include "win32/Win32.h"

#include <map>
#include <vector>

class qvQuorvexColorScheme;

// A key is the upper limit of a class of values, the number of a part, tool or operation, or only an order. Every key
// is finite.
using ColorMap = std::map<float, COLORREF>;

// The lower limit of the lowest class. Unlike kOpenTop it is never a key.
inline constexpr float kOpenBottom = -kOpenTop;

// An entry as the host's schemes and the stored texts have it.
struct SchemeEntry
{
    float key = 0;
    float red = 0;
    float green = 0;
    float blue = 0;

    friend bool operator==(const SchemeEntry&, const SchemeEntry&) = default;
};

struct ValueRange
{
    float minimum = 0;
    float maximum = 0;
};

// The smallest key, and the largest one below the open top. A lone open top is both; no entries give 0 and 0.
ValueRange RangeOfKeys(const ColorMap& entries);

// A key as the number of a part, tool or operation: truncated, and held within the range of an int.
int KeyToNumber(float key);

// The low eight bits of the whole part. What does not fit an int gives 0.
BYTE TruncateToByte(double value);

// A channel runs from 0 to 1. Every byte comes back as it was, also from a channel written with six decimals; a channel
// out of range wraps.
float ByteToChannel(BYTE byte);
BYTE ChannelToByte(float channel);
COLORREF ChannelsToColor(float red, float green, float blue);

// The same in double precision, with plain truncation.
void ColorToFractions(COLORREF color, double& red, double& green, double& blue);
COLORREF FractionsToColor(double red, double green, double blue);

// Replaces an earlier colour of the key. A key that is not finite is not stored.
void SetMapColor(ColorMap* entries, float key, float red, float green, float blue);

// In ascending order of the keys, and in the scheme's own order.
std::vector<SchemeEntry> ListEntries(const ColorMap& entries);
std::vector<SchemeEntry> ListEntries(const qvQuorvexColorScheme& scheme);

ColorMap ToColorMap(const std::vector<SchemeEntry>& entries);

// Replaces all that the scheme held.
void StoreEntries(const std::vector<SchemeEntry>& entries, qvQuorvexColorScheme& scheme);
