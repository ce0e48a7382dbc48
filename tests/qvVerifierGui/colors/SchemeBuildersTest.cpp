/*
 * Checks the functions that build a default scheme from settings or stretch existing entries to
 * new limits. They return an optional map: no value means that the entries are to be left alone,
 * which differs from an empty map. Expected results stand in tables for the normal cases, and
 * loops over many values cover rounding and numbers at the edge of what a float can hold.
 */
#include "qvVerifierGui/panels/colorization/SchemeBuilders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using enum ColorizationMode;

constexpr float kMax = kOpenTop;
// Not meant as real colours, only as marks that show which entry a colour came from.
constexpr COLORREF kA = 1, kB = 2, kC = 3, kD = 4;

void ExpectEntries(const std::optional<ColorMap>& actual, const ColorMap& expected)
{
    // A failed ASSERT leaves only this helper, which is enough: the optional is not read when
    // empty, and the equal sizes keep the iterator below from running past the end.
    ASSERT_TRUE(actual);
    ASSERT_EQ(actual->size(), expected.size()) << testing::PrintToString(*actual);
    auto entry = actual->begin();
    for (const auto& [key, color] : expected)
    {
        // Keys are results of float arithmetic and may differ in the last digits; colours have to
        // match exactly.
        EXPECT_NEAR(entry->first, key, 1e-6);
        EXPECT_EQ(entry++->second, color) << "at " << key;
    }
}

