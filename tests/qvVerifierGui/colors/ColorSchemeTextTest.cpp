/*
 * Checks the text form of a colour scheme and the conversions between scheme entries and colour
 * maps. An entry is written as key, red, green and blue with a semicolon after it, and the reader
 * also takes several looser forms. The round trip runs from a map through entries, text, parsed
 * entries and a host scheme back to a map, and must lose nothing on the way.
 */
#include "qvVerifierGui/panels/colorization/ColorSchemeText.h"

#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"
#include "sample_host/library/ColorScheme.h"
#include "tests/support/PrintText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using Entries = std::vector<SchemeEntry>;

// Fixed to a mode that takes any number of entries; the removed material, which keeps one, has its
// own test below.
Entries Parse(const misc::qvstring& text)
{
    return ParseSchemeText(text, ColorizationMode::Length);
}

TEST(ColorSchemeText, WritesSixDecimalsAndAWordForTheOpenTop)
{
    const ColorMap entries{{0.5f, RGB(255, 128, 0)}, {kOpenTop, RGB(255, 0, 0)}};
    EXPECT_EQ(FormatSchemeText(ListEntries(entries)),
              L"0.500000,1.000000,0.501961,0.000000;max,1.000000,0.000000,0.000000;");

    host::ColorScheme scheme;
    scheme.AddEntry(7, 1, 1, 1);
    // Storing replaces the entry with key 7 that was there. A channel of 2 is outside 0 to 1 and
    // is written as it is, not clamped.
    StoreEntries({{-1.25f, 0.3f, 0.765625f, 2}}, scheme);
    EXPECT_EQ(FormatSchemeText(ListEntries(scheme)), L"-1.250000,0.300000,0.765625,2.000000;");
}

TEST(ColorSchemeText, AKeyHasTheDecimalsThatGiveItBackAndNoFewerThanSix)
{
    // 0.05 mm in inches, which six decimals would make 0.001969.
    const float inches = 0.05f / 25.4f;
    EXPECT_EQ(FormatSchemeText({{inches, 1, 0, 0}, {0.05f, 0, 1, 0}}),
              L"0.001968504,1.000000,0.000000,0.000000;0.050000,0.000000,1.000000,0.000000;");

    // The extremes matter here: the smallest denormal and -1e-30 would be written as zero with six
    // decimals, and the large values need many digits before the point.
    const float keys[] = {inches,      -inches, 1 / 3.0f, 1e-7f, -1e-30f, std::numeric_limits<float>::denorm_min(),
                          16777215.0f, 1e30f,   -3.4e38f};
    for (const float key : keys)
        EXPECT_EQ(Parse(FormatSchemeText({{key, 1, 0, 0}})).at(0).key, key);
}

TEST(ColorSchemeText, NoSchemeGivesTheEmptyText)
{
    EXPECT_EQ(qvVrfBarColorization::ColorMapToText(nullptr), L"");
    EXPECT_EQ(qvVrfBarColorization::ColorSchemeToText(nullptr), L"");
}

TEST(ColorSchemeText, ReadsEveryAcceptedForm)
{
    // Three numbers without a key take their position as key, and the last entry takes the open
    // top: 1, 2, max. A six-number part holds two such entries. "max" counts as the open top only
    // at the end; as the fourth of five entries it becomes key 4. Quotes keep a semicolon inside
    // one field, so "4;5" reads as 4.
    const std::pair<const wchar_t*, Entries> cases[] = {
        {L"", {}},
        {L" ;;\r\n; ", {}},
        {L"0.5,1,0,0;max,0,0,1", {{0.5f, 1, 0, 0}, {kOpenTop, 0, 0, 1}}},
        {L"\t0.5, 1 ,0,0 ;;\r\n max,0,0,1;", {{0.5f, 1, 0, 0}, {kOpenTop, 0, 0, 1}}},
        {L"1,0,0;0,1,0;0,0,1;", {{1, 1, 0, 0}, {2, 0, 1, 0}, {kOpenTop, 0, 0, 1}}},
        {L"2.5,1,0,0, 3.5,0,1,0;", {{2.5f, 1, 0, 0}, {3.5f, 0, 1, 0}}},
        {L"9,1,1,1;1,0,0,0,1,0;max,0,0,1;8,0,0,0",
         {{9, 1, 1, 1}, {2, 1, 0, 0}, {3, 0, 1, 0}, {4, 0, 0, 1}, {8, 0, 0, 0}}},
        {L" max ,1,0,0;", {{kOpenTop, 1, 0, 0}}},
        {L"\"4;5\",1,0,0", {{4, 1, 0, 0}}},
    };
    for (const auto& [text, entries] : cases)
        EXPECT_EQ(Parse(text), entries) << misc::qvstring(text).ToUtf8();
}

