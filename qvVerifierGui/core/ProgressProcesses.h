// Work that may take the host long. Each is made on the stack and handed to qvVerifierGUIController::RunProcess.
#pragma once

#include "platform/host_api/Modes.h"
#include "platform/host_api/qvIProgressProcess.h"

class qvVerifierGUIController;

class ControllerProcess : public qvIProgressProcess
{
public:
    explicit ControllerProcess(qvVerifierGUIController* controller) : m_controller(controller) {}

protected:
    qvVerifierGUIController* m_controller;
};

class ColorizationProcess : public ControllerProcess
{
public:
    ColorizationProcess(qvVerifierGUIController* controller, ColorizationMode mode)
        : ControllerProcess(controller), m_mode(mode)
    {
    }

protected:
    ColorizationMode m_mode;
};

// Works out the colours of the mode that the view is in anew.
class RefreshModeProcess : public ColorizationProcess
{
public:
    using ColorizationProcess::ColorizationProcess;
    int Run(qvIProgressDialogHandler* handler) override;
};

// Switches the view to the mode.
class SelectModeProcess : public ColorizationProcess
{
public:
    using ColorizationProcess::ColorizationProcess;
    int Run(qvIProgressDialogHandler* handler) override;
};

class IncreaseZoomProcess : public ControllerProcess
{
public:
    using ControllerProcess::ControllerProcess;
    int Run(qvIProgressDialogHandler* handler) override;
};

class DecreaseZoomProcess : public ControllerProcess
{
public:
    using ControllerProcess::ControllerProcess;
    int Run(qvIProgressDialogHandler* handler) override;
};
