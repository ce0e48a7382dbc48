// The stored settings, the toolbar's two commands, and the saving at each tool change.
#include "qvVerifierGui/panels/options/qvVrfBarOptions.h"

#include "foundation/files/qvFileName.h"
#include "foundation/text/Conversions.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "platform/windowing/Feedback.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/core/StockFiles.h"
#include "qvVerifierGui/panels/options/qvVerifierAdvancedProperties.h"
#include "qvVerifierGui/panels/options/StockBox.h"

#include <cmath>
#include <optional>

namespace
{

using Params = qvQuorvexVerificationParams;

constexpr float kNoOffset = 0;

} // namespace

// Needs the window, since it sets the radio buttons and the trackbar. A loaded position does not
// change the precision yet: RefreshFromHost first puts the loaded sizes into the scale and then
// works it out.
void qvVrfBarOptions::LoadFromParams(const Params& params)
{
    m_representation = params.GetWorkpieceRepresentations();
    m_autoModel = params.IsAutoModel();
    m_dataModelEnable = params.IsDataModelEnable();
    m_toolParts.Load(params);
    m_showForUncut = params.IsShowingGougeExcessForUncutEnabled();
    m_maxGougesShown = params.GetMaxNoOfGougesToDisplay();
    m_maxExcessesShown = params.GetMaxNoOfExcessesToDisplay();
    m_toolChangeResolution = params.GetSTLResolutionForToolChangeBasedSave();
    // A resolution of 0 means that none is set: OnToolChange and the Parameters dialog then use
    // the default.
    if (!IsUsableResolution(m_toolChangeResolution))
        m_toolChangeResolution = 0;
    // The switch is stored as STLNameForToolChangeBasedSave and the path as the file name for
    // manual saves. SaveToParams writes the same pair, so the two places must be changed together.
    m_saveAtToolChange = params.GetSTLNameForToolChangeBasedSave();
    m_toolChangeFileName = params.GetSTLFileNameForManualSave();
    LoadAccuracy(params);
    m_verificationEnabled = params.IsEnabled();

    const qvVerifierGUIController& controller = Controller();
    if (controller.GetView())
    {
        // The host keeps the offset from here on, so it gets it in the units that it shows.
        const int stored = controller.GetStoredUnits(params);
        const int shown = controller.GetShownUnits(stored);
        // With a factor of 25.4, for example, a stored offset of 0.1 is handed over as 2.54.
        const double toShown = measures::GetUnitsScaleFactor(stored, shown);
        // One that is no finite number there, or that the host would make infinite in the other units, has no sense.
        const std::optional<float> offset = measures::ScaleLength(params.GetGEOffsetToTarget(), toShown);
        controller.RequireHostFacade().GetVerificationService().SetOffsetToTarget(
            offset && std::abs(*offset) <= measures::GetLongestLength(shown) ? *offset : kNoOffset,
            controller.GetInstanceIndex());
        // A shift or a normal's length that is no finite number would leave the stock empty for good.
        const Params::Point& normal = params.GetSectionPlaneNormal();
        const float shift = params.GetSectionPlaneShift();
        // The normal and the shift are judged separately, so an unusable normal is replaced
        // without losing a good shift.
        controller.RequireVerifier().SetSectionPlane(IsUsableNormal(normal) ? normal : kDefaultSectionNormal,
                                                     std::isfinite(shift) ? shift : kDefaultSectionShift,
                                                     params.GetSectionPlaneEnable());
    }

    MembersToControls();
    // LoadAccuracy has only set the radio buttons; this takes the mode from them.
    UpdateModeControls();
    ShowDataModel();
}

