/*
 * Covers the view with a grid from the host's GUI service and hands its cell changes to a virtual
 * method. CreateGrid must come first, as the other methods reach the grid through GetGrid, which
 * requires one.
 */
#include "qvVerifierGui/panels/qvVrfGridView.h"

#include "platform/host_api/qvIKeltGuiService.h"
#include "platform/windowing/MessageMap.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"

const MessageMap& qvVrfGridView::GetMessageMap() const
{
    static const auto map = MessageMap::Of<qvVrfGridView>(
        qvVrfContentView::GetMessageMap(), on::Message(kMsgGridCellChanged, &qvVrfGridView::OnCellChangedMessage));
    return map;
}

void qvVrfGridView::CreateGrid()
{
    // Stored first, because GetGrid() on the next line reads it.
    m_grid = GetController()->GetGuiService().CreateGrid();
    GetGrid().Create(this, GetClientRect(), 0);
}

void qvVrfGridView::AddLockedCells(int rows, int columns) const
{
    qvIKeltGrid& grid = GetGrid();
    for (int column = 0; column < columns; ++column)
        grid.InsertColumn(column, {});
    for (int row = 0; row < rows; ++row)
    {
        // The cells are locked by row numbers from 0, which match the added rows because the grid
        // starts empty.
        grid.AddRow();
        for (int column = 0; column < columns; ++column)
            grid.SetCellEditable(row, column, false);
    }
}

misc::qvstring qvVrfGridView::GetCellText(qvKeltGridCell cell) const
{
    misc::qvstring text;
    GetGrid().GetCellText(cell.row, cell.column, &text);
    return text;
}

LRESULT qvVrfGridView::OnCellChangedMessage(WPARAM, LPARAM cell)
{
    OnGridCellChanged(qvKeltGridCell::FromLParam(cell));
    return 0;
}
