#pragma once

#include "platform/host_api/qvQuorvexView.h"
#include "sample_host/stock/OffscreenContext.h"
#include "sample_host/stock/Scene.h"
#include "sample_host/stock/Verifier.h"

#include <functional>
#include <memory>
#include <vector>

class qvQuorvexVerifierGUI;

namespace host
{

// The picture of one GUI instance's stock, and what a click on it does. It has no window of its own.
class View final : public qvQuorvexView, private Viewer
{
public:
    View(const Job& job, Facade& facade, int instance);

    void Redraw() override;
    // Every run ends with its reports, however fast it went.
    void SetGougesAfterFF(bool) override {}
    void ApplyGougesAfterFF(bool) override {}

    MachineKind GetMachineKind() const override { return m_machineKind; }
    void SetMachineKind(MachineKind kind) override { m_machineKind = kind; }
    MachineKind GetAutoMachineKind() const override { return MachineKind::ThreePlusTwoAxis; }

    misc::qvstring GetName() const override;
    // A view works the same with and without panels.
    void SetAttached(bool) override {}
    void SetActive(bool) override {}
    qvQuorvexFacade* GetHostFacade() const override { return &m_facade; }

    ColorizationMode GetColorizationMode() const override { return m_mode; }
    void SetColorizationMode(ColorizationMode mode) override;
    // The stock always knows its pieces.
    void RefreshMarkedParts() override { OnVerifierChanged(); }
    bool IsComparisonAvailable() const override { return m_job.deviation; }
    float GetGradientStep() const override;
    float GetDeviationStep() const override { return static_cast<float>(m_job.tolerance) / m_verifier.GetUnit(); }
    void GetStockBox(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ) const override;

    int GetCheckMask() const override { return m_checkMask; }
    void SetCheckMask(int mask) override { m_checkMask = mask; }
    int GetCutMask() const override { return m_cutMask; }
    void SetCutMask(int mask) override { m_cutMask = mask; }

    void OnSettingsChanged() override { m_settingsChanged = true; }
    void OnShowForUncutChanged() override { OnVerifierChanged(); }
    void GetPickKeyBinding(misc::qvKeyCombination& binding) const override;

    Verifier& GetVerifier() { return m_verifier; }

    // The panels that hear of picks; null for none.
    void SetGui(qvQuorvexVerifierGUI* gui) { m_gui = gui; }
    qvQuorvexVerifierGUI* GetGui() const { return m_gui; }

    // Whether the user has changed a setting since the last call.
    bool TakeSettingsChange() { return std::exchange(m_settingsChanged, false); }

    // Called whenever the picture is out of date.
    void SetRepaintRequest(std::function<void()> request) { m_requestRepaint = std::move(request); }
    void RequestRepaint() const;

    void SetTool(const ToolPose& tool);
    const Camera& GetCamera() const { return m_camera; }
    void MoveCamera(const std::function<void(Camera&)>& move);

    // The pixel that shows a point, given in millimetres.
    POINT Project(Vec3 point) const;
    std::optional<SurfacePoint> PickAt(POINT pixel);
    // As the verifier's selection mode has it.
    void Click(POINT pixel) { Click(pixel.x, pixel.y, m_verifier.GetSelectionMode()); }

    // The scene with its labels, in the camera's size. Valid until the next call.
    const Picture& GetPicture();

private:
    void OnVerifierChanged() override;
    void ZoomInOnSpot() override;
    void ZoomBackOut() override;
    std::optional<float> Click(int x, int y, SelectionMode mode) override;

    void UpdateColours();
    void RenderScene();

    const Job& m_job;
    Facade& m_facade;
    const int m_instance;
    Verifier m_verifier;
    qvQuorvexVerifierGUI* m_gui = nullptr;
    std::function<void()> m_requestRepaint;

    // A height field has no use for these. They are kept for the status bar.
    MachineKind m_machineKind = MachineKind::ThreePlusTwoAxis;
    int m_checkMask = 0;
    int m_cutMask = kToolPartFlute;
    bool m_settingsChanged = false;

    Camera m_camera;
    Vec3 m_zoomSpot;
    std::vector<Vec3> m_zoomedSpots;
    ToolPose m_tool;

    ColorizationMode m_mode = ColorizationMode::None;
    std::vector<misc::qvColor> m_colours;
    bool m_coloursStale = true;
    bool m_sceneStale = true;
    Texture m_cutTexture;
    Texture m_uncutTexture;
    std::unique_ptr<OffscreenContext> m_context;
    std::unique_ptr<Picture> m_scene;
    std::unique_ptr<Picture> m_picture;
};

} // namespace host