void qvVrfBarOptions::LoadAccuracy(const Params& params)
{
    // The key tolerance says which of the two stored values counts. If that value is out of range,
    // the mode stays as it was along with the value.
    if (params.GetKeyTolerance() == Params::KeyTolerance::Accuracy)
    {
        if (IsAccuracyPosInRange(params.GetAccuracy()))
        {
            m_accuracyPos = params.GetAccuracy();
            CheckModeRadio(false);
            Trackbar().SetPos(m_accuracyPos);
        }
    }
    else if (IsPrecisionInRange(params.GetPrecision()))
    {
        m_precision = params.GetPrecision();
        CheckModeRadio(true);
    }
    // Both sets are loaded whatever the mode, and reach the scale only through
    // SelectAccuracySizes.
    m_sizes3 = {params.GetAccuracySizeMin3(), params.GetAccuracySizeMed3(), params.GetAccuracySizeMax3()};
    m_sizes32 = {params.GetAccuracySizeMin32(), params.GetAccuracySizeMed32(), params.GetAccuracySizeMax32()};
}

void qvVrfBarOptions::SaveToParams(Params& params)
{
    // Takes in a precision that is still being typed, before SaveAccuracy stores it.
    ReadControls();
    params.SetAutoModel(m_autoModel);
    params.SetDataModelEnable(m_dataModelEnable);
    params.SetWorkpieceRepresentations(m_representation);
    m_toolParts.Save(params);
    params.EnableShowGougeExcessForUncut(m_showForUncut);
    params.SetSTLResolutionForToolChangeBasedSave(m_toolChangeResolution);
    params.SetSTLNameForToolChangeBasedSave(m_saveAtToolChange);
    params.SetSTLFileNameForManualSave(m_toolChangeFileName);
    SaveAccuracy(params);
    params.Enable(m_verificationEnabled);

    const qvVerifierGUIController& controller = Controller();
    // The bar has no copy of the offset or the section plane. Loading and the dialog pass them
    // straight to the host and the verifier, so the present values are read back from there.
    params.SetGEOffsetToTarget(
        controller.RequireHostFacade().GetVerificationService().GetOffsetToTarget(controller.GetInstanceIndex()));

    Params::Point normal;
    float shift = 0;
    bool enabled = false;
    controller.RequireVerifier().GetSectionPlane(normal, shift, enabled);
    params.SetSectionPlaneEnable(enabled);
    params.SetSectionPlaneNormal(normal);
    params.SetSectionPlaneShift(shift);
}

void qvVrfBarOptions::SaveAccuracy(Params& params) const
{
    // Only the value of the present mode is written, and params keeps what it had for the other.
    // The key tolerance tells LoadAccuracy which one to take.
    if (m_precisionMode)
        params.SetPrecision(m_precision);
    else
        params.SetAccuracy(m_accuracyPos);
    params.SetKeyTolerance(m_precisionMode ? Params::KeyTolerance::Precision : Params::KeyTolerance::Accuracy);
    params.SetAccuracySizeMin3(m_sizes3.low);
    params.SetAccuracySizeMed3(m_sizes3.medium);
    params.SetAccuracySizeMax3(m_sizes3.high);
    params.SetAccuracySizeMin32(m_sizes32.low);
    params.SetAccuracySizeMed32(m_sizes32.medium);
    params.SetAccuracySizeMax32(m_sizes32.high);
}

// With a factor of 25.4, a resolution of 0.5 becomes 12.7. The target offset is not scaled here,
// since the host keeps it.
void qvVrfBarOptions::OnUnitsChanged(double factor)
{
    // One that the verifier could not take in these units has no sense: the default is used.
    m_toolChangeResolution = ScaleResolution(m_toolChangeResolution, factor);
}

void qvVrfBarOptions::OnToolChange()
{
    if (!m_saveAtToolChange || m_toolChangeFileName.IsEmpty())
        return;
    // The default goes into the member, so later saves use it too, the dialog shows it and
    // SaveToParams stores it.
    if (m_toolChangeResolution <= 0)
        m_toolChangeResolution = Controller().GetDefaultSTLResolution();

    misc::qvFileName file(m_toolChangeFileName);
    // After a refresh, the first three saves add 0, 1 and 2 to the file name.
    file.AppendName(misc::ToString(m_toolChangeCounter));
    Controller().SaveStock(file.GetFullPath(), m_toolChangeResolution);
    // Counted after the save, so a save that throws leaves its number to the next tool change.
    ++m_toolChangeCounter;
}