// In the second comparison case the limits 1 and 0.2 come in reverse and are shifted by 0.05, so
// the outer keys are 0.25 and 1.05. The count of 8 still gives nine classes, as the two sides
// mirror each other around a middle one. A height change ignores the shift of 7 and takes a lower
// limit of 1 as -1.
TEST(SchemeBuilders, DefaultEntriesFollowTheRamps)
{
    struct Case
    {
        ColorizationMode mode;
        // The third and fourth values are the limits and the fifth is the number of classes asked
        // for. With 0 there, a length gets eleven classes and an orientation change five, while a
        // comparison gets none.
        SchemeSettings settings;
        // Equal limits are spread by 0.001 to each side, 4.999 and 5.001, as a map cannot hold one
        // key twice. For lengths, nine keys from 0 to 8 put pure green on the middle key 4; ten
        // keys from 0 to 9 have no middle key, so pure green is absent.
        ColorMap expected;
    };
    // clang-format off
    const Case cases[] = {
        {Comparison, {0.1f, 0, -1, 1, 9},
         {{-1, RGB(127, 0, 0)}, {-0.5f, RGB(255, 0, 0)}, {-0.25f, RGB(255, 127, 0)}, {-0.1f, RGB(255, 255, 0)},
          {0.1f, RGB(0, 127, 0)}, {0.25f, RGB(0, 255, 255)}, {0.5f, RGB(0, 127, 255)}, {1, RGB(0, 0, 255)},
          {kMax, RGB(0, 0, 127)}}},
        {Comparison, {-0.1f, 0.05f, 1, 0.2f, 8},
         {{0.25f, RGB(127, 0, 0)}, {0.45f, RGB(255, 0, 0)}, {0.55f, RGB(255, 127, 0)}, {0.6f, RGB(255, 255, 0)},
          {0.7f, RGB(0, 127, 0)}, {0.75f, RGB(0, 255, 255)}, {0.85f, RGB(0, 127, 255)}, {1.05f, RGB(0, 0, 255)},
          {kMax, RGB(0, 0, 127)}}},
        {Comparison, {5, 0, -1, 2, 4},
         {{-1, RGB(127, 0, 0)}, {-0.5f, RGB(255, 0, 0)}, {0.5f, RGB(0, 127, 0)}, {2, RGB(0, 0, 255)},
          {kMax, RGB(0, 0, 127)}}},
        {Comparison, {0.2f, 1, -0.2f, 0.2f, 3}, {{0.8f, RGB(127, 0, 0)}, {1.2f, RGB(0, 127, 0)}, {kMax, RGB(0, 0, 127)}}},
        {Comparison, {0.2f, 1, -1, 1, 2}, {{1.2f, RGB(0, 127, 0)}, {kMax, RGB(0, 0, 127)}}},
        {Comparison, {0.2f, 1, -1, 1, 0}, {}},
        {HeightChange, {0.5f, 7, -2, 2, 9},
         {{-2, RGB(153, 0, 0)}, {-1.25f, RGB(153, 0, 0)}, {-0.875f, RGB(153, 51, 51)}, {-0.5f, RGB(153, 102, 102)},
          {0.5f, RGB(153, 153, 153)}, {0.875f, RGB(102, 102, 153)}, {1.25f, RGB(51, 51, 153)}, {2, RGB(0, 0, 153)},
          {kMax, RGB(0, 0, 153)}}},
        {HeightChange, {0.5f, 0, 1, 2, 5},
         {{-1, RGB(153, 0, 0)}, {-0.5f, RGB(153, 0, 0)}, {0.5f, RGB(153, 153, 153)}, {2, RGB(0, 0, 153)},
          {kMax, RGB(0, 0, 153)}}},
        {HeightChange, {0.5f, 7, -2, 2, 3},
         {{-0.5f, RGB(153, 0, 0)}, {0.5f, RGB(153, 153, 153)}, {kMax, RGB(0, 0, 153)}}},
        {HeightChange, {0.5f, 0, -2, 2, 1}, {{kMax, RGB(153, 153, 153)}}},
        {OrientationChange, {0, 0, 0, 90, 0},
         {{0, RGB(0, 127, 255)}, {30, RGB(63, 127, 191)}, {60, RGB(127, 127, 127)}, {90, RGB(191, 127, 63)},
          {kMax, RGB(255, 127, 0)}}},
        {OrientationChange, {0, 0, 5, 5, 3},
         {{4.999f, RGB(0, 127, 255)}, {5.001f, RGB(127, 127, 127)}, {kMax, RGB(255, 127, 0)}}},
        {OrientationChange, {0, 0, 1, 2, 2}, {{1, RGB(0, 127, 255)}, {kMax, RGB(255, 127, 0)}}},
        {Length, {0, 0, 0, 9, 0},
         {{0, RGB(255, 0, 0)}, {1, RGB(229, 51, 25)}, {2, RGB(204, 102, 51)}, {3, RGB(178, 153, 76)},
          {4, RGB(153, 204, 102)}, {5, RGB(102, 204, 153)}, {6, RGB(76, 153, 178)}, {7, RGB(51, 102, 204)},
          {8, RGB(25, 51, 229)}, {9, RGB(0, 0, 255)}, {kMax, RGB(0, 0, 127)}}},
        {Length, {0, 0, 0, 8, 10},
         {{0, RGB(255, 0, 0)}, {1, RGB(226, 56, 28)}, {2, RGB(198, 113, 56)}, {3, RGB(169, 170, 85)},
          {4, RGB(0, 255, 0)}, {5, RGB(85, 170, 169)}, {6, RGB(56, 113, 198)}, {7, RGB(28, 56, 226)},
          {8, RGB(0, 0, 255)}, {kMax, RGB(0, 0, 127)}}},
        {Length, {0, 0, 5, 5, 2}, {{4.999f, RGB(0, 255, 0)}, {kMax, RGB(0, 0, 127)}}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        // Names the index of the case in a failure message, since the helper's own line is the
        // same for all of them.
        SCOPED_TRACE(&c - cases);
        ExpectEntries(DefaultEntries(c.mode, c.settings), c.expected);
    }
}

TEST(SchemeBuilders, ModesWithoutARangeAreLeftAlone)
{
    for (const ColorizationMode mode : {None, ToolNumber, OperationNumber, MarkParts, GougeExcess, RemovedMaterial})
    {
        // No value at all is expected, unlike the empty map that a comparison with a count of 0
        // returns.
        EXPECT_FALSE(DefaultEntries(mode, {0.1f, 0, -1, 1, 9}));
        EXPECT_FALSE(FittedEntries({{1, kA}, {2, kB}}, mode, 0, 4));
    }
}

TEST(SchemeBuilders, FittingKeepsTheColoursAndTheOpenTop)
{
    struct Case
    {
        ColorizationMode mode;
        ColorMap entries;
        // The new limits, in either order: 4 and 0 stretch the length keys 0, 1, 2 to 0, 2, 4.
        float a, b;
        ColorMap expected;
    };
    // Each side of zero is scaled by itself. With limits -3 and 4, key -1 is multiplied by 3, and
    // keys 1 and 2 by 2. A side without room loses its entries: from 0.5 to 4 the negative key
    // goes, and from -3 to 0 the first positive colour, kB, takes over the open top.
    const ColorMap bothSides{{-1, kA}, {1, kB}, {2, kC}, {kMax, kD}};
    const Case cases[] = {
        {Length, {{0, kA}, {1, kB}, {2, kC}, {kMax, kD}}, 4, 0, {{0, kA}, {2, kB}, {4, kC}, {kMax, kD}}},
        {OrientationChange, {{0, kA}, {1, kB}}, 5, 5, {{4.999f, kA}, {5.001f, kB}}},
        {HeightChange, bothSides, -3, 4, {{-3, kA}, {2, kB}, {4, kC}, {kMax, kD}}},
        {Comparison, bothSides, 0.5f, 4, {{2, kB}, {4, kC}, {kMax, kD}}},
        {HeightChange, bothSides, -3, 0, {{-3, kA}, {kMax, kB}}},
        // Without a positive key, the topmost colour goes on upward.
        {HeightChange, {{-2, kA}, {-1, kB}}, -4, 0, {{-4, kA}, {-2, kB}, {kMax, kB}}},
        // A zero limit.
        {HeightChange, {{-1, kA}, {0, kB}, {kMax, kC}}, -2, 2, {{-2, kA}, {0, kB}, {kMax, kC}}},
        {HeightChange, {{0, kA}, {1, kB}, {kMax, kC}}, -2, 2, {{0, kA}, {2, kB}, {kMax, kC}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        ExpectEntries(FittedEntries(c.entries, c.mode, c.a, c.b), c.expected);
    }
}

TEST(SchemeBuilders, RoundingLeavesNoStrayKeyNearZero)
{
    // -0.3 and the tenths are not exact in binary, so a scaled key can land slightly off. With an
    // upper limit of 0 the positive class must merge into the open top, leaving exactly two
    // entries for all 99 limits from -0.1 to -9.9.
    for (int tenths = 1; tenths < 100; ++tenths)
        ExpectEntries(EntriesRescaledAroundZero({{-0.3f, kA}, {1, kB}}, tenths / -10.0f, 0),
                      {{tenths / -10.0f, kA}, {kMax, kB}});
}

TEST(SchemeBuilders, NothingIsFittedWithoutARangeOnEitherSide)
{
    const ColorMap entries{{-1, kA}, {1, kB}, {kMax, kC}};
    // This function wants the limits in ascending order, whereas FittedEntries above accepts 4 and
    // 0.
    EXPECT_FALSE(RescaledEntries(entries, 2, 1));
    // One finite key has no width that could be scaled.
    EXPECT_FALSE(RescaledEntries({{1, kA}, {kMax, kB}}, 0, 1));
    EXPECT_FALSE(FittedEntries(entries, HeightChange, 3, 3));
    EXPECT_FALSE(EntriesRescaledAroundZero(entries, -1e-7f, 1e-7f));
    // Both limits fit into a float, but their distance of 5e38 does not, as the largest float is
    // about 3.4e38.
    EXPECT_FALSE(RescaledEntries(entries, -3e38f, 2e38f)) << "an entry would be lost";
}

TEST(SchemeBuilders, NoSettingsLeadToAKeyThatIsNotFinite)
{
    // Includes a denormal, both ends of the float range, infinity and NaN, used for either limit
    // and for the first setting.
    const float values[] = {0, 1e-40f, -1, 2, kMax, -kMax, INFINITY, NAN};
    const ColorMap lists[] = {{}, {{kMax, kA}}, {{0, kA}}, {{0, kA}, {kMax, kB}}, {{-1e-40f, kA}, {1e-40f, kB}}};
    // Returning no value is fine here; only keys that are returned get checked. A NaN fails as
    // well, because its comparisons are false.
    const auto expectFinite = [](const std::optional<ColorMap>& entries) {
        for (const auto& [key, color] : entries.value_or(ColorMap()))
            EXPECT_TRUE(kOpenBottom < key && key <= kOpenTop) << key;
    };
    for (const ColorizationMode mode : {Comparison, Length, HeightChange, OrientationChange})
    {
        for (const float a : values)
        {
            for (const float b : values)
            {
                for (const int count : {-3, 0, 1, 2, 3, 4, 9})
                    expectFinite(DefaultEntries(mode, {a, 0, a, b, count}));
                for (const ColorMap& entries : lists)
                    expectFinite(FittedEntries(entries, mode, a, b));
            }
        }
    }
}

} // namespace
