// A class binds its handlers like this:
//
//     const MessageMap& Panel::GetMessageMap() const
//     {
//         static const auto map = MessageMap::Of<Panel>(CDialog::GetMessageMap(),
//                                                       on::Size(&Panel::OnSize),
//                                                       on::Command(IDC_APPLY, &Panel::OnApply));
//         return map;
//     }
//
// The first entry that matches handles the message, and a class's entries come before those of its base. A handler
// that also wants what the window would do without it calls CWnd::Default.
#pragma once

#include "platform/windowing/CommandTarget.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

struct MessageFilter
{
    RoutedMessage::Kind kind;
    UINT firstCode;
    UINT lastCode = firstCode;
    UINT firstId = 0;
    UINT lastId = firstId;
};

// An entry whose handler is a member of T. The functions of namespace `on` make them.
template <class T>
struct MessageBinding
{
    MessageFilter filter;
    std::function<LRESULT(CommandTarget&, const RoutedMessage&)> call;
};

class QV_WINDOWING_API MessageMap
{
public:
    template <class Owner, class... T>
    static MessageMap Of(const MessageMap& base, MessageBinding<T>... bindings)
    {
        static_assert((std::is_base_of_v<T, Owner> && ...), "A handler must be a member of the map's class.");
        MessageMap map;
        map.m_base = &base;
        (map.m_entries.push_back({bindings.filter, std::move(bindings.call)}), ...);
        return map;
    }

    // Runs the handler and stores its result in the message; false when there is none. The handler may delete the
    // target.
    bool Dispatch(CommandTarget& target, RoutedMessage& message) const;

private:
    const MessageMap* m_base = nullptr;
    std::vector<MessageBinding<CommandTarget>> m_entries;
};

// The kind of control that asks for its colours.
enum class ControlType : UINT
{
    MessageBox = 0,
    Edit = 1,
    ListBox = 2,
    Button = 3,
    Dialog = 4,
    ScrollBar = 5,
    Static = 6
};

