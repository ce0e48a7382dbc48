/*
 * Checks the value grid that sets the range of a gradient or comparison scheme, from typed text to
 * the keys handed to the verifier. Typed values either make the range user-defined or are refused
 * without a trace, while the automatic and the gouge and excess ranges are worked out from lengths
 * that the host gives. Later tests change the display units, store and load schemes and offsets,
 * and feed in values that are not finite or would overflow. Limits and offsets must keep their
 * real length throughout, and no key may become infinite or undefined.
 */
#include "qvVerifierGui/panels/colorization/ColorSchemeText.h"
#include "tests/qvVerifierGui/panels/colorization/ColorizationTest.h"
#include "tests/qvVerifierGui/support/ScriptedTexts.h"

#include <cmath>
#include <limits>

namespace test
{
namespace
{

using testing::ElementsAre;
using testing::FloatEq;

class Range : public ColorizationTest
{
protected:
    void StartIn(ColorizationMode mode)
    {
        // Values are shown with three decimals.
        verifier.precision = 0.05f;
        Start();
        Choose(mode);
    }

    // Types into the row's value cell, and returns what the grid then shows.
    std::string Type(int row, const wchar_t* text)
    {
        // Refused text still counts as accepted by the cell, so a refusal shows as an unchanged
        // column. A read-only cell would fail here instead.
        EXPECT_TRUE(Cells().Type(row, 1, text));
        return GridColumn();
    }
};

TEST_F(Range, AnAutomaticOneHasTheDefaultsOfItsMode)
{
    StartIn(Length);
    EXPECT_EQ(GridColumn(0), "Range|Minimum|Maximum|Number of colors");
    // Gradient rows are numbered from 0: type, minimum, maximum, count. The tests below address
    // them by these numbers.
    EXPECT_EQ(GridColumn(), "Automatic|0.1 mm|0.8 mm|9");
    EXPECT_TRUE(Rows().IsReadOnly());
    Choose(HeightChange);
    EXPECT_EQ(GridColumn(), "Automatic|-0.8 mm|0.8 mm|9");
    Choose(OrientationChange);
    EXPECT_EQ(GridColumn(), "Automatic|0 deg/mm|1 deg/mm|9");
    Choose(Comparison);
    // The comparison has two rows more: type, offset, a "Limit" heading, minimum, maximum, count.
    // Its minimum is therefore row 3, its maximum row 4 and its count row 5.
    EXPECT_EQ(GridColumn(), "Automatic|0 mm|Limit|-0.08 mm|0.08 mm|9");
    // The limits lie eight steps from zero: 8 * 0.01 = 0.08.
    EXPECT_FLOAT_EQ(verifier.schemes.Find(Comparison)->GetStep(), 0.01f);
}

TEST_F(Range, EditingAGradientMakesItUserDefinedAndFitsOrRemakesItsColors)
{
    StartIn(Length);
    EXPECT_EQ(Type(2, L"1.5 mm"), "User-defined|0.1 mm|1.5 mm|9");
    EXPECT_TRUE(AsksForRefresh());
    PickColor(0, kOddColor);
    EXPECT_EQ(Type(1, L"0.5"), "User-defined|0.5 mm|1.5 mm|9");
    // Nine colours have eight finite keys and so seven equal steps between 0.5 and 1.5. Row 0 is
    // the open class above 1.5, and row 1 starts at 1.5 - 1/7 = 1.3571.
    EXPECT_EQ(Rows().GetItemText(1, 1), "1.3571");
    // Moving a limit refits the keys but keeps the colours, including the one picked by hand.
    EXPECT_EQ(Swatches().front(), kOddColor);

    // The unit shown may stay behind the number, but no other text, and not the other unit.
    for (const wchar_t* unusable :
         {L"", L"mm", L"nan", L"inf", L"1e99", L"0,7", L"0,7 mm", L"0.7x", L"0.7 in", L"0.7\u2082"})
        EXPECT_EQ(Type(1, unusable), "User-defined|0.5 mm|1.5 mm|9") << misc::qvstring(unusable).ToUtf8();
    EXPECT_EQ(Type(1, L" 0.7mm "), "User-defined|0.7 mm|1.5 mm|9");
    // The cases build on each other. 200 is cut to 101, 1 is raised to 3, and -4 also ends at 101.
    // After the 5, unusable text leaves 5 in place until " 7 " is taken with its blanks.
    for (const auto& [typed, count] : {std::pair{L"200", 101},
                                       {L"1", 3},
                                       {L"-4", 101},
                                       {L"5", 5},
                                       {L"7,5", 5},
                                       {L"7\u2082", 5},
                                       {L"7.5", 5},
                                       {L"7e1", 5},
                                       {L"7 colours", 5},
                                       {L" 7 ", 7}})
    {
        Type(3, typed);
        EXPECT_EQ(Rows().GetItemCount(), count);
    }
    // A new count makes the colours anew, so the picked one is gone.
    EXPECT_NE(Swatches().front(), kOddColor);

    ChooseRangeType(RangeType::Automatic);
    EXPECT_EQ(GridColumn(), "Automatic|0.1 mm|0.8 mm|9");
}

TEST_F(Range, TheComparisonRefusesCrossedLimitsAndTooManyColors)
{
    StartIn(Comparison);
    EXPECT_EQ(Type(4, L"0.04"), "User-defined|0 mm|Limit|-0.08 mm|0.04 mm|9");
    // The first key above zero is an eighth of the upper limit, 0.04 / 8 = 0.005, in line with the
    // step of 0.01 for 0.08.
    EXPECT_FLOAT_EQ(Rows().GetEntries().upper_bound(0)->first, 0.005f);

    const ColorMap entries = Rows().GetEntries();
    // A maximum below the minimum, a minimum above the maximum and a count that is too high. Each
    // is refused as a whole, so not even the keys change.
    for (const auto& [row, text] : {std::pair{4, L"-0.5"}, {3, L"0.5"}, {5, L"101"}})
        EXPECT_EQ(Type(row, text), "User-defined|0 mm|Limit|-0.08 mm|0.04 mm|9");
    EXPECT_EQ(Rows().GetEntries(), entries);

    ASSERT_TRUE(Cells().Spin(5, 1, 1));
    // One spin step adds two colours, from 9 to 11, which keeps the count odd.
    EXPECT_EQ(Rows().GetItemCount(), 11);
    EXPECT_EQ(Type(5, L"1"), "User-defined|0 mm|Limit|-0.08 mm|0.04 mm|3");
    UseMenu(0, ID_RESET_RANGE);
    // The reset restores the limits, the offset and the count, but the range stays user-defined.
    EXPECT_EQ(GridColumn(), "User-defined|0 mm|Limit|-0.08 mm|0.08 mm|9");
}

TEST_F(Range, TheOffsetGoesToTheHostSurvivesARestartAndEndsWithTheToolpath)
{
    StartIn(Comparison);
    const ColorMap entries = Rows().GetEntries();
    log.Clear();
    Type(1, L"0.5");
    // The third column shows the limits moved by the offset: 0.5 - 0.08 = 0.42 and 0.5 + 0.08 =
    // 0.58. The keys in the list stay unshifted.
    EXPECT_THAT(GridColumn(2), testing::HasSubstr("With offset|0.42 mm|0.58 mm"));
    EXPECT_THAT(log.Only({"SetDeviationOffset"}), ElementsAre("SetDeviationOffset(0.5)"));
    EXPECT_EQ(Rows().GetEntries(), entries);

    RestartWithNewVerifier();
    // The verifier's schemes were emptied, so this offset can only come from the stored
    // parameters.
    EXPECT_EQ(verifier.schemes.Find(Comparison)->GetOffset(), 0.5f);
    Notify(&qvQuorvexPluginNotificationHandler::OnNewToolPathLoaded);
    // A new toolpath clears the offset alone. The range remains user-defined, as typing the offset
    // had made it.
    EXPECT_EQ(GridColumn(), "User-defined|0 mm|Limit|-0.08 mm|0.08 mm|9");
}

TEST_F(Range, GougeAndExcessFollowsTheHostsToleranceAndKeepsItsColors)
{
    StartIn(Comparison);
    auto& service = hostFacade.GetVerificationService();
    service.SetRelativeThreshold(0.05f, 0);
    service.SetOffsetToTarget(0.01f, 0);
    ChooseRangeType(RangeType::GougeExcess);
    EXPECT_EQ(GridColumn(), "Gouge and excess|0.01 mm|Limit|-0.05 mm|0.05 mm|3");
    // In this range type the limits follow the host's tolerance, and their cells take no input.
    EXPECT_FALSE(Cells().Type(3, 1, L"1"));
    PickColor(1, kOddColor);
    Click(ID_REFRESH_SCENE);
    // The target offset is added to both limits: -0.05 + 0.01 = -0.04 and 0.05 + 0.01 = 0.06.
    EXPECT_THAT(Keys(HostColors(Comparison)), ElementsAre(FloatEq(-0.04f), FloatEq(0.06f), kOpenTop));

    service.SetRelativeThreshold(0.25f, 0);
    // The panel takes up the new tolerance when it is told of it. The verifier gets the keys only
    // with the refresh.
    Controller().OnTargetOffsetChanged();
    EXPECT_TRUE(AsksForRefresh());
    Click(ID_REFRESH_SCENE);
    EXPECT_THAT(Keys(HostColors(Comparison)), ElementsAre(FloatEq(-0.24f), FloatEq(0.26f), kOpenTop));
    EXPECT_EQ(Swatches().at(1), kOddColor);

    UseMenu(1, ID_INSERT_COLOR_ABOVE);
    EXPECT_THAT(GridColumn(), testing::StartsWith("User-defined"));
    ChooseRangeType(RangeType::GougeExcess);
    // The inserted row is dropped with the return to three classes, but the picked colour stays in
    // the middle one.
    EXPECT_THAT(Swatches(), ElementsAre(RGB(0, 0, 127), kOddColor, RGB(127, 0, 0)));
}

TEST_F(Range, AutoAdjustTakesTheVerifiersDeviationsIfTheySpanAny)
{
    StartIn(Comparison);
    Click(ID_AUTO_ADJUST);
    EXPECT_EQ(GridColumn(), "User-defined|0 mm|Limit|-0.3 mm|0.2 mm|9");
    EXPECT_EQ(Rows().GetItemText(0, 1), "0.20000");

    // Equal deviations span no range, so the button leaves the earlier limits alone.
    verifier.deviationMinimum = verifier.deviationMaximum = 0;
    Click(ID_AUTO_ADJUST);
    EXPECT_EQ(GridColumn(), "User-defined|0 mm|Limit|-0.3 mm|0.2 mm|9");
}

TEST_F(Range, AutoAdjustFitsAGougeAndExcessOneToTheToleranceInstead)
{
    StartIn(Comparison);
    ChooseRangeType(RangeType::GougeExcess);
    hostFacade.GetVerificationService().SetRelativeThreshold(-0.25f, 0);
    Click(ID_AUTO_ADJUST);
    // The tolerance counts by its size: -0.25 gives limits of -0.25 and 0.25.
    EXPECT_EQ(GridColumn(), "Gouge and excess|0 mm|Limit|-0.25 mm|0.25 mm|3");
    EXPECT_THAT(Keys(Rows().GetEntries()), ElementsAre(-0.25f, 0.25f, kOpenTop));
}

TEST_F(Range, ShortListsAndZeroLimitsGiveOnlyFiniteKeys)
{
    Initialise();
    // Text that is no scheme, a scheme with only the open top class, and one whose single finite
    // key is 0. None of them leaves two different limits to divide a range by.
    for (const wchar_t* stored : {L"rubbish", L"max,1,0,0", L"0,1,0,0;max,0,1,0"})
    {
        for (const ColorizationMode mode : {Comparison, Length, HeightChange, OrientationChange})
        {
            SCOPED_TRACE(misc::qvstring(stored).ToUtf8() + " in mode " + std::to_string(static_cast<int>(mode)));
            StoreParams([&](Params& params) {
                params.SetComparisonColorScheme(stored);
                params.SetLengthColorScheme(stored);
                params.SetHeightchangeColorScheme(stored);
                params.SetOrientationchangeColorScheme(stored);
                params.SetWorkpieceDrawModes(mode);
            });
            Attach();
            MakeReady();
            const auto expectFinite = [] {
                for (const float key : Keys(Rows().GetEntries()))
                    EXPECT_TRUE(std::isfinite(key));
            };
            // The comparison does not show the reset button, so there is nothing to click.
            if (mode != Comparison)
                Click(ID_RESET_COLORS);
            expectFinite();
            // From the last row up to row 1, as row 0 holds the range type. The result of Type is
            // ignored because the heading row is visited as well, and the keys are checked after
            // each zero.
            for (int row = Cells().GetRowCount() - 1; row > 0; --row)
            {
                Cells().Type(row, 1, L"0");
                expectFinite();
            }
            ChooseRangeType(RangeType::Automatic);
            // Whatever was stored or typed, the automatic range has to bring back its nine
            // colours.
            EXPECT_EQ(Rows().GetItemCount(), 9);
            Free();
        }
    }
}

TEST_F(Range, AMissingTextWarnsOnceAndLeavesAUsableGrid)
{
    Start();
    ScriptedTexts texts;
    // Removed after Start, so that the text is first missed when Length fills the grid.
    texts.Remove(kTextRangeColorCount);
    Choose(Length);
    EXPECT_THAT(user.BoxTexts(), ElementsAre("Can't load resource file entries for section  ColorSchemeAdjustDlg"));
    EXPECT_EQ(Type(2, L"2"), "User-defined|0.1 mm|2 mm|9");
}

TEST_F(Range, AChangeOfUnitsRescalesTheLengthsShownOrNot)
{
    StartIn(HeightChange);
    // Set in a mode that is not shown when the units change, to see that hidden schemes are
    // rescaled too: 50.8 / 25.4 = 2.
    Type(2, L"50.8");
    Choose(Length);
    Type(2, L"25.4");

    Gui().SetDisplayUnits(measures::kUnitsInch);
    // 0.1 / 25.4 = 0.003937 and 25.4 / 25.4 = 1.
    EXPECT_EQ(GridColumn(), "User-defined|0.003937 in|1 in|9");
    Choose(HeightChange);
    EXPECT_EQ(GridColumn(), "User-defined|-0.031496 in|2 in|9");
    EXPECT_FLOAT_EQ(RangeOfKeys(HostColors(HeightChange)).maximum, 2);

    Choose(Comparison);
    view.deviationStep = 0.25f;
    Gui().SetDisplayUnits(measures::kUnitsMetric);
    // An automatic comparison is not rescaled but made anew from the host's step: 8 * 0.25 = 2.
    EXPECT_EQ(GridColumn(), "Automatic|0 mm|Limit|-2 mm|2 mm|9");
}

TEST_F(Range, AChangeOfUnitsTakesTheDecimalsOfTheDeviationsAgain)
{
    StartIn(Comparison);
    EXPECT_EQ(GridColumn(), "Automatic|0 mm|Limit|-0.08 mm|0.08 mm|9");

    // The host gives its precision in the units that it shows.
    verifier.precision = 0.05f / 25.4f;
    view.deviationStep = 0.01f / 25.4f;
    Gui().SetDisplayUnits(measures::kUnitsInch);
    // 0.08 / 25.4 = 0.00315, shown with the four decimals that follow from the finer precision.
    // The old precision would have given fewer.
    EXPECT_EQ(GridColumn(), "Automatic|0 in|Limit|-0.0031 in|0.0031 in|9");
}

// Each range type of the comparison, set up in either units, through the other units and back.
TEST_F(Range, AComparisonRangeKeepsItsLengthsAcrossAChangeOfUnits)
{
    struct Case
    {
        RangeType type;
        // The units in which the range is set up. The test then changes to the other units and
        // back to these.
        int firstUnits;
        const char* shownFirst;
        const char* shownInOther;
        // What is stored for a range that is made anew from the host's lengths; none for a user-defined one.
        const wchar_t* keyword;
    };
    constexpr int kMetric = measures::kUnitsMetric;
    constexpr int kInch = measures::kUnitsInch;
    constexpr const char* kAutomaticMm = "Automatic|0 mm|Limit|-0.08 mm|0.08 mm|9";
    constexpr const char* kAutomaticIn = "Automatic|0 in|Limit|-0.0031 in|0.0031 in|9";
    constexpr const char* kGougeExcessMm = "Gouge and excess|0.01 mm|Limit|-0.05 mm|0.05 mm|3";
    constexpr const char* kGougeExcessIn = "Gouge and excess|0.0004 in|Limit|-0.002 in|0.002 in|3";
    const Case cases[] = {
        {RangeType::Automatic, kMetric, kAutomaticMm, kAutomaticIn, L"auto"},
        {RangeType::Automatic, kInch, kAutomaticIn, kAutomaticMm, L"auto"},
        {RangeType::GougeExcess, kMetric, kGougeExcessMm, kGougeExcessIn, L"gougeExcess"},
        {RangeType::GougeExcess, kInch, kGougeExcessIn, kGougeExcessMm, L"gougeExcess"},
        {RangeType::UserDefined, kMetric, "User-defined|0.5 mm|Limit|-0.05 mm|0.05 mm|9",
         "User-defined|0.0197 in|Limit|-0.002 in|0.002 in|9", nullptr},
        {RangeType::UserDefined, kInch, "User-defined|0.5 in|Limit|-0.05 in|0.05 in|9",
         "User-defined|12.7 mm|Limit|-1.27 mm|1.27 mm|9", nullptr},
    };
    // The host's own lengths, which it gives in the units shown.
    const auto setHostUnits = [&](int units) {
        // Takes a length in millimetres and returns it in the units shown: 0.05 becomes about
        // 0.00197 for inches.
        const auto millimetres = [units](float length) {
            return length * static_cast<float>(measures::GetUnitsScaleFactor(kMetric, units));
        };
        auto& service = hostFacade.GetVerificationService();
        service.SetOffsetToTarget(millimetres(0.01f), 0);
        service.SetRelativeThreshold(millimetres(0.05f), 0);
        verifier.precision = millimetres(0.05f);
        view.deviationStep = millimetres(0.01f);
        hostFacade.SetDisplayUnitSystem(units);
    };
    const auto changeUnits = [&](int units) {
        // The host's lengths change first, because the panel reads them while it handles the
        // change of units.
        setHostUnits(units);
        Gui().SetDisplayUnits(units);
    };
    // A scale in single precision rounds; the stored text keeps six decimals.
    constexpr double kScaleRounding = 1e-6;
    constexpr double kStoredRounding = 5e-7;
    const auto expectLengths = [](const std::vector<float>& keys, const std::vector<float>& first, double factor,
                                  const char* what, double textRounding = 0) {
        ASSERT_EQ(keys.size(), first.size()) << what;
        for (std::size_t index = 0; index < keys.size(); ++index)
        {
            // The open top is a marker and not a length, so it must come through unscaled.
            const double expected = first[index] == kOpenTop ? kOpenTop : first[index] * factor;
            EXPECT_NEAR(keys[index], expected, std::abs(expected) * kScaleRounding + textRounding)
                << what << ", key " << index;
        }
    };
    const auto save = [&] {
        Gui().SaveParams(IniPath(), true);
        return StoredParams().GetComparisonColorScheme();
    };

    Initialise();
    for (const Case& row : cases)
    {
        SCOPED_TRACE(std::string("from ") + row.shownFirst);
        // The file and the schemes are cleared so that the range of one case cannot be loaded into
        // the next.
        std::filesystem::remove(IniPath().GetWString());
        verifier.schemes = {};
        setHostUnits(kMetric);
        Attach();
        MakeReady();
        // The attach has handed the host an offset of its own.
        changeUnits(row.firstUnits);
        Choose(Comparison);
        if (row.type != RangeType::Automatic)
            ChooseRangeType(row.type);
        if (row.type == RangeType::UserDefined)
        {
            // Offset, minimum and maximum in the first units. For inches the other column then
            // reads 0.5 * 25.4 = 12.7 and 0.05 * 25.4 = 1.27.
            Type(1, L"0.5");
            Type(3, L"-0.05");
            Type(4, L"0.05");
        }
        Click(ID_REFRESH_SCENE);
        ASSERT_EQ(GridColumn(), row.shownFirst);
        // Taken after the refresh, when the list and the host agree. All later keys are measured
        // against these and not against the previous step.
        const std::vector<float> listed = Keys(Rows().GetEntries());
        const std::vector<float> handedOver = Keys(HostColors(Comparison));
        const float offset = verifier.schemes.Find(Comparison)->GetOffset();

        const int other = row.firstUnits == kMetric ? kInch : kMetric;
        for (const int units : {other, row.firstUnits})
        {
            // Relative to the first units, so it is 1 on the way back, and rounding that added up
            // over two changes would show.
            const double factor = measures::GetUnitsScaleFactor(row.firstUnits, units);
            changeUnits(units);
            EXPECT_EQ(GridColumn(), units == other ? row.shownInOther : row.shownFirst);
            expectLengths(Keys(Rows().GetEntries()), listed, factor, "listed");
            // The host gets a user-defined range at once; the others are made anew, and go with the refresh.
            EXPECT_EQ(AsksForRefresh(), row.keyword != nullptr);
            if (AsksForRefresh())
                Click(ID_REFRESH_SCENE);
            expectLengths(Keys(HostColors(Comparison)), handedOver, factor, "handed over");
            // The tolerance scales with the offset, so an offset of 0 has to stay exactly 0.
            EXPECT_NEAR(verifier.schemes.Find(Comparison)->GetOffset(), offset * factor, offset * kScaleRounding);
            // A derived range is stored as its keyword and no keys, so it can be worked out again
            // in any units. Only a user-defined one stores its lengths.
            if (row.keyword)
                EXPECT_EQ(save(), row.keyword);
            else
                expectLengths(Keys(ToColorMap(ParseSchemeText(save(), Comparison))), handedOver, factor, "stored",
                              kStoredRounding);
            EXPECT_EQ(StoredParams().GetDisplayUnitSystem(), units);
            EXPECT_NEAR(StoredParams().GetDeviationGraphicOffset(), offset * factor, kStoredRounding);
        }
        Free();
    }
}

// Such an offset would be handed to the host, shown and stored again at every later start.
TEST_F(Range, AStoredOffsetThatGivesNoFiniteNumberInTheUnitsShownIsNone)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct
    {
        float offset;
        int units;
    } stored[] = {
        {kInfinity, measures::kUnitsMetric},
        {-kInfinity, measures::kUnitsMetric},
        {std::nanf(""), measures::kUnitsMetric},
        // Stored in inches and shown in millimetres, it passes what a float holds.
        {2e38f, measures::kUnitsInch},
    };
    Start();
    for (const auto& [offset, units] : stored)
    {
        SCOPED_TRACE(offset);
        // As a host may hand them over, whatever its file holds.
        Params params({}, L"verifier", false, false);
        params.SetDisplayUnitSystem(units);
        params.SetDeviationGraphicOffset(offset);
        params.SetWorkpieceDrawModes(Comparison);
        // Loaded straight into the controller, past the stored file.
        Controller().LoadParams(params);

        EXPECT_EQ(verifier.schemes.Find(Comparison)->GetOffset(), 0);
        Gui().SaveParams(IniPath(), false);
        // Saving must write the 0 as well, or the bad value would come back at the next load.
        EXPECT_EQ(StoredParams().GetDeviationGraphicOffset(), 0);
    }
}

TEST_F(Range, AValueThatAChangeOfUnitsWouldTakeBeyondTheOpenTopIsNotTaken)
{
    const auto changeUnits = [&](int units) {
        hostFacade.SetDisplayUnitSystem(units);
        Gui().SetDisplayUnits(units);
    };
    // From inches a length grows, and from millimetres a quantity per length.
    const struct
    {
        ColorizationMode mode;
        // The units from which a change makes the value larger. One inch is 25.4 mm, but 1 deg/mm
        // is 25.4 deg/in, so the two modes grow in opposite directions.
        int growingUnits;
    } modes[] = {{Length, measures::kUnitsInch}, {OrientationChange, measures::kUnitsMetric}};
    StartIn(Length);
    for (const auto& [mode, growingUnits] : modes)
    {
        Choose(mode);
        changeUnits(growingUnits);
        const std::string shown = Type(2, L"5");
        // 2e37 * 25.4 = 5.08e38 would not fit, so the value is refused at once, while 1e37 * 25.4
        // = 2.54e38 still does.
        EXPECT_EQ(Type(2, L"2e37"), shown) << static_cast<int>(mode);
        EXPECT_NE(Type(2, L"1e37"), shown) << static_cast<int>(mode);

        changeUnits(growingUnits == measures::kUnitsInch ? measures::kUnitsMetric : measures::kUnitsInch);
        // All nine keys must stay distinct after the change: a limit that reached the open top
        // would merge with it and leave eight.
        EXPECT_EQ(Keys(Rows().GetEntries()).size(), 9u) << static_cast<int>(mode);
        const std::string other = GridColumn();
        // In these units a change makes the value smaller, so the same number is accepted.
        EXPECT_NE(Type(2, L"2e37"), other) << static_cast<int>(mode);
    }
}

TEST_F(Range, AStoredOffsetThatIsNoFiniteNumberIsNone)
{
    StartIn(Comparison);
    for (const float offset : {std::nanf(""), INFINITY, -INFINITY})
    {
        // As a host may hand it over, whatever its file holds.
        Params params({}, L"verifier", false, false);
        params.SetDeviationGraphicOffset(offset);
        Controller().LoadParams(params);
        // Cleared after the load, so the log covers only the offsets sent while the mode is left
        // and entered again.
        log.Clear();
        Choose(Length);
        Choose(Comparison);

        EXPECT_EQ(GridColumn(), "Automatic|0 mm|Limit|-0.08 mm|0.08 mm|9") << offset;
        EXPECT_THAT(log.Only({"SetDeviationOffset"}), testing::Each("SetDeviationOffset(0)")) << offset;
        Controller().SaveParams();
        // SaveParams replaces the bad offset in the stored parameters, so the next pass and a
        // later load start from 0.
        EXPECT_EQ(StoredParams().GetDeviationGraphicOffset(), 0) << offset;
    }
}

TEST_F(Range, AStoredOffsetThatNoKeyHoldsInTheUnitsShownIsNone)
{
    // In inches, and beyond the open top in the millimetres shown.
    StoreParams([](Params& params) {
        params.SetDisplayUnitSystem(measures::kUnitsInch);
        // Finite in inches, but 1e38 * 25.4 = 2.54e39 in the millimetres shown, which no float
        // holds.
        params.SetDeviationGraphicOffset(1e38f);
    });
    StartIn(Comparison);
    EXPECT_EQ(GridColumn(), "Automatic|0 mm|Limit|-0.08 mm|0.08 mm|9");
    // The offset is dropped before it reaches the host, so the log has no call with another value.
    EXPECT_THAT(log.Only({"SetDeviationOffset"}), testing::Each("SetDeviationOffset(0)"));
    Controller().SaveParams();
    EXPECT_EQ(StoredParams().GetDeviationGraphicOffset(), 0);
}

TEST_F(Range, ALoadedGradientKeepsItsCentralClassWhenItsColorsAreMadeAnew)
{
    // Three classes with the finite keys -5 and 5.
    StoreParams([](Params& params) { params.SetHeightchangeColorScheme(L"-5,1,0,0;5,0,1,0;max,0,0,1"); });
    StartIn(HeightChange);
    Type(3, L"5");
    // Five classes need four finite keys. Equal steps would put the inner two at about -1.67 and
    // 1.67, but the central class stays narrow at -0.1 to 0.1.
    EXPECT_THAT(Keys(Rows().GetEntries()), ElementsAre(-5, -0.1f, 0.1f, 5, kOpenTop));
}

} // namespace
} // namespace test
