/*
 * Answers verification calls by changing a stock, telling the viewer and keeping a surface that
 * matches. The methods here that change the stock do so through ChangeStock, which tells the
 * viewer when the stock's revision has moved. GetSurface rebuilds the skin only when that revision
 * differs from the one it was built for. Precision, zoom and refinement come together in FitGrid,
 * which picks the cell size. The stock works in millimetres, and GetUnit is the factor between
 * them and the units shown.
 */
#include "sample_host/stock/Verifier.h"

#include "platform/host_api/qvQuorvexVerifierProgressHandlerImpl.h"
#include "sample_host/stock/StockFiles.h"

#include <algorithm>
#include <tuple>

namespace host
{

namespace
{

constexpr float kFirstPrecision = 0.5f;

// A zoom or a refinement halves the cell size, but not below this: the view has to stay responsive.
constexpr float kFinestDetail = 0.2f;
constexpr int kMostZoomLevels = 4;

// A click within a tenth of it hits a stored point.
constexpr float kNeighbourhood = 10;

} // namespace

// The stock is built with m_precision, so the class has to declare m_precision before m_stock.
Verifier::Verifier(const Job& job, Facade& facade, int instance, Viewer& viewer)
    : m_facade(facade), m_instance(instance), m_viewer(viewer), m_precision(kFirstPrecision), m_stock(job, m_precision)
{
}

void Verifier::SetPrecision(float precision)
{
    // The check comes first: if it throws, the old precision and grid stay.
    HeightField::RequireFit(m_stock.GetJob(), precision);
    m_precision = precision;
    FitGrid();
}

// The size that was asked for; the stock's own cells may be finer while zoomed or refined.
float Verifier::GetPrecision() const
{
    return m_precision / GetUnit();
}

float Verifier::GetTolerance() const
{
    return kNeighbourhood / GetUnit();
}

void Verifier::SetSectionPlane(const cadcam::qvTPoint3d<float>& normal, float shift, bool enabled)
{
    m_section = {ToVec3(normal), shift};
    m_sectionOn = enabled;
    m_viewer.OnVerifierChanged();
}

void Verifier::GetSectionPlane(cadcam::qvTPoint3d<float>& normal, float& shift, bool& enabled) const
{
    normal = ToPoint3d(m_section.normal);
    shift = m_section.shift;
    enabled = m_sectionOn;
}

void Verifier::GetDeviationRange(ColorizationMode mode, float* minimum, float* maximum)
{
    std::tie(*minimum, *maximum) = GetColouring(mode).Range(m_stock.GetJob(), GetSurface());
}

// The data is created without contents; what counts is whether there is any. There is none before
// the first move, for a removed piece, or when no pieces are left.
misc::qvAutoPointer<qvQuorvexVerifierData> Verifier::GetDeviationData(std::int32_t part)
{
    const std::vector<int> ids = m_stock.PieceIds();
    const bool compared = m_stock.MovesDone() > 0 && (part == kAllParts ? !ids.empty() : std::ranges::count(ids, part));
    return compared ? misc::MakeAutoPointer<qvQuorvexVerifierData>() : nullptr;
}

void Verifier::SetTextureDescriptor(const qvTextureDescriptor* textures)
{
    m_textures = textures;
    m_viewer.OnVerifierChanged();
}

void Verifier::Select(int left, int top, int right, int bottom, float* value, SelectionMode mode)
{
    const std::optional<float> deviation = m_viewer.Click((left + right) / 2, (top + bottom) / 2, mode);
    if (deviation && value)
        *value = *deviation;
}

void Verifier::IncreaseZoom()
{
    // FitGrid only asks whether the level is above 0, so at most the first step in and the last
    // step out change the grid.
    if (m_zoomLevel == kMostZoomLevels)
        return;
    ++m_zoomLevel;
    m_viewer.ZoomInOnSpot();
    FitGrid();
}

void Verifier::DecreaseZoom()
{
    if (m_zoomLevel == 0)
        return;
    --m_zoomLevel;
    m_viewer.ZoomBackOut();
    FitGrid();
}

void Verifier::AddChunkDetectionHandler(misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> handler)
{
    m_chunkHandler = handler;
}

void Verifier::RemoveChunksAtPoints(const std::vector<cadcam::qvTPoint3d<float>>& points, float tolerance)
{
    ChangeStock([&](Stock& stock) {
        for (const cadcam::qvTPoint3d<float>& point : points)
        {
            // An id of kNoPiece needs no test, since RemovePiece ignores it. The workpiece stays,
            // even if a point lies on it.
            if (const int id = stock.PieceAt(ToVec3(point) * GetUnit(), tolerance * GetUnit()); id != kWorkpiece)
                stock.RemovePiece(id);
        }
    });
}

void Verifier::SetQualityDrawNotifier(misc::qvAutoPointer<VerifierUtil::RefineNotifier> notifier)
{
    m_notifier = notifier;
}

void Verifier::RefineRegions(int maximumLevel, const VerifierUtil::RefineRegionList& regions)
{
    m_refinementWanted = maximumLevel > 0 && !regions.empty();
}

void Verifier::SetRefineRegions(const VerifierUtil::RefineRegionList& regions)
{
    if (!regions.empty())
        return;
    m_refinementWanted = m_refined = false;
    FitGrid();
}

// Withdraws the request, but a grid that is already refined stays so until SetRefineRegions gets
// an empty list.
void Verifier::StopQualityDraw()
{
    m_refinementWanted = false;
    m_notifier = nullptr;
}

void Verifier::ExportStl(misc::qvAutoPointer<qvQuorvexVerifierData>& mesh, const misc::qvstring& path, float resolution)
{
    // The user types the resolution in the units shown.
    SaveStl(m_stock, path, resolution * GetUnit());
    // Comes after the saving, so a write that throws leaves mesh as it was.
    mesh = misc::MakeAutoPointer<qvQuorvexVerifierData>();
}

void Verifier::SaveStock(misc::qvstring path)
{
    SaveWorkpiece(m_stock, path);
}

const Surface& Verifier::GetSurface()
{
    if (m_surfaceRevision != m_stock.Revision())
    {
        m_surface = BuildSurface(m_stock);
        m_surfaceRevision = m_stock.Revision();
    }
    return m_surface;
}

std::optional<Plane> Verifier::GetSection() const
{
    // A zero normal describes no plane, so it counts as switched off.
    return m_sectionOn && m_section.normal != Vec3{} ? std::optional(m_section) : std::nullopt;
}

Colouring Verifier::GetColouring(ColorizationMode mode)
{
    // A textured mode outlasts its textures while the next colorization waits for a refresh.
    const auto& settings = m_facade.GetVerificationService().GetSettings(m_instance);
    Colouring colouring{.mode = mode,
                        .scheme = {},
                        .comparison = GetComparison(),
                        .deviationOffset = m_deviationOffset,
                        .unit = GetUnit(),
                        .tint = settings.textured ? settings.textureTint : kStockColour};
    if (const ColorScheme* scheme = m_schemes.Find(mode))
        colouring.scheme = *scheme;
    return colouring;
}

Colouring Verifier::GetShownColouring(ColorizationMode mode)
{
    Colouring colouring = GetColouring(mode);
    if (mode != ColorizationMode::Comparison || !m_heldComparison)
        return colouring;
    // Another revision means that the scheme has changed since the hold, so the current values
    // apply again. Until then an offset held at 0.1 is still shown as 0.1, even if it is now 0.2.
    if (m_schemes.Find(mode)->GetRevision() != m_heldComparison->schemeRevision)
    {
        m_heldComparison.reset();
        return colouring;
    }
    colouring.deviationOffset = m_heldComparison->deviationOffset;
    colouring.unit = m_heldComparison->unit;
    return colouring;
}

void Verifier::HoldComparisonColours()
{
    // Colours held since an earlier change stay those of the last hand-over.
    if (!m_heldComparison)
        m_heldComparison = {m_schemes.Find(ColorizationMode::Comparison)->GetRevision(), m_deviationOffset, GetUnit()};
}

Comparison Verifier::GetComparison() const
{
    const VerificationSettings settings = m_facade.GetVerificationService().GetSettings(m_instance);
    return {settings.offsetToTarget * GetUnit(), settings.relativeThreshold * GetUnit(), settings.showForUncut};
}

float Verifier::GetUnit() const
{
    return static_cast<float>(measures::GetUnitsScaleFactor(m_facade.GetDisplayUnitSystem(), measures::kUnitsMetric));
}

void Verifier::ReportProgress(float done) const
{
    if (m_progress)
        m_progress->SetProgress(done);
}

void Verifier::ChangeStock(const std::function<void(Stock&)>& change)
{
    // A change may leave the stock as it was or alter it several times. The viewer hears nothing
    // in the first case and one call in the second.
    const unsigned before = m_stock.Revision();
    change(m_stock);
    if (m_stock.Revision() != before)
        m_viewer.OnVerifierChanged();
}

void Verifier::Restart()
{
    ChangeStock([](Stock& stock) { stock = Stock(stock.GetJob(), stock.CellSize()); });
    m_piecesDetected = 1;
}

void Verifier::DetectChunks()
{
    // PiecesMade counts removed pieces too. With 3 made and 1 of them removed, a cut that frees
    // another gives 4, and the handler is called. The pieces left would number 3 again, and the
    // new one would go unreported.
    const int before = std::exchange(m_piecesDetected, m_stock.PiecesMade());
    // The handler may have itself removed.
    if (const auto handler = m_chunkHandler; handler && m_piecesDetected > before)
        handler->OnChunksDetected();
}

void Verifier::RepeatChunkDetection()
{
    m_piecesDetected = 1;
    DetectChunks();
}

void Verifier::Refine()
{
    // The request is used up in any case. The refined flag is set only if there was a request, and
    // if it was set already, nothing is left to do.
    if (!std::exchange(m_refinementWanted, false) || std::exchange(m_refined, true))
        return;

    // A copy, since StopQualityDraw clears the member and could be called while the notifier is
    // being told.
    const auto notifier = m_notifier;
    if (!notifier)
        return FitGrid();
    notifier->OnRefineStarted(true);
    notifier->OnRefineShow();
    FitGrid([&](float done) { notifier->OnRefineProgress(0, done); });
    // Builds the skin now, so that it is ready before the notifier hears of the finish.
    GetSurface();
    notifier->OnRefineProgress(1, 1);
    notifier->OnRefineFinish();
    notifier->Redraw();
}

void Verifier::FitGrid(const std::function<void(float)>& progress)
{
    const bool detailed = m_zoomLevel > 0 || m_refined;
    // Half the precision, but not below 0.2 unless the precision itself is finer: 0.5 gives 0.25,
    // 0.3 gives 0.2, and 0.1 stays 0.1.
    const float cellSize = detailed ? std::min(m_precision, std::max(m_precision / 2, kFinestDetail)) : m_precision;
    if (cellSize != m_stock.CellSize())
        ChangeStock([&](Stock& stock) { stock = stock.Resampled(cellSize, progress); });
}

void Verifier::FitGrid()
{
    FitGrid([this](float done) { ReportProgress(done); });
}

} // namespace host
