#pragma once

#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "platform/host_api/qvvChunkDetectionHandler.h"
#include "qvVerifierGui/panels/measure/Measuring.h"
#include "qvVerifierGui/panels/qvVrfBar.h"
#include "qvVerifierGui/panels/qvVrfListCtrl.h"

class qvVrfBarMeasureColorListCtrl;
class qvVrfBarMeasureEditView;
class qvVrfBarMeasureList;

// The measurement pane: what a click in the 3D view does, and what the clicks have found.
//
// Each point, distance and part point has a row in its list, an entry in its vector and a label in the view. A point's
// label has a running number. The other two go by their row, and are renewed when rows move up.
class qvVrfBarMeasure : public qvVrfBar
{
public:
    using Point = StockPoint;

    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    static misc::qvstring GetPartLabelPrefix() { return L"part_"; }

    ~qvVrfBarMeasure() override;

    // Life cycle and settings

    void Create(int instanceIndex);
    void EnableUI(bool enable, bool updateToolbar);
    void RefreshToolbarTexts();
    void SyncFromVerifier();
    void OnVerifierReady() {}
    // Forgets all that was measured. The part points stay.
    void ReloadFromHost();
    // Parameters without part points leave the present ones, in the parameters' units from then on.
    void LoadFromParams(const qvQuorvexVerificationParams& params);
    void SaveToParams(qvQuorvexVerificationParams& params);
    // Keeps the part points and their rows where they are on the stock; what was measured is left as it is.
    void OnUnitsChanged(double factor);
    // Puts the part labels where the part points now are.
    void MovePartLabels();

    // The selection mode

    // The mode of the drop-down's entry.
    SelectionMode GetSelectionMode();
    // A mode without an entry becomes SelectionMode::None.
    void SetSelectionMode(SelectionMode mode);
    void OnMeasureMode();
    // Clicks do nothing until the verifier is given a mode again.
    void SuspendSelection();

    // Picking and removing

    // Does what the verifier's mode says. A pick close to a stored point removes that point's row.
    void OnPickPoint(int x, int y, const Point& point, float value, std::int32_t partId, std::int32_t operationNumber,
                     std::int32_t toolNumber);
    // The part points.
    std::vector<Point> GetPickedPoints() const { return m_partPoints; }
    // The points and the distances. The view is not redrawn.
    void RemoveAllMeasurements();
    int OnRemoveAllParts();

    // Zoom and chunks

    void OnIncreaseZoom();
    void OnDecreaseZoom();
    bool IsChunkDetectionOn() const { return m_chunkDetection; }
    void SetChunkDetection(bool on);
    misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> GetChunkDetectionHandler() const
    {
        return m_chunkHandler;
    }
    void OnChunksDetected();

    // The part evaluation

    // Works on the ticked part. `reset` first puts all parts back; `apply` then moves this one along the grid's
    // direction.
    void EvaluatePart(bool testAxes, bool testTilted, bool apply, bool reset);
    // Has the host put the parts back.
    void ResetEvaluation();
    // For when the stock has changed under the evaluation.
    void EndPendingEvaluation();
    void RefreshEvaluationScheme();
    void RedrawEditView();
    // See TiltAxis. A name that is no axis gives the null vector.
    static Point DirectionFromAngles(const misc::qvstring& axisName, float tilt, float turn);

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void Relayout(UINT sizeType, int width, int height) override;

private:
    // The verifier may hold it for longer than the bar lives.
    struct ChunkDetectionHandler : VerifierUtil::qvvChunkDetectionHandler
    {
        explicit ChunkDetectionHandler(qvVrfBarMeasure* bar) : owner(bar) {}
        void OnChunksDetected() override;

        qvVrfBarMeasure* owner;
    };

    struct PickedPoint : Point
    {
        std::uint32_t labelNumber;
    };

    // The window: qvVrfBarMeasure.cpp
    void LayoutSplitter();
    void CreateToolbar();
    void AddControlsToPane();
    void OnSize(UINT sizeType, int width, int height);
    void OnDestroy();
    void DisownChunkHandler();
    qvIKeltToolbar& GetToolbar() const { return Require(m_toolbar); }
    qvVrfBarMeasureList& GetMeasureList() const { return Require(m_measureList); }
    qvVrfBarMeasureEditView& GetEditView() const { return Require(m_editView); }

