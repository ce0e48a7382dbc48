/*
 * Keeps colour classes sorted by their upper key and finds the class of a value by binary search.
 * All additions go through AddEntry, which keeps the order and the uniqueness of the keys that the
 * search relies on. Each change of the entries raises a revision number, by which a reader can
 * tell that its copy is out of date. A table of defaults fills the schemes of several modes when
 * the set is built.
 */
#include "sample_host/library/ColorScheme.h"

#include "foundation/errors/qvException.h"

#include <algorithm>
#include <cmath>

namespace host
{
namespace
{

struct DefaultEntry
{
    ColorizationMode mode;
    float key, red, green, blue;
};

using enum ColorizationMode;

// A value that lies this close to a key, relative to its size, lies on it: a limit and a length that are equal in one
// unit come out a rounding step apart in another.
constexpr float kKeyNoise = 1e-5f;

// A row colours the values up to its key. MarkParts has no open top, so FindClass gives 7 the
// colour of 6.
constexpr DefaultEntry kDefaultEntries[] = {
    {Comparison, -0.1f, 0.5f, 0, 0},
    {Comparison, 0.1f, 0, 0.5f, 0},
    {Comparison, kOpenTop, 0, 0, 0.5f},
    {Length, 1, 1, 0, 0},
    {Length, 10, 0, 1, 0},
    {Length, kOpenTop, 0, 0, 0.5f},
    {HeightChange, -0.1f, 0.6f, 0, 0},
    {HeightChange, 0.1f, 0.6f, 0.6f, 0.6f},
    {HeightChange, kOpenTop, 0, 0, 0.6f},
    {OrientationChange, 0, 0, 0.5f, 1},
    {OrientationChange, 1, 0.5f, 0.5f, 0.5f},
    {OrientationChange, kOpenTop, 1, 0.5f, 0},
    {MarkParts, 1, 0.9f, 0.3f, 0.5f},
    {MarkParts, 2, 0.7f, 0.75f, 0.8f},
    {MarkParts, 3, 1, 0.6f, 0.1f},
    {MarkParts, 4, 0.2f, 0.75f, 0.4f},
    {MarkParts, 5, 0.55f, 0.35f, 0.9f},
    {MarkParts, 6, 0.95f, 0.85f, 0.2f},
    {GougeExcess, -0.1f, 0.85f, 0.1f, 0.1f},
    {GougeExcess, 0.1f, 0.2f, 0.7f, 0.3f},
    {GougeExcess, kOpenTop, 0.15f, 0.3f, 0.9f},
};

} // namespace

void ColorScheme::GetEntry(int index, float* key, float* red, float* green, float* blue) const
{
    if (index < 0 || index >= GetEntryCount())
        throw misc::qvException(0, L"The colour scheme has no such entry.");
    const Entry& entry = m_entries[index];
    *key = entry.key;
    *red = entry.color.GetRed();
    *green = entry.color.GetGreen();
    *blue = entry.color.GetBlue();
}

void ColorScheme::SetScale(float factor)
{
    // The keys are scaled from their present values, so factors multiply: 2 and then 3 gives 6.
    // Adding each entry anew restores the order after a negative factor, and of keys that become
    // equal the last one stays.
    const std::vector<Entry> unscaled = m_entries;
    Clear();
    for (const auto& [key, color] : unscaled)
    {
        // The open top keeps its exact value, and the clamp keeps other keys from overflowing to
        // infinity.
        const float scaled = key == kOpenTop ? key : std::clamp(key * factor, -kOpenTop, kOpenTop);
        AddEntry(scaled, color.GetRed(), color.GetGreen(), color.GetBlue());
    }
}

void ColorScheme::AddEntry(float key, float red, float green, float blue)
{
    // Not-a-number compares false with everything and would break the sorted order.
    if (std::isnan(key))
        throw misc::qvException(0, L"The key of a colour must be a number.");
    const Entry entry{key, misc::qvColor(red, green, blue)};
    ++m_revision;
    const auto place = std::ranges::lower_bound(m_entries, key, {}, &Entry::key);
    if (place != m_entries.end() && place->key == key)
        *place = entry;
    else
        m_entries.insert(place, entry);
}

void ColorScheme::Clear()
{
    m_entries.clear();
    ++m_revision;
}

const ColorScheme::Entry* ColorScheme::FindClass(float value) const
{
    if (m_entries.empty())
        return nullptr;
    const float lowest = value - std::abs(value) * kKeyNoise;
    // The last entry is left out of the search, so a value above all keys ends on it. With the
    // keys 1, 10 and open top, 5 gives 10, and so does 10.00005.
    return &*std::ranges::lower_bound(m_entries.begin(), m_entries.end() - 1, lowest, {}, &Entry::key);
}

bool ColorScheme::IsOnKey(float value, float key)
{
    // The allowance is relative, so only an exact zero lies on the key 0.
    return std::abs(value - key) <= std::max(std::abs(value), std::abs(key)) * kKeyNoise;
}

// These three modes get an empty scheme, so that Find does not return null for them.
ColorSchemes::ColorSchemes() : m_schemes{{ToolNumber, {}}, {OperationNumber, {}}, {RemovedMaterial, {}}}
{
    for (const auto& [mode, key, red, green, blue] : kDefaultEntries)
        m_schemes[mode].AddEntry(key, red, green, blue);
}

ColorScheme* ColorSchemes::Find(ColorizationMode mode)
{
    const auto found = m_schemes.find(mode);
    return found == m_schemes.end() ? nullptr : &found->second;
}

} // namespace host
