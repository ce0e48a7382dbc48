#include "platform/windowing/MessageMap.h"

namespace
{

using Kind = RoutedMessage::Kind;

bool Matches(const MessageFilter& filter, const RoutedMessage& message)
{
    return filter.kind == (message.kind == Kind::Probe ? Kind::Command : message.kind) &&
           filter.firstCode <= message.code && message.code <= filter.lastCode && filter.firstId <= message.id &&
           message.id <= filter.lastId;
}

} // namespace

bool MessageMap::Dispatch(CommandTarget& target, RoutedMessage& message) const
{
    for (const auto& entry : m_entries)
    {
        if (!Matches(entry.filter, message))
            continue;
        if (message.kind != Kind::Probe)
            message.result = entry.call(target, message);
        return true;
    }
    return m_base && m_base->Dispatch(target, message);
}
