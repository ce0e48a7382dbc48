// The fixture of the table that takes every value that the plug-in stores or hands over through the other units and a
// restart in them.
#pragma once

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

inline constexpr unsigned short kTypedDecimals = 6;
inline constexpr char kToolChangePath[] = "C:\\parts\\part.stl";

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

inline void PrintTo(const LengthRow& row, std::ostream* out)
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

} // namespace test
