// What a click on the stock adds to the measurement bar's lists.
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

#include "platform/host_api/qvIKeltToolbar.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "qvVerifierGui/panels/ListColumns.h"

namespace
{

// A list that has this many gives up its oldest row for a new one.
constexpr int kMostRows = 101;

// The distance's start comes before it, and its end and the three angles after it.
constexpr int kDistanceColumn = 3;

bool IsFull(const CListCtrl& list)
{
    return list.GetItemCount() >= kMostRows;
}

// It writes the numbers into consecutive columns from firstColumn on, widening a column where the
// text needs it, and scrolls the row into view.
void WriteNumbers(const CListCtrl& list, int row, int firstColumn, std::initializer_list<float> numbers)
{
    int column = firstColumn;
    for (const double number : numbers)
    {
        const CString text = FormatCString("%f", number);
        MakeRoomForText(list, column, text);
        list.SetItemText(row, column++, text);
    }
    list.EnsureVisible(row);
}

// The returned index is that of the new last row, which the callers use as the label's number.
int AppendRow(const CListCtrl& list, std::initializer_list<float> numbers)
{
    const int row = list.InsertItem(list.GetItemCount(), "*");
    WriteNumbers(list, row, 0, numbers);
    return row;
}

// The verifier and its tolerance are needed only when there are stored points to compare with.
template <class Stored>
std::optional<int> FindHit(const qvVerifierGUIController& controller, const std::vector<Stored>& stored,
                           const StockPoint& pick)
{
    return stored.empty() ? std::nullopt : ::FindHit(stored, pick, controller.RequireVerifier().GetTolerance());
}

} // namespace

// The verifier's own mode decides here, not m_selectionMode. A mode without a case ignores the
// click, and so does a bar without a verifier.
void qvVrfBarMeasure::OnPickPoint(int x, int y, const Point& point, float value, std::int32_t partId,
                                  std::int32_t operationNumber, std::int32_t toolNumber)
{
    const qvQuorvexVerifier* verifier = GetController()->GetVerifier();
    if (!verifier)
        return;
    switch (verifier->GetSelectionMode())
    {
    case SelectionMode::Point:
        return AddPickedPoint(point, value, partId, operationNumber, toolNumber);
    case SelectionMode::Distance:
        return AddDistancePoint(point);
    case SelectionMode::PartPoints:
        return AddPartPoint(point);
    case SelectionMode::PartEvaluation:
        return PickPart(x, y, partId);
    default:
        return;
    }
}

// Clicking a stored point again removes it, within the verifier's tolerance. Otherwise the point
// is added, after the oldest row has made room in a full list.
void qvVrfBarMeasure::AddPickedPoint(const Point& point, float value, std::int32_t partId, std::int32_t operationNumber,
                                     std::int32_t toolNumber)
{
    if (const auto hit = FindHit(*GetController(), m_points, point))
        return RemovePoints({*hit});
    if (IsFull(m_pointList))
        RemovePoints({0});

    // The label number comes from a running counter and not from the row, because rows move up
    // when an earlier one is removed while the labels keep their numbers.
    m_points.push_back({point, m_nextPointNumber++});
    GetController()->GetLabels().AddPointLabel(m_points.back().labelNumber, point, value,
                                               GetController()->GetColorizationMode(), partId, operationNumber,
                                               toolNumber);
    AppendRow(m_pointList, {point.x, point.y, point.z, value});
}

void qvVrfBarMeasure::AddDistancePoint(const Point& point)
{
    // Each distance takes two neighbouring points, so half the index is its row: a hit on point 5
    // removes row 2. Hitting either end removes the whole distance.
    if (const auto hit = FindHit(*GetController(), m_distancePoints, point))
        RemoveDistances({*hit / 2});
    else if (m_newDistance)
        StartDistance(point);
    else
        FinishDistance(point);
}

// A distance gets its row as soon as its start is picked. Until the end follows, m_newDistance is
// false and m_distancePoints has an odd count.
void qvVrfBarMeasure::StartDistance(const Point& start)
{
    // Room is made before the start is stored, so that the points and the rows still match during
    // the removal.
    if (IsFull(m_distanceList))
        RemoveDistances({0});

    m_distancePoints.push_back(start);
    m_distanceStart = start;
    m_newDistance = false;
    AddDistanceLabel(AppendRow(m_distanceList, {start.x, start.y, start.z}));
}

