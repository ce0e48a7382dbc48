// The verifier's refinement of the stock in the background, with its progress shown by the host.
#pragma once

#include "platform/host_api/qvIProgressProcess.h"
#include "platform/host_api/RefineNotifier.h"
#include "qvVerifierGui/resources/TextIds.h"
#include "win32/Win32.h"

class qvQuorvexVerifier;

// Starts the refinement, at most once for each verifier.
class qvVerifyerAutoQualityDrawProcess : public qvIProgressProcess
{
public:
    // 1 when it has been started already or a script drives the host. Throws without a window or a verifier.
    int Run(qvIProgressDialogHandler* handler) override;
    bool ContinuesAfterRun() override { return true; }

    // Halts the refinement until RefineWholeStock.
    void Block();
    // Asks for the refinement that is pending, if one is.
    void RefineWholeStock();
    void Stop();

    // Both stop first.
    void SetVerifier(qvQuorvexVerifier* verifier);
    void SetWindow(HWND window);

private:
    bool IsRunning() const { return m_started && m_verifier; }

    qvQuorvexVerifier* m_verifier = nullptr;
    HWND m_window = nullptr;
    bool m_started = false;    // the verifier holds our notifier
    bool m_refining = false;   // a refinement is pending, or is being asked for
    bool m_requesting = false; // it is being asked for
};

// Redraws the host's window and keeps its progress display up to date. Handler and window may be null.
class qvQuorvexVerifierQualityDrawNotifier : public VerifierUtil::RefineNotifier
{
public:
    qvQuorvexVerifierQualityDrawNotifier(qvIProgressDialogHandler* handler, HWND window);

    void Redraw() override;
    void OnRefineStarted(bool wholeStock) override;
    void OnRefineFinish() override;
    void OnRefineShow() override;
    void OnRefineProgress(float secondStage, float firstStage) override;
    void SetProgressPosition(float value) override;

private:
    void BeginStage(TextId message);

    qvIProgressDialogHandler* m_handler;
    HWND m_window;
    bool m_finished = false; // with the first stage
};
