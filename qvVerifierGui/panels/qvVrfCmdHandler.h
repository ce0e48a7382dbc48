#pragma once

#include "platform/windowing/CWnd.h"

// The hidden window that the host sends the panes' show/hide commands to. One serves all GUI instances.
class qvVrfCmdHandler : public CWnd
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    void Create(WindowRef parent);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnPaneCommand(UINT id);
    void OnUpdatePaneCommand(CommandUpdate& update);
};
