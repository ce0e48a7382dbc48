#pragma once

#include "platform/host_api/qvIKeltGrid.h"
#include "platform/windowing/Controls.h"
#include "sample_host/widgets/Look.h"

#include <optional>

namespace host
{

// The grid paints its cells itself and edits them with standard controls. Those controls are only ever hidden, never
// destroyed, because the parent may well rebuild the grid while one of them is reporting a change.
class Grid final : public qvIKeltGrid, public CWnd
{
public:
    struct SpinRange
    {
        int minimum;
        int maximum;
        int increment;
        bool allowsTyping;
    };

    struct Cell
    {
        std::wstring text;
        bool editable = true;
        COLORREF back = kGridDefaultColour;
        std::vector<misc::qvstring> choices;
        std::optional<SpinRange> spin;
        // The first cell of a merged block spans it, and the others are covered.
        int rowSpan = 1;
        int columnSpan = 1;
        bool covered = false;
    };

    struct Colours
    {
        COLORREF back = kGridDefaultColour;
        COLORREF text = kGridDefaultColour;
        COLORREF headerBack = kGridDefaultColour;
        COLORREF headerText = kGridDefaultColour;
        COLORREF lines = kGridDefaultColour;
        COLORREF focus = kGridDefaultColour;
    };

    HWND GetWindow() override { return Handle(); }
    void Create(CWnd* parent, const RECT& rect, UINT id) override;
    void InsertColumn(int index, const misc::qvstring& header) override;
    void AddRow() override;
    void SetCellNumber(int row, int column, int value, bool redraw) override;
    void SetCellText(int row, int column, const misc::qvstring& text) override;
    void GetCellNumber(int row, int column, int* value) override;
    void GetCellText(int row, int column, misc::qvstring* text) override;
    void SetCellEditable(int row, int column, bool editable) override;
    void MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn) override;
    void SetCellChoices(int row, int column, const std::vector<misc::qvstring>& choices) override;
    void SetCellSpinRange(int row, int column, int kind, int minimum, int maximum, int increment,
                          bool allowTyping) override;
    void Redraw() override { RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); }
    void Reset(bool redraw) override;
    void SetCellBackColour(int row, int column, COLORREF colour) override;
    void SetColours(COLORREF back, COLORREF text, COLORREF headerBack, COLORREF headerText, COLORREF lines,
                    COLORREF focus) override;
    void SetColumnWidth(int column, int width) override;
    void SetColumnOption(int column, bool stretch) override;

    bool PreTranslateMessage(MSG& message) override;

    // Whether the window that the grid was created in is gone, so that nobody has a use for it any more.
    bool IsAbandoned() const { return m_parent.Handle() && !m_parent.IsWindow(); }

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // Throws when there is no such cell.
    const Cell& GetCell(int row, int column) const { return m_rows.at(row).at(column); }
    const Colours& GetColours() const { return m_colours; }
    // In the grid's client area, with the cells that it spans.
    RECT GetCellRect(qvKeltGridCell at) const;

    // These do what the user does, through the same editors. False when the cell or a disabled window refuses.
    bool Type(int row, int column, const misc::qvstring& text);
    bool Choose(int row, int column, int index);
    bool Spin(int row, int column, int steps);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Column
    {
        std::wstring header;
        int leastWidth = 0;
        bool stretches = false;
        int right = 0;
    };

    struct Arrows
    {
        WindowRef window;
        qvKeltGridCell at;
    };

    Cell* Find(qvKeltGridCell at);
    // Applies the change to the cell, if that exists.
    template <class Change>
    void ChangeCell(int row, int column, Change change);

    // Layout and painting: GridLayout.cpp
    void Layout();
    void LayoutColumns();
    void PlaceArrows();
    int GetHeaderHeight() const;
    std::optional<qvKeltGridCell> HitTest(POINT point) const;
    void Paint();

    // Editing: GridEditing.cpp
    void OnClick(POINT point);
    void OnKey(WPARAM key);
    void OnCharacter(WPARAM character);
    void OnArrows(const NMUPDOWN& step);
    void MoveCurrent(qvKeltGridCell to);
    // Goes to the next cell in that direction that the user can change.
    void StepCurrent(int rows, int columns);
    bool BeginEdit(qvKeltGridCell at);
    void EndEdit(bool commit);
    void Commit(qvKeltGridCell at, const std::wstring& text);
    WindowRef GetEditor() const;

    std::vector<Column> m_columns;
    std::vector<std::vector<Cell>> m_rows;
    Colours m_colours;
    int m_rowHeight = 0;
    VerticalScroll m_scroll;

    WindowRef m_parent;
    WindowRef m_textEditor;
    ComboBoxRef m_choiceEditor{nullptr};
    std::vector<Arrows> m_arrows;
    qvKeltGridCell m_current{0, 0};
    std::optional<qvKeltGridCell> m_edited;
    // The open list was left by a choice, not by Escape or a click beside it.
    bool m_choiceTaken = false;
};

} // namespace host