void qvVrfBarMeasure::FinishDistance(const Point& end)
{
    // This may refuse the end, so it comes before any change.
    const auto [angleX, angleY, angleZ] = AnglesToAxes(m_distanceStart, end);

    m_distancePoints.push_back(end);
    m_newDistance = true;
    // The open distance is the last row, since no other can start before it's finished.
    const int row = m_distanceList.GetItemCount() - 1;
    WriteNumbers(m_distanceList, row, kDistanceColumn,
                 {DistanceBetween(m_distanceStart, end), end.x, end.y, end.z, angleX, angleY, angleZ});
    // The label made by StartDistance has the start at both ends, so it's replaced by one that
    // reaches the end.
    GetController()->GetLabels().RemoveLabel(qvVerifierGUIController::GetDistanceLabelPrefix(), row);
    AddDistanceLabel(row);
}

// Row r has its start at 2r and its end at 2r + 1. With five points, row 2 has a start at 4 but no
// end at 5, so the start serves as both and the distance is 0.
void qvVrfBarMeasure::AddDistanceLabel(int row)
{
    const Point& start = m_distancePoints[2 * row];
    const Point& end = 2 * row + 1 < std::ssize(m_distancePoints) ? m_distancePoints[2 * row + 1] : start;
    GetController()->GetLabels().AddDistanceLabel(row, start, end, DistanceBetween(start, end));
}

// As with the other lists, a second click on a point removes it, and a full list gives up its
// oldest row.
void qvVrfBarMeasure::AddPartPoint(const Point& point)
{
    if (const auto hit = FindHit(*GetController(), m_partPoints, point))
        return RemovePartPoints({*hit});
    if (IsFull(m_partList))
        RemovePartPoints({0});
    AppendPartPoint(point);
}

// The point goes into m_partPoints and the list at the same position, and that row also numbers
// its label. The chunk button changes its image until RemoveChunksAtPartPoints sets it back.
void qvVrfBarMeasure::AppendPartPoint(const Point& point)
{
    m_partPoints.push_back(point);
    GetController()->GetLabels().AddPartLabel(AppendRow(m_partList, {point.x, point.y, point.z}), point);
    GetToolbar().SetButtonImage(ID_CHUNK_ACTION, ChunkAltImageSet);
    GetController()->UpdateChunkDetectionHandler();
}

// The stored points are scaled in place and their rows rewritten: with a factor of 25.4, a
// coordinate of 2 becomes 50.8. The labels aren't touched here.
void qvVrfBarMeasure::OnUnitsChanged(double factor)
{
    for (int row = 0; row < std::ssize(m_partPoints); ++row)
    {
        Point& point = m_partPoints[row];
        for (float* coordinate : {&point.x, &point.y, &point.z})
            *coordinate = static_cast<float>(*coordinate * factor);
        WriteNumbers(m_partList, row, 0, {point.x, point.y, point.z});
    }
}

// The whole group of labels is removed and made again from m_partPoints, so they take the current
// coordinates.
void qvVrfBarMeasure::MovePartLabels()
{
    if (m_partPoints.empty())
        return;
    GetController()->GetLabels().RemoveLabelGroup(GetPartLabelPrefix());
    AddPartLabels();
}

void qvVrfBarMeasure::AddPartLabels()
{
    for (std::uint32_t row = 0; row < m_partPoints.size(); ++row)
        GetController()->GetLabels().AddPartLabel(row, m_partPoints[row]);
}

// The picked points go along with their labels, and numbering starts at 0 again. Of the distances
// and part points only the labels are removed; m_partPoints stays, so AddPartLabels can make its
// labels again.
void qvVrfBarMeasure::ClearMeasurementLabels()
{
    m_points.clear();
    m_nextPointNumber = 0;
    for (const auto& prefix : {qvVerifierGUIController::GetPointLabelPrefix(),
                               qvVerifierGUIController::GetDistanceLabelPrefix(), GetPartLabelPrefix()})
        GetController()->GetLabels().RemoveLabelGroup(prefix);
}
