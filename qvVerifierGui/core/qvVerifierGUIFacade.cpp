/*
 * Connects the host's calls to the verifier GUI's controllers. InitVerifierGUI brings the shared
 * list of controllers to the wanted size and hands the host its callbacks; it also sets the module
 * state that the ScopedHostModuleState objects in the other methods are built without naming.
 * AttachVerifier checks its arguments, binds a controller to the facade and activates it, and the
 * destructor deactivates it and takes the verifier and view away again. In between, calls take one
 * of two routes: ForwardEvent drops a call when no controller is bound, while RequireController
 * throws.
 */
#include "qvVerifierGui/core/qvVerifierGUIFacade.h"

#include "foundation/errors/qvException.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/HostModuleState.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "qvVerifierGui/core/Require.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/panels/colorization/ColorizationModes.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The panels take the schemes of these modes for granted, at an attach or a change of units, so a verifier that
// lacks one is refused before anything is bound.
void RequireColorSchemes(qvQuorvexVerifier& verifier)
{
    // Gathers the modes that have a scheme and sorts them, so that with several schemes missing
    // the exception names the lowest mode, whatever the order of the mode table.
    std::vector<ColorizationMode> modes;
    for (const ModeTraits& entry : GetModeEntries())
    {
        if (entry.HasScheme())
            modes.push_back(entry.mode);
    }
    std::ranges::sort(modes);
    for (const ColorizationMode mode : modes)
    {
        if (!verifier.GetColorScheme(mode))
            throw misc::qvException(0, L"The verifier has no colour scheme for colorization mode " +
                                           std::to_wstring(static_cast<int>(mode)) + L".");
    }
}

} // namespace

// A count of 0 changes nothing in the list, as neither the shrinking nor the loop applies, but the
// callbacks are still registered. With five controllers and a count of 3 the list shrinks to
// three; with one controller and a count of 3 the loop builds those with index 1 and 2.
void qvVerifierGUIFacade::InitVerifierGUI(HWND hostWindow, std::uint64_t instanceCount)
{
    RunLoggedSteps(L"qvVerifierGUIFacade::InitVerifierGUI", [&](unsigned& step) {
        qvIKeltGuiService& guiService = Require(GetKeltGuiService(hostWindow));
        // The state has to be set before the scope on the next line is opened, because that scope
        // is built without arguments and is not told which state to use.
        ScopedHostModuleState::SetHostState(guiService.GetModuleState());
        const ScopedHostModuleState hostState;
        step = 1;
        const qvResourceHandleGuard resources;

        step = 10;
        if (instanceCount != 0 && instanceCount < GetControllerCount())
        {
            step = 20;
            ShrinkControllerList(instanceCount);
        }

        // Each new controller has a hundred steps of its own.
        step = 100;
        // Starts at the present count, so existing controllers are kept and do not get their GUI
        // created a second time.
        for (std::size_t index = GetControllerCount(); index < instanceCount; ++index)
        {
            // For the first new controller the step is 110 while it is appended, 130 while its GUI
            // is created and 200 when it is done; the second then goes on with 210.
            step += 10;
            qvVerifierGUIController& controller = AppendController();
            step += 20;
            controller.CreateGUI(hostWindow, static_cast<int>(index));
            step += 70;
        }

        step = 5000;
        guiService.RefreshPaneLayout();
        step = 5010;
        // The service is handed over before the save and restore callbacks are registered, so
        // neither can be called before that has happened.
        SetStateCallbackHost(guiService);
        guiService.SetSaveStateCallback(SaveAllPaneShowFlags);
        step = 5020;
        guiService.SetRestoreStateCallback(RestoreAllPaneShowFlags);
        step = 5030;
        guiService.SetCommandImageCallback(CommandImageIds);
        RegisterImageSets(guiService);
    });
}

// May throw, because Deactivate can fail and its error is passed on. A facade that was never
// attached has nothing to undo.
qvVerifierGUIFacade::~qvVerifierGUIFacade() noexcept(false)
{
    qvVerifierGUIController* controller = m_controller.Get();
    if (!controller)
        return;
    // The host's verifier and view may go with the facade, even when the settings cannot be saved.
    const ScopeExit forgetView([&] { controller->SetView(nullptr); });
    // Scope guards run in reverse order, so the verifier is cleared first and the view after it,
    // both once Deactivate has returned or thrown. m_controller is a member and outlives the body,
    // so the binding still stands while they run.
    const ScopeExit forgetVerifier([&] { controller->SetVerifier(nullptr); });
    controller->Deactivate();
}

// The way to the controller for operations that have a result or an effect the caller counts on;
// these must not be lost silently, so a missing controller is an error.
qvVerifierGUIController& qvVerifierGUIFacade::RequireController() const
{
    if (qvVerifierGUIController* controller = m_controller.Get())
        return *controller;
    throw misc::qvException(0, L"The verifier GUI facade is not attached.");
}

// Takes the controller's method as a member pointer, so that the events without arguments share
// one rule for a facade that is not attached: the event is dropped without an error.
void qvVerifierGUIFacade::ForwardEvent(void (qvVerifierGUIController::*handle)()) const
{
    const ScopedHostModuleState hostState;
    if (qvVerifierGUIController* controller = m_controller.Get())
        (controller->*handle)();
}

