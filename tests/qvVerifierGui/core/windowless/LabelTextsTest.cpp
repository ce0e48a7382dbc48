/*
 * Checks the label texts from the loading of their formats to the finished lines, each closed by a
 * semicolon. The fixture scripts a short wording for every slot and loads it into a handler; tests
 * then format labels, or change texts and load again. Formats are kept by the handler from one
 * loading to the next, while the unit is looked up for each label. The last tests cover the check
 * of a whole library, which names unfit formats and puts the plug-in's own in their place.
 */
#include "qvVerifierGui/core/qvDrawLabelsHandler.h"

#include "foundation/errors/qvException.h"
#include "tests/qvVerifierGui/support/ScriptedTexts.h"
#include "tests/support/PrintText.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using Entry = qvDrawLabelsHandler::Entry;

class LabelTexts : public testing::Test
{
protected:
    // The order is that of the text numbers, counted from kTextLabelGouge. The two "%" slots are
    // unfit as formats, but no label uses them, so loading them does no harm.
    static constexpr const wchar_t* kFormats[kLabelFormatCount] = {
        L"gouge",      L"excess",    L"point",   L"at %1% %2% %3%",
        L"dev %1$.2f", L"raw %1%",   L"net %1%", L"part %1%",
        L"op %1%",     L"tool %1%",  L"%",       L"%",
        L"length %1%", L"index %1%", L" mm",     L" in"};

    LabelTexts()
    {
        for (unsigned slot = 0; slot < kLabelFormatCount; ++slot)
            texts.Set(kTextLabelGouge + slot, kFormats[slot]);
        handler.LoadLabelFormats();
    }

    // Setting the text alone would not reach the handler, which keeps the formats it has loaded.
    void Reload(TextId format, const wchar_t* wording)
    {
        texts.Set(format, wording);
        handler.LoadLabelFormats();
    }

    // Fixed here are position 1 2 3, deviation 0.75, index 2, part 4, tool -1 and metric units.
    misc::qvstring PointLabel(float offset, ColorizationMode mode, int operation) const
    {
        return handler.FormatPointLabel({1, 2, 3}, 0.75f, offset, 2, mode, 4, operation, -1, true);
    }

    test::ScriptedTexts texts;
    qvDrawLabelsHandler handler;
    // The operation number is above the range of a signed 32-bit integer, so a label shows it
    // correctly only if it is kept unsigned.
    Entry entry{.deviation = -0.5f, .position = {1, 2.5f, 3}, .operationNumber = 4000000000};
};

TEST_F(LabelTexts, ReportLabelsAddTheOffsetAndNameAToolFromZeroUp)
{
    EXPECT_EQ(handler.FormatGougeLabel(entry, 0, true), L"gouge mm;at 1 2.5 3;dev -0.50;");
    // With an offset the single deviation line becomes two: raw -0.5, and net -0.5 + -0.25 =
    // -0.75.
    EXPECT_EQ(handler.FormatGougeLabel(entry, -0.25f, false), L"gouge in;at 1 2.5 3;raw -0.5;net -0.75;");
    // The operation number was set all along, but it is shown only together with a tool.
    entry.toolNumber = 0;
    EXPECT_EQ(handler.FormatExcessLabel(entry, 0, true), L"excess mm;at 1 2.5 3;dev -0.50;tool 0;op 4000000000;");
}

TEST_F(LabelTexts, PointLabelsSubtractTheOffsetAndNameAnOperationFromOneUp)
{
    EXPECT_EQ(PointLabel(0, ColorizationMode::None, 0), L"point mm;at 1 2 3;dev 0.75;index 2;");
    // Here the net value is 0.75 - 0.25 = 0.5. Operation 1 brings in both the tool and the
    // operation line, even for tool -1.
    EXPECT_EQ(PointLabel(0.25f, ColorizationMode::Comparison, 1),
              L"point mm;at 1 2 3;raw 0.75;net 0.5;tool -1;op 1;index 2;");
    // Marking parts puts the part number in place of the deviation lines, whatever the offset.
    EXPECT_EQ(PointLabel(0.25f, ColorizationMode::MarkParts, 0), L"point mm;at 1 2 3;part 4;index 2;");
}

TEST_F(LabelTexts, WhatRoundsToNothingHasNoSign)
{
    // Two decimals are needed for the case: -0.004 would print as -0.00, while -0.5 must keep its
    // sign.
    Reload(kTextLabelPosition, L"at %1$.2f %2$.2f %3$.2f");
    entry.position = {-0.004f, -0.5f, -1e-9f};
    entry.deviation = -0.001f;
    EXPECT_EQ(handler.FormatGougeLabel(entry, 0, true), L"gouge mm;at 0.00 -0.50 0.00;dev 0.00;");
    // A negative tool number keeps its sign.
    EXPECT_EQ(handler.FormatPointLabel({0, 0, -0.001f}, -0.001f, 0, 2, ColorizationMode::Comparison, 4, 1, -1, true),
              L"point mm;at 0.00 0.00 0.00;dev 0.00;tool -1;op 1;index 2;");
}

