/*
 * Checks the arithmetic and text building behind the measure panel by calling free functions and
 * one static method with literal inputs, so no window is created. Points go through hit finding,
 * distance and angles, axis names through direction and description, and key combinations through
 * the zoom hint. The tables pair an input with the result expected of it, and unusable input has a
 * fixed answer too: no hit, an exception with a code, a zero or a neutral colour.
 */
#include "foundation/errors/CodedExceptions.h"
#include "qvVerifierGui/panels/measure/PartEvaluation.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "qvVerifierGui/panels/measure/ZoomHint.h"
#include "tests/qvVerifierGui/support/ScriptedTexts.h"
#include "tests/support/PrintText.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

#include <limits>

namespace
{

using testing::FloatNear;
using testing::Pointwise;

TEST(Measuring, APickHitsTheFirstPointStrictlyWithinATenthOfTheTolerance)
{
    // With a tolerance of 5 the reach is 0.5. The second point lies 0.25 from the first pick and
    // the third lies right on it, yet index 1 wins, because order counts and not nearness. A
    // tolerance of 0 hits nothing, not even at distance 0, since the comparison is strict.
    const std::vector<StockPoint> stored{{10, 0, 0}, {0, 0, 0}, {0, 0.25f, 0}};
    EXPECT_EQ(FindHit(stored, {0, 0.25f, 0}, 5), 1);
    EXPECT_EQ(FindHit(stored, {10, 0, 0.499f}, 5), 0);
    EXPECT_EQ(FindHit(stored, {10, 0, 0.5f}, 5), std::nullopt);
    EXPECT_EQ(FindHit(stored, {10, 0, 0}, 0), std::nullopt);
}

TEST(Measuring, AnglesAreThoseOfTheWayFromTheStartToTheEnd)
{
    // The last end differs by (2, 3, 6), which has length 7, so its first angle is acos(2/7), or
    // 73.398 degrees.
    const StockPoint start{1, 2, 3};
    const std::pair<StockPoint, std::array<float, 3>> cases[] = {
        {{8, 2, 3}, {0, 90, 90}},
        {{1, 2, -4}, {90, 90, 180}},
        {{0, 3, 3}, {135, 45, 90}},
        {{3, 5, 9}, {73.39845f, 64.62307f, 31.00272f}},
    };
    for (const auto& [end, angles] : cases)
        EXPECT_THAT(AnglesToAxes(start, end), Pointwise(FloatNear(1e-4f), angles));
    EXPECT_EQ(DistanceBetween(start, {3, 5, 9}), 7);
}

TEST(Measuring, EndsTooCloseToHaveALengthHaveNoAngles)
{
    // The square of 1e-30 is 1e-60, less than the smallest float, so two ends that differ can
    // still be without a length.
    for (const float apart : {0.0f, 1e-30f})
        EXPECT_EQ(test::Thrown<qvcadcamException>([&] { AnglesToAxes({}, {apart, 0, 0}); }).GetCode(), 2189u);
}

TEST(PartEvaluation, EachAxisTiltsTowardsItsOwnSides)
{
    // A tilt of 20 degrees and a turn of 30.
    const float along = 0.9396926f, first = 0.2961981f, second = 0.1710101f;
    // Here along is cos 20, first is sin 20 times cos 30 and second is sin 20 times sin 30. A
    // negative axis swaps first and second against its positive one. Names are case-sensitive, and
    // an unknown one gives the zero vector.
    const std::pair<const wchar_t*, std::array<float, 3>> cases[] = {
        {L"+X", {along, first, second}},
        {L"+Y", {second, along, first}},
        {L"+Z", {first, second, along}},
        {L"-X", {-along, second, first}},
        {L"-Y", {first, -along, second}},
        {L"-Z", {second, first, -along}},
        {L"+z", {0, 0, 0}},
        {L"", {0, 0, 0}},
    };
    for (const auto& [name, expected] : cases)
    {
        const auto [x, y, z] = qvVrfBarMeasure::DirectionFromAngles(name, 20, 30);
        EXPECT_THAT((std::array{x, y, z}), Pointwise(FloatNear(1e-6f), expected)) << misc::qvstring(name).ToUtf8();
    }
}

TEST(PartEvaluation, WhatIsNoUsableNumberIsNoAngle)
{
    EXPECT_EQ(ParseAngle(L" -12.5 "), -12.5);
    // The value -3e38 would still fit a float and is refused as well, so the limit is narrower
    // than the range of that type.
    EXPECT_EQ(ParseAngle(L"+2.5e1"), 25);
    // Only a text that is wholly a number: "2,5" is no 2, nor is "10 deg" a 10.
    for (const char* text : {"", "abc", "nan", "inf", "1e300", "-3e38", "1e39", "2,5", "-12.5 deg", "10x", "0x10"})
        EXPECT_EQ(ParseAngle(text), 0) << text;
    // Through the code page, a 1 and a subscript two would be a 12.
    for (const wchar_t* text : {L"1\u2082", L"\uff12.\uff15"})
        EXPECT_EQ(ParseAngle(text), 0);
}

TEST(PartEvaluation, TheResultNamesTheAxesAndThenTheTiltedDirection)
{
    const misc::qvstring axes = JoinDirections({L"+X", L"-Z"});
    const misc::qvstring tilted = DescribeTiltedDirection(L"+Z", 10, 45);
    EXPECT_EQ(DescribeFreeDirections(axes, tilted), L"+X, -Z, +Z f: 10.00 a:45.00");
    EXPECT_EQ(DescribeFreeDirections(axes, {}), L"+X, -Z");
    EXPECT_EQ(DescribeFreeDirections({}, tilted), L"+Z f: 10.00 a:45.00");
    EXPECT_EQ(DescribeFreeDirections({}, {}), L"none");
}

TEST(PartEvaluation, IdsRunRoundTheColoursAndAreNeutralWithoutOne)
{
    const ColorMap colors{{5, 100}, {6, 101}, {9, 102}};
    // An id picks by position and not by key: 2 gives the third colour, 3 wraps to the first and 4
    // to the second. Negative ids must not reach the remainder, down to the smallest int, which
    // has no positive counterpart.
    EXPECT_EQ(PartColor(colors, 3, 2), 102u);
    EXPECT_EQ(PartColor(colors, 3, 3), 100u);
    EXPECT_EQ(PartColor(colors, 3, 4), 101u);
    EXPECT_EQ(PartColor(colors, 3, -1), kNeutralPartColor);
    EXPECT_EQ(PartColor(colors, 3, std::numeric_limits<int>::min()), kNeutralPartColor);
    EXPECT_EQ(PartColor(colors, 20, 3), kNeutralPartColor);
    EXPECT_EQ(PartColor({}, 0, 1), kNeutralPartColor);
}

TEST(ZoomHint, NamesTheModifiersAndTheKeyTwice)
{
    test::ScriptedTexts texts;
    texts.Set(kTextHintStart, L"<");
    texts.Set(kTextHintMiddle, L"|");
    texts.Set(kTextHintEnd, L">");
    for (unsigned number = 66; number <= 82; ++number)
        texts.Set({kDialogsSection, number}, L"#" + std::to_wstring(number));

    using Keys = misc::qvKeyCombination;
    // Each text is its own number, so the result shows which texts were used: 67 plus the modifier
    // bits, then the key. The extended flag is no modifier bit here, as the last case still gives
    // 69.
    const std::pair<Keys, misc::qvstring> cases[] = {
        {Keys(256), L"#67#76"},
        {Keys(512, 1), L"#68#75"},
        {Keys(768, 2), L"#69#80"},
        {Keys(1024, 4), L"#71#77"},
        {Keys(2048, 7), L"#74#78"},
        {Keys(4096), L"#67#79"},
        {Keys('A', 3), L"#70A"},
        {Keys(VK_DELETE, misc::kModifierExtended | 2), L"#69" + misc::VKeyToName({VK_DELETE, true})},
    };
    for (const auto& [keys, name] : cases)
        EXPECT_EQ(MakeZoomHint(keys), L"<" + name + L"|" + name + L">");
    EXPECT_EQ(MakeZoomHint(Keys(0, misc::kModifierShift)), L"#66");
}

} // namespace
