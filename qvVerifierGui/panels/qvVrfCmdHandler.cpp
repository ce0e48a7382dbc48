/*
 * Turns a pane command's id into a controller index and a pane kind, then toggles that pane or
 * reports its state. Both handlers look the controller up again on each call and keep no pointer
 * to it, so a command may outlive its GUI instance.
 */
#include "qvVerifierGui/panels/qvVrfCmdHandler.h"

#include "foundation/errors/qvException.h"
#include "platform/host_api/qvIKeltDockPane.h"
#include "platform/windowing/MessageMap.h"
#include "qvVerifierGui/core/ControllerList.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"

const CRuntimeClass qvVrfCmdHandler::kRuntimeClass{"qvVrfCmdHandler", &CWnd::kRuntimeClass};

const MessageMap& qvVrfCmdHandler::GetMessageMap() const
{
    static const auto map = MessageMap::Of<qvVrfCmdHandler>(
        CWnd::GetMessageMap(), on::UpdateRange(ID_FIRST_PANE, ID_LAST_PANE, &qvVrfCmdHandler::OnUpdatePaneCommand),
        on::CommandRange(ID_FIRST_PANE, ID_LAST_PANE, &qvVrfCmdHandler::OnPaneCommand));
    return map;
}

void qvVrfCmdHandler::Create(WindowRef parent)
{
    if (!CWnd::Create(nullptr, "", WS_CHILD, RECT{}, parent, IDW_COMMAND_WINDOW))
        throw misc::qvException(0, L"Cannot create the window for the panes' commands.");
}

void qvVrfCmdHandler::OnPaneCommand(UINT id)
{
    // The map passes on ids of the pane range alone, and value() counts on each of them decoding.
    const PaneCommand command = PaneCommand::FromId(id).value();
    if (const qvVerifierGUIController* controller = GetControllerByIndex(command.instanceIndex))
        controller->GetPane(command.kind).ToggleVisible();
}

void qvVrfCmdHandler::OnUpdatePaneCommand(CommandUpdate& update)
{
    const PaneCommand command = PaneCommand::FromId(update.Id()).value();
    // Null when no controller has this index: the check mark is then left as it is and the command
    // is disabled.
    const qvVerifierGUIController* controller = GetControllerByIndex(command.instanceIndex);
    if (controller)
        update.SetCheck(controller->GetPane(command.kind).IsVisible());
    update.Enable(controller && controller->ArePaneCommandsEnabled());
}
