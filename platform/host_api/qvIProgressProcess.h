#pragma once

class qvIProgressDialogHandler;

// Work that the host runs under its progress dialog.
class qvIProgressProcess
{
public:
    // Does the work; 0 when it was done.
    virtual int Run(qvIProgressDialogHandler* handler) = 0;
    // True when the work goes on in the background and keeps reporting to the handler after Run has returned: the
    // auto-quality draw's notifier keeps the handler for as long as the verifier holds the notifier. Freeing the facade
    // brings StopQualityDraw only while a refinement runs, not while the part evaluation holds it back, so the verifier
    // may hold the notifier past the facade's end. Such a handler must live until the verifier lets go of the notifier:
    // the sample host's GUI service keeps one for all of them, and the host's verifiers go before the service.
    virtual bool ContinuesAfterRun() { return false; }
    virtual ~qvIProgressProcess() = default;
};
