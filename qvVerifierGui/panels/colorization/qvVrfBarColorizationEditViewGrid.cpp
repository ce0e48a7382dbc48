// The grid's two layouts, the values in its cells, and what an edit of each cell does.
#include "foundation/errors/qvException.h"
#include "foundation/system/qvMeasurable.h"
#include "foundation/text/Conversions.h"
#include "platform/windowing/DataExchange.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/ShownNumbers.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

namespace
{

// Column 0 holds the labels and column 1 the values in both layouts, and row 0 is the range type
// in both. That lets ShowRangeType and OnGridCellChanged work without asking which layout is up.
constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kRangeTypeRow = 0;

namespace gradient
{
// These numbers overlap with those of the deviation layout: row 1 is the minimum here and the
// offset there. A method has to open the namespace of the layout that it handles.
constexpr int kMinimumRow = 1;
constexpr int kMaximumRow = 2;
constexpr int kCountRow = 3;
} // namespace gradient

namespace deviation
{
constexpr int kOffsetRow = 1;
constexpr int kHeadingRow = 2;
constexpr int kMinimumRow = 3;
constexpr int kMaximumRow = 4;
// Has to stay the last row, because the build sizes the grid as kCountRow + 1 rows.
constexpr int kCountRow = 5;
// The limits with the offset added.
constexpr int kShiftedColumn = 2;
} // namespace deviation

// Digits with a sign or none, and blanks around them.
bool IsWholeNumberText(const CString& text)
{
    const CString number = TrimCString(text);
    // The start index is a bool turned into a number: 1 after a sign, else 0, so "+7" leaves "7".
    // A lone "-" leaves nothing, which needs the test for empty below, as all_of holds for an
    // empty text.
    const std::string_view digits = std::string_view(number).substr(number.starts_with('-') || number.starts_with('+'));
    return !digits.empty() && std::ranges::all_of(digits, [](char unit) { return unit >= '0' && unit <= '9'; });
}

constexpr COLORREF kEditableColor = RGB(0xFF, 0xFF, 0xFF);
constexpr int kGradientDecimals = 6;
// The counts stay odd, for a class in the middle.
constexpr int kColorCountIncrement = 2;

// SetRangeTypeFromText recognises a choice by comparing the cell with these texts, so they have to
// differ from each other in every GUI language.
TextId GetRangeTypeText(RangeType type)
{
    return type == RangeType::Automatic     ? kTextRangeAutomatic
           : type == RangeType::UserDefined ? kTextRangeUserDefined
                                            : kTextRangeGougeExcess;
}

void AddLabel(qvIKeltGrid& grid, int row, int column, TextId text)
{
    grid.SetCellText(row, column, GetGUIText(text));
    grid.SetCellBackColour(row, column, kGridLabelColor);
}

void AddValueRow(qvIKeltGrid& grid, int row, TextId label)
{
    grid.SetCellEditable(row, kValueColumn, true);
    AddLabel(grid, row, kLabelColumn, label);
}

void AddRangeTypeRow(qvIKeltGrid& grid, std::initializer_list<RangeType> types)
{
    std::vector<misc::qvstring> choices;
    for (const RangeType type : types)
        choices.push_back(GetGUIText(GetRangeTypeText(type)));
    grid.SetCellChoices(kRangeTypeRow, kValueColumn, choices);
    AddValueRow(grid, kRangeTypeRow, kTextRangeType);
}

void AddCountRow(qvIKeltGrid& grid, int row, int count)
{
    grid.SetCellNumber(row, kValueColumn, count, false);
    grid.SetCellSpinRange(row, kValueColumn, kGridSpinInteger, kFewestColors, kMostColors, kColorCountIncrement, true);
    AddValueRow(grid, row, kTextRangeColorCount);
}

// After an error the grid keeps what has been built.
template <class Build>
void BuildOrWarn(qvIKeltGrid& grid, Build build)
{
    try
    {
        // Redraw belongs to the guarded part: if the build throws, it is skipped. Callers get no
        // sign of the failure beyond the warning.
        build();
        grid.Redraw();
    }
    catch (...)
    {
        ShowWarning(misc::qvstring(L"Can't load resource file entries for section  ") + kRangeGridSection);
    }
}

} // namespace

