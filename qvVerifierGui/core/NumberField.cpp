#include "qvVerifierGui/core/NumberField.h"

void NumberField::Show(WindowRef dialog, double number, const CString& text)
{
    m_number = number;
    m_text = text;
    m_edited = false;
    // Setting the text clears the field's flag of a change by the user.
    dialog.SetDlgItemText(m_fieldId, text);
}

bool NumberField::IsUntouched(WindowRef dialog)
{
    const WindowRef field = dialog.GetDlgItem(m_fieldId);
    m_edited = m_edited || field.GetWindowText() != m_text || field.SendMessage(EM_GETMODIFY);
    return !m_edited;
}

void NumberField::ShowAgain(WindowRef dialog) const
{
    if (!m_edited)
        dialog.SetDlgItemText(m_fieldId, m_text);
}