TEST_F(LabelTexts, PartAndDistanceLabelsHaveNoHeader)
{
    EXPECT_EQ(handler.FormatPartLabel({1, 2, 3}, 7), L"at 1 2 3;index 7;");
    EXPECT_EQ(handler.FormatDistanceLabel(12.5f, false), L"length 12.5 in;");
}

TEST_F(LabelTexts, FormatsAreReadOnceButTheUnitForEveryLabel)
{
    handler.FormatGougeLabel(entry, 0, true);
    texts.Set(kTextLabelGouge, L"other");
    // The unit passes through formatting as well, so %% comes out as a single percent sign.
    texts.Set(kTextLabelUnitMetric, L" %%");
    EXPECT_EQ(handler.FormatGougeLabel(entry, 0, true), L"gouge %;at 1 2.5 3;dev -0.50;");
}

TEST_F(LabelTexts, TheDistanceIsFormattedTwice)
{
    // The first pass turns %%%% into %%, and the second, with the unit behind it, into %. With %%d
    // the first pass leaves %d, which asks for a value that the second pass does not have.
    Reload(kTextLabelDistance, L"%1% %%%%");
    EXPECT_EQ(handler.FormatDistanceLabel(2, true), L"2 % mm;");
    Reload(kTextLabelDistance, L"%1% %%d");
    EXPECT_THROW(handler.FormatDistanceLabel(2, true), std::exception);
}

TEST_F(LabelTexts, AnUnfitFormatFailsEachTimeItIsUsed)
{
    // One format asks for too many values, one takes none and one cannot be read. Each is tried
    // twice, since a failed use must not let the next one through.
    for (const wchar_t* format : {L"%1% %2%", L"none", L"%"})
    {
        Reload(kTextLabelIndex, format);
        EXPECT_THROW(handler.FormatPartLabel({}, 1), std::exception);
        EXPECT_THROW(handler.FormatPartLabel({}, 1), std::exception);
    }
    Reload(kTextLabelIndex, L"#%1%");
    EXPECT_EQ(handler.FormatPartLabel({}, 1), L"at 0 0 0;#1;");
}

TEST_F(LabelTexts, NewFormatsAreTakenAllOrNone)
{
    // The last text, the distance format, takes no value and makes the whole set fail. "%bad"
    // stays in the set that is accepted below, so that slot does not decide.
    qvDrawLabelsHandler::FormatTexts formats = {L"G",    L"E",    L"P",    L"%1%/%2%/%3%", L"d%1%", L"r%1%", L"n%1%",
                                                L"%bad", L"p%1%", L"o%1%", L"t%1%",        L"%1%",  L"",     L"unfit"};
    EXPECT_THROW(handler.SetLabelFormats(formats), misc::qvException);
    EXPECT_EQ(handler.FormatGougeLabel(entry, 0, true), L"gouge mm;at 1 2.5 3;dev -0.50;");

    formats.back() = L"l%1%";
    handler.SetLabelFormats(formats);
    // The set has no index format and no units, so these still come from the library.
    EXPECT_EQ(PointLabel(0, ColorizationMode::MarkParts, 3), L"P mm;1/2/3;p4;t-1;o3;index 2;");
    EXPECT_EQ(handler.FormatDistanceLabel(2, true), L"l2 mm;");
}

TEST_F(LabelTexts, TheFormatCheckSaysWhatIsWrong)
{
    // Returns the message of the error that the check must throw for this text and number of
    // values.
    const auto message = [](const wchar_t* text, unsigned count) {
        return test::Thrown<misc::qvException>([&] { qvDrawLabelsHandler::VerifyForBoostFormat(text, count); })
            .GetMessage();
    };
    EXPECT_EQ(message(L"%1%", 2), L"qvDrawLabelsHandler::VerifyForBoostFormat failed!\nNumber of arguments not "
                                  L"suficient!\nText :%1%.\nNumber of arguments expected: 2");
    EXPECT_EQ(message(L"x", 4), L"qvDrawLabelsHandler::VerifyForBoostFormat failed!\nCan't test this number of "
                                L"arguments!\nText :x.\nNumber of arguments expected: 4");
}

