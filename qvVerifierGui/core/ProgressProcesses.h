// Work that may take the host long. Each is made on the stack and handed to qvVerifierGUIController::RunProcess.
#pragma once

#include "platform/host_api/Modes.h"
#include "platform/host_api/qvIProgressProcess.h"
#include "platform/host_api/qvQuorvexVerifierProgressHandlerImpl.h"

class qvQuorvexVerifier;
class qvVerifierGUIController;

// While it lives, the verifier's progress goes to the dialog.
class ScopedProgressHandler
{
public:
    ScopedProgressHandler(qvQuorvexVerifier& verifier, qvIProgressDialogHandler* dialog);
    ~ScopedProgressHandler();
    ScopedProgressHandler(const ScopedProgressHandler&) = delete;
    ScopedProgressHandler& operator=(const ScopedProgressHandler&) = delete;

private:
    qvQuorvexVerifier& m_verifier;
    qvQuorvexVerifierProgressHandlerImpl m_handler;
};

// Works out the colours of the mode that the view is in anew.
class RefreshModeProcess : public qvIProgressProcess
{
public:
    RefreshModeProcess(qvVerifierGUIController* controller, ColorizationMode mode)
        : m_controller(controller), m_mode(mode)
    {
    }
    int Run(qvIProgressDialogHandler* handler) override;

private:
    qvVerifierGUIController* m_controller;
    ColorizationMode m_mode;
};

// Switches the view to the mode.
class SelectModeProcess : public qvIProgressProcess
{
public:
    SelectModeProcess(qvVerifierGUIController* controller, ColorizationMode mode)
        : m_controller(controller), m_mode(mode)
    {
    }
    int Run(qvIProgressDialogHandler* handler) override;

private:
    qvVerifierGUIController* m_controller;
    ColorizationMode m_mode;
};

class IncreaseZoomProcess : public qvIProgressProcess
{
public:
    explicit IncreaseZoomProcess(qvVerifierGUIController* controller) : m_controller(controller) {}
    int Run(qvIProgressDialogHandler* handler) override;

private:
    qvVerifierGUIController* m_controller;
};

class DecreaseZoomProcess : public qvIProgressProcess
{
public:
    explicit DecreaseZoomProcess(qvVerifierGUIController* controller) : m_controller(controller) {}
    int Run(qvIProgressDialogHandler* handler) override;

private:
    qvVerifierGUIController* m_controller;
};
