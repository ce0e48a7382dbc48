#pragma once

#include "platform/host_api/qvQuorvexPluginNotificationHandler.h"

class qvQuorvexFacade;
class qvVerifierGUIController;

// Turns the simulation's events into work on one controller's labels and panels.
class qvVerifierGUIPluginNotificationHandler : public qvQuorvexPluginNotificationHandler
{
public:
    qvVerifierGUIPluginNotificationHandler(qvQuorvexFacade* hostFacade, qvVerifierGUIController* controller);

    // Whether the gouge and excess labels are hidden in that state.
    static bool IsHidingStatus(const qvQuorvexSimulationStatus& status);

    void OnChangedSimulationState(qvQuorvexSimulationStatus& status) override;
    void OnChangedToolPathPosition() override;
    void OnChangedOperation() override;
    void OnNewToolPathLoaded() override;
    void OnGougeReport(qvQuorvexDeviationReport& report) override;
    void OnExcessReport(qvQuorvexDeviationReport& report) override;
    void OnGougeExcessReportInvalidate() override;
    void OnBeginRestart() override;
    void OnRestart() override {}
    void ReservedNotificationE() override {}

private:
    qvQuorvexFacade* m_hostFacade;
    qvVerifierGUIController* m_controller;
    bool m_reportsInvalidated = false;
    // What the labels go back to when the simulation halts.
    bool m_excessLabelsWereOn = true;
    bool m_gougeLabelsWereOn = true;
};