// The checks all come before Bind, so a refused verifier or view leaves the facade unattached.
// Bind in turn must come before the setters, since they reach the controller through
// RequireController and would throw without it.
void qvVerifierGUIFacade::AttachVerifier(qvQuorvexVerifier* verifier, qvQuorvexView* view, std::uint64_t tag,
                                         const misc::qvstring& name)
{
    const ScopedHostModuleState hostState;
    m_controller.RequireFree();
    // The panels work on all three from the first load on, and could not even save without them.
    if (!verifier != !view)
        throw misc::qvException(0, L"The verifier GUI takes a verifier and a view together.");
    // Two null pointers pass the test above, which fails only when exactly one is null. That is
    // why this check and the one for the colour schemes skip null.
    if (view && !view->GetHostFacade())
        throw misc::qvException(0, L"The view reports no host facade.");
    if (verifier)
        RequireColorSchemes(*verifier);
    qvVerifierGUIController& controller = m_controller.Bind();
    SetVerifierAndView(verifier, view);
    SetAttachName(name);
    // The count is taken after Bind and so includes this controller: true is passed when it is the
    // only one attached.
    controller.Activate(GetAttachedCount() == 1);
    m_tag = tag;
}

void qvVerifierGUIFacade::SetView(qvQuorvexView* view)
{
    RequireController().SetView(view);
}

void qvVerifierGUIFacade::SetVerifierAndView(qvQuorvexVerifier* verifier, qvQuorvexView* view)
{
    RequireController().SetVerifier(verifier);
    SetView(view);
}

void qvVerifierGUIFacade::SetAttachName(const misc::qvstring& name)
{
    RequireController().SetAttachName(name);
}

void qvVerifierGUIFacade::LoadParams(const misc::qvstring& iniPath)
{
    const ScopedHostModuleState hostState;
    RequireController().LoadParams(iniPath);
}

void qvVerifierGUIFacade::OnPickPoint(int x, int y, const cadcam::qvTPoint3d<float>& point, float value,
                                      std::int32_t partId, std::int32_t operationNumber, std::int32_t toolNumber)
{
    const ScopedHostModuleState hostState;
    RequireController().OnPickPoint(x, y, point, value, partId, operationNumber, toolNumber);
}

// Returns whether the labels were shown before the call, not whether the change worked, so a
// caller can put the old state back later.
bool qvVerifierGUIFacade::EnableGougeLabels(bool show)
{
    const ScopedHostModuleState hostState;
    return RequireController().GetLabels().EnableGougeLabels(show);
}

bool qvVerifierGUIFacade::EnableExcessLabels(bool show)
{
    const ScopedHostModuleState hostState;
    return RequireController().GetLabels().EnableExcessLabels(show);
}

void qvVerifierGUIFacade::RefreshFromHost()
{
    ForwardEvent(&qvVerifierGUIController::RefreshFromHost);
}

void qvVerifierGUIFacade::OnVerifierReady()
{
    ForwardEvent(&qvVerifierGUIController::OnVerifierReady);
}

void qvVerifierGUIFacade::OnToolChange()
{
    ForwardEvent(&qvVerifierGUIController::OnToolChange);
}

// Leaves the binding in place, so later calls still reach the controller. The destructor
// deactivates once more, which means that a controller can be deactivated twice.
void qvVerifierGUIFacade::Deactivate()
{
    ForwardEvent(&qvVerifierGUIController::Deactivate);
}

void qvVerifierGUIFacade::SaveParams(const misc::qvstring& iniPath, bool restoreProgramSpecificParams)
{
    const ScopedHostModuleState hostState;
    RequireController().SaveParams(iniPath, restoreProgramSpecificParams);
}

void qvVerifierGUIFacade::ZoomIn()
{
    RequireController().ZoomIn();
}

void qvVerifierGUIFacade::ZoomOut()
{
    RequireController().ZoomOut();
}

int qvVerifierGUIFacade::RemoveAllParts()
{
    return RequireController().RemoveAllParts();
}

void qvVerifierGUIFacade::ClearAll()
{
    RequireController().ClearAll();
}

ColorizationMode qvVerifierGUIFacade::GetColorizationMode()
{
    return RequireController().GetColorizationMode();
}

void qvVerifierGUIFacade::GetTextureFiles(std::vector<misc::qvstring>& files)
{
    RequireController().GetTextureFiles(files);
}

misc::qvstring qvVerifierGUIFacade::GetIniFilePath()
{
    return RequireController().GetIniFilePath();
}

// The setting is kept by the measure bar, and IsChunkDetectionOn reads it back from there.
void qvVerifierGUIFacade::SetChunkDetection(bool on)
{
    RequireController().GetMeasureBar().SetChunkDetection(on);
}

bool qvVerifierGUIFacade::IsChunkDetectionOn()
{
    return RequireController().GetMeasureBar().IsChunkDetectionOn();
}

void qvVerifierGUIFacade::SetDisplayUnits(const int units)
{
    RequireController().SetDisplayUnits(units);
}