namespace on
{
namespace detail
{

using Kind = RoutedMessage::Kind;

// `unpack` turns the message into the handler's arguments. A handler without a result answers 0.
template <class T, class Result, class... Parameters, class Unpack>
MessageBinding<T> Bind(MessageFilter filter, Result (T::*handler)(Parameters...), Unpack unpack)
{
    return {filter, [handler, unpack](CommandTarget& target, const RoutedMessage& message) -> LRESULT {
                const auto call = [&](Parameters... arguments) {
                    return (static_cast<T&>(target).*handler)(arguments...);
                };
                if constexpr (std::is_void_v<Result>)
                {
                    unpack(call, message);
                    return 0;
                }
                else if constexpr (std::is_pointer_v<Result>)
                    return reinterpret_cast<LRESULT>(unpack(call, message));
                else
                    return unpack(call, message);
            }};
}

inline constexpr auto kNothing = [](auto call, const RoutedMessage&) { return call(); };
inline constexpr auto kId = [](auto call, const RoutedMessage& m) { return call(m.id); };
inline constexpr auto kNumber = [](auto call, const RoutedMessage& m) { return call(static_cast<UINT>(m.wParam)); };
template <class Record>
inline constexpr auto kRecord =
    [](auto call, const RoutedMessage& m) { return call(*reinterpret_cast<Record*>(m.lParam)); };

} // namespace detail

// Window messages

// Any message, with its parameters as they come.
template <class T>
auto Message(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return detail::Bind({detail::Kind::Window, message}, handler,
                        [](auto call, const RoutedMessage& m) { return call(m.wParam, m.lParam); });
}

// A message whose parameters do not matter: WM_DESTROY, WM_NCDESTROY, WM_PAINT, WM_KILLFOCUS, WM_GETDLGCODE, ...
template <class T, class Result>
auto Message(UINT message, Result (T::*handler)())
{
    return detail::Bind({detail::Kind::Window, message}, handler, detail::kNothing);
}

// The handler answers 0, or -1 to refuse the window.
template <class T>
auto Create(int (T::*handler)(const CREATESTRUCTA&))
{
    return detail::Bind({detail::Kind::Window, WM_CREATE}, handler, detail::kRecord<CREATESTRUCTA>);
}

template <class T>
auto Size(void (T::*handler)(UINT type, int width, int height))
{
    return detail::Bind({detail::Kind::Window, WM_SIZE}, handler, [](auto call, const RoutedMessage& m) {
        call(static_cast<UINT>(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
    });
}

template <class T>
auto EraseBackground(bool (T::*handler)(HDC))
{
    return detail::Bind({detail::Kind::Window, WM_ERASEBKGND}, handler,
                        [](auto call, const RoutedMessage& m) { return call(reinterpret_cast<HDC>(m.wParam)); });
}

// All of the WM_CTLCOLOR messages.
template <class T>
auto CtlColor(HBRUSH (T::*handler)(HDC, HWND control, ControlType))
{
    return detail::Bind({detail::Kind::Window, WM_CTLCOLORMSGBOX, WM_CTLCOLORSTATIC}, handler,
                        [](auto call, const RoutedMessage& m) {
                            return call(reinterpret_cast<HDC>(m.wParam), reinterpret_cast<HWND>(m.lParam),
                                        static_cast<ControlType>(m.code - WM_CTLCOLORMSGBOX));
                        });
}

// WM_MOUSEMOVE and the button messages.
template <class T>
auto Mouse(UINT message, void (T::*handler)(UINT keys, POINT))
{
    return detail::Bind({detail::Kind::Window, message}, handler, [](auto call, const RoutedMessage& m) {
        call(LOWORD(m.wParam), POINT{static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam))});
    });
}

// WM_KEYDOWN, WM_KEYUP and WM_CHAR.
template <class T>
auto Key(UINT message, void (T::*handler)(UINT key))
{
    return detail::Bind({detail::Kind::Window, message}, handler, detail::kNumber);
}

// WM_HSCROLL and WM_VSCROLL. There is no control when the window's own scroll bar sent it.
template <class T>
auto Scroll(UINT message, void (T::*handler)(UINT code, HWND control))
{
    return detail::Bind({detail::Kind::Window, message}, handler, [](auto call, const RoutedMessage& m) {
        call(LOWORD(m.wParam), reinterpret_cast<HWND>(m.lParam));
    });
}

template <class T>
auto Timer(void (T::*handler)(UINT id))
{
    return detail::Bind({detail::Kind::Window, WM_TIMER}, handler, detail::kNumber);
}

// Commands

// A control's WM_COMMAND with the code, such as EN_KILLFOCUS or CBN_SELCHANGE. The handler's result is dropped.
template <class T, class Result>
auto Control(UINT code, UINT id, Result (T::*handler)())
{
    return detail::Bind({detail::Kind::Command, code, code, id}, handler, detail::kNothing);
}

// A menu item, a toolbar button, an accelerator or a click on a button.
template <class T, class Result>
auto Command(UINT id, Result (T::*handler)())
{
    return Control(BN_CLICKED, id, handler);
}

template <class T>
auto CommandRange(UINT first, UINT last, void (T::*handler)(UINT id))
{
    return detail::Bind({detail::Kind::Command, 0, 0, first, last}, handler, detail::kId);
}

template <class T>
auto UpdateRange(UINT first, UINT last, void (T::*handler)(CommandUpdate&))
{
    return detail::Bind({detail::Kind::Update, 0, 0, first, last}, handler, detail::kRecord<CommandUpdate>);
}

template <class T>
auto Update(UINT id, void (T::*handler)(CommandUpdate&))
{
    return UpdateRange(id, id, handler);
}

// Notifications. The handler takes the record that belongs to the code, and returns the result or nothing.

template <class T, class Result, class Record>
auto Notify(UINT code, UINT id, Result (T::*handler)(Record&))
{
    return detail::Bind({detail::Kind::Notification, code, code, id}, handler, detail::kRecord<Record>);
}

template <class T, class Result>
auto Notify(UINT code, UINT id, Result (T::*handler)())
{
    return detail::Bind({detail::Kind::Notification, code, code, id}, handler, detail::kNothing);
}

// In a control's map: its own notification, which the parent hands back and then does not handle itself.
template <class T, class Result, class Record>
auto Reflected(UINT code, Result (T::*handler)(Record&))
{
    return detail::Bind({detail::Kind::ReflectedNotification, code}, handler, detail::kRecord<Record>);
}

} // namespace on
