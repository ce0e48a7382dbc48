/*
 * Checks the edits a user makes to a scheme: typing a key, moving an entry, inserting a colour
 * beside one, and finding the column under the mouse. The functions change the map in place, so
 * each insert case works on a copy and compares the whole map afterwards.
 */
#include "qvVerifierGui/panels/colorization/SchemeEdits.h"

#include <gtest/gtest.h>

namespace
{

using enum KeySide;

constexpr float kMax = kOpenTop;
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
constexpr COLORREF kRedGreen = RGB(127, 127, 0), kGreenBlue = RGB(0, 127, 127);

const ColorMap kEntries{{1, kRed}, {4, kGreen}, {kMax, kBlue}};

TEST(SchemeEdits, AKeyIsANumberAndNothingElse)
{
    // Blanks in front are accepted, blanks behind are not. 1e39 is refused because it overflows a
    // float.
    EXPECT_EQ(ParseKey(" -2.5e-1"), -0.25f);
    for (const char* text : {"", " ", "0.3x", "0.3 ", "0,3", "Max", "nan", "inf", "1e39"})
        EXPECT_EQ(ParseKey(text), std::nullopt) << text;
}

TEST(SchemeEdits, AnEntryMovesOnlyStrictlyBetweenItsNeighbours)
{
    ColorMap entries = kEntries;
    // Landing on a neighbour's key is refused like passing it, since two entries cannot share a
    // key. The last pair names a key, 2, that does not exist.
    const std::pair<float, float> refused[] = {{4, 1}, {4, 0.5f}, {4, kMax}, {1, 4}, {1, kOpenBottom}, {2, 3}};
    for (const auto& [key, newKey] : refused)
        EXPECT_FALSE(MoveEntry(entries, key, newKey)) << key << " to " << newKey;
    EXPECT_EQ(entries, kEntries);

    EXPECT_TRUE(MoveEntry(entries, 4, 1e30f));
    EXPECT_TRUE(MoveEntry(entries, 1, -7));
    EXPECT_EQ(entries, (ColorMap{{-7, kRed}, {1e30f, kGreen}, {kMax, kBlue}}));
}

// InsertBetween leaves existing entries alone: a key halfway, (1 + 4) / 2 = 2.5, gets the mixed
// colour, and beyond the outermost number the key is one further, 5 or 0. InsertDisplacing gives
// the mixed colour the neighbour's key and moves the neighbour on: below the open top, green-blue
// takes key 4 and green goes to 2.5.
TEST(SchemeEdits, AnInsertAddsOneColourBesideTheEntry)
{
    struct Case
    {
        decltype(&InsertBetween) insert;
        ColorMap entries;
        float key;
        KeySide side;
        ColorMap changes;
    };
    const ColorMap numbers{{1, kRed}, {4, kGreen}};
    const Case cases[] = {
        {InsertBetween, kEntries, kMax, Larger, {{5, kBlue}}},
        {InsertBetween, kEntries, 4, Larger, {{5, kGreenBlue}}},
        {InsertBetween, kEntries, 1, Larger, {{2.5f, kRedGreen}}},
        {InsertBetween, kEntries, 1, Smaller, {{0, kRed}}},
        {InsertBetween, kEntries, kMax, Smaller, {{5, kGreenBlue}}},
        {InsertBetween, numbers, 4, Larger, {{5, kGreen}}},
        {InsertBetween, {{kMax, kBlue}}, kMax, Larger, {{0, kBlue}}},
        {InsertDisplacing, kEntries, kMax, Smaller, {{4, kGreenBlue}, {2.5f, kGreen}}},
        {InsertDisplacing, kEntries, 4, Smaller, {{1, kRedGreen}, {0, kRed}}},
        {InsertDisplacing, kEntries, 1, Smaller, {{0, kRed}}},
        {InsertDisplacing, kEntries, 1, Larger, {{4, kRedGreen}, {5, kGreen}}},
        {InsertDisplacing, kEntries, 4, Larger, {{5, kGreenBlue}}},
        {InsertDisplacing, {{kMax, kBlue}}, kMax, Smaller, {{0, kBlue}}},
    };
    for (const Case& c : cases)
    {
        ColorMap entries = c.entries;
        c.insert(entries, c.key, c.side);
        ColorMap expected = c.changes;
        // Inserting into a map does not overwrite, so the changes are put in first and win over
        // the old entries with the same key.
        expected.insert(c.entries.begin(), c.entries.end());
        EXPECT_EQ(entries, expected) << "case " << &c - cases;
    }
}

TEST(SchemeEdits, AnEdgeBelongsToTheColumnOnItsLeft)
{
    const int widths[] = {18, 65};
    // Scrolled by 10, column 0 covers -10 to 8, since -10 + 18 = 8 is its right edge, and column 1
    // covers 9 to 73.
    const std::pair<int, std::optional<int>> cases[] = {{-11, {}}, {-10, 0}, {8, 0}, {9, 1}, {73, 1}, {74, {}}};
    for (const auto& [x, column] : cases)
        EXPECT_EQ(ColumnAt(x, -10, widths), column) << x;
}

} // namespace
