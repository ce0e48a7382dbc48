/*
 * Carries out the long operations that report to a progress dialog. Each Run picks its texts and
 * hands its own step to RunAndRedraw, which connects the dialog to the verifier, runs the step and
 * redraws the view. The redraw is part of the operation, so each step only has to change the state
 * that the view draws from.
 */
#include "qvVerifierGui/core/ProgressProcesses.h"

#include "platform/host_api/qvIProgressDialogHandler.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexVerifierProgressHandlerImpl.h"
#include "platform/host_api/qvQuorvexView.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/Scopes.h"

namespace
{

// What the ANSI code page lacks is lost on the way.
misc::qvstring GetAnsiText(TextId text)
{
    return GetGUIText(text).ToAnsi();
}

// The host does most of its work in the redraw, so the progress handler stays until after it.
template <class Work>
int RunAndRedraw(qvVerifierGUIController& controller, qvIProgressDialogHandler& dialog, const misc::qvstring& caption,
                 const misc::qvstring& message, Work work)
{
    dialog.SetCaption(caption);
    dialog.SetMessage(message);
    // Both are fetched before the handler is installed, so an error here leaves the verifier as it
    // was.
    qvQuorvexView& view = controller.RequireView();
    qvQuorvexVerifier& verifier = controller.RequireVerifier();
    qvQuorvexVerifierProgressHandlerImpl progress(&dialog);
    // Declared after `progress`, so it runs before that object is destroyed, also when the work
    // throws. The verifier is thus never left with a pointer to a dead handler.
    const ScopeExit takeBack([&] { verifier.SetProgressHandler(nullptr); });
    verifier.SetProgressHandler(&progress);
    work(view);
    view.Redraw();
    return 0;
}

} // namespace

int RefreshModeProcess::Run(qvIProgressDialogHandler* handler)
{
    // This runs inside RunAndRedraw after the general message is set, so its own message replaces
    // that one while the parts are marked. In other modes the redraw alone does the refresh.
    const auto markParts = [&](qvQuorvexView& view) {
        if (m_mode != ColorizationMode::MarkParts)
            return;
        handler->SetMessage(GetAnsiText(kTextMarkingParts));
        view.RefreshMarkedParts();
    };
    handler->SetProgressMode(true);
    return RunAndRedraw(*m_controller, *handler, GetGUIText(kTextRefreshCaption), GetGUIText(kTextRefreshMessage),
                        markParts);
}

int SelectModeProcess::Run(qvIProgressDialogHandler* handler)
{
    handler->SetProgressMode(true);
    const misc::qvstring text = GetGUIText(kTextSelectingMode);
    return RunAndRedraw(*m_controller, *handler, text, text, [&](qvQuorvexView& view) {
        // The mode is set first, so that the marked parts are refreshed with the view already in
        // it.
        view.SetColorizationMode(m_mode);
        if (m_mode == ColorizationMode::MarkParts)
            view.RefreshMarkedParts();
    });
}

int IncreaseZoomProcess::Run(qvIProgressDialogHandler* handler)
{
    const misc::qvstring text = GetGUIText(kTextIncreasingZoom);
    // The controller makes the zoom step itself and needs no view, but RunAndRedraw still redraws
    // the view afterwards.
    return RunAndRedraw(*m_controller, *handler, text, text, [&](qvQuorvexView&) { m_controller->IncreaseZoom(); });
}

int DecreaseZoomProcess::Run(qvIProgressDialogHandler* handler)
{
    const misc::qvstring text = GetAnsiText(kTextDecreasingZoom);
    return RunAndRedraw(*m_controller, *handler, text, text, [&](qvQuorvexView&) { m_controller->DecreaseZoom(); });
}
