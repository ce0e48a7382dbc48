// Building, activating and taking down one GUI instance.
#include "qvVerifierGui/core/qvVerifierGUIController.h"

#include "platform/host_api/qvIKeltDockPane.h"
#include "platform/host_api/qvIKeltToolbar.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "platform/windowing/ModuleState.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/qvVerifierGUIPluginNotificationHandler.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "qvVerifierGui/panels/options/qvVrfBarOptions.h"
#include "qvVerifierGui/panels/qvVrfCmdHandler.h"

qvVerifierGUIController::qvVerifierGUIController(qvQuorvexVerifier* verifier, qvQuorvexView* view)
    : m_verifier(verifier), m_view(view)
{
}

qvVerifierGUIController::~qvVerifierGUIController()
{
    // The host's pointers into this controller go first, while the bars and panes still stand.
    // Each part has its own guard, so a failure in one neither leaves the destructor nor keeps the
    // next from running.
    RunWithoutThrowing(L"qvVerifierGUIController::SetVerifier", [&] { SetVerifier(nullptr); });
    m_view = nullptr;
    if (m_guiService)
        RunWithoutThrowing(L"qvVerifierGUIController::DestroyGUI", [&] { DestroyGUI(); });
}

void qvVerifierGUIController::CreateGUI(HWND hostWindow, int instanceIndex)
{
    // The step is set ahead of the calls it stands for, so that after an error it tells how far
    // the building had come.
    RunLoggedSteps(L"qvVerifierGUIController::CreateGUI", [&](unsigned& step) {
        m_guiService = GetKeltGuiService(hostWindow);
        m_autoQualityDraw.SetWindow(hostWindow);
        const ScopedModuleState hostState(GetGuiService().GetModuleState());
        step = 1;
        m_instanceIndex = instanceIndex;
        if (IsFirstInstance())
            CreateMainToolbar(step);

        step = 80;
        // All panes come before CreateBars, which takes a reference to each and would throw on a
        // missing one.
        CreatePane(PaneKind::Options);
        step = 200;
        CreatePane(PaneKind::Measure);
        step = 300;
        CreatePane(PaneKind::Colorization);
        CreateBars(step);
        if (IsFirstInstance())
            CreateCommandWindow(step);

        step = 590;
        RestorePaneShowFlags(IsFirstInstance());
        step = 600;
        UpdatePaneTitles();
        if (IsFirstInstance())
        {
            step = 610;
            Activate(false);
        }
        step = 620;
        EnableUI(false, true);
        // Set last, so IsBuilt stays false after an error in any step.
        m_built = true;
    });
}

void qvVerifierGUIController::CreateMainToolbar(unsigned& step)
{
    step = 10;
    qvIKeltToolbar* toolbar = m_guiService->CreateToolbar(nullptr, IDR_MAIN_TOOLBAR_16, IDR_MAIN_TOOLBAR_24, 0);
    step = 20;
    Require(toolbar).SetCaptionProvider(CommandCaption, true);
    step = 30;
    m_guiService->ReleaseToolbar(toolbar);
    step = 40;
    m_guiService->AddCommandTextCallback(OnCommandText);
}

void qvVerifierGUIController::CreateBars(unsigned& step)
{
    step = 410;
    m_optionsBar = std::make_unique<qvVrfBarOptions>();
    step = 420;
    m_measureBar = std::make_unique<qvVrfBarMeasure>();
    step = 430;
    m_colorizationBar = std::make_unique<qvVrfBarColorization>();
    step = 440;
    m_labels = std::make_unique<qvVrfLabels>();

    // The step runs on from 440, so the three panes get 450, 460 and 470; the loop at the end
    // counts 530 to 550 in the same way. All bars know their controller and pane before the first
    // Create.
    for (const PaneKind kind : kPanesInOrder)
    {
        step += 10;
        FindBar(kind)->SetController(this);
        FindBar(kind)->SetPane(&GetPane(kind));
    }
    step = 480;
    m_labels->SetController(this);

    step = 500;
    m_optionsBar->Create(m_instanceIndex);
    step = 510;
    m_measureBar->Create(m_instanceIndex);
    step = 520;
    m_colorizationBar->Create(m_instanceIndex);
    for (const PaneKind kind : kPanesInOrder)
    {
        step += 10;
        FindBar(kind)->ShowWindow(SW_SHOW);
    }
}

void qvVerifierGUIController::CreateCommandWindow(unsigned& step)
{
    step = 560;
    m_commandWindow = std::make_unique<qvVrfCmdHandler>();
    step = 570;
    // Needs the options bar, so CreateBars has to have run.
    m_commandWindow->Create(*m_optionsBar);
    step = 580;
    m_guiService->AddCommandWindow(m_commandWindow.get());
}

