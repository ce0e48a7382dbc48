#pragma once

#include "foundation/text/qvstring.h"
#include "qvVerifierGui/core/qvControllableVerifierGUI.h"
#include "qvVerifierGui/panels/colorization/ColorMap.h"
#include "qvVerifierGui/panels/qvVrfListCtrl.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class qvColorSchemeListCtrlEdit;
class qvQuorvexFacade;

// What the keys of a colour list stand for.
enum class ColorListKind : std::uint32_t
{
    ValueClasses = 0,
    Numbers = 1,
    JobItems = 2, // operations or tools, with check boxes
    NamedRows = 3,
};

enum class JobRowSource : std::int64_t
{
    Operations = 1,
    Tools = 2,
};

// Shows and edits a colour scheme, one row for each entry. It works on a copy of the entries: the host's scheme changes
// only in ApplyToScheme. Every change of the entries is reported to the controller's OnColorSchemeChanged.
class qvColorSchemeListCtrl : public qvVrfListCtrl, public qvControllableVerifierGUI
{
public:
    // The settings take effect with the next Reset or SetScheme. The two texts are numbers of kDialogsSection: further
    // headers and the named rows count on from the first, and the second heads the numbers of operations and tools.
    void SetMode(ColorListKind kind, unsigned firstText, unsigned secondText, JobRowSource rowSource);
    // Each row shows a lower and an upper limit.
    void SetRangeDisplay(bool rangeDisplay) { m_rangeDisplay = rangeDisplay; }
    // Row 0 holds the smallest key, not the largest. Named rows always ascend.
    void SetAscending(bool ascending) { m_ascending = ascending; }
    void SetDecimals(int decimals) { m_decimals = decimals; }
    // Clicks open neither an editor nor the colour chooser.
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }

    // Shows the scheme's entries. Without a scheme it only turns the check boxes off: rows, columns and entries stay.
    virtual void Reset(qvQuorvexColorScheme* scheme, bool redraw, bool rebuildColumns);
    virtual void BuildColumns();
    virtual void SetColumnLayout(bool checkBoxes);
    // Like Reset, but shows the given entries in place of the scheme's.
    void SetScheme(qvQuorvexColorScheme* scheme, const ColorMap& entries, bool redraw, bool rebuildColumns);
    // Leaves the rows as they are. No scheme gives no entries.
    void LoadFromScheme();
    void ApplyToScheme() const;
    void FillRows();

    qvQuorvexColorScheme* GetScheme() const { return m_scheme; }
    const ColorMap& GetEntries() const { return m_entries; }
    // The position of the row's entry, counted from the smallest key; -1 for a row without one.
    int GetEntryIndex(int row) const;
    // The key of the row's entry; 0 for a row without one.
    float GetRowValue(int row) const;
    void GetRowColor(int row, double& red, double& green, double& blue) const;
    void GetRowEntry(int row, float& key, double& red, double& green, double& blue) const;
    // See RangeOfKeys.
    void GetValueRange(float& minimum, float& maximum) const;
    CString ValueToText(float key) const;

    // The row writers. A row's colour is its item data, which is painted in the colour column.
    void SetTextRow(int row, COLORREF color, const CString& text);
    void SetValueRow(int row, float key, COLORREF color);
    void SetRangeRow(int row, float lower, float upper, COLORREF color);
    void SetOperationRow(int row, const misc::qvstring& text, COLORREF color, int number,
                         const misc::qvstring& legacyText);
    void SetToolRow(int row, std::uint64_t number, const CString& label, const misc::qvstring& operationsText,
                    COLORREF color);

    // Replaces the entries by the mode's default ones, or fits them to the limits a and b. A mode without a range is
    // left alone. See SchemeBuilders.h.
    void BuildDefaultScheme(ColorizationMode mode, float step, float offset, float a, float b, bool regenerate,
                            int colorCount);
    void RescaleScheme(float lo, float hi);
    void RescaleAroundZero(float lo, float hi);
    // Default entries for the range that the verifier has found.
    void ApplyDeviationRange(ColorizationMode mode);

    // The texts of one entry. What has no value for the index stays as the caller gave it, but for the operations text.
    // Each call walks the whole job: for many rows see JobRows.h.
    static void GetOperationRowTexts(const qvQuorvexFacade& facade, int index, misc::qvstring& text,
                                     misc::qvstring& legacyText, bool legacy);
    static void GetToolRowTexts(const qvQuorvexFacade& facade, std::uint64_t& number, double& diameter,
                                misc::qvstring& name, misc::qvstring& operationsText, misc::qvstring& comment,
                                misc::qvstring& typeText, int index);

    // Both do nothing without a selected row.
    void InsertEntry(bool below);
    void RemoveSelectedEntries();
    // Ends an open editor and opens one on the cell; null when there is no such row. The editor deletes itself.
    qvColorSchemeListCtrlEdit* EditCell(int row, int column);
    // Gives the entry that the last editor was opened on the typed key, which must lie between its neighbours.
    bool CommitCellValue(int row, int column, const char* text);
    void EditRowColor(int row);
    bool HitTestCell(POINT point, int& row, int& column) const;

protected:
    const MessageMap& GetMessageMap() const override;

    qvQuorvexColorScheme* m_scheme = nullptr;

private:
    // In ascending order.
    using Entries = std::vector<std::pair<float, COLORREF>>;

    struct Columns
    {
        int color = 0;
        int first = 1;
        int second = 2;
        int third = 3;
    };

    qvVerifierGUIController& Controller() const;
    bool Ascends() const;
    bool ShowsJobItems() const;
    bool UsesLegacyNumbering() const;
    void EnsureColumns(bool rebuild);
    void SetRowCount(int count);
    void WriteKeyRows(const Entries& entries);
    void WriteToolRows(const Entries& entries);
    void WriteOperationRows(const Entries& entries);
    void ReplaceEntries(std::optional<ColorMap> entries);
    void ShowUserChange();
    // The key that the cell shows; none for a cell with anything else in it.
    std::optional<float> GetCellKey(int row, int column) const;
    bool OpensOnClick(int row, int column) const;
    RECT ScrollCellIntoView(int row, int column);

    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw);
    void OnLButtonDown(UINT keys, POINT point);
    void OnLButtonDblClk(UINT keys, POINT point);
    void OnKeyDown(UINT key);
    void OnHScroll();
    void OnVScroll();
    void OnMouseWheel();
    void OnHeaderBeginTrack();
    LRESULT OnEndLabelEdit(NMLVDISPINFOA& edit);

    ColorListKind m_kind = ColorListKind::ValueClasses;
    // Only tells that an editor may be open: it can have deleted itself since.
    const qvColorSchemeListCtrlEdit* m_editor = nullptr;
    bool m_rangeDisplay = false;
    bool m_readOnly = false;
    bool m_ascending = false;
    int m_decimals = 6;
    ColorMap m_entries;
    // False in a list whose owner writes rows of its own, which an edit must not replace.
    bool m_rowsShowEntries = false;
    float m_editedValue = 0;
    bool m_hasCheckBoxColumn = false;
    Columns m_columns;
    JobRowSource m_rowSource = JobRowSource::Operations;
    unsigned m_firstText = 0;
    unsigned m_secondText = 0;
};
