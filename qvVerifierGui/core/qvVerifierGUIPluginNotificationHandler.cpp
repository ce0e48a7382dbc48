/*
 * Reacts to what the simulation reports by updating the labels and panels of the one controller it
 * was given. Reports of gouges and excesses replace the labels of their group, and an invalidation
 * removes both groups. The state changes hide the labels during a run and bring them back
 * afterwards, through two remembered flags that the invalidation also resets. The controller is
 * used without a null check, so it must exist for as long as events can arrive.
 */
#include "qvVerifierGui/core/qvVerifierGUIPluginNotificationHandler.h"

#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

qvVerifierGUIPluginNotificationHandler::qvVerifierGUIPluginNotificationHandler(qvQuorvexFacade* hostFacade,
                                                                               qvVerifierGUIController* controller)
    : m_hostFacade(hostFacade), m_controller(controller)
{
}

// Running is the only state that hides the labels; any other code counts as a halt and restores
// them.
bool qvVerifierGUIPluginNotificationHandler::IsHidingStatus(const qvQuorvexSimulationStatus& status)
{
    return status.code == qvQuorvexSimulationStatus::Code::Running;
}

void qvVerifierGUIPluginNotificationHandler::OnChangedSimulationState(qvQuorvexSimulationStatus& status)
{
    qvVrfLabels& labels = m_controller->GetLabels();
    if (IsHidingStatus(status))
    {
        // Switching a group off returns whether it was on, so one call both hides it and remembers
        // its state. With gouges on and excesses off, the halt turns on the gouges alone.
        m_gougeLabelsWereOn = labels.EnableGougeLabels(false);
        m_excessLabelsWereOn = labels.EnableExcessLabels(false);
    }
    else
    {
        labels.EnableGougeLabels(m_gougeLabelsWereOn);
        labels.EnableExcessLabels(m_excessLabelsWereOn);
    }
}

void qvVerifierGUIPluginNotificationHandler::OnChangedToolPathPosition()
{
    m_controller->GetMeasureBar().EndPendingEvaluation();
}

void qvVerifierGUIPluginNotificationHandler::OnChangedOperation()
{
    qvVrfBarColorizationList& list = m_controller->GetColorizationList();
    const ColorizationMode mode = m_controller->GetColorizationMode();
    // Flute colours are set only in the modes that colour by tool or by operation, and only while
    // the list's switch for them is on.
    const bool toolsHaveColors = mode == ColorizationMode::ToolNumber || mode == ColorizationMode::OperationNumber;
    if (list.IsChangeFluteColorOn() && toolsHaveColors)
        list.SetToolFluteColors();
}

void qvVerifierGUIPluginNotificationHandler::OnNewToolPathLoaded()
{
    RunLoggedSteps(L"qvVerifierGUIPluginNotificationHandler::OnNewToolPathLoaded", [&](unsigned& step) {
        step = 1;
        qvVrfBarColorizationEditView& editView = m_controller->GetColorizationEditView();
        // The offset is reset first, so that the grid is rebuilt with 0 and not with the value
        // left from the previous tool path.
        editView.SetOffset(0.0);
        step = 10;
        editView.RebuildGrid();
    });
}

// The old group is removed first, or the labels of the previous report would stay beside the new
// ones. Clearing the flag lets the next invalidation do its work again.
void qvVerifierGUIPluginNotificationHandler::OnGougeReport(qvQuorvexDeviationReport& report)
{
    qvVrfLabels& labels = m_controller->GetLabels();
    labels.RemoveLabelGroup(qvVerifierGUIController::GetGougeLabelPrefix());
    labels.AddGougeReportLabels(report);
    m_reportsInvalidated = false;
}

void qvVerifierGUIPluginNotificationHandler::OnExcessReport(qvQuorvexDeviationReport& report)
{
    qvVrfLabels& labels = m_controller->GetLabels();
    labels.RemoveLabelGroup(qvVerifierGUIController::GetExcessLabelPrefix());
    labels.AddExcessReportLabels(report);
    m_reportsInvalidated = false;
}

// Further invalidations return at once until a new report has arrived, as there is nothing left to
// remove.
void qvVerifierGUIPluginNotificationHandler::OnGougeExcessReportInvalidate()
{
    if (m_reportsInvalidated)
        return;
    qvVrfLabels& labels = m_controller->GetLabels();
    labels.RemoveLabelGroup(qvVerifierGUIController::GetGougeLabelPrefix());
    labels.EnableGougeLabels(false);
    // The remembered state is cleared too; otherwise the next halt of the simulation would switch
    // the group on again.
    m_gougeLabelsWereOn = false;
    labels.RemoveLabelGroup(qvVerifierGUIController::GetExcessLabelPrefix());
    labels.EnableExcessLabels(false);
    m_excessLabelsWereOn = false;
    m_reportsInvalidated = true;
}

void qvVerifierGUIPluginNotificationHandler::OnBeginRestart()
{
    m_controller->ZoomOut();
    // The pending evaluation is ended before the edit view is redrawn, so the redraw does not show
    // one still in progress.
    m_controller->GetMeasureBar().EndPendingEvaluation();
    m_controller->GetMeasureBar().RedrawEditView();
    m_controller->GetColorizationList().RestoreToolFluteColors();
}
