#pragma once

#include "platform/windowing/WindowRef.h"

// A number in a dialog's field that shows fewer decimals than the number has. Until the user edits the field, it
// stands for the whole number: a length that nobody edits leaves the dialog as it came in, in inches too, where six
// decimals cut it short. An edit counts even where it ends with the text shown, or the dialog writes that text anew.
class NumberField
{
public:
    explicit NumberField(int fieldId) : m_fieldId(fieldId) {}

    void Show(WindowRef dialog, double number, const CString& text);
    // Ask before the dialog writes the field anew, which would hide an edit from a later question.
    bool IsUntouched(WindowRef dialog);
    double GetNumber() const { return m_number; }
    // For a field that has been written anew: while untouched, it gets its text back.
    void ShowAgain(WindowRef dialog) const;

private:
    int m_fieldId;
    double m_number = 0;
    CString m_text;
    bool m_edited = false;
};
