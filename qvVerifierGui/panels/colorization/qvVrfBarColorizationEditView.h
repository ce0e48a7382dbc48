#pragma once

#include "qvVerifierGui/panels/colorization/ColorRange.h"
#include "qvVerifierGui/panels/qvVrfGridView.h"

#include <map>

class qvVrfBarColorizationList;

// The lower row of the colorization pane: the grid in which the colour range is edited. Each mode has a range type of
// its own, but there is only one range, which is taken from the list's rows when the mode changes.
class qvVrfBarColorizationEditView : public qvVrfGridView
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    qvVrfBarColorizationEditView();
    void SetList(qvVrfBarColorizationList* list) { m_list = list; }

    // The settings. A change only notes the value.

    const ColorRange& GetRange() const { return m_range; }
    void SetOffset(double offset) { m_range.offset = offset; }
    // The offset is a length in the units shown. The host gets it with HandOnOffset.
    void ScaleOffset(double factor) { m_range.offset = ScaledOffset(m_range.offset, factor); }
    RangeType GetRangeType(ColorizationMode mode) const;
    void SetRangeType(ColorizationMode mode, RangeType type) { m_rangeTypes[mode] = type; }
    void SetDefaultRangeTypes();
    // Gives a verifier the offset, with the comparison scheme.
    void HandOnOffset();

    // News from the host and the list

    void OnVerifierReady();
    void OnColorSchemeChanged(bool editedByUser);
    void OnTargetOffsetChanged();
    // Brings a gouge-and-excess range up to the host's offset and threshold.
    void SyncOffsetsFromVerifier();
    // Lays the grid out for the list's mode, and applies that mode's range type.
    void RefreshFromList();
    // Shows the present values.
    void RebuildGrid();

    // Commands

    // Makes the range a user-defined one, with the limits of the list's rows.
    void ApplyUserRange();
    // The default limits and colours. The range type stays.
    void ResetRange();
    // Fits the range to the deviations that the verifier has found.
    void AutoAdjust();
    // The default colours. The limits stay.
    void ResetColors();

protected:
    void OnGridCellChanged(qvKeltGridCell cell) override;

private:
    qvVrfBarColorizationList& List() const { return Require(m_list); }
    ColorizationMode GetMode() const;
    bool IsComparison() const { return GetMode() == ColorizationMode::Comparison; }
    bool HasRangeType(RangeType type) const { return GetRangeType(GetMode()) == type; }

    // The grid
    void BuildGradientGrid();
    void BuildDeviationGrid();
    void FillGradientGrid();
    void FillDeviationGrid();
    void ShowRangeType();
    void SetValueCellsEditable(bool editable);
    void SetCellValue(int row, int column, double value);
    // Of the lengths or gradients shown in the cells.
    misc::qvstring GetUnitText() const;
    // A text that is not wholly a usable number, with or without the unit shown behind it, leaves the value as it is.
    void ReadCellValue(int row, int column, double& value) const;
    // The largest key, or offset, that a change of units keeps below the open top.
    double GetLongestValue() const;
    int ReadColorCount(qvKeltGridCell cell) const;
    void OnGradientCellChanged(int row, int column);
    void OnDeviationCellChanged(int row, int column);

    // The range
    void SetRangeTypeFromText(const misc::qvstring& text);
    void ApplyRangeType();
    void ApplyAutoRange();
    void ApplyGougeExcessRange();
    void PrepareForEditing(bool lockColors);
    void SetGougeExcessDefaults();
    void TakeRangeFromList();
    double GetDefaultMinimum() const { return DefaultMinimum(m_range, GetMode()); }
    double GetDefaultMaximum() const { return DefaultMaximum(m_range, GetMode()); }
    void SetDeviationRange(double low, double high);
    // The list makes its classes from the range: anew, or by fitting those that it has.
    void UpdateColorList(bool rebuild);
    void ReportChange();
    static misc::qvstring GetMarkPartsPalette();

    qvVrfBarColorizationList* m_list = nullptr;
    ColorRange m_range;
    std::map<ColorizationMode, RangeType> m_rangeTypes;
};
