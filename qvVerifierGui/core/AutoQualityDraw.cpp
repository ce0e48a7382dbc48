/*
 * Starts and stops the verifier's refinement of the stock and turns its callbacks into redraws and
 * host progress. Run hands the verifier a notifier that carries the handler and the window, then
 * asks for the refinement; further calls do nothing until Stop clears the started flag. Block
 * leaves a refinement pending, and RefineWholeStock asks for it. The notifier shows two stages one
 * after the other on the same range.
 */
#include "qvVerifierGui/core/AutoQualityDraw.h"

#include "foundation/errors/qvException.h"
#include "platform/host_api/qvIProgressDialogHandler.h"
#include "platform/host_api/qvQuorvexUtils.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/Scopes.h"

#include <cmath>
#include <limits>

namespace
{

constexpr int kNothingDone = 1;
constexpr int kFinestLevel = 1000;
constexpr int kProgressRange = 100;

} // namespace

int qvVerifyerAutoQualityDrawProcess::Run(qvIProgressDialogHandler* handler)
{
    if (m_started || qvQuorvexUtils::IsAutomationModeEnabled())
        return kNothingDone;
    if (!m_window)
        throw misc::qvException(0, L"Auto Quality process may not run without a window where to redraw the results.");
    if (!m_verifier)
        throw misc::qvException(0, L"Auto Quality process may not run without an initialized verifyer.");

    m_verifier->SetQualityDrawNotifier(
        misc::MakeAutoPointer<VerifierUtil::RefineNotifier, qvQuorvexVerifierQualityDrawNotifier>(handler, m_window));
    m_started = true;
    // If Block came before Run, the flag is set already: only the notifier is installed, and the
    // refinement waits for RefineWholeStock.
    if (!m_refining)
    {
        m_refining = true;
        RefineWholeStock();
    }
    return 0;
}

void qvVerifyerAutoQualityDrawProcess::Block()
{
    if (m_refining)
        return;
    if (IsRunning())
        m_verifier->StopQualityDraw();
    m_refining = true;
}

void qvVerifyerAutoQualityDrawProcess::RefineWholeStock()
{
    if (!m_refining || m_requesting)
        return;
    if (IsRunning())
    {
        // The host shows the progress meanwhile, and may call back into the plug-in.
        const ScopedValue requesting(m_requesting, true);
        // Keeps both calls on one verifier even if a callback changes m_verifier meanwhile.
        qvQuorvexVerifier& verifier = *m_verifier;
        const auto everything = VerifierUtil::qvRefineHelpers::GetRefineEverything();
        verifier.RefineRegions(kFinestLevel, everything);
        verifier.SetRefineRegions(everything);
    }
    m_refining = false;
}

void qvVerifyerAutoQualityDrawProcess::Stop()
{
    // Read before m_started is cleared, since IsRunning depends on it. While m_refining is set,
    // after Block or during a request, the verifier is not told to stop.
    const bool mustStop = IsRunning() && !m_refining;
    m_started = false;
    if (mustStop)
        m_verifier->StopQualityDraw();
}

void qvVerifyerAutoQualityDrawProcess::SetVerifier(qvQuorvexVerifier* verifier)
{
    // Stop must still reach the old verifier, so the new pointer is stored only on leaving.
    const ScopeExit store([&] { m_verifier = verifier; });
    Stop();
}

void qvVerifyerAutoQualityDrawProcess::SetWindow(HWND window)
{
    Stop();
    m_window = window;
}

qvQuorvexVerifierQualityDrawNotifier::qvQuorvexVerifierQualityDrawNotifier(qvIProgressDialogHandler* handler,
                                                                           HWND window)
    : m_handler(handler), m_window(window)
{
}

void qvQuorvexVerifierQualityDrawNotifier::Redraw()
{
    // RedrawWindow takes a null window for the desktop, hence the test. The call only invalidates;
    // painting follows later.
    if (m_window)
        ::RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void qvQuorvexVerifierQualityDrawNotifier::OnRefineStarted(bool)
{
    m_finished = false;
    BeginStage(kTextQualityDrawRefining);
}

void qvQuorvexVerifierQualityDrawNotifier::OnRefineFinish()
{
    if (m_handler)
        m_handler->Finish();
}

void qvQuorvexVerifierQualityDrawNotifier::OnRefineShow()
{
    if (m_handler)
        m_handler->Show(true);
}

void qvQuorvexVerifierQualityDrawNotifier::OnRefineProgress(float secondStage, float firstStage)
{
    // Arguments (0, 0.5) give position 50 of the first stage; (0.25, 1) switch the message once
    // and give 25 of the second.
    if (firstStage >= 1.0f && !m_finished)
    {
        m_finished = true;
        BeginStage(kTextQualityDrawFinishing);
    }
    SetProgressPosition(m_finished ? secondStage : firstStage);
}

void qvQuorvexVerifierQualityDrawNotifier::SetProgressPosition(float value)
{
    const float position = kProgressRange * value;
    // Converting a float that no int can hold is undefined. The limit rounds up to 2147483648 as a
    // float, so the comparison must be strict; it also fails for NaN.
    const bool fitsAnInt = std::abs(position) < static_cast<float>(std::numeric_limits<int>::max());
    if (m_handler && fitsAnInt)
        m_handler->SetPosition(static_cast<int>(position));
}

void qvQuorvexVerifierQualityDrawNotifier::BeginStage(TextId message)
{
    if (!m_handler)
        return;
    m_handler->SetMessage(GetGUIText(message));
    m_handler->SetRange(kProgressRange);
    m_handler->Reset();
    m_handler->Refresh();
}
