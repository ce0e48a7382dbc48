/*
 * Counts a menu as open before asking the host to show it, so IsContextMenuOpen already holds
 * during that call.
 */
#include "qvVerifierGui/core/qvVrfMenuControl.h"

#include "qvVerifierGui/core/qvVerifierGUIController.h"

bool qvVrfMenuControl::OpenContextMenu(UINT menuId, CWnd* target, qvKeltMenuTextProvider itemText)
{
    ++m_openMenus;
    return GetController()->GetGuiService().ShowContextMenu(menuId, this, target, itemText);
}
