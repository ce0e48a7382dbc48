#pragma once

#include "platform/windowing/WindowRef.h"

// A number in a dialog's field that shows fewer decimals than the number has. While the field shows the text that it
// was given, it stands for the whole number: a length that nobody edits leaves the dialog as it came in, in inches too,
// where six decimals cut it short.
class NumberField
{
public:
    explicit NumberField(int fieldId) : m_fieldId(fieldId) {}

    void Show(WindowRef dialog, double number, const CString& text);
    bool IsUntouched(WindowRef dialog) const { return dialog.GetDlgItemText(m_fieldId) == m_text; }
    double GetNumber() const { return m_number; }
    // For a field that has been written anew: while it holds the whole number, it gets its text back.
    void ShowAgain(WindowRef dialog, double number) const;

private:
    int m_fieldId;
    double m_number = 0;
    CString m_text;
};