TEST_F(LabelTexts, ALibrarysFormatsThatDoNotTakeTheirValuesAreNamed)
{
    // Those that no label uses are checked as well.
    const TextId move = kTextLabelGouge + 10;
    const TextId distanceWord = kTextLabelGouge + 11;
    EXPECT_THAT(qvDrawLabelsHandler::ReplaceUnfitLibraryFormats(),
                ElementsAre(R"([VrfLabels] 11 "%" must take 1 value)", R"([VrfLabels] 12 "%" must take no value)"));
    // With these two made fit the library is in order, so each case below is named for its own
    // text alone.
    texts.Set(move, L"move %1%");
    texts.Set(distanceWord, L"distance");
    EXPECT_THAT(qvDrawLabelsHandler::ReplaceUnfitLibraryFormats(), IsEmpty());

    // A null wording removes the text, and a null named expects no complaint.
    struct Case
    {
        TextId format;
        const wchar_t* wording;
        const char* named;
    };
    const Case cases[] = {
        {kTextLabelDeviation, L"dev", R"([VrfLabels] 5 "dev" must take 1 value)"},
        {kTextLabelIndex, L"index %1% of %2%", R"([VrfLabels] 14 "index %1% of %2%" must take 1 value)"},
        {kTextLabelPosition, L"at %1% %2%", R"([VrfLabels] 4 "at %1% %2%" must take 3 values)"},
        {kTextLabelGouge, L"gouge %1%", R"([VrfLabels] 1 "gouge %1%" must take no value)"},
        {kTextLabelUnitMetric, L" 5%", R"([VrfLabels] 15 " 5%" must take no value)"},
        // The length is read again with the unit behind it.
        {kTextLabelDistance, L"length %1% %%",
         R"([VrfLabels] 13 "length %1% %%" must take 1 value, and a percent sign is written %%%% in it)"},
        {kTextLabelDistance, L"length %1% %%%%", nullptr},
        {kTextLabelTool, L"Werkzeug %1$d", nullptr},
        {kTextLabelUnitInch, L" (Zoll %%)", nullptr},
        // A missing one is the loading's to report.
        {kTextLabelOperation, nullptr, nullptr},
    };
    for (const Case& example : cases)
    {
        SCOPED_TRACE(example.format.number);
        if (example.wording)
            texts.Set(example.format, example.wording);
        else
            texts.Remove(example.format);
        const std::vector<misc::qvstring> named = qvDrawLabelsHandler::ReplaceUnfitLibraryFormats();
        if (example.named)
            EXPECT_THAT(named, ElementsAre(example.named));
        else
            EXPECT_THAT(named, IsEmpty());
        // Puts the fixture's wording back so that the next case starts from a fit library. This
        // works for slots whose fixture wording is fit, so a case must not use move or
        // distanceWord.
        texts.Set(example.format, kFormats[example.format.number - kTextLabelGouge.number]);
    }
}

TEST_F(LabelTexts, ThePlugInsOwnFormatsStandInForTheUnfitOnes)
{
    // Every slot becomes unfit, so the number of complaints must equal the number of slots.
    for (unsigned slot = 0; slot < kLabelFormatCount; ++slot)
        texts.Set(kTextLabelGouge + slot, L"%");
    EXPECT_EQ(qvDrawLabelsHandler::ReplaceUnfitLibraryFormats().size(), kLabelFormatCount);
    // A handler loaded before keeps its formats but for the units, which are asked for with each label.
    EXPECT_EQ(handler.FormatPartLabel({1, 2, 3}, 7), L"at 1 2 3;index 7;");
    EXPECT_EQ(handler.FormatDistanceLabel(2, false), L"length 2 (in);");

    handler.LoadLabelFormats();
    entry.toolNumber = 3;
    EXPECT_EQ(handler.FormatGougeLabel(entry, 0.25f, true),
              L"Gouge (mm);X 1.000  Y 2.500  Z 3.000;Deviation before offset: -0.5000;Deviation with offset: -0.2500;"
              L"Tool: 3;Operation: 4000000000;");
    EXPECT_EQ(handler.FormatExcessLabel(entry, 0, false),
              L"Excess (in);X 1.000  Y 2.500  Z 3.000;Deviation: -0.5000;Tool: 3;Operation: 4000000000;");
    EXPECT_EQ(PointLabel(0, ColorizationMode::MarkParts, 1),
              L"Point (mm);X 1.000  Y 2.000  Z 3.000;Part: 4;Tool: -1;Operation: 1;Index: 2;");
    EXPECT_EQ(handler.FormatDistanceLabel(2, false), L"Distance: 2.0000 (in);");
}

TEST_F(LabelTexts, OnlyEndedLinesAreCounted)
{
    // The count is added to, not set: 1 and two ended lines make 3. The longest is "ab" with 2
    // characters, as the unended rest is left out.
    std::uint32_t count = 1;
    std::int32_t longest = 0;
    qvDrawLabelsHandler::CountLabelLines(L"ab;c;not ended", count, longest);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(longest, 2);
}

} // namespace
