#pragma once

#include "platform/windowing/Export.h"
#include "win32/Win32.h"

#include <optional>

class MessageMap;

// What an update handler is handed, to say how a command's button or menu item is to look.
class CommandUpdate
{
public:
    explicit CommandUpdate(UINT id) : m_id(id) {}

    UINT Id() const { return m_id; }
    void Enable(bool enable) { m_enabled = enable; }
    void SetCheck(int check) { m_checked = check != 0; }

    // Empty as long as nobody has said.
    std::optional<bool> Enabled() const { return m_enabled; }
    std::optional<bool> Checked() const { return m_checked; }

private:
    UINT m_id;
    std::optional<bool> m_enabled;
    std::optional<bool> m_checked;
};

// A message on its way through the message maps.
struct RoutedMessage
{
    enum class Kind
    {
        Window,
        Command,
        Notification,
        ReflectedNotification,
        Update,
        // Asks whether a command has a handler, without running it.
        Probe
    };

    Kind kind;
    // The number of a window message, or the code of a command or notification.
    UINT code = 0;
    // The command or control.
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
};

// An object with a message map.
class QV_WINDOWING_API CommandTarget
{
public:
    CommandTarget() = default;
    virtual ~CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;

    // Offers a command, notification or update request to this object; true when it was handled. Override it to pass
    // them on to other targets.
    virtual bool OnCmdMsg(RoutedMessage& message);

    // Runs the command's handler; false when there is none.
    bool RouteCommand(UINT id, UINT code = 0);

    // Runs the command's update handler. Enabled() of the answer is never empty: where no update handler says, a
    // command is enabled when it has a handler.
    CommandUpdate QueryCommand(UINT id);

protected:
    // See MessageMap.h.
    virtual const MessageMap& GetMessageMap() const;
};
