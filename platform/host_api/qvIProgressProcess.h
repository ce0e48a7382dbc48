#pragma once

class qvIProgressDialogHandler;

// Work that the host runs under its progress dialog.
class qvIProgressProcess
{
public:
    // Does the work; 0 when it was done.
    virtual int Run(qvIProgressDialogHandler* handler) = 0;
    // True when the work goes on in the background and keeps reporting to the handler after Run has returned: the
    // auto-quality draw's notifier keeps the handler for as long as the verifier holds the notifier, until
    // StopQualityDraw, which freeing the facade brings. Such a handler must live that long: in practice, as long as the
    // GUI service.
    virtual bool ContinuesAfterRun() { return false; }
    virtual ~qvIProgressProcess() = default;
};
