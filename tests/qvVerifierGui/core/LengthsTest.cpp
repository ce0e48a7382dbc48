// Every length that the plug-in keeps, shows or stores, taken into the other units, through a save and a restart in
// them, and back.
#include "tests/qvVerifierGui/core/LengthsTest.h"

namespace test
{
namespace
{

// The value is set in the units of the first start, saved in the others, and taken back.
TEST_P(Lengths, KeepsItsSizeThroughTheOtherUnitsAndARestartInThem)
{
    // Both names refer into the test's own parameter. Here first is the unit system of the first
    // start, while row.first is the value to set, given in those units. SetUp has already
    // converted the host's values to that system and started the plug-in.
    const auto& [row, first] = GetParam();
    const int other = first == measures::kUnitsMetric ? measures::kUnitsInch : measures::kUnitsMetric;
    // Turns a length in the first units into the same length in the others: from millimetres, 25.4
    // times the factor is 1; from inches, 1 times the factor is 25.4.
    const double factor = measures::GetUnitsScaleFactor(first, other);
    // The value goes in while the first units are shown, so it needs no conversion. Rows that
    // store fixed settings or texts have 0 here and ignore it.
    row.set(*this, row.first);
    const Values asSet = Read(row);
    // What the row must read in the first units. Listed numbers win, as the five of PanelModes do.
    // A row of keys takes its first reading, because it reads the whole scheme and row.first is
    // just what was typed into the grid. Any other row expects the one value that was set.
    const std::vector<double> reference = !row.firstNumbers.empty() ? row.firstNumbers
                                          : asSet.areKeys           ? asSet.numbers
                                                                    : std::vector{row.first};
    // With an empty reference Check would compare nothing and pass, for instance when a scheme
    // holds no key but the open top.
    ASSERT_FALSE(reference.empty());
    // Check reads the row again instead of using asSet. For a row of keys this compares two
    // readings of one state, so its real test begins with the change of units. An assertion that
    // fails inside Check ends that call alone, and the steps below still run.
    Check(row, reference, "as set");
    // A copy, because the last check needs the numbers as they were in the first units.
    std::vector<double> inOther = reference;
    // From millimetres, a part point at 25.4 becomes 1, and an orientation change of 2.54 per
    // millimetre becomes 2.54 / (1 / 25.4) = 64.516 per inch. Model and Number values must read
    // the same in both systems.
    for (double& value : inOther)
        value = row.kind == Kind::Length ? value * factor : row.kind == Kind::PerLength ? value / factor : value;

    // The host's own offset, threshold and steps are scaled before the plug-in hears of the new
    // units, so it finds them already converted.
    ChangeUnits(other);
    Check(row, inOther, "in the other units");
    // The units stay as they are, so the same numbers are expected again. The host's offset and
    // section plane are set to 0 in between, so a row that reads them passes only if the plug-in
    // brings the values back.
    RestartAsNew();
    Check(row, inOther, "after a restart in them");
    ChangeUnits(first);
    // Compared with the reference itself, not with inOther converted back, so the rounding of both
    // changes together must stay within Check's tolerance.
    Check(row, reference, "back");
}

// A tolerance of the tool parts, as the file gives it.
LengthRow ToleranceRow(const char* name, double first, void (P::*set)(float), float (P::*get)() const)
{
    // The lambdas outlive this call inside the row, so they copy the member pointers. The
    // narrowing to float costs far less than the relative 1e-6 that Check allows.
    return {name, Kind::Length, first,
            [=](L& test, double value) { test.Store([&](P& params) { (params.*set)(static_cast<float>(value)); }); },
            [=](L& test) -> double { return (test.Stored().*get)(); }};
}

// The mode must belong to the setter and getter passed with it, because KeysOf parses the stored
// text by it.
LengthRow NumberSchemeRow(const char* name, ColorizationMode mode, const wchar_t* text,
                          void (P::*set)(const misc::qvstring&), const misc::qvstring& (P::*get)() const)
{
    // Only the pointer to the text is copied, so the text must last as long as the row; the string
    // literals in the table do. KeysOf returns keys without colours or the open top, so the
    // colours are not compared.
    return {name, Kind::Number, 0, [=](L& test, double) { test.Store([&](P& params) { (params.*set)(text); }); },
            [=](L& test) { return L::KeysOf((test.Stored().*get)(), mode); }};
}

LengthRow TextureRow(const char* name, void (P::*set)(float), float (P::*get)() const)
{
    // The stored number must stay 25.4 in both systems. A conversion by mistake would show at
    // once, as 1 in inches or 645.16 in millimetres.
    return {name, Kind::Model, 25.4,
            [=](L& test, double value) { test.Store([&](P& params) { (params.*set)(static_cast<float>(value)); }); },
            [=](L& test) -> double { return (test.Stored().*get)(); }};
}

// Each number serves both starts: 0.254 is in millimetres in one case and in inches in the other.
// Rows often share a setter and differ in where they read, so a failure tells the stored value
// from the shown one. Names must be unique and hold only letters and digits, because they become
// test names.
const LengthRow kRows[] = {
    // The save dialog and its stored resolution.
    {"ManualSaveResolutionStored", Kind::Length, 0.254,
     [](L& test, double value) { test.Store([&](P& params) { params.SetSTLResolutionForManualSave(value); }); },
     [](L& test) { return test.Stored().GetSTLResolutionForManualSave(); }},
    {"SaveDialogResolution", Kind::Length, 0.254,
     [](L& test, double value) { test.Store([&](P& params) { params.SetSTLResolutionForManualSave(value); }); },
     [](L& test) { return test.SaveDialogResolution(); }},
    {"ToolChangeResolutionStored", Kind::Length, 0.254,
     [](L& test, double value) {
         test.Store([&](P& params) { params.SetSTLResolutionForToolChangeBasedSave(value); });
     },
     [](L& test) { return test.Stored().GetSTLResolutionForToolChangeBasedSave(); }},

    // The tolerances of the tool parts, which the verifier gets when it is ready.
    ToleranceRow("FluteToleranceStored", 0.254, &P::SetFluteTolerance, &P::GetFluteTolerance),
    ToleranceRow("ShaftToleranceStored", 0.508, &P::SetShaftTolerance, &P::GetShaftTolerance),
    ToleranceRow("ArborToleranceStored", 0.762, &P::SetArborTolerance, &P::GetArborTolerance),
    ToleranceRow("HolderToleranceStored", 1.016, &P::SetHolderTolerance, &P::GetHolderTolerance),
    ToleranceRow("RapidToleranceStored", 1.27, &P::SetRapidTolerance, &P::GetRapidTolerance),

    // The host's offset and threshold, and the Parameters dialog.
    {"OffsetToTargetStored", Kind::Length, 0.254, [](L& test, double value) { test.SetHostOffset(value); },
     [](L& test) -> double { return test.Stored().GetGEOffsetToTarget(); }},
    {"ParametersOffset", Kind::Length, 0.05, [](L& test, double value) { test.SetHostOffset(value); },
     [](L& test) { return test.ParametersField(IDC_TARGET_OFFSET); }},
    {"ParametersThreshold", Kind::Length, 0.05, [](L& test, double value) { test.SetHostThreshold(value); },
     [](L& test) { return test.ParametersField(IDC_THRESHOLD); }},
    {"ParametersResolution", Kind::Length, 0.05,
     [](L& test, double value) {
         // The same stored value as in ToolChangeResolutionStored, read here from the dialog's
         // text. Set as 0.05 mm it is 0.0019685 in; a field showing 0.0020 has four decimals, so
         // FromText allows 0.00005 and the difference of 0.0000315 passes. Each reading also
         // presses OK, so the later checks cover what an unedited dialog writes back.
         test.Store([&](P& params) { params.SetSTLResolutionForToolChangeBasedSave(value); });
     },
     [](L& test) { return test.ParametersField(IDC_TOOL_CHANGE_RESOLUTION); }},
    {"ParametersSectionShift", Kind::Model, 2.54, [](L& test, double value) { test.SetSectionShift(value); },
     [](L& test) { return test.ParametersField(IDC_SECTION_SHIFT); }},
    {"SectionShiftStored", Kind::Model, 2.54, [](L& test, double value) { test.SetSectionShift(value); },
     [](L& test) -> double { return test.Stored().GetSectionPlaneShift(); }},

    // The cell size, which the verifier gets in the model's units.
    {"PrecisionStored", Kind::Model, 0.254,
     [](L& test, double value) {
         test.Store([&](P& params) {
             params.SetKeyTolerance(P::KeyTolerance::Precision);
             // Differs from the precision that SetUp gives the verifier, 0.05 or its equal in
             // inches, so the host's own value cannot pass for the stored one.
             params.SetPrecision(float(value));
         });
     },
     [](L& test) -> double { return test.Stored().GetPrecision(); }},
    {"OptionsBarPrecision", Kind::Model, 0.254,
     [](L& test, double value) {
         // Stored as in the row above, but read from the text of the options bar, which must show
         // the same number in both systems although the host scales its own precision.
         test.Store([&](P& params) {
             params.SetKeyTolerance(P::KeyTolerance::Precision);
             params.SetPrecision(float(value));
         });
     },
     [](L& test) { return test.ShownPrecision(); }},

    // The part points: stored, listed in the measurement panel, labelled on the stock and handed to the verifier.
    {"PartPointStored", Kind::Length, 25.4, [](L& test, double value) { test.StorePartPoint(value); },
     [](L& test) -> double { return test.Stored().GetPartPoints().at(0).x; }},
    {"PartPointRow", Kind::Length, 25.4, [](L& test, double value) { test.StorePartPoint(value); },
     [](L& test) { return test.PartRow(); }},
    {"PartPointLabel", Kind::Length, 25.4, [](L& test, double value) { test.StorePartPoint(value); },
     [](L& test) { return test.PartLabel(); }},
    {"PartPointHandedOver", Kind::Length, 25.4, [](L& test, double value) { test.StorePartPoint(value); },
     [](L& test) { return test.PartPointHandedOver(); }},

    // What has no unit at all.
    {"OptionsBarSettings",
     Kind::Number,
     0,
     [](L& test, double) { test.StoreOptions(); },
     [](L& test) { return test.Options(); },
     {1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 37, 110, 220, 330, 140, 250, 360, 1, 10, 3, 1}},
    {"PanelModes",
     Kind::Number,
     0,
     [](L& test, double) { test.StoreModes(); },
     [](L& test) { return test.Modes(); },
     {7, 4, 1, 7, 4}},
    {"ParametersOtherFields",
     Kind::Model,
     0,
     [](L& test, double) { test.SetParameters(); },
     [](L& test) { return test.ParametersSwitches(); },
     {1, 2, 3, 1, 1, 1, 1}},
    {"SaveDialogTakesTheDefault", Kind::Number, 0, [](L& test, double) { test.StoreDefaultResolution(); },
     [](L& test) { return test.SaveDialogTicksCustom(); }},

    // The colour schemes: their grids and their stored keys.
    {"LengthGridMaximum", Kind::Length, 2.54, [](L& test, double value) { test.TypeInGrid(Length, 2, value); },
     [](L& test) { return test.Shown(2); }},
    {"LengthKeysStored", Kind::Length, 2.54, [](L& test, double value) { test.TypeInGrid(Length, 2, value); },
     [](L& test) { return L::KeysOf(test.Stored().GetLengthColorScheme(), Length); }},
    {"HeightChangeGridMinimum", Kind::Length, -2.54,
     [](L& test, double value) { test.TypeInGrid(HeightChange, 1, value); }, [](L& test) { return test.Shown(1); }},
    {"HeightChangeKeysStored", Kind::Length, -2.54,
     [](L& test, double value) { test.TypeInGrid(HeightChange, 1, value); },
     [](L& test) { return L::KeysOf(test.Stored().GetHeightchangeColorScheme(), HeightChange); }},
    {"OrientationChangeGridMaximum", Kind::PerLength, 2.54,
     [](L& test, double value) { test.TypeInGrid(OrientationChange, 2, value); },
     [](L& test) { return test.Shown(2); }},
    {"OrientationChangeKeysStored", Kind::PerLength, 2.54,
     [](L& test, double value) { test.TypeInGrid(OrientationChange, 2, value); },
     [](L& test) { return L::KeysOf(test.Stored().GetOrientationchangeColorScheme(), OrientationChange); }},
    {"UserDefinedDeviationGridMaximum", Kind::Length, 2.54,
     [](L& test, double value) { test.TypeInGrid(Comparison, 4, value); }, [](L& test) { return test.Shown(4); }},
    {"UserDefinedDeviationKeysStored", Kind::Length, 0.05,
     [](L& test, double value) { test.TypeLimitsInGrid(Comparison, 3, value); },
     [](L& test) { return L::KeysOf(test.Stored().GetComparisonColorScheme(), Comparison); }},
    {"UserDefinedDeviationKeysListed", Kind::Length, 0.05,
     [](L& test, double value) { test.TypeLimitsInGrid(Comparison, 3, value); }, [](L&) { return L::KeysListed(); }},
    {"DeviationOffsetGrid", Kind::Length, 2.54, [](L& test, double value) { test.TypeInGrid(Comparison, 1, value); },
     [](L& test) { return test.Shown(1); }},
    {"DeviationOffsetStored", Kind::Length, 2.54, [](L& test, double value) { test.TypeInGrid(Comparison, 1, value); },
     [](L& test) -> double { return test.Stored().GetDeviationGraphicOffset(); }},

    {"GougeExcessRangeHandedOver", Kind::Length, 0.05,
     [](L& test, double value) { test.ChooseGougeExcessRange(value); }, [](L& test) { return test.KeysHandedOver(); }},

    // The same schemes while another mode is shown.
    {"LengthGridMaximumWhileHidden", Kind::Length, 2.54,
     [](L& test, double value) { test.TypeInHiddenGrid(Length, 2, value); },
     [](L& test) { return test.ShownAgain(Length, 2); }},
    {"OrientationChangeGridMaximumWhileHidden", Kind::PerLength, 2.54,
     [](L& test, double value) { test.TypeInHiddenGrid(OrientationChange, 2, value); },
     [](L& test) { return test.ShownAgain(OrientationChange, 2); }},
    {"UserDefinedDeviationGridMaximumWhileHidden", Kind::Length, 2.54,
     [](L& test, double value) { test.TypeInHiddenGrid(Comparison, 4, value); },
     [](L& test) { return test.ShownAgain(Comparison, 4); }},
    {"UserDefinedDeviationKeysStoredWhileHidden", Kind::Length, 2.54,
     [](L& test, double value) { test.TypeInHiddenGrid(Comparison, 4, value); },
     [](L& test) { return L::KeysOf(test.Stored().GetComparisonColorScheme(), Comparison); }},
    {"DeviationOffsetGridWhileHidden", Kind::Length, 2.54,
     [](L& test, double value) { test.TypeInHiddenGrid(Comparison, 1, value); },
     [](L& test) { return test.ShownAgain(Comparison, 1); }},

    // The schemes of numbers, as they are stored.
    NumberSchemeRow("ToolNumberKeysStored", ToolNumber, L"2,1,0,0;5,0,1,0;", &P::SetToolNumberColorScheme,
                    &P::GetToolNumberColorScheme),
    NumberSchemeRow("OperationNumberKeysStored", OperationNumber, L"1,1,0,0;2,0,1,0;3,0,0,1;",
                    &P::SetOperationNumberColorScheme, &P::GetOperationNumberColorScheme),
    NumberSchemeRow("MarkedPartsKeysStored", MarkParts, L"1,1,0,0;2,0,0,1;", &P::SetMarkPartsColorScheme,
                    &P::GetMarkPartsColorScheme),
    NumberSchemeRow("GougeExcessKeysStored", GougeExcess, L"-0.1,1,0,0;0.1,0,1,0;max,0,0,1;",
                    &P::SetGougeExcessColorScheme, &P::GetGougeExcessColorScheme),
    NumberSchemeRow("RemovedMaterialKeysStored", RemovedMaterial, L"1,0.5,0.5,0.5;", &P::SetRemovedmaterialColorScheme,
                    &P::GetRemovedmaterialColorScheme),

    // The sizes at which the textures repeat on the stock.
    TextureRow("TextureCutWidthStored", &P::SetTextureCutWidth, &P::GetTextureCutWidth),
    TextureRow("TextureCutHeightStored", &P::SetTextureCutHeight, &P::GetTextureCutHeight),
    TextureRow("TextureUncutWidthStored", &P::SetTextureUnCutWidth, &P::GetTextureUnCutWidth),
    TextureRow("TextureUncutHeightStored", &P::SetTextureUnCutHeight, &P::GetTextureUnCutHeight),
};

// Builds the last part of the test's name, such as RapidToleranceStoredFromInches. The unit suffix
// keeps the two cases of a row apart, as GoogleTest needs distinct names.
std::string CaseName(const testing::TestParamInfo<LengthCase>& info)
{
    const auto& [row, first] = info.param;
    // The std::string comes first because two character pointers cannot be added.
    return std::string(row.name) + (first == measures::kUnitsMetric ? "FromMillimetres" : "FromInches");
}

// Runs each row twice, once from each unit system. The order of the generators must match
// LengthCase, row before units. To run a single case, filter on its full name, which starts with
// Every/Lengths and ends with the name from CaseName.
INSTANTIATE_TEST_SUITE_P(Every, Lengths,
                         testing::Combine(testing::ValuesIn(kRows),
                                          testing::Values(measures::kUnitsMetric, measures::kUnitsInch)),
                         CaseName);

} // namespace
} // namespace test
