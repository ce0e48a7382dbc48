#pragma once

#include "platform/host_api/qvQuorvexVerifier.h"
#include "sample_host/library/ColorScheme.h"
#include "sample_host/library/Facade.h"
#include "sample_host/stock/Colouring.h"

#include <optional>

namespace host
{

inline Vec3 ToVec3(const cadcam::qvTPoint3d<float>& point)
{
    return {point.x, point.y, point.z};
}

inline cadcam::qvTPoint3d<float> ToPoint3d(Vec3 point)
{
    return {point.x, point.y, point.z};
}

// What a verifier asks of the view that shows it.
class Viewer
{
public:
    virtual void OnVerifierChanged() = 0;
    virtual void ZoomInOnSpot() = 0;
    virtual void ZoomBackOut() = 0;
    // Does what a click does in the mode, and gives the deviation there, in display units.
    virtual std::optional<float> Click(int x, int y, SelectionMode mode) = 0;

protected:
    ~Viewer() = default;
};

// The stock of one GUI instance.
//
// What the user measures and reads is in the display units: picks, part points and their tolerance, reports, colour
// limits, offset and threshold, and the precision read back, which says how many decimals those deserve. What
// describes the model stays in millimetres: the precision set, section plane and files.
class Verifier final : public qvQuorvexVerifier
{
public:
    Verifier(const Job& job, Facade& facade, int instance, Viewer& viewer);

    void SetPrecision(float precision) override;
    float GetPrecision() const override;
    float GetTolerance() const override;

    // Nothing but the flute touches a height field, and the relative threshold says what is a gouge.
    void SetFluteTolerance(float) override {}
    void SetShaftTolerance(float) override {}
    void SetArborTolerance(float) override {}
    void SetHolderTolerance(float) override {}
    void SetRapidTolerance(float) override {}

    void SetSectionPlane(const cadcam::qvTPoint3d<float>& normal, float shift, bool enabled) override;
    void GetSectionPlane(cadcam::qvTPoint3d<float>& normal, float& shift, bool& enabled) const override;

    qvQuorvexColorScheme* GetColorScheme(ColorizationMode mode) override { return m_schemes.Find(mode); }
    void GetDeviationRange(ColorizationMode mode, float* minimum, float* maximum) override;
    misc::qvAutoPointer<qvQuorvexVerifierData> GetDeviationData(std::int32_t part) override;
    void SetDeviationOffset(float offset) override { m_deviationOffset = offset; }
    void SetTextureDescriptor(const qvTextureDescriptor* textures) override;

    SelectionMode GetSelectionMode() const override { return m_selectionMode; }
    void SetSelectionMode(SelectionMode mode) override { m_selectionMode = mode; }
    void Select(int left, int top, int right, int bottom, float* value, SelectionMode mode) override;
    void IncreaseZoom() override;
    void DecreaseZoom() override;

    bool HasChunkDetectionHandler() const override { return !m_chunkHandler.IsEmpty(); }
    void AddChunkDetectionHandler(misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> handler) override;
    void RemoveChunkDetectionHandler() override { m_chunkHandler = nullptr; }
    void RemoveChunksAtPoints(const std::vector<cadcam::qvTPoint3d<float>>& points, float tolerance) override;
    // The points come anew with each removal, so there is none to forget.
    void RemovePartPoint(std::int32_t) override {}
    void GetPartIds(std::vector<std::int32_t>& ids) override { ids = m_stock.PieceIds(); }

    void SetProgressHandler(qvQuorvexVerifierProgressHandlerImpl* handler) override { m_progress = handler; }

    // A height field has one grid: any region stands for the whole stock.
    void SetQualityDrawNotifier(misc::qvAutoPointer<VerifierUtil::RefineNotifier> notifier) override;
    void RefineRegions(int maximumLevel, const VerifierUtil::RefineRegionList& regions) override;
    void SetRefineRegions(const VerifierUtil::RefineRegionList& regions) override;
    void StopQualityDraw() override;

    void ExportStl(misc::qvAutoPointer<qvQuorvexVerifierData>& mesh, const misc::qvstring& path,
                   float resolution) override;
    void SaveStock(misc::qvstring path) override;

    const Stock& GetStock() const { return m_stock; }
    const Surface& GetSurface();
    // None while it is switched off.
    std::optional<Plane> GetSection() const;
    const qvTextureDescriptor* GetTextures() const { return m_textures; }
    Colouring GetColouring(ColorizationMode mode);
    // What the view shows of the mode. The plug-in hands over the comparison scheme only when the deviations are to be
    // coloured anew: until then they keep the colours that the scheme gave them in the units of its hand-over.
    Colouring GetShownColouring(ColorizationMode mode);
    // To be called before the display units change.
    void HoldComparisonColours();
    Comparison GetComparison() const;
    // The millimetres in a display unit.
    float GetUnit() const;

    bool HasProgressHandler() const { return m_progress; }
    void ReportProgress(float done) const;

    // Each change of the stock goes through here, so that the view follows.
    void ChangeStock(const std::function<void(Stock&)>& change);
    void Restart();
    // Tells the chunk-detection handler when pieces have come loose since the last call.
    void DetectChunks();
    // Tells it of the loose pieces once more, as if they had just come loose: for a stock cut again on another grid,
    // or for a panel that has emptied its list of them.
    void RepeatChunkDetection();
    // Does the refinement that has been asked for, if any.
    void Refine();

private:
    void FitGrid(const std::function<void(float)>& progress);
    void FitGrid();

    Facade& m_facade;
    const int m_instance;
    Viewer& m_viewer;

    float m_precision;
    Stock m_stock;
    Surface m_surface;
    unsigned m_surfaceRevision = 0;

    Plane m_section{{0, 1, 0}, 0};
    bool m_sectionOn = false;
    ColorSchemes m_schemes;
    float m_deviationOffset = 0;
    // What the comparison scheme was handed over with, while the units have changed since.
    struct HeldComparison
    {
        unsigned schemeRevision;
        float deviationOffset;
        float unit;
    };
    std::optional<HeldComparison> m_heldComparison;
    const qvTextureDescriptor* m_textures = nullptr;

    SelectionMode m_selectionMode = SelectionMode::None;
    int m_zoomLevel = 0;
    misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> m_chunkHandler;
    int m_piecesDetected = 1;

    qvQuorvexVerifierProgressHandlerImpl* m_progress = nullptr;
    misc::qvAutoPointer<VerifierUtil::RefineNotifier> m_notifier;
    bool m_refinementWanted = false;
    bool m_refined = false;
};

} // namespace host
