// Every length that the plug-in keeps, shows or stores, taken through millimetres, inches and millimetres again.
#include "foundation/system/qvMeasurable.h"
#include "foundation/text/Conversions.h"
#include "qvVerifierGui/panels/colorization/ColorSchemeText.h"
#include "qvVerifierGui/resources/ResourceIds.h"
#include "tests/driver/Controls.h"
#include "tests/qvVerifierGui/panels/colorization/ColorizationTest.h"

#include <cmath>
#include <functional>

namespace test
{
namespace
{

// How a value follows a change of units.
enum class Kind
{
    Length,    // in the units shown
    PerLength, // a quantity per unit shown
    Model,     // in the model's units, whatever is shown
};

class Lengths;
using P = Params;
using L = Lengths;

constexpr unsigned short kTypedDecimals = 6;

struct LengthRow
{
    const char* name;
    Kind kind;
    double first; // in millimetres
    std::function<void(Lengths&, double)> set;
    std::function<double(Lengths&)> read;
    // What a text with a fixed number of decimals may be off in inches.
    double shownRounding = 0;
};

void PrintTo(const LengthRow& row, std::ostream* out)
{
    *out << row.name;
}

class Lengths : public ColorizationTest, public testing::WithParamInterface<LengthRow>
{
protected:
    void SetUp() override
    {
        verifier.precision = 0.05f;
        Start();
    }

    // What the sample host does: it converts its own values, then tells the plug-in.
    void ChangeUnits(int units)
    {
        const auto factor = static_cast<float>(measures::GetUnitsScaleFactor(hostFacade.GetDisplayUnitSystem(), units));
        hostFacade.SetDisplayUnitSystem(units);
        auto& service = hostFacade.GetVerificationService();
        service.SetOffsetToTarget(service.GetOffsetToTarget(0) * factor, 0);
        service.SetRelativeThreshold(service.GetRelativeThreshold(0) * factor, 0);
        verifier.precision *= factor;
        view.gradientStep *= factor;
        view.deviationStep *= factor;
        Gui().SetDisplayUnits(units);
    }

public:
    bool InInches() const { return hostFacade.GetDisplayUnitSystem() == measures::kUnitsInch; }

    // The settings as they are stored now, beside the units that they must be in.
    Params Stored()
    {
        Gui().SaveParams(IniPath(), false);
        Params stored = StoredParams();
        EXPECT_EQ(stored.GetDisplayUnitSystem(), hostFacade.GetDisplayUnitSystem());
        return stored;
    }
    void Store(const std::function<void(Params&)>& change)
    {
        StoreParams(change);
        Gui().OnVerifierReady();
    }
    static ValueRange KeysOf(const misc::qvstring& text, ColorizationMode mode)
    {
        return RangeOfKeys(ToColorMap(ParseSchemeText(text, mode)));
    }

    // A value of the grid, which must name the units shown.
    double Shown(int row) const
    {
        const std::string text = misc::qvstring(Cells().GetCell(row, 1).text).ToUtf8();
        EXPECT_TRUE(text.ends_with(InInches() ? "in" : "mm")) << text;
        return std::stod(text);
    }
    void TypeInGrid(ColorizationMode mode, int row, double value)
    {
        Choose(mode);
        ASSERT_TRUE(Cells().Type(row, 1, misc::ToStringTrimmed(value, kTypedDecimals)));
    }

    // A scheme that another mode hides while the units change.
    void TypeInHiddenGrid(ColorizationMode mode, int row, double value)
    {
        TypeInGrid(mode, row, value);
        Choose(ToolNumber);
    }
    double ShownAgain(ColorizationMode mode, int row)
    {
        Choose(mode);
        const double shown = Shown(row);
        Choose(ToolNumber);
        return shown;
    }

    // A field of the Parameters dialog, which is then closed with OK and nothing edited.
    double ParametersField(int id)
    {
        std::string text;
        user.OnNextDialog([&](HWND dialog) {
            text = TextOf(dialog, id);
            ClickButton(dialog, IDOK);
        });
        EXPECT_TRUE(Toolbar(PaneKind::Options).Click(ID_PARAMETERS));
        return std::stod(text);
    }
    // The resolution that the save dialog proposes; the dialog is cancelled.
    double SaveDialogResolution()
    {
        std::string text;
        user.OnNextDialog([&](HWND dialog) { text = TextOf(dialog, IDC_SAVE_RESOLUTION); });
        EXPECT_TRUE(Toolbar(PaneKind::Options).Click(ID_SAVE_STOCK));
        return std::stod(text);
    }

