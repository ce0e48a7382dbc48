/*
 * Once the base has initialised the dialog, fetches its helper from the host and records its
 * client size.
 */
#include "qvVerifierGui/panels/qvVrfDialog.h"

#include "qvVerifierGui/core/qvVerifierGUIController.h"

bool qvVrfDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDialogHelper(GetController()->GetGuiService().CreateDialogHelper(this));
    const RECT client = GetClientRect();
    m_initialSize = {Width(client), Height(client)};
    return true;
}
