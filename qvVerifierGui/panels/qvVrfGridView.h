#pragma once

#include "platform/host_api/qvIKeltGrid.h"
#include "qvVerifierGui/core/qvControllableVerifierGUI.h"
#include "qvVerifierGui/core/Require.h"
#include "qvVerifierGui/panels/qvVrfContentView.h"

// The background of the cells that only label or report.
inline constexpr COLORREF kGridLabelColor = RGB(0xF5, 0xF5, 0xF5);

// A view that is covered by a grid of the host.
class qvVrfGridView : public qvVrfContentView, public qvControllableVerifierGUI
{
public:
    // Called once, after SetController.
    void CreateGrid();
    qvIKeltGrid& GetGrid() const { return Require(m_grid); }

    // The room that the bar's layout keeps for the view.
    SIZE GetPreferredSize() const { return m_preferredSize; }

protected:
    explicit qvVrfGridView(SIZE preferredSize) : m_preferredSize(preferredSize) {}

    const MessageMap& GetMessageMap() const override;
    WindowRef GetContent() const override { return m_grid ? m_grid->GetWindow() : nullptr; }

    // The user has changed the cell.
    virtual void OnGridCellChanged(qvKeltGridCell) {}

    // Gives an empty grid its columns, without headers, and its rows. No cell is editable.
    void AddLockedCells(int rows, int columns) const;
    misc::qvstring GetCellText(qvKeltGridCell cell) const;

private:
    LRESULT OnCellChangedMessage(WPARAM, LPARAM cell);

    qvIKeltGrid* m_grid = nullptr;
    SIZE m_preferredSize;
};