void qvVrfBarColorizationEditView::BuildGradientGrid()
{
    using namespace gradient;
    qvIKeltGrid& grid = GetGrid();
    BuildOrWarn(grid, [&] {
        // Last index plus one: 4 rows and 2 columns. The cells start out locked, and the Add calls
        // below then open those in the value column, so this has to come first.
        AddLockedCells(kCountRow + 1, kValueColumn + 1);
        AddRangeTypeRow(grid, {RangeType::Automatic, RangeType::UserDefined});
        AddValueRow(grid, kMinimumRow, kTextRangeMinimum);
        AddValueRow(grid, kMaximumRow, kTextRangeMaximum);
        AddCountRow(grid, kCountRow, m_range.colorCount);
    });
}

void qvVrfBarColorizationEditView::BuildDeviationGrid()
{
    using namespace deviation;
    qvIKeltGrid& grid = GetGrid();
    BuildOrWarn(grid, [&] {
        // 6 rows and 3 columns, one column more than the gradient layout, for the limits with the
        // offset added. Only this layout offers the gouge-and-excess type.
        AddLockedCells(kCountRow + 1, kShiftedColumn + 1);
        AddRangeTypeRow(grid, {RangeType::Automatic, RangeType::UserDefined, RangeType::GougeExcess});
        AddValueRow(grid, kOffsetRow, kTextRangeOffset);
        grid.SetCellBackColour(kHeadingRow, kLabelColumn, kGridLabelColor);
        AddLabel(grid, kHeadingRow, kValueColumn, kTextRangeLimits);
        AddLabel(grid, kHeadingRow, kShiftedColumn, kTextRangeLimitsWithOffset);
        AddValueRow(grid, kMinimumRow, kTextRangeMinimum);
        AddValueRow(grid, kMaximumRow, kTextRangeMaximum);
        AddCountRow(grid, kCountRow, m_range.colorCount);

        grid.SetCellNumber(kCountRow, kShiftedColumn, m_range.colorCount, false);
        for (const int row : {kRangeTypeRow, kOffsetRow, kCountRow})
            grid.SetCellEditable(row, kShiftedColumn, true);
        // Offset and count have no counterpart with the offset added, so one value cell spans both
        // columns.
        for (const int row : {kOffsetRow, kCountRow})
            grid.MergeCells(row, kValueColumn, row, kShiftedColumn);
        for (const int row : {kRangeTypeRow, kMinimumRow, kMaximumRow})
            grid.SetCellBackColour(row, kShiftedColumn, kGridLabelColor);
    });
}

// Also serves the gradient layout, whose grid ignores the cells that it lacks.
void qvVrfBarColorizationEditView::SetValueCellsEditable(bool editable)
{
    using namespace deviation;
    qvIKeltGrid& grid = GetGrid();
    const COLORREF color = editable ? kEditableColor : kGridLabelColor;
    // The range type row is left out, so that the user can still choose another type after the
    // values have been locked.
    for (const int row : {kOffsetRow, kMinimumRow, kMaximumRow, kCountRow})
    {
        grid.SetCellEditable(row, kValueColumn, editable);
        grid.SetCellBackColour(row, kValueColumn, color);
    }
    // These rows are merged across both value columns, so the second one takes the colour too. The
    // shifted limits keep the label colour, being computed and not typed.
    for (const int row : {kOffsetRow, kCountRow})
        grid.SetCellBackColour(row, kShiftedColumn, color);
}

// Refills the cells but does not lay them out, so the layout has to fit the list's mode already. A
// mode that is neither the comparison nor one with a scheme and without numbers leaves the grid
// untouched.
void qvVrfBarColorizationEditView::RebuildGrid()
{
    const ModeTraits& traits = GetModeTraits(GetMode());
    if (IsComparison())
        FillDeviationGrid();
    else if (traits.HasScheme() && !traits.HasNumbers())
        FillGradientGrid();
}

void qvVrfBarColorizationEditView::FillGradientGrid()
{
    using namespace gradient;
    ShowRangeType();
    SetCellValue(kMinimumRow, kValueColumn, m_range.minimum);
    SetCellValue(kMaximumRow, kValueColumn, m_range.maximum);
    GetGrid().SetCellNumber(kCountRow, kValueColumn, m_range.colorCount, false);
}

