/*
 * Turns the verifier's stock into a picture in stages that run only when needed: a colour for each
 * surface point, then the rendered scene, then title, axes and labels over a copy of it. Changes
 * just set stale flags and ask for a repaint, and GetPicture catches up later. A verifier change
 * makes colours and scene stale, while a new tool pose or camera move spoils the scene alone.
 * Clicks run the other way: a pixel becomes a ray and the ray a surface point, which can move the
 * zoom spot or remove a piece and is reported in display units.
 */
#include "sample_host/stock/View.h"

#include "foundation/system/qvKeyCombination.h"
#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "platform/host_api/qvTextureDescriptor.h"
#include "sample_host/stock/Overlay.h"

#include <algorithm>

namespace host
{

namespace
{

constexpr float kGradientStep = 4;
constexpr float kZoomFactor = 2;
constexpr float kSmallestTexture = 0.1f;

// The room over the block that the first look leaves for the tool.
constexpr float kHeadroom = 17;

void UseTexture(Texture& texture, const misc::qvstring& path, float width, float height)
{
    // The file is read only when the path differs from the one last loaded; the size is taken over
    // on each call, since it can change while the path stays.
    if (texture.path != path)
        texture = {path, Picture::Load(path)};
    texture.width = std::max(kSmallestTexture, width);
    texture.height = std::max(kSmallestTexture, height);
}

// Points all over the block, and up the tool where it rests.
std::vector<Vec3> SpreadOverScenery(const Job& job)
{
    constexpr float kSpacing = 10;
    constexpr float kToolSpacing = 2;
    constexpr float kToolLength = 50;

    std::vector<Vec3> points;
    for (float x = 0; x <= job.size.x; x += kSpacing)
    {
        for (float y = 0; y <= job.size.y; y += kSpacing)
            points.insert(points.end(), {{x, y, 0}, {x, y, job.size.z}});
    }
    // Gives 26 points, from 0 to 50 above the end of the last move. The job must have at least one
    // move, as back() is undefined on an empty list.
    for (float z = 0; z <= kToolLength; z += kToolSpacing)
        points.push_back(job.moves.back().to + Vec3{0, 0, z});
    return points;
}

} // namespace

// The verifier receives this view before the camera, the zoom spot and the stale flags are
// constructed, so its constructor must not call back into the viewer. The zoom spot starts in the
// middle of the block's top face.
View::View(const Job& job, Facade& facade, int instance)
    : m_job(job), m_facade(facade), m_instance(instance), m_verifier(job, facade, instance, *this),
      m_camera(job.size * 0.5f + Vec3{0, 0, kHeadroom}, Length(job.size) * 0.55f), m_zoomSpot{job.size.x / 2,
                                                                                              job.size.y / 2,
                                                                                              job.size.z}
{
}

void View::Redraw()
{
    OnVerifierChanged();
    // Otherwise the work waits for the next picture, and several redraws cost as much as one.
    if (m_verifier.HasProgressHandler())
        UpdateColours();
}

misc::qvstring View::GetName() const
{
    return L"Stock " + std::to_wstring(m_instance + 1);
}

void View::SetColorizationMode(ColorizationMode mode)
{
    // The exchange returns the old mode, so choosing the same mode again makes nothing stale.
    if (std::exchange(m_mode, mode) != mode)
        OnVerifierChanged();
}

float View::GetGradientStep() const
{
    // Per millimetre: the orientation change is in degrees per unit length, so an inch holds more of them.
    const float unit = m_verifier.GetUnit();
    // With inches as display unit, 25.4 mm each, the orientation step is 4 * 25.4 = 101.6 and any
    // other step 4 / 25.4, about 0.157.
    return m_mode == ColorizationMode::OrientationChange ? kGradientStep * unit : kGradientStep / unit;
}

void View::GetStockBox(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ) const
{
    minX = minY = minZ = 0;
    maxX = m_job.size.x;
    maxY = m_job.size.y;
    maxZ = m_job.size.z;
}

void View::GetPickKeyBinding(misc::qvKeyCombination& binding) const
{
    binding = misc::qvKeyCombination(misc::kKeyLeftMouse);
}

void View::RequestRepaint() const
{
    if (m_requestRepaint)
        m_requestRepaint();
}

void View::SetTool(const ToolPose& tool)
{
    // The same pose again costs no rendering. A new one leaves the colours alone, because they
    // come from the stock and not from the tool.
    if (std::exchange(m_tool, tool) == tool)
        return;
    m_sceneStale = true;
    RequestRepaint();
}

void View::MoveCamera(const std::function<void(Camera&)>& move)
{
    move(m_camera);
    m_sceneStale = true;
    RequestRepaint();
}

POINT View::Project(Vec3 point) const
{
    const Pixel pixel = m_camera.Project(point);
    // Rounds down before the conversion, so that -0.3 gives pixel -1; plain truncation would put
    // it into pixel 0.
    return {std::lround(std::floor(pixel.x)), std::lround(std::floor(pixel.y))};
}

std::optional<SurfacePoint> View::PickAt(POINT pixel)
{
    // Aims through the middle of the pixel, in keeping with Project: pixel 12 becomes 12.5, which
    // Project rounds down to 12 again.
    const Ray ray = m_camera.RayThrough({static_cast<float>(pixel.x) + 0.5f, static_cast<float>(pixel.y) + 0.5f});
    return Pick(m_verifier.GetStock(), m_verifier.GetSurface(), ray, m_verifier.GetSection());
}

const Picture& View::GetPicture()
{
    // A new size replaces both pictures but does not mark the scene stale here. That relies on the
    // camera being changed through MoveCamera, which sets the flag.
    if (!m_scene || m_scene->Width() != m_camera.Width() || m_scene->Height() != m_camera.Height())
    {
        m_picture = std::make_unique<Picture>(m_camera.Width(), m_camera.Height());
        m_scene = std::make_unique<Picture>(m_camera.Width(), m_camera.Height());
    }
    if (m_sceneStale)
        RenderScene();

    // The overlays go onto a copy, so the rendered scene can serve again when only a label or the
    // crosshair has changed.
    m_picture->CopyFrom(m_scene->Dc());
    DrawTitle(*m_picture, GetName());
    DrawAxes(*m_picture, m_camera);
    if (m_verifier.GetSelectionMode() == SelectionMode::Zoom)
        DrawCrosshair(*m_picture, m_camera, m_zoomSpot);
    DrawLabels(*m_picture, m_camera, m_facade.GetLabelStore(), GetName(), m_verifier.GetUnit(),
               SpreadOverScenery(m_job));
    return *m_picture;
}

void View::OnVerifierChanged()
{
    m_coloursStale = m_sceneStale = true;
    RequestRepaint();
}

void View::ZoomInOnSpot()
{
    // Clicks may move the zoom spot between two zooms, so each zoom remembers its own and zooming
    // out can undo them in reverse order.
    m_zoomedSpots.push_back(m_zoomSpot);
    MoveCamera([&](Camera& camera) { camera.Zoom(kZoomFactor, m_zoomSpot); });
}

void View::ZoomBackOut()
{
    // Needs an earlier ZoomInOnSpot that has not been undone yet, as back() is undefined on an
    // empty list. MoveCamera runs the lambda at once, so the spot may be dropped only afterwards.
    MoveCamera([&](Camera& camera) { camera.Zoom(1 / kZoomFactor, m_zoomedSpots.back()); });
    m_zoomedSpots.pop_back();
}

std::optional<float> View::Click(int x, int y, SelectionMode mode)
{
    const std::optional<SurfacePoint> hit = PickAt({x, y});
    if (!hit)
        return std::nullopt;

    if (mode == SelectionMode::Zoom)
        m_zoomSpot = hit->position;
    // The workpiece itself is never removed. The hit is held by value, so the report below still
    // describes the piece after it has gone.
    if (mode == SelectionMode::ChunkRemoval && hit->piece != kWorkpiece)
        m_verifier.ChangeStock([&](Stock& stock) { stock.RemovePiece(hit->piece); });
    // A moved zoom spot needs no new rendering, just a new picture, because the crosshair is an
    // overlay. A removed piece makes the scene stale through ChangeStock.
    RequestRepaint();

    // Millimetres to display units: at 25.4 mm to the unit, a position of 50.8 is reported as 2.
    const float scale = 1 / m_verifier.GetUnit();
    if (m_gui)
    {
        const MoveNumbers numbers = m_job.NumbersOf(hit->move);
        m_gui->OnPickPoint(x, y, ToPoint3d(hit->position * scale), hit->deviation * scale, hit->piece,
                           numbers.operation, numbers.tool);
    }
    return hit->deviation * scale;
}

void View::UpdateColours()
{
    if (!m_coloursStale)
        return;

    const std::vector<SurfacePoint>& points = m_verifier.GetSurface().points;
    const Colouring colouring = m_verifier.GetShownColouring(m_mode);
    // Colours and surface points correspond by index, so both lists must have the same length.
    m_colours.resize(points.size());
    std::ranges::transform(points, m_colours.begin(),
                           [&](const SurfacePoint& point) { return colouring.ColourAt(m_job, point); });
    // Cleared before the report, so that a change made while the handler runs marks the colours
    // stale anew and is not lost.
    m_coloursStale = false;
    m_verifier.ReportProgress(1);
}

void View::RenderScene()
{
    // Must come first: the scene pairs these colours with the current surface.
    UpdateColours();
    Scene scene{m_camera, m_verifier.GetSurface(), m_colours, nullptr, nullptr, m_verifier.GetSection(), {}};

    // The panel asks for the focus when the part evaluation begins, and never gives it back.
    const bool stockAlone =
        m_facade.GetLabelStore().HasWorkAreaFocus() && m_verifier.GetSelectionMode() == SelectionMode::PartEvaluation;
    if (m_tool.cutter && !stockAlone)
        scene.tool = m_tool;

    const qvTextureDescriptor* textures = m_verifier.GetTextures();
    if (textures && m_facade.GetVerificationService().GetSettings(m_instance).textured)
    {
        UseTexture(m_cutTexture, textures->cutPath, textures->cutWidth, textures->cutHeight);
        UseTexture(m_uncutTexture, textures->uncutPath, textures->uncutWidth, textures->uncutHeight);
        scene.cutTexture = &m_cutTexture;
        scene.uncutTexture = &m_uncutTexture;
    }

    // When there is no OpenGL, one error is enough for this scene.
    m_sceneStale = false;
    // If this throws, the context stays null and the scene counts as done: the next picture copies
    // it as it is, and the next change tries again.
    if (!m_context)
        m_context = std::make_unique<OffscreenContext>();
    m_context->Draw(*m_scene, [&] { DrawScene(scene); });
}

} // namespace host
