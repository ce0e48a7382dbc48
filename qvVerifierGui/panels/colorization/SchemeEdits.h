// The rules by which the user's edits change the entries of a colour list.
#pragma once

#include "qvVerifierGui/panels/colorization/ColorMap.h"

#include <optional>
#include <span>

// The number that makes up the text, which may start with white space. None unless a float can hold it.
std::optional<float> ParseKey(const char* text);

// Gives an entry another key, which must lie strictly between its neighbours or the open ends. False changes nothing.
bool MoveEntry(ColorMap& entries, float key, float newKey);

// The side of an entry in the order of the keys.
enum class KeySide
{
    Smaller,
    Larger,
};

// Both add a colour beside the entry with that key: the average with its neighbour's, or its own where it has no
// neighbour on that side. New keys lie halfway between two others, or 1 beyond the last that is not the open top.
//
// The first gives the new colour a new key. The second gives it the neighbour's key, and moves the neighbour's colour
// on to a new one.
void InsertBetween(ColorMap& entries, float key, KeySide side);
void InsertDisplacing(ColorMap& entries, float key, KeySide side);

// The first column that holds x, edges included, in a row that starts at `left`.
std::optional<int> ColumnAt(int x, int left, std::span<const int> widths);