void qvVrfBarColorizationEditView::FillDeviationGrid()
{
    using namespace deviation;
    ShowRangeType();
    SetCellValue(kOffsetRow, kValueColumn, m_range.offset);
    SetCellValue(kMinimumRow, kValueColumn, m_range.minimum);
    SetCellValue(kMaximumRow, kValueColumn, m_range.maximum);
    // With an offset of 0.5 and limits of -0.2 and 0.2, the shifted column shows 0.3 and 0.7.
    // Nothing reads these cells back as limits: the range keeps them without the offset.
    SetCellValue(kMinimumRow, kShiftedColumn, m_range.offset + m_range.minimum);
    SetCellValue(kMaximumRow, kShiftedColumn, m_range.offset + m_range.maximum);
    GetGrid().SetCellNumber(kCountRow, kValueColumn, m_range.colorCount, false);
}

void qvVrfBarColorizationEditView::ShowRangeType()
{
    GetGrid().SetCellText(kRangeTypeRow, kValueColumn, GetGUIText(GetRangeTypeText(GetRangeType(GetMode()))));
}

void qvVrfBarColorizationEditView::SetCellValue(int row, int column, double value)
{
    // The cell gets a rounded text while m_range keeps the full value. That is why an edit reads
    // back just the cell that was changed: reading the others too would round them.
    const auto decimals =
        static_cast<unsigned short>(IsComparison() ? GetController()->GetValueDecimals() : kGradientDecimals);
    GetGrid().SetCellText(row, column,
                          WithoutSignsOfZero(misc::ToStringTrimmed(value, decimals)) + L" " + GetUnitText());
}

// SetCellValue writes this text and ReadCellValue strips it again, so both have to get the same
// one. It follows the mode and the units of the moment.
misc::qvstring qvVrfBarColorizationEditView::GetUnitText() const
{
    const bool metric = GetController()->GetDisplayUnitSystem() == measures::kUnitsMetric;
    return GetGUIText(GetMode() == ColorizationMode::OrientationChange
                          ? (metric ? kTextOrientationUnitMetric : kTextOrientationUnitInch)
                          : (metric ? kTextLengthUnitMetric : kTextLengthUnitInch));
}

void qvVrfBarColorizationEditView::ReadCellValue(int row, int column, double& value) const
{
    // The cell shows its unit behind the number, and takes the text back with it. Any other text there, such as a
    // comma for the point, could make another number of it.
    std::wstring text = GetCellText({row, column}).GetWString();
    const std::wstring unit = GetUnitText().GetWString();
    // For a text of blanks only, the search gives npos, and adding 1 wraps to 0, so the whole text
    // goes. Were the unit "mm", "2.5 mm " would become "2.5 mm" here and "2.5 " below.
    text.erase(text.find_last_not_of(L" \t") + 1);
    if (!unit.empty() && text.ends_with(unit))
        text.erase(text.size() - unit.size());
    const std::optional<double> typed = ParseNumber(text);
    // "1e99" is a number too, but cannot be a key.
    if (typed && std::abs(*typed) < GetLongestValue())
        value = *typed;
}

double qvVrfBarColorizationEditView::GetLongestValue() const
{
    const int units = GetController()->GetDisplayUnitSystem();
    if (!measures::IsKnownUnits(units))
        return kOpenTop;
    // At a change of units the host scales the keys: those that it took beyond the open top would be lost.
    const int other = units == measures::kUnitsMetric ? measures::kUnitsInch : measures::kUnitsMetric;
    const double toOther = measures::GetUnitsScaleFactor(units, other);
    // A length grows with the factor and a gradient per length shrinks by it. If the factor is
    // 25.4, a length may reach only kOpenTop / 25.4, while a gradient has a growth below 1, which
    // the max raises to 1, and may use the full kOpenTop.
    const double growth = GetModeTraits(GetMode()).perLength ? 1 / toOther : toOther;
    return kOpenTop / std::max(growth, 1.0);
}

int qvVrfBarColorizationEditView::ReadColorCount(qvKeltGridCell cell) const
{
    // The present count is the fallback: it is what remains when the text is refused. The result
    // is clamped in either case.
    int count = m_range.colorCount;
    // The grid takes the whole number that the text begins with: "5,5", "5.5" or "5e1" would be 5 colours. A number
    // is all ASCII too, so the code page cannot make one of other text.
    const misc::qvstring text = GetCellText(cell);
    if (ParseNumber(text.GetWString()) && IsWholeNumberText(text.ToAnsi()))
        GetGrid().GetCellNumber(cell.row, cell.column, &count);
    return ClampColorCount(count);
}