    void Check(double value, double expected, double rounding = 0) const
    {
        EXPECT_NEAR(value, expected, std::max(std::abs(expected) * 1e-6, rounding))
            << (InInches() ? "in inches" : "in millimetres");
    }

    // The first part point: its row in the measurement panel, and where its label is.
    void StorePartPoint(double x)
    {
        Store([&](P& params) { params.SetPartPoints({{static_cast<float>(x), 0, 0}}); });
    }
    double PartRow() const
    {
        const std::vector<std::string> column = ColumnTexts(PanelOf(PaneKind::Measure).List(IDC_PART_LIST), 0);
        EXPECT_EQ(column.size(), 1u);
        return column.empty() ? 0 : std::stod(column.front());
    }
    double PartLabel() const
    {
        for (const host::Label& label : Labels(view))
        {
            if (label.name.ToUtf8().starts_with("part_") && !label.data.positions.empty())
                return label.data.positions.front().x;
        }
        ADD_FAILURE() << "no part label";
        return 0;
    }
    // The precision that the options bar shows.
    double ShownPrecision() const { return std::stod(std::string(TextOf(Bar(PaneKind::Options), IDC_PRECISION))); }

    void SetHostOffset(double value) { hostFacade.GetVerificationService().SetOffsetToTarget(float(value), 0); }
    void SetHostThreshold(double value) { hostFacade.GetVerificationService().SetRelativeThreshold(float(value), 0); }
    void SetSectionShift(double value) { verifier.SetSectionPlane({0, 0, 1}, float(value), true); }
};

TEST_P(Lengths, KeepsItsSizeThroughInchesAndBack)
{
    const LengthRow& row = GetParam();
    const double inches = measures::GetUnitsScaleFactor(measures::kUnitsMetric, measures::kUnitsInch);
    const double inInches = row.kind == Kind::Length      ? row.first * inches
                            : row.kind == Kind::PerLength ? row.first / inches
                                                          : row.first;
    row.set(*this, row.first);
    Check(row.read(*this), row.first);
    ChangeUnits(measures::kUnitsInch);
    Check(row.read(*this), inInches, row.shownRounding);
    ChangeUnits(measures::kUnitsMetric);
    Check(row.read(*this), row.first);
}

// A tolerance of the tool parts, as the file gives it.
LengthRow ToleranceRow(const char* name, double first, void (P::*set)(float), float (P::*get)() const)
{
    return {name, Kind::Length, first,
            [=](L& test, double value) { test.Store([&](P& params) { (params.*set)(static_cast<float>(value)); }); },
            [=](L& test) -> double { return (test.Stored().*get)(); }};
}

LengthRow TextureRow(const char* name, void (P::*set)(float), float (P::*get)() const)
{
    return {name, Kind::Model, 25.4,
            [=](L& test, double value) { test.Store([&](P& params) { (params.*set)(static_cast<float>(value)); }); },
            [=](L& test) -> double { return (test.Stored().*get)(); }};
}

// Six decimals: what such a field may be off, in inches.
constexpr double kFieldRounding = 5e-7;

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
     [](L& test) { return test.ParametersField(IDC_TARGET_OFFSET); }, kFieldRounding},
    {"ParametersThreshold", Kind::Length, 0.05, [](L& test, double value) { test.SetHostThreshold(value); },
     [](L& test) { return test.ParametersField(IDC_THRESHOLD); }, kFieldRounding},
    {"ParametersResolution", Kind::Length, 0.05,
     [](L& test, double value) {
         test.Store([&](P& params) { params.SetSTLResolutionForToolChangeBasedSave(value); });
     },
     [](L& test) { return test.ParametersField(IDC_TOOL_CHANGE_RESOLUTION); }, kFieldRounding},
    {"ParametersSectionShift", Kind::Model, 2.54, [](L& test, double value) { test.SetSectionShift(value); },
     [](L& test) { return test.ParametersField(IDC_SECTION_SHIFT); }},
    {"SectionShiftStored", Kind::Model, 2.54, [](L& test, double value) { test.SetSectionShift(value); },
     [](L& test) -> double { return test.Stored().GetSectionPlaneShift(); }},

