#include "platform/windowing/CommandTarget.h"

#include "platform/windowing/MessageMap.h"

bool CommandTarget::OnCmdMsg(RoutedMessage& message)
{
    return GetMessageMap().Dispatch(*this, message);
}

bool CommandTarget::RouteCommand(UINT id, UINT code)
{
    RoutedMessage command{.kind = RoutedMessage::Kind::Command, .code = code, .id = id};
    return OnCmdMsg(command);
}

CommandUpdate CommandTarget::QueryCommand(UINT id)
{
    CommandUpdate update(id);
    RoutedMessage request{.kind = RoutedMessage::Kind::Update, .id = id, .lParam = reinterpret_cast<LPARAM>(&update)};
    OnCmdMsg(request);
    if (!update.Enabled().has_value())
    {
        RoutedMessage probe{.kind = RoutedMessage::Kind::Probe, .id = id};
        update.Enable(OnCmdMsg(probe));
    }
    return update;
}

const MessageMap& CommandTarget::GetMessageMap() const
{
    static const MessageMap map;
    return map;
}
