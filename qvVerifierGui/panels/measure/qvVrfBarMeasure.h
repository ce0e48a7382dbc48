// TODO(panel): the declarations are final, the bodies are not.
#pragma once

#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "platform/host_api/qvvChunkDetectionHandler.h"
#include "qvVerifierGui/core/ProgressProcesses.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/qvVrfBar.h"

// The measurement pane: what a click in the 3D view does, and what the clicks have found.
class qvVrfBarMeasure : public qvVrfBar
{
public:
    using Point = cadcam::qvTPoint3d<float>;

    static misc::qvstring GetPartLabelPrefix() { return L"part_"; }

    void Create(int /*instanceIndex*/) { CreateInPane(IDD_MEASURE_BAR); }
    void EnableUI(bool /*enable*/, bool /*updateToolbar*/) {}
    void RefreshToolbarTexts() {}

    void SyncFromVerifier() {}
    void ReloadFromHost() {}
    void OnVerifierReady() {}

    void LoadFromParams(const qvQuorvexVerificationParams& params) { SetSelectionMode(params.GetSelectionMode()); }
    void SaveToParams(qvQuorvexVerificationParams&) {}

    SelectionMode GetSelectionMode() { return m_selectionMode; }
    void SetSelectionMode(SelectionMode mode)
    {
        m_selectionMode = mode;
        GetController()->SetSelectionMode(mode);
        GetController()->UpdateChunkDetectionHandler();
    }
    void SuspendSelection() { GetController()->SetSelectionMode(SelectionMode::Suspended); }

    void OnPickPoint(int /*x*/, int /*y*/, const Point&, float /*value*/, std::int32_t /*partId*/,
                     std::int32_t /*operationNumber*/, std::int32_t /*toolNumber*/)
    {
    }
    // The part points.
    std::vector<Point> GetPickedPoints() const { return {}; }
    void RemoveAllMeasurements() {}
    int OnRemoveAllParts() { return 0; }

    void OnIncreaseZoom()
    {
        IncreaseZoomProcess process(GetController());
        GetController()->RunProcess(process);
    }
    void OnDecreaseZoom()
    {
        DecreaseZoomProcess process(GetController());
        GetController()->RunProcess(process);
    }

    bool IsChunkDetectionOn() const { return m_chunkDetection; }
    void SetChunkDetection(bool on)
    {
        m_chunkDetection = on;
        GetController()->UpdateChunkDetectionHandler();
    }
    misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> GetChunkDetectionHandler() const
    {
        return misc::MakeAutoPointer<VerifierUtil::qvvChunkDetectionHandler, ChunkDetectionHandler>();
    }

    void ResetEvaluation() {}
    void EndPendingEvaluation() {}
    void RefreshEvaluationScheme() {}
    void RedrawEditView() {}

protected:
    bool OnInitDialog() override
    {
        AttachToPane(true);
        return true;
    }

private:
    struct ChunkDetectionHandler : VerifierUtil::qvvChunkDetectionHandler
    {
        void OnChunksDetected() override {}
    };

    SelectionMode m_selectionMode = SelectionMode::None;
    bool m_chunkDetection = false;
};
