/*
 * Reaches a panel's widgets through the host's GuiService and turns a missing one into an
 * exception. Each accessor looks its widget up anew, starting from the pane's command, and keeps
 * no pointer between calls. UseMenu also goes through the service: it plants an answer for the
 * next menu and then triggers that menu with a notification.
 */
#include "tests/driver/Panel.h"

#include "platform/windowing/ScopeExit.h"

#include <stdexcept>

namespace test
{
namespace
{

// Turns a null result of a lookup into an exception, so the accessors can return references and
// their callers need no check.
template <class Widget>
Widget& Found(Widget* widget, const char* name)
{
    if (!widget)
        throw std::logic_error(std::string("The panel has no such ") + name + ".");
    return *widget;
}

} // namespace

host::DockPane& Panel::Pane() const
{
    return Found(m_service.FindPane(m_command), "pane");
}

host::Toolbar& Panel::Buttons() const
{
    return Found(m_service.FindToolbar(Pane()), "toolbar");
}

host::Grid& Panel::Cells() const
{
    return Found(m_service.FindGrid(Pane()), "grid");
}

CListCtrl& Panel::List(int id) const
{
    // A control of another type gives null from the cast and is reported like a missing one.
    return Found(dynamic_cast<CListCtrl*>(CWnd::FromHandle(FindControl(Pane().Handle(), id))), "list");
}

bool Panel::Choose(MeasureEntry entry) const
{
    return Buttons().Choose(ID_SELECTION_MODE, static_cast<int>(entry));
}

bool Panel::Choose(ColorEntry entry) const
{
    return Buttons().Choose(ID_COLORIZATION_MODE, static_cast<int>(entry));
}

std::optional<std::vector<UINT>> Panel::UseMenu(int listId, UINT command, const std::vector<int>& rows) const
{
    const CListCtrl& list = List(listId);
    // Index -1 addresses all rows. Clearing them first makes the selection exactly the given rows,
    // and an empty vector leaves nothing selected.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    for (const int row : rows)
        list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);

    std::optional<std::vector<UINT>> enabled;
    // The answer below captures locals by reference, so it must not outlive this call. The guard
    // removes it also when a handler throws.
    const ScopeExit forgetAnswer([this] { m_service.GetAnswers().menu = nullptr; });
    m_service.GetAnswers().menu = [&](const std::vector<host::MenuItem>& items) {
        // Reached only when a menu opens. An open menu without enabled commands thus gives an
        // empty vector, and no menu gives no value.
        enabled.emplace();
        for (const host::MenuItem& item : items)
        {
            if (item.enabled)
                enabled->push_back(item.id);
        }
        return command;
    };
    NMITEMACTIVATE click{};
    click.hdr = {list.Handle(), static_cast<UINT_PTR>(listId), NM_RCLICK};
    // Sent rather than posted, so the menu has been answered and the command list filled before
    // the return.
    list.GetParent().SendMessage(WM_NOTIFY, listId, &click);
    return enabled;
}

} // namespace test