    // The toolbar: qvVrfBarMeasureCommands.cpp
    void FillMeasureModeDropDown();
    void ShowModeControls();
    void UpdateHintText();
    void OnToggleChunkDetection();
    void OnChunkAction();
    void RemoveChunksAtPartPoints();
    void OnUpdateMeasureMode(CommandUpdate& update);
    void OnUpdateZoom(CommandUpdate& update);
    void OnUpdateChunkDetection(CommandUpdate& update);
    void OnUpdateChunkAction(CommandUpdate& update);
    void OnUpdatePartCommand(CommandUpdate& update);

    // The three lists: qvVrfBarMeasurePicking.cpp
    void AddPickedPoint(const Point& point, float value, std::int32_t partId, std::int32_t operationNumber,
                        std::int32_t toolNumber);
    void AddDistancePoint(const Point& point);
    void StartDistance(const Point& start);
    void FinishDistance(const Point& end);
    // A click: it removes the part point that it hits, or adds one, in place of the first when the list is full.
    void AddPartPoint(const Point& point);
    // Adds it at the end as it is, whatever is near it: a stored point.
    void AppendPartPoint(const Point& point);
    void AddDistanceLabel(int row);
    void AddPartLabels();
    void ClearMeasurementLabels();

    // qvVrfBarMeasureRemoval.cpp. Each of the first three takes rows in ascending order.
    void RemovePoints(const std::vector<int>& rows);
    void RemoveDistances(const std::vector<int>& rows);
    void RemovePartPoints(const std::vector<int>& rows);
    void ClearDistances();
    void ClearPartPoints();
    // The chunk button stops asking to be pressed once no part point is left.
    void ClearChunkWaitIfNoPartPoints();
    void RemoveSelectedRows(const CListCtrl& list, void (qvVrfBarMeasure::*remove)(const std::vector<int>&));
    void ShowRemoval();
    void ShowListMenu(UINT menuId, qvKeltMenuTextProvider itemText);
    void OnPointListRightClick();
    void OnDistanceListRightClick();
    void OnPartListRightClick();
    void OnRemoveSelectedPoints();
    void OnRemoveAllPoints();
    void OnRemoveSelectedDistances();
    void OnRemoveAllDistances();
    void OnRemoveSelectedParts();

    // qvVrfBarMeasureEvaluation.cpp
    void ActivateEvaluationMode();
    void LoadPartColors();
    void RefillPartList();
    void PickPart(int x, int y, std::int32_t partId);
    std::int32_t GetSelectedPartId() const;
    // With `apply` the host moves the part along the direction.
    bool TestDirection(std::int32_t partId, const Point& direction, bool apply) const;
    Point FindFreeDirections(std::int32_t partId, bool testAxes, bool testTilted);
    void OnApplyEvaluation();
    void OnRemoveSelectedPart();

    // The host never gives a part this id.
    static constexpr std::int32_t kNoPart = 0;

    qvIKeltToolbar* m_toolbar = nullptr;
    bool m_enabled = false;
    qvIKeltSplitter* m_splitter = nullptr;
    qvVrfListCtrl m_pointList;
    qvVrfListCtrl m_distanceList;
    qvVrfListCtrl m_partList;
    // Both belong to the splitter.
    qvVrfBarMeasureList* m_measureList = nullptr;
    qvVrfBarMeasureEditView* m_editView = nullptr;

    // False while the last distance has only its start.
    bool m_newDistance = true;
    Point m_distanceStart;
    SelectionMode m_selectionMode = SelectionMode::None;
    std::vector<PickedPoint> m_points;
    std::uint32_t m_nextPointNumber = 0;
    std::vector<Point> m_partPoints;
    // The start and the end of each row's distance.
    std::vector<Point> m_distancePoints;

    misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> m_chunkHandler;
    bool m_redrawAfterRemove = true;
    bool m_chunkDetection = false;

    bool m_evaluationBusy = false;
    bool m_resettingEvaluation = false;
    bool m_evaluationPickStarted = false;
    misc::qvstring m_axisDirectionsText;
    misc::qvstring m_angledDirectionText;
    // By row of the evaluation list.
    std::vector<std::int32_t> m_partIds;
    // The part that has been evaluated, and that the host may hold moved.
    std::int32_t m_pendingEvaluation = kNoPart;
};
