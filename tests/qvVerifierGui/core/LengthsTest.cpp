// Every length that the plug-in keeps, shows or stores, taken into the other units, through a save and a restart in
// them, and back.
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
    Number,    // no length at all
};

class Lengths;
using P = Params;
using L = Lengths;

constexpr unsigned short kTypedDecimals = 6;
constexpr char kToolChangePath[] = "C:\\parts\\part.stl";

// What a row reads: one number, or the keys of a scheme in their order, the open top left out.
struct Values
{
    Values(double value) : numbers{value} {}
    Values(std::vector<double> keys) : numbers(std::move(keys)), areKeys(true) {}
    std::vector<double> numbers;
    bool areKeys = false;
};

struct LengthRow
{
    const char* name;
    Kind kind;
    double first; // in the units of the first start; a row that reads keys takes them as they are first read
    std::function<void(Lengths&, double)> set;
    std::function<Values(Lengths&)> read;
    // For a row that reads several numbers other than keys.
    std::vector<double> firstNumbers = {};
};

void PrintTo(const LengthRow& row, std::ostream* out)
{
    *out << row.name;
}

// A row, and the units that the host shows at the first start.
using LengthCase = std::tuple<LengthRow, int>;

class Lengths : public ColorizationTest, public testing::WithParamInterface<LengthCase>
{
protected:
    void SetUp() override
    {
        verifier.precision = 0.05f;
        ConvertHostValues(std::get<int>(GetParam()));
        Start();
    }

    // What the sample host does: it converts its own values, then tells the plug-in.
    void ChangeUnits(int units)
    {
        ConvertHostValues(units);
        Gui().SetDisplayUnits(units);
    }
    void ConvertHostValues(int units)
    {
        const auto factor = static_cast<float>(measures::GetUnitsScaleFactor(hostFacade.GetDisplayUnitSystem(), units));
        hostFacade.SetDisplayUnitSystem(units);
        auto& service = hostFacade.GetVerificationService();
        service.SetOffsetToTarget(service.GetOffsetToTarget(0) * factor, 0);
        service.SetRelativeThreshold(service.GetRelativeThreshold(0) * factor, 0);
        verifier.precision *= factor;
        view.gradientStep *= factor;
        view.deviationStep *= factor;
    }

