#pragma once

#include "foundation/resources/qvResourceModule.h"
#include "platform/windowing/CDialog.h"
#include "platform/windowing/ModuleState.h"
#include "qvVerifierGui/resources/ResourceIds.h"
#include "sample_host/widgets/MainFrame.h"
#include "tests/support/PrintText.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace test
{

// A dialog that takes every command, and answers update requests as it is told to.
class Panel : public CDialog
{
public:
    using Command = std::pair<UINT, UINT>;

    Panel(UINT templateId, WindowRef parent) { Create(templateId, parent); }

    bool OnCmdMsg(RoutedMessage& message) override
    {
        if (message.kind == RoutedMessage::Kind::Update)
        {
            auto& update = *reinterpret_cast<CommandUpdate*>(message.lParam);
            update.Enable(!disabled.contains(message.id));
            if (checks.contains(message.id))
                update.SetCheck(checks[message.id]);
            return true;
        }
        if (message.kind != RoutedMessage::Kind::Command)
            return false;
        commands.emplace_back(message.id, message.code);
        if (onCommand)
            onCommand();
        return true;
    }

    std::set<UINT> disabled;
    std::map<UINT, bool> checks;
    std::function<void()> onCommand;
    // Each with its notification code.
    std::vector<Command> commands;
};

// A shown main window, with the resource library as the current resource module.
class WidgetTest : public testing::Test
{
protected:
    WidgetTest()
    {
        m_frame.Create("Widgets", {1100, 700});
        m_frame.ShowWindow(SW_SHOW);
    }

    host::DockPane& AddPane(UINT baseCommandId, UINT instance = 0)
    {
        const UINT commandId = baseCommandId + PANES_PER_INSTANCE * instance;
        m_service.CreateDockPane(commandId, baseCommandId, commandId - ID_FIRST_PANE + 1, kNoImage, kNoImage,
                                 instance == 0);
        return *m_service.FindPane(commandId);
    }

    TempFolder m_folder;
    misc::qvResourceModule m_library{BesideProgram("qvVerifierTexts.dll").wstring()};
    ScopedResourceHandle m_resources{m_library.GetHandle()};
    host::MainFrame m_frame{(m_folder / "host.ini").wstring()};
    host::GuiService& m_service = m_frame.GetGuiService();
};

inline POINT MiddleOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

inline void SendMouse(WindowRef window, UINT message, POINT point)
{
    window.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(point.x, point.y));
}

inline void SendClick(WindowRef window, POINT point)
{
    SendMouse(window, WM_LBUTTONDOWN, point);
    SendMouse(window, WM_LBUTTONUP, point);
}

} // namespace test