// Also takes down what a failed CreateGUI has left.
void qvVerifierGUIController::DestroyGUI()
{
    const ScopedModuleState hostState(m_guiService->GetModuleState());
    // The bindings are made by ActivatePanes, which sets this flag once they stand.
    if (m_activated)
    {
        for (const PaneKind kind : kPanesInOrder)
            m_guiService->UnbindPaneFromCommand(&GetPane(kind));
    }
    if (IsFirstInstance())
        m_guiService->RemoveCommandTextCallback(OnCommandText);
    if (m_commandWindow)
    {
        // The host is told first, while the pointer it was given is still valid.
        m_guiService->RemoveCommandWindow(m_commandWindow.get());
        m_commandWindow.reset();
    }

    for (const PaneKind kind : kPanesInOrder)
    {
        // A null bar means that CreateGUI did not get as far as making it.
        if (qvVrfBar* bar = FindBar(kind))
        {
            bar->ShowWindow(SW_HIDE);
            GetPane(kind).AttachContent(nullptr, true);
            bar->SetPane(nullptr);
        }
    }
    // The bars' windows go with the panes, and give the host its controls back as they do.
    for (const PaneKind kind : kPanesInOrder)
    {
        // The member is emptied before the call and each pane has its own guard: one that fails is
        // not tried again and does not keep the others from being destroyed.
        if (qvIKeltDockPane* pane = std::exchange(m_panes[static_cast<int>(kind)], nullptr))
            RunWithoutThrowing(L"qvIKeltGuiService::DestroyDockPane", [&] { m_guiService->DestroyDockPane(pane); });
    }
    m_optionsBar.reset();
    m_measureBar.reset();
    m_colorizationBar.reset();
}

void qvVerifierGUIController::SetVerifier(qvQuorvexVerifier* verifier)
{
    // The scope exits below run in reverse order when the function ends, also by an error:
    // textures, chunk handler, notification handler. The first two are taken from the previous
    // verifier, even if it is the same as the new one. The host's notifications stay off until
    // RegisterNotificationHandler runs again.
    qvQuorvexVerifier* const previous = std::exchange(m_verifier, verifier);
    m_zoomed = false;
    // The host must not be left pointing into a controller that goes on to other work or is deleted.
    const ScopeExit removeHandler([&] { RemoveNotificationHandler(); });
    const ScopeExit removeChunkHandler([&] {
        if (previous && previous->HasChunkDetectionHandler())
            previous->RemoveChunkDetectionHandler();
    });
    const ScopeExit removeTextures([&] {
        if (previous)
            previous->SetTextureDescriptor(nullptr);
    });
    m_autoQualityDraw.SetVerifier(verifier);
}

void qvVerifierGUIController::Activate(bool first)
{
    // Lowered before anything can fail, so that the flag of an earlier activation does not stand
    // for parameters that this one has not loaded.
    m_paramsLoaded = false;
    UpdatePaneTitles();
    if (m_view)
    {
        GetOptionsBar().SyncFromView();
        GetMeasureBar().SyncFromVerifier();
        GetColorizationBar().SyncFromView();
    }
    LoadParams();
    if (m_view)
    {
        m_view->SetAttached(true);
        m_view->SetActive(true);
        RegisterNotificationHandler();
    }
    if (IsFirstInstance())
        m_guiService->SetInvalidGougeListIndication(m_settings.indicateInvalidGougeList);

    // Once the panes are bound, a later activation just disables the bars again, and `first` has
    // no effect then.
    if (m_activated)
        EnableUI(false, true);
    else
        ActivatePanes(first);
}

void qvVerifierGUIController::ActivatePanes(bool first)
{
    for (const PaneKind kind : kPanesInOrder)
        m_guiService->BindPaneToCommand(&GetPane(kind), GetPaneCommandId(kind));
    RestorePaneShowFlags(first);
    m_guiService->RefreshPaneLayout();
    EnableUI(false, false);
    // Set as soon as the bindings stand, so DestroyGUI undoes them even if SetActive throws below.
    m_activated = true;
    for (const PaneKind kind : kPanesInOrder)
        GetPane(kind).SetActive(true);
}

void qvVerifierGUIController::Deactivate()
{
    // Settings that cannot be saved are no reason to stay at work.
    const ScopeExit goIdle([&] {
        EnableUI(false, true);
        RemoveNotificationHandler();
        GetColorizationList().ResetState();
    });
    // Saving comes before goIdle, which runs on the way out whether or not it succeeds.
    // m_activated stays true, so the panes remain bound and the next Activate takes its short way.
    SavePaneShowFlags();
    SaveParams();
}

// Cannot be used before CreateBars: the getters throw while a bar does not exist.
void qvVerifierGUIController::EnableUI(bool enable, bool updateToolbar)
{
    RunLoggedSteps(L"qvVerifierGUIController::EnableUI", [&](unsigned& step) {
        step = 1;
        GetOptionsBar().EnableUI(enable, updateToolbar);
        step = 20;
        GetMeasureBar().EnableUI(enable, updateToolbar);
        step = 30;
        GetColorizationBar().EnableUI(enable, updateToolbar);
    });
}

void qvVerifierGUIController::RegisterNotificationHandler()
{
    qvQuorvexFacade* facade = GetHostFacade();
    if (m_notificationHandler || !facade)
        return;
    const auto handler =
        misc::MakeAutoPointer<qvQuorvexPluginNotificationHandler, qvVerifierGUIPluginNotificationHandler>(facade, this);
    // The members are set after the facade has taken the handler; if it throws,
    // RemoveNotificationHandler finds nothing to take back.
    facade->RegisterNotificationHandler(handler);
    m_notificationHandler = handler;
    m_notifyingFacade = facade;
}

void qvVerifierGUIController::RemoveNotificationHandler()
{
    // Goes to the facade that was given the handler, whatever GetHostFacade returns by now:
    // SetVerifier has already replaced m_verifier when this runs. Both members are cleared before
    // the call, so a second call does nothing.
    if (qvQuorvexFacade* facade = std::exchange(m_notifyingFacade, nullptr))
        facade->RemoveNotificationHandler(std::exchange(m_notificationHandler, nullptr));
}
