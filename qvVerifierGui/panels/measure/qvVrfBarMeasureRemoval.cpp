// Taking rows out of the measurement bar's lists, with their points and their labels.
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

#include "platform/host_api/qvIKeltToolbar.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "qvVerifierGui/core/Scopes.h"

#include <ranges>

// Rows leave the bar's point, distance and part lists here, and what is tied to a row goes with
// it: the stored points, the labels and, for parts, the verifier's own entry. The menu commands
// either hand the selected rows to the matching removal through RemoveSelectedRows or clear a
// whole list, and ShowRemoval then refreshes the display. A row number indexes the list and the
// stored points alike, so both must change together. Rows handed in must ascend: each removal
// works from the last one back, so that the rows still to come keep their numbers.
void qvVrfBarMeasure::RemovePoints(const std::vector<int>& rows)
{
    for (const int row : std::views::reverse(rows))
    {
        // Read before the erase, after which this index belongs to the next point or to none.
        const std::uint32_t labelNumber = m_points[row].labelNumber;
        m_pointList.DeleteItem(row);
        m_points.erase(m_points.begin() + row);
        GetController()->GetLabels().RemoveLabel(qvVerifierGUIController::GetPointLabelPrefix(), labelNumber);
    }
}

void qvVrfBarMeasure::RemoveDistances(const std::vector<int>& rows)
{
    for (const int row : std::views::reverse(rows))
    {
        const auto start = m_distancePoints.begin() + 2 * row;
        // A row owns two points, but the last row may have just its first. With five stored
        // points, row 2 starts at index 4, and 4 + 1 is the end, so a single point is erased and
        // the flag records that no half-finished distance is left.
        const bool open = start + 1 == m_distancePoints.end();
        if (open)
            m_newDistance = true;
        m_distancePoints.erase(start, start + (open ? 1 : 2));
        m_distanceList.DeleteItem(row);
    }
    // Distance labels are made from row numbers, and the rows behind a removed one have moved up,
    // so the whole group is built anew.
    GetController()->GetLabels().RemoveLabelGroup(qvVerifierGUIController::GetDistanceLabelPrefix());
    for (int row = 0; row < m_distanceList.GetItemCount(); ++row)
        AddDistanceLabel(row);
}

void qvVrfBarMeasure::RemovePartPoints(const std::vector<int>& rows)
{
    for (const int row : std::views::reverse(rows))
    {
        m_partList.DeleteItem(row);
        m_partPoints.erase(m_partPoints.begin() + row);
    }
    GetController()->GetLabels().RemoveLabelGroup(GetPartLabelPrefix());
    AddPartLabels();
    // Tests m_partPoints, so it has to come after the erasing.
    ClearChunkWaitIfNoPartPoints();

    if (qvQuorvexVerifier* verifier = GetController()->GetVerifier())
    {
        // The verifier is given the same row numbers, so it too must lose its points from the last
        // row back.
        for (const int row : std::views::reverse(rows))
            verifier->RemovePartPoint(row);
    }
    GetController()->UpdateChunkDetectionHandler();
}

// Leaves the labels to the caller.
void qvVrfBarMeasure::ClearDistances()
{
    m_distanceList.DeleteAllItems();
    m_distancePoints.clear();
    m_newDistance = true;
}

void qvVrfBarMeasure::ClearPartPoints()
{
    m_partList.DeleteAllItems();
    m_partPoints.clear();
    ClearChunkWaitIfNoPartPoints();
    GetController()->GetLabels().RemoveLabelGroup(GetPartLabelPrefix());
    // kAllParts stands in for a row number. Updating the chunk detection handler is left to the
    // caller, as in OnRemoveAllParts.
    if (qvQuorvexVerifier* verifier = GetController()->GetVerifier())
        verifier->RemovePartPoint(kAllParts);
}

// Points that are gone wait for nothing. Those that are left wait only if they did before the removal.
void qvVrfBarMeasure::ClearChunkWaitIfNoPartPoints()
{
    if (m_partPoints.empty())
        GetToolbar().SetButtonImage(ID_CHUNK_ACTION, ChunkImageSet);
}

void qvVrfBarMeasure::RemoveSelectedRows(const CListCtrl& list,
                                         void (qvVrfBarMeasure::*remove)(const std::vector<int>&))
{
    const std::vector<int> rows = list.GetSelectedRows();
    // With nothing selected, neither the view nor the bar is redrawn.
    if (rows.empty())
        return;
    (this->*remove)(rows);
    ShowRemoval();
}

void qvVrfBarMeasure::ShowRemoval()
{
    if (m_redrawAfterRemove)
        GetController()->RedrawView();
    Invalidate();
}

void qvVrfBarMeasure::ShowListMenu(UINT menuId, qvKeltMenuTextProvider itemText)
{
    const qvResourceHandleGuard resources;
    OpenContextMenu(menuId, this, itemText);
    GetController()->RedrawView();
}

void qvVrfBarMeasure::OnPointListRightClick()
{
    ShowListMenu(IDR_POINT_LIST_MENU, PointListMenuText);
}

void qvVrfBarMeasure::OnDistanceListRightClick()
{
    ShowListMenu(IDR_DISTANCE_LIST_MENU, DistanceListMenuText);
}

void qvVrfBarMeasure::OnPartListRightClick()
{
    if (GetController()->GetView())
        ShowListMenu(IDR_PART_LIST_MENU, PartListMenuText);
}

void qvVrfBarMeasure::OnRemoveSelectedPoints()
{
    RemoveSelectedRows(m_pointList, &qvVrfBarMeasure::RemovePoints);
}

void qvVrfBarMeasure::OnRemoveSelectedDistances()
{
    RemoveSelectedRows(m_distanceList, &qvVrfBarMeasure::RemoveDistances);
}

void qvVrfBarMeasure::OnRemoveSelectedParts()
{
    RemoveSelectedRows(m_partList, &qvVrfBarMeasure::RemovePartPoints);
}

void qvVrfBarMeasure::OnRemoveAllPoints()
{
    m_pointList.DeleteAllItems();
    m_points.clear();
    GetController()->GetLabels().RemoveLabelGroup(qvVerifierGUIController::GetPointLabelPrefix());
    ShowRemoval();
}

void qvVrfBarMeasure::OnRemoveAllDistances()
{
    ClearDistances();
    GetController()->GetLabels().RemoveLabelGroup(qvVerifierGUIController::GetDistanceLabelPrefix());
    ShowRemoval();
}

int qvVrfBarMeasure::OnRemoveAllParts()
{
    ClearPartPoints();
    GetController()->UpdateChunkDetectionHandler();
    ShowRemoval();
    return 0;
}

void qvVrfBarMeasure::RemoveAllMeasurements()
{
    // Both commands end in ShowRemoval. With the flag off they still invalidate the bar but leave
    // the view alone, so redrawing it is up to the caller. Part points are not touched here.
    const ScopedValue noRedraw(m_redrawAfterRemove, false);
    OnRemoveAllPoints();
    OnRemoveAllDistances();
}