    // The host closes and starts again in the units that it showed. Its verifier is a new one, and whatever the
    // plug-in handed the host must come from the ini file again; the host keeps its threshold itself.
    void RestartAsNew()
    {
        Destroy();
        verifier.schemes = {};
        verifier.SetSectionPlane({0, 1, 0}, 0, false);
        verifier.selectionMode = SelectionMode::None;
        view.machineKind = MachineKind::ThreePlusTwoAxis;
        view.checkMask = view.cutMask = 0;
        hostFacade.GetVerificationService().SetOffsetToTarget(0, 0);
        Start();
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
    // Into a file that holds the settings in the units shown.
    void Store(const std::function<void(Params&)>& change)
    {
        Gui().SaveParams(IniPath(), false);
        StoreParams(change);
        Gui().OnVerifierReady();
    }
    static std::vector<double> KeysOf(const misc::qvstring& text, ColorizationMode mode)
    {
        return ClosedKeys(ParseSchemeText(text, mode));
    }
    static std::vector<double> KeysListed() { return ClosedKeys(ListEntries(Rows().GetEntries())); }
    static std::vector<double> ClosedKeys(const std::vector<SchemeEntry>& entries)
    {
        std::vector<double> keys;
        for (const SchemeEntry& entry : entries)
        {
            if (entry.key != kOpenTop)
                keys.push_back(entry.key);
        }
        return keys;
    }
    // A whole user-defined range around 0.
    void TypeLimitsInGrid(ColorizationMode mode, int firstRow, double limit)
    {
        TypeInGrid(mode, firstRow, -limit);
        TypeInGrid(mode, firstRow + 1, limit);
    }

    // A value of the grid, which must name the units shown.
    double Shown(int row) const
    {
        const std::string text = misc::qvstring(Cells().GetCell(row, 1).text).ToUtf8();
        EXPECT_TRUE(text.ends_with(InInches() ? "in" : "mm")) << text;
        return FromText(text);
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
        return FromText(text);
    }
    // The resolution that the save dialog proposes; the dialog is cancelled.
    double SaveDialogResolution()
    {
        std::string text;
        user.OnNextDialog([&](HWND dialog) { text = TextOf(dialog, IDC_SAVE_RESOLUTION); });
        EXPECT_TRUE(Toolbar(PaneKind::Options).Click(ID_SAVE_STOCK));
        return FromText(text);
    }

    // A number shown may be off by half its last decimal.
    double FromText(const std::string& text) const
    {
        const std::size_t point = std::min(text.find('.'), text.size() - 1);
        const std::size_t decimals = std::min(text.find_first_not_of("0123456789", point + 1), text.size()) - point - 1;
        m_textRounding = std::max(m_textRounding, 0.5 * std::pow(10.0, -static_cast<double>(decimals)));
        return std::stod(text);
    }
    Values Read(const LengthRow& row)
    {
        m_textRounding = 0;
        return row.read(*this);
    }
    void Check(const LengthRow& row, const std::vector<double>& expected, const char* when)
    {
        const std::vector<double> values = Read(row).numbers;
        ASSERT_EQ(values.size(), expected.size()) << when;
        for (std::size_t index = 0; index < values.size(); ++index)
        {
            EXPECT_NEAR(values[index], expected[index], std::max(std::abs(expected[index]) * 1e-6, m_textRounding))
                << when << (InInches() ? ", in inches" : ", in millimetres") << ", number " << index;
        }
    }

    // The first part point: its row in the measurement panel, and where its label is.
    void StorePartPoint(double x)
    {
        Store([&](P& params) {
            params.SetSelectionMode(SelectionMode::PartPoints);
            params.SetPartPoints({{static_cast<float>(x), 0, 0}});
        });
    }
    double PartRow() const
    {
        const std::vector<std::string> column = ColumnTexts(PanelOf(PaneKind::Measure).List(IDC_PART_LIST), 0);
        EXPECT_EQ(column.size(), 1u);
        return column.empty() ? 0 : FromText(column.front());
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
    double ShownPrecision() const { return FromText(TextOf(Bar(PaneKind::Options), IDC_PRECISION)); }

    // A range made anew from the host's threshold and the offset that the plug-in keeps for it.
    void ChooseGougeExcessRange(double threshold)
    {
        SetHostThreshold(threshold);
        SetHostOffset(threshold / 5);
        Choose(Comparison);
        ChooseRangeType(RangeType::GougeExcess);
    }
    std::vector<double> KeysHandedOver()
    {
        Click(ID_REFRESH_SCENE);
        return ClosedKeys(ListEntries(*verifier.schemes.Find(Comparison)));
    }

    // The chunk action removes the pieces at the part points.
    double PartPointHandedOver()
    {
        verifier.chunkPoints.clear();
        EXPECT_TRUE(Toolbar(PaneKind::Measure).Click(ID_CHUNK_ACTION));
        EXPECT_EQ(verifier.chunkPoints.size(), 1u);
        return verifier.chunkPoints.empty() ? 0 : verifier.chunkPoints.front().x;
    }

    // The options bar's settings, stored and handed to the view and the service.
    void StoreOptions()
    {
        Store([](P& params) {
            params.SetWorkpieceRepresentations(MachineKind::ThreeAxis);
            params.SetAutoModel(false);
            params.SetCheckEdge(false);
            params.SetCheckNCEdge(true);
            params.SetCheckArbor(false);
            params.SetCheckHolder(true);
            params.SetCutEdge(true);
            params.SetCutNCEdge(true);
            params.SetCutArbor(false);
            params.SetCutHolder(false);
            params.EnableShowGougeExcessForUncut(true);
            params.SetKeyTolerance(P::KeyTolerance::Accuracy);
            params.SetAccuracy(37);
            params.SetAccuracySizeMin3(110);
            params.SetAccuracySizeMed3(220);
            params.SetAccuracySizeMax3(330);
            params.SetAccuracySizeMin32(140);
            params.SetAccuracySizeMed32(250);
            params.SetAccuracySizeMax32(360);
        });
        Gui().RefreshFromHost();
    }
    std::vector<double> Options()
    {
        const P stored = Stored();
        return {double(stored.GetWorkpieceRepresentations()),
                double(stored.IsAutoModel()),
                double(stored.IsCheckEdge()),
                double(stored.IsCheckNCEdge()),
                double(stored.IsCheckArbor()),
                double(stored.IsCheckHolder()),
                double(stored.IsCutEdge()),
                double(stored.IsCutNCEdge()),
                double(stored.IsCutArbor()),
                double(stored.IsCutHolder()),
                double(stored.IsShowingGougeExcessForUncutEnabled()),
                double(stored.GetKeyTolerance()),
                double(stored.GetAccuracy()),
                double(stored.GetAccuracySizeMin3()),
                double(stored.GetAccuracySizeMed3()),
                double(stored.GetAccuracySizeMax3()),
                double(stored.GetAccuracySizeMin32()),
                double(stored.GetAccuracySizeMed32()),
                double(stored.GetAccuracySizeMax32()),
                double(view.machineKind),
                double(view.checkMask),
                double(view.cutMask),
                double(hostFacade.GetVerificationService().GetShowForUncut(0))};
    }

    // The modes of the panels.
    void StoreModes()
    {
        Store([](P& params) {
            params.SetSelectionMode(SelectionMode::PartPoints);
            params.SetWorkpieceDrawModes(Length);
            params.SetChangeFluteColor(true);
        });
    }
    std::vector<double> Modes()
    {
        const P stored = Stored();
        return {double(stored.GetSelectionMode()), double(stored.GetWorkpieceDrawModes()),
                double(stored.GetChangeFluteColor()), double(verifier.selectionMode), double(List().GetMode())};
    }

    // The Parameters dialog's other fields, after they have gone to the host with OK.
    void SetParameters()
    {
        user.OnNextDialog([](HWND dialog) {
            Type(dialog, IDC_SECTION_NORMAL_X, "1");
            Type(dialog, IDC_SECTION_NORMAL_Y, "2");
            Type(dialog, IDC_SECTION_NORMAL_Z, "3");
            ClickButton(dialog, IDC_SECTION_ENABLE);
            ClickButton(dialog, IDC_SHOW_FOR_UNCUT);
            ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
            Type(dialog, IDC_TOOL_CHANGE_PATH, kToolChangePath);
            ClickButton(dialog, IDOK);
        });
        EXPECT_TRUE(Toolbar(PaneKind::Options).Click(ID_PARAMETERS));
    }
    std::vector<double> ParametersSwitches()
    {
        std::vector<double> numbers;
        user.OnNextDialog([&](HWND dialog) {
            for (const int id : {IDC_SECTION_NORMAL_X, IDC_SECTION_NORMAL_Y, IDC_SECTION_NORMAL_Z})
                numbers.push_back(FromText(TextOf(dialog, id)));
            for (const int id : {IDC_SECTION_ENABLE, IDC_SHOW_FOR_UNCUT, IDC_SAVE_AT_TOOL_CHANGE})
                numbers.push_back(IsTicked(dialog, id));
            numbers.push_back(TextOf(dialog, IDC_TOOL_CHANGE_PATH) == kToolChangePath);
            ClickButton(dialog, IDOK);
        });
        EXPECT_TRUE(Toolbar(PaneKind::Options).Click(ID_PARAMETERS));
        return numbers;
    }

    // Whether the save dialog takes the stored resolution for one of the user's own.
    void StoreDefaultResolution()
    {
        Store([&](P& params) { params.SetSTLResolutionForManualSave(hostFacade.GetTargetTolerance() / 10); });
    }
    double SaveDialogTicksCustom()
    {
        bool ticked = false;
        user.OnNextDialog([&](HWND dialog) { ticked = IsTicked(dialog, IDC_SAVE_CUSTOM_RESOLUTION); });
        EXPECT_TRUE(Toolbar(PaneKind::Options).Click(ID_SAVE_STOCK));
        return ticked;
    }

    void SetHostOffset(double value) { hostFacade.GetVerificationService().SetOffsetToTarget(float(value), 0); }
    void SetHostThreshold(double value) { hostFacade.GetVerificationService().SetRelativeThreshold(float(value), 0); }
    void SetSectionShift(double value) { verifier.SetSectionPlane({0, 0, 1}, float(value), true); }

private:
    mutable double m_textRounding = 0;
};

// The value is set in the units of the first start, saved in the others, and taken back.
TEST_P(Lengths, KeepsItsSizeThroughTheOtherUnitsAndARestartInThem)
{
    const auto& [row, first] = GetParam();
    const int other = first == measures::kUnitsMetric ? measures::kUnitsInch : measures::kUnitsMetric;
    const double factor = measures::GetUnitsScaleFactor(first, other);
    row.set(*this, row.first);
    const Values asSet = Read(row);
    const std::vector<double> reference = !row.firstNumbers.empty() ? row.firstNumbers
                                          : asSet.areKeys           ? asSet.numbers
                                                                    : std::vector{row.first};
    ASSERT_FALSE(reference.empty());
    Check(row, reference, "as set");
    std::vector<double> inOther = reference;
    for (double& value : inOther)
        value = row.kind == Kind::Length ? value * factor : row.kind == Kind::PerLength ? value / factor : value;

    ChangeUnits(other);
    Check(row, inOther, "in the other units");
    RestartAsNew();
    Check(row, inOther, "after a restart in them");
    ChangeUnits(first);
    Check(row, reference, "back");
}

// A tolerance of the tool parts, as the file gives it.
LengthRow ToleranceRow(const char* name, double first, void (P::*set)(float), float (P::*get)() const)
{
    return {name, Kind::Length, first,
            [=](L& test, double value) { test.Store([&](P& params) { (params.*set)(static_cast<float>(value)); }); },
            [=](L& test) -> double { return (test.Stored().*get)(); }};
}

LengthRow NumberSchemeRow(const char* name, ColorizationMode mode, const wchar_t* text,
                          void (P::*set)(const misc::qvstring&), const misc::qvstring& (P::*get)() const)
{
    return {name, Kind::Number, 0, [=](L& test, double) { test.Store([&](P& params) { (params.*set)(text); }); },
            [=](L& test) { return L::KeysOf((test.Stored().*get)(), mode); }};
}

LengthRow TextureRow(const char* name, void (P::*set)(float), float (P::*get)() const)
{
    return {name, Kind::Model, 25.4,
            [=](L& test, double value) { test.Store([&](P& params) { (params.*set)(static_cast<float>(value)); }); },
            [=](L& test) -> double { return (test.Stored().*get)(); }};
}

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

std::string CaseName(const testing::TestParamInfo<LengthCase>& info)
{
    const auto& [row, first] = info.param;
    return std::string(row.name) + (first == measures::kUnitsMetric ? "FromMillimetres" : "FromInches");
}

INSTANTIATE_TEST_SUITE_P(Every, Lengths,
                         testing::Combine(testing::ValuesIn(kRows),
                                          testing::Values(measures::kUnitsMetric, measures::kUnitsInch)),
                         CaseName);

} // namespace
} // namespace test
