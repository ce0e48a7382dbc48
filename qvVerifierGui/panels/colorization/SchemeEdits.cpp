/*
 * Works out keys and colours for edits of a colour list and changes the map in place. Both
 * insertions look up the neighbour, mix the colours and then choose a new key, so a colour is read
 * before its entry is overwritten. The displacing one falls back on the plain one where no
 * neighbour can give up its key. Parsing a key and finding a column touch no entries.
 */
#include "qvVerifierGui/panels/colorization/SchemeEdits.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace
{

std::optional<float> Neighbour(const ColorMap& entries, float key, KeySide side)
{
    if (side == KeySide::Larger)
    {
        const auto next = entries.upper_bound(key);
        return next == entries.end() ? std::nullopt : std::optional(next->first);
    }
    // The entry itself, or the place where the key would stand, so the one before it is smaller
    // either way.
    const auto own = entries.lower_bound(key);
    return own == entries.begin() ? std::nullopt : std::optional(std::prev(own)->first);
}

// Nothing lies beyond the open top, so a key for either side of it comes just before it.
float NewKeyBeside(const ColorMap& entries, float key, KeySide side)
{
    if (key == kOpenTop)
    {
        const std::optional<float> below = Neighbour(entries, key, KeySide::Smaller);
        // With 3 as the last key below the open top, the new key is 4.
        return below ? *below + 1 : 0;
    }
    const std::optional<float> neighbour = Neighbour(entries, key, side);
    if (neighbour && *neighbour != kOpenTop)
        return std::midpoint(key, *neighbour);
    return side == KeySide::Larger ? key + 1 : key - 1;
}

// Each channel is halved on its own and rounded down: 255 and 0 give 127.
COLORREF AverageColor(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

} // namespace

std::optional<float> ParseKey(const char* text)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // Written as a negation so that NaN is refused as well. The limit has to hold before the cast,
    // which is undefined for a finite value beyond the range of float, such as 1e39.
    if (end == text || *end != '\0' || !(std::abs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

bool MoveEntry(ColorMap& entries, float key, float newKey)
{
    const float lower = Neighbour(entries, key, KeySide::Smaller).value_or(kOpenBottom);
    const float upper = Neighbour(entries, key, KeySide::Larger).value_or(kOpenTop);
    if (!entries.contains(key) || !(lower < newKey && newKey < upper))
        return false;
    // Taking the node out keeps the colour while the key changes. Putting it back cannot meet an
    // equal key, because the new one lies strictly between the neighbours.
    auto entry = entries.extract(key);
    entry.key() = newKey;
    entries.insert(std::move(entry));
    return true;
}

void InsertBetween(ColorMap& entries, float key, KeySide side)
{
    const COLORREF color = AverageColor(entries.at(key), entries.at(Neighbour(entries, key, side).value_or(key)));
    entries[NewKeyBeside(entries, key, side)] = color;
}

void InsertDisplacing(ColorMap& entries, float key, KeySide side)
{
    const std::optional<float> neighbour = Neighbour(entries, key, side);
    // The open top's colour has nowhere to move to.
    if (!neighbour || *neighbour == kOpenTop)
        return InsertBetween(entries, key, side);

    const COLORREF displaced = entries.at(*neighbour);
    entries[*neighbour] = AverageColor(entries.at(key), displaced);
    // Between keys 1 and 3, going up, 3 takes the average and its old colour moves towards the
    // next key, or to 4 if there is none.
    entries[NewKeyBeside(entries, *neighbour, side)] = displaced;
}

std::optional<int> ColumnAt(int x, int left, std::span<const int> widths)
{
    for (int column = 0; column < std::ssize(widths); left += widths[column++])
    {
        // On an edge that two columns share, the left one wins.
        if (left <= x && x <= left + widths[column])
            return column;
    }
    return std::nullopt;
}