void qvVrfBarColorizationEditView::SetRangeTypeFromText(const misc::qvstring& text)
{
    // A text that equals neither of the two others counts as gouge and excess, whose own text is
    // not compared.
    RangeType chosen = RangeType::GougeExcess;
    for (const RangeType type : {RangeType::UserDefined, RangeType::Automatic})
    {
        if (text == GetGUIText(GetRangeTypeText(type)))
            chosen = type;
    }
    // The type is stored under the list's mode, so the choices for the other modes stay. Storing
    // comes before applying, since the type is looked up there again.
    SetRangeType(GetMode(), chosen);
    ApplyRangeType();
}

void qvVrfBarColorizationEditView::OnGridCellChanged(qvKeltGridCell cell)
{
    if (cell.column != kLabelColumn)
    {
        if (IsComparison())
            OnDeviationCellChanged(cell.row, cell.column);
        else
            OnGradientCellChanged(cell.row, cell.column);
    }
    // A value edited under the automatic type makes the range a user-defined one. This runs after
    // the handlers, which have by then passed the new value to the list, whose rows supply the
    // limits. The type row is excepted, or choosing "automatic" would be undone at once.
    if (cell.row != kRangeTypeRow && HasRangeType(RangeType::Automatic))
        ApplyUserRange();
}

void qvVrfBarColorizationEditView::OnGradientCellChanged(int row, int column)
{
    using namespace gradient;
    switch (row)
    {
    case kRangeTypeRow:
        SetRangeTypeFromText(GetCellText({row, column}));
        break;
    case kMinimumRow:
    case kMaximumRow: {
        // A reference into m_range, so a refused text leaves the old limit standing. RebuildGrid
        // then replaces whatever was typed with the stored value and its unit.
        double& limit = row == kMinimumRow ? m_range.minimum : m_range.maximum;
        ReadCellValue(row, column, limit);
        limit = ToKey(limit);
        RebuildGrid();
        UpdateColorList(false);
        break;
    }
    case kCountRow:
        m_range.colorCount = ReadColorCount({row, column});
        RebuildGrid();
        // Another count needs another set of classes, so the list builds them anew; a changed
        // limit only fits the existing ones.
        UpdateColorList(true);
        break;
    default:
        return;
    }
    ReportChange();
}

void qvVrfBarColorizationEditView::OnDeviationCellChanged(int row, int column)
{
    using namespace deviation;
    switch (row)
    {
    case kRangeTypeRow:
        return SetRangeTypeFromText(GetCellText({row, column}));
    case kOffsetRow:
        ReadCellValue(row, column, m_range.offset);
        HandOnOffset();
        // The offset is part of both shifted limits, so the whole grid is refilled and not just
        // this cell.
        RebuildGrid();
        break;
    case kMinimumRow:
    case kMaximumRow: {
        double& limit = row == kMinimumRow ? m_range.minimum : m_range.maximum;
        // Works on a copy, because the order of the limits has to be checked before the range
        // changes. An unreadable text leaves the copy at the old limit.
        double typed = limit;
        ReadCellValue(row, column, typed);
        FitDeviationWidth(m_range, typed);
        // The minimum has to stay strictly below the maximum. With limits of -0.2 and 0.2, a
        // minimum that is still 0.3 after the fitting is refused, and RebuildGrid puts -0.2 back
        // into the cell.
        const bool keepsOrder = row == kMinimumRow ? typed < m_range.maximum : typed > m_range.minimum;
        if (keepsOrder)
            limit = ToKey(typed);
        RebuildGrid();
        if (keepsOrder)
            UpdateColorList(false);
        break;
    }
    case kCountRow:
        // A refused count leaves the classes alone: the cell gets the old count back, and no
        // change is reported.
        if (!ChangeDeviationColorCount(m_range, ReadColorCount({row, column})))
            return GetGrid().SetCellNumber(kCountRow, kValueColumn, m_range.colorCount, true);
        // The cell may hold a count that has been clamped.
        GetGrid().SetCellNumber(kCountRow, kValueColumn, m_range.colorCount, false);
        UpdateColorList(true);
        break;
    default:
        return;
    }
    ReportChange();
}
