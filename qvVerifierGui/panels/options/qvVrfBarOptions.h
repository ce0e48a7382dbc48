#pragma once

#include "foundation/text/qvstring.h"
#include "platform/windowing/Controls.h"
#include "qvVerifierGui/panels/options/Accuracy.h"
#include "qvVerifierGui/panels/options/ToolParts.h"
#include "qvVerifierGui/panels/qvVrfBar.h"

#include <optional>

class qvIKeltToolbar;
class qvIKeltTooltip;
class qvVerifierAdvancedProperties;

// The options pane: accuracy, data model and tool parts, and the commands that save the stock and edit the parameters.
// The host hears that something has changed, and gets the new accuracy and data model when it asks for a refresh.
class qvVrfBarOptions : public qvVrfBar
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    qvVrfBarOptions();

    void Create(int instanceIndex);
    void EnableUI(bool enable, bool updateToolbar);
    void RefreshToolbarTexts();

    // For a view that has just been attached.
    void SyncFromView();
    // Works out the precision for the host's present stock and hands all settings to the host. A precision that the
    // verifier refuses gives way to the one in force.
    void RefreshFromHost();
    void OnVerifierReady() {}
    // Saves the stock if the user has asked for that. The files are numbered from 0 after each refresh.
    void OnToolChange();
    // The resolution is a length in the units shown.
    void OnUnitsChanged(double factor);

    // A stored accuracy or precision that is out of range is passed over.
    void LoadFromParams(const qvQuorvexVerificationParams& params);
    void SaveToParams(qvQuorvexVerificationParams& params);

    bool IsShowGougeExcessForUncut() const { return m_showForUncut; }
    void SetShowGougeExcessForUncut(bool show) { m_showForUncut = show; }
    int GetMaxGougesToDisplay() const { return m_maxGougesShown; }
    void SetMaxGougesToDisplay(int count) { m_maxGougesShown = count; }
    int GetMaxExcessesToDisplay() const { return m_maxExcessesShown; }
    void SetMaxExcessesToDisplay(int count) { m_maxExcessesShown = count; }

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    qvVerifierGUIController& Controller() const { return Require(GetController()); }
    CSliderCtrl& Trackbar() const { return Require(m_trackbar); }
    void NotifySettingsChanged() const;

    // The window
    void ShowTexts();
    void AddComboText(int comboId, TextId text);
    void RegisterLayout();
    void EnableControls(bool enable);
    void ReadControls();
    void OnDestroy();

    // Accuracy and precision
    void OnHScroll(UINT code, HWND control);
    void OnPrecisionSpin(NMUPDOWN& step);
    void OnPrecisionKillFocus() { CommitPrecisionEdit(); }
    void CommitPrecisionEdit();
    void OnAccuracyRadio();
    void OnPrecisionRadio();
    void OnModeChanged();
    void CheckModeRadio(bool precisionMode);
    void UpdateModeControls();
    // May move the precision onto the trackbar's scale.
    int AccuracyPosFromPrecision(float& precision) const;
    void ApplyAccuracyPos();
    void ShowPrecision();
    void SyncAccuracyAndPrecision();
    void UpdateStockExtent();
    void SelectAccuracySizes();
    void SendPrecision();

    // Data model and tool parts
    void OnDataModelChange();
    void ShowDataModel();
    void OnFluteChange() { OnToolPartChange(kToolPartFlute); }
    void OnShaftChange() { OnToolPartChange(kToolPartShaft); }
    void OnArborChange() { OnToolPartChange(kToolPartArbor); }
    void OnHolderChange() { OnToolPartChange(kToolPartHolder); }
    void OnToolPartChange(int bit);
    void ApplyToolPartMasks() const;
    void SyncToolPartsFromView();

    // Stored settings and commands
    void LoadAccuracy(const qvQuorvexVerificationParams& params);
    void SaveAccuracy(qvQuorvexVerificationParams& params) const;
    void OnSaveStock();
    void OnUpdateSaveStock(CommandUpdate& update) { update.Enable(m_enabled); }
    void OnParameters();
    void OnUpdateParameters(CommandUpdate& update) { update.Enable(m_enabled); }
    void FillParametersDialog(qvVerifierAdvancedProperties& dialog) const;
    void ApplyParametersDialog(const qvVerifierAdvancedProperties& dialog);

    // These three are the GUI service's, and null while there is no window.
    qvIKeltToolbar* m_toolbar = nullptr;
    CSliderCtrl* m_trackbar = nullptr;
    qvIKeltTooltip* m_toolTip = nullptr;
    CSpinButtonCtrl m_spin;
    bool m_enabled = false;
    bool m_verificationEnabled = true;

    // In precision mode the position follows the precision, else the precision follows the position.
    bool m_precisionMode = false;
    float m_precision = 5000;
    int m_accuracyPos = 0;
    AccuracyScale m_scale;
    AccuracySizes m_sizes3;
    AccuracySizes m_sizes32;
    // What the verifier last took, to go back to when it refuses a precision. Before it has taken one, the bar cannot
    // tell the verifier's own precision in the units of the stock.
    std::optional<AccuracyLevel> m_inForce;

    bool m_autoModel = true;
    MachineKind m_representation = MachineKind::ThreePlusTwoAxis;
    bool m_dataModelEnable = true;
    ToolPartMasks m_toolParts;

    bool m_showForUncut = false;
    int m_maxGougesShown = 0;
    int m_maxExcessesShown = 0;

    bool m_saveAtToolChange = false;
    misc::qvstring m_toolChangeFileName;
    double m_toolChangeResolution = 0;
    int m_toolChangeCounter = 0;
};