    // The cell size, which the verifier gets in the model's units.
    {"PrecisionStored", Kind::Model, 0.254,
     [](L& test, double value) {
         test.Store([&](P& params) {
             params.SetKeyTolerance(P::KeyTolerance::Precision);
             params.SetPrecision(float(value));
         });
     },
     [](L& test) -> double { return test.Stored().GetPrecision(); }},
    {"OptionsBarPrecision", Kind::Model, 0.254,
     [](L& test, double value) {
         test.Store([&](P& params) {
             params.SetKeyTolerance(P::KeyTolerance::Precision);
             params.SetPrecision(float(value));
         });
     },
     [](L& test) { return test.ShownPrecision(); }},

    // The part points: stored, listed in the measurement panel and labelled on the stock.
    {"PartPointStored", Kind::Length, 25.4, [](L& test, double value) { test.StorePartPoint(value); },
     [](L& test) -> double { return test.Stored().GetPartPoints().at(0).x; }},
    {"PartPointRow", Kind::Length, 25.4, [](L& test, double value) { test.StorePartPoint(value); },
     [](L& test) { return test.PartRow(); }, kFieldRounding},
    {"PartPointLabel", Kind::Length, 25.4, [](L& test, double value) { test.StorePartPoint(value); },
     [](L& test) { return test.PartLabel(); }},

    // The colour schemes: their grids and their stored keys.
    {"LengthGridMaximum", Kind::Length, 2.54, [](L& test, double value) { test.TypeInGrid(Length, 2, value); },
     [](L& test) { return test.Shown(2); }},
    {"LengthKeysStored", Kind::Length, 2.54, [](L& test, double value) { test.TypeInGrid(Length, 2, value); },
     [](L& test) { return L::KeysOf(test.Stored().GetLengthColorScheme(), Length).maximum; }},
    {"HeightChangeGridMinimum", Kind::Length, -2.54,
     [](L& test, double value) { test.TypeInGrid(HeightChange, 1, value); }, [](L& test) { return test.Shown(1); }},
    {"HeightChangeKeysStored", Kind::Length, -2.54,
     [](L& test, double value) { test.TypeInGrid(HeightChange, 1, value); },
     [](L& test) { return L::KeysOf(test.Stored().GetHeightchangeColorScheme(), HeightChange).minimum; }},
    {"OrientationChangeGridMaximum", Kind::PerLength, 2.54,
     [](L& test, double value) { test.TypeInGrid(OrientationChange, 2, value); },
     [](L& test) { return test.Shown(2); }},
    {"OrientationChangeKeysStored", Kind::PerLength, 2.54,
     [](L& test, double value) { test.TypeInGrid(OrientationChange, 2, value); },
     [](L& test) { return L::KeysOf(test.Stored().GetOrientationchangeColorScheme(), OrientationChange).maximum; }},
    {"UserDefinedDeviationGridMaximum", Kind::Length, 2.54,
     [](L& test, double value) { test.TypeInGrid(Comparison, 4, value); }, [](L& test) { return test.Shown(4); }},
    {"UserDefinedDeviationKeysStored", Kind::Length, 2.54,
     [](L& test, double value) { test.TypeInGrid(Comparison, 4, value); },
     [](L& test) { return L::KeysOf(test.Stored().GetComparisonColorScheme(), Comparison).maximum; }},
    {"DeviationOffsetGrid", Kind::Length, 2.54, [](L& test, double value) { test.TypeInGrid(Comparison, 1, value); },
     [](L& test) { return test.Shown(1); }},
    {"DeviationOffsetStored", Kind::Length, 2.54, [](L& test, double value) { test.TypeInGrid(Comparison, 1, value); },
     [](L& test) -> double { return test.Stored().GetDeviationGraphicOffset(); }},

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
     [](L& test) { return L::KeysOf(test.Stored().GetComparisonColorScheme(), Comparison).maximum; }},
    {"DeviationOffsetGridWhileHidden", Kind::Length, 2.54,
     [](L& test, double value) { test.TypeInHiddenGrid(Comparison, 1, value); },
     [](L& test) { return test.ShownAgain(Comparison, 1); }},

    // The sizes at which the textures repeat on the stock.
    TextureRow("TextureCutWidthStored", &P::SetTextureCutWidth, &P::GetTextureCutWidth),
    TextureRow("TextureCutHeightStored", &P::SetTextureCutHeight, &P::GetTextureCutHeight),
    TextureRow("TextureUncutWidthStored", &P::SetTextureUnCutWidth, &P::GetTextureUnCutWidth),
    TextureRow("TextureUncutHeightStored", &P::SetTextureUnCutHeight, &P::GetTextureUnCutHeight),
};

INSTANTIATE_TEST_SUITE_P(Every, Lengths, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<LengthRow>& row) { return std::string(row.param.name); });

} // namespace
} // namespace test
