/*
 * Gives tests a view that exists without a window. The code under test sees it through
 * qvQuorvexView, while the test holds the object itself and reaches the public fields behind the
 * answers. The facade and the log are borrowed and have to outlive the view.
 */
#pragma once

#include "foundation/system/qvKeyCombination.h"
#include "platform/host_api/qvQuorvexView.h"
#include "tests/doubles/CallLog.h"

namespace test
{

// A view without a window: it records its calls, keeps what it is given and answers from its fields.
class ScriptedView final : public qvQuorvexView
{
public:
    // The facade and the name are taken here because they tie the view to its host. Both stay
    // assignable afterwards.
    ScriptedView(CallLog& log, qvQuorvexFacade* hostFacade, const misc::qvstring& viewName)
        : facade(hostFacade), name(viewName), m_log(log)
    {
    }

    void Redraw() override;
    void SetGougesAfterFF(bool value) override;
    void ApplyGougesAfterFF(bool value) override;
    MachineKind GetMachineKind() const override;
    void SetMachineKind(MachineKind value) override;
    MachineKind GetAutoMachineKind() const override;
    misc::qvstring GetName() const override;
    void SetAttached(bool value) override;
    void SetActive(bool value) override;
    qvQuorvexFacade* GetHostFacade() const override;
    ColorizationMode GetColorizationMode() const override;
    void SetColorizationMode(ColorizationMode value) override;
    void RefreshMarkedParts() override;
    bool IsComparisonAvailable() const override;
    float GetGradientStep() const override;
    float GetDeviationStep() const override;
    void GetStockBox(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ) const override;
    int GetCheckMask() const override;
    void SetCheckMask(int value) override;
    int GetCutMask() const override;
    void SetCutMask(int value) override;
    void OnSettingsChanged() override;
    void OnShowForUncutChanged() override;
    void GetPickKeyBinding(misc::qvKeyCombination& binding) const override;

    qvQuorvexFacade* facade;
    misc::qvstring name;
    MachineKind machineKind = MachineKind::ThreePlusTwoAxis;
    // Kept apart from machineKind, so a test can make the automatic kind differ from the chosen
    // one.
    MachineKind autoMachineKind = MachineKind::ThreePlusTwoAxis;
    ColorizationMode colorizationMode = ColorizationMode::None;
    bool comparisonAvailable = true;
    float gradientStep = 0.1f;
    float deviationStep = 0.01f;
    cadcam::qvTPoint3d<float> stockMin{0, 0, 0};
    // The three edges have different lengths, so a mix-up of axes changes the result.
    cadcam::qvTPoint3d<float> stockMax{100, 60, 20};
    int checkMask = 0;
    int cutMask = 0;
    misc::qvKeyCombination pickKey;

private:
    // A reference lets the const getters record as well, since their constness does not extend to
    // the log it refers to.
    CallLog& m_log;
};

} // namespace test
