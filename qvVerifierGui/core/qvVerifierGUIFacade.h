#pragma once

#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "qvVerifierGui/core/ControllerList.h"

// What the host holds for one GUI instance; it passes everything on to the instance's controller. Until it is attached
// it ignores the host's events, and every other operation throws.
class qvVerifierGUIFacade final : public qvQuorvexVerifierGUI
{
public:
    // Builds or deletes controllers until there are that many, though never down to none, and registers the plug-in's
    // callbacks and images with the host.
    static void InitVerifierGUI(HWND hostWindow, std::uint64_t instanceCount);

    void AttachVerifier(qvQuorvexVerifier* verifier, qvQuorvexView* view, std::uint64_t tag,
                        const misc::qvstring& name) override;
    void OnPickPoint(int x, int y, const cadcam::qvTPoint3d<float>& point, float value, std::int32_t partId,
                     std::int32_t operationNumber, std::int32_t toolNumber) override;
    bool EnableGougeLabels(bool show) override;
    bool EnableExcessLabels(bool show) override;
    void IgnoredBoolEvent(bool) override {}
    void RefreshFromHost() override;
    void OnVerifierReady() override;
    void OnToolChange() override;
    void SaveParams(const misc::qvstring& iniPath, bool restoreProgramSpecificParams) override;
    void IgnoredEventA() override {}
    void IgnoredEventB() override {}
    void ZoomIn() override;
    void ZoomOut() override;
    int RemoveAllParts() override;
    void ClearAll() override;
    void Deactivate() override;
    ColorizationMode GetColorizationMode() override;
    void GetTextureFiles(std::vector<misc::qvstring>& files) override;
    misc::qvstring GetIniFilePath() override;
    void SetChunkDetection(bool on) override;
    bool IsChunkDetectionOn() override;
    void SetDisplayUnits(const int units) override;
    ~qvVerifierGUIFacade() noexcept(false) override;

    // The single steps of the attach, for a facade that is attached.
    void SetView(qvQuorvexView* view);
    void SetVerifierAndView(qvQuorvexVerifier* verifier, qvQuorvexView* view);
    void SetAttachName(const misc::qvstring& name);
    void LoadParams(const misc::qvstring& iniPath);

private:
    qvVerifierGUIController& RequireController() const;
    void ForwardEvent(void (qvVerifierGUIController::*handle)()) const;

    ControllerBinding m_controller;
    std::uint64_t m_tag = 0;
};