void qvVrfBarOptions::OnSaveStock()
{
    Controller().SaveStockWithDialog();
}

void qvVrfBarOptions::OnParameters()
{
    qvVerifierAdvancedProperties dialog;
    qvQuorvexFacade& simulation = Controller().RequireHostFacade();
    // Remembered so that only a simulation that was running is started again; one in another state
    // is left alone.
    const bool wasRunning = simulation.GetSimulationStatus().code == qvQuorvexSimulationStatus::Code::Running;
    if (wasRunning)
        simulation.PauseSimulation();
    // Runs on every way out, including Cancel and an exception. After OK it runs once
    // ApplyParametersDialog is done, so the simulation goes on with the new settings.
    const ScopeExit resume([&] {
        if (wasRunning)
            simulation.RunSimulation();
    });

    const qvResourceHandleGuard resources;
    FillParametersDialog(dialog);
    if (dialog.DoModal() == IDOK)
        ApplyParametersDialog(dialog);
}

void qvVrfBarOptions::FillParametersDialog(qvVerifierAdvancedProperties& dialog) const
{
    qvVerifierGUIController& controller = Controller();
    qvQuorvexFacade& simulation = controller.RequireHostFacade();
    const quorvex::qvIQuorvexVerification& verification = simulation.GetVerificationService();
    const int instance = controller.GetInstanceIndex();

    qvVerifierAdvancedProperties::Values values;
    bool sectionPlaneOn = false;
    controller.RequireVerifier().GetSectionPlane(values.normal, values.shift, sectionPlaneOn);
    // BST_UNCHECKED is 0 and BST_CHECKED is 1, so the bool converts to the right check-box state.
    values.sectionPlaneOn = sectionPlaneOn;
    dialog.SetStockBox(ReadStockBox(controller.RequireView()));
    values.showForUncut = verification.GetShowForUncut(instance);
    values.threshold = verification.GetRelativeThreshold(instance);
    values.offset = verification.GetOffsetToTarget(instance);
    values.saveAtToolChange = m_saveAtToolChange;
    values.path = m_toolChangeFileName.GetWString();
    values.resolution = m_toolChangeResolution;

    dialog.SetValues(values);
    dialog.SetDefaults({.offset = static_cast<float>(simulation.GetTargetOffset()),
                        .threshold = static_cast<float>(simulation.ComputeCollDetTolerance()),
                        .resolution = controller.GetDefaultSTLResolution()});
    dialog.SetController(&controller);
}

void qvVrfBarOptions::ApplyParametersDialog(const qvVerifierAdvancedProperties& dialog)
{
    const WaitCursor waitCursor;
    qvVerifierGUIController& controller = Controller();
    const qvVerifierAdvancedProperties::Values& values = dialog.GetValues();
    const bool showForUncut = values.showForUncut == BST_CHECKED;

    controller.RequireVerifier().SetSectionPlane(values.normal, values.shift, values.sectionPlaneOn == BST_CHECKED);
    // m_showForUncut still holds the old state here, so this comparison has to come before the
    // assignment below.
    if (showForUncut != m_showForUncut)
        controller.RequireView().OnShowForUncutChanged();
    quorvex::qvIQuorvexVerification& verification = controller.RequireHostFacade().GetVerificationService();
    const int instance = controller.GetInstanceIndex();
    verification.SetRelativeThreshold(std::abs(values.threshold), instance);
    verification.SetOffsetToTarget(values.offset, instance);
    verification.SetShowForUncut(showForUncut, instance);

    // RefreshFromHost sends this member to the host each time, so with the old value in it the
    // next refresh would undo the user's choice.
    m_showForUncut = showForUncut;
    m_toolChangeResolution = values.resolution;
    m_toolChangeFileName = TrimPath(values.path);
    m_saveAtToolChange = values.saveAtToolChange == BST_CHECKED;

    // Comes after SetOffsetToTarget, so that the new offset is in place when the controller
    // reacts.
    controller.OnTargetOffsetChanged();
    controller.RedrawView();
    Invalidate();
}
