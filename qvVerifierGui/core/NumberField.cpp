#include "qvVerifierGui/core/NumberField.h"

void NumberField::Show(WindowRef dialog, double number, const CString& text)
{
    m_number = number;
    m_text = text;
    dialog.SetDlgItemText(m_fieldId, text);
}

void NumberField::ShowAgain(WindowRef dialog, double number) const
{
    if (number == m_number)
        dialog.SetDlgItemText(m_fieldId, m_text);
}