TEST(ColorSchemeText, GarbageGivesOnlyWholeEntriesOfFiniteNumbers)
{
    // A field gives the number it starts with, so "0.5abc" is 0.5 and "x" is 0. Keys that are not
    // finite are replaced by positions, as if absent, and such channels become 0. Parts with 2, 5
    // or 7 numbers are dropped whole, while the part after them is still read.
    const std::pair<const wchar_t*, Entries> cases[] = {
        {L"1,x,0.5abc,0", {{1, 0, 0.5f, 0}}},
        {L"nan,1,0,0;-inf,0,1,0;1e99,0,0,1;nan,nan,inf,1",
         {{1, 1, 0, 0}, {2, 0, 1, 0}, {3, 0, 0, 1}, {kOpenTop, 0, 0, 1}}},
        {L"1,2;5,1,0,0,1;5,1,0,0,1,1,1;6,0,1,0", {{6, 0, 1, 0}}},
        {L"Auto", {}},
    };
    for (const auto& [text, entries] : cases)
        EXPECT_EQ(Parse(text), entries) << misc::qvstring(text).ToUtf8();
}

TEST(ColorSchemeText, TheRemovedMaterialHasOnlyItsFirstEntry)
{
    EXPECT_EQ(ParseSchemeText(L"1,0,0.765625,0.765625,5,1,0,0;2,1,1,1;", ColorizationMode::RemovedMaterial),
              (Entries{{1, 0, 0.765625f, 0.765625f}}));
}

TEST(ColorSchemeText, EveryByteSurvivesTenSavesAndLoads)
{
    ColorMap original{{kOpenTop, RGB(2, 2, 2)}};
    // The keys are multiples of 0.25 and thus exact in a float. Red, green and blue each run
    // through all 256 values, since RGB keeps the low byte of byte * 7 and 7 is odd.
    for (int byte = 0; byte < 256; ++byte)
        original[(byte - 100) * 0.25f] = RGB(byte, 255 - byte, byte * 7);

    ColorMap entries = original;
    for (int run = 0; run < 10; ++run)
    {
        host::ColorScheme scheme;
        // The risky step is the byte: 2 is written as 0.007843, and 0.007843 * 255 = 1.999965
        // would truncate to 1. Ten runs let even a small drift add up.
        StoreEntries(Parse(FormatSchemeText(ListEntries(entries))), scheme);
        entries = ToColorMap(ListEntries(scheme));
    }
    EXPECT_EQ(entries, original);
}

TEST(ColorMap, ChannelsAreTruncatedAndWrap)
{
    // The channel is multiplied by 255, cut toward zero and reduced to its low byte: 1.5 gives 382
    // and 382 - 256 = 126; -0.5 gives -127 and -127 + 256 = 129. Values too large for an integer,
    // and NaN, give 0.
    const std::pair<float, int> cases[] = {{0, 0},     {0.5f, 127}, {1, 255},      {1.5f, 126}, {-0.5f, 129},
                                           {1e30f, 0}, {-1e30f, 0}, {INFINITY, 0}, {NAN, 0}};
    for (const auto& [channel, byte] : cases)
        EXPECT_EQ(ChannelToByte(channel), byte) << channel;
    EXPECT_EQ(FractionsToColor(1, 0.5, 0.007843), RGB(255, 127, 1));
}

TEST(ColorMap, KeepsTheLastColourOfAKeyAndNoKeyThatIsNotFinite)
{
    EXPECT_EQ(ToColorMap({{1, 1, 0, 0}, {NAN, 0, 1, 0}, {INFINITY, 0, 1, 0}, {1, 0, 0, 1}}),
              (ColorMap{{1, RGB(0, 0, 255)}}));
}

TEST(ColorMap, TheRangeLeavesOutTheOpenTopUnlessItIsAlone)
{
    const auto range = [](const ColorMap& entries) {
        return std::pair(RangeOfKeys(entries).minimum, RangeOfKeys(entries).maximum);
    };
    // The open top would stretch the range without limit, so 2 is the maximum here. Alone it is
    // both ends, and an empty map gives 0 and 0.
    EXPECT_EQ(range({{-1, 0}, {2, 0}, {kOpenTop, 0}}), std::pair(-1.0f, 2.0f));
    EXPECT_EQ(range({{-1, 0}, {2, 0}}), std::pair(-1.0f, 2.0f));
    EXPECT_EQ(range({{kOpenTop, 0}}), std::pair(kOpenTop, kOpenTop));
    EXPECT_EQ(range({}), std::pair(0.0f, 0.0f));
}

} // namespace
