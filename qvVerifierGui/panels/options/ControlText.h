#pragma once

#include "platform/windowing/WindowRef.h"
#include "qvVerifierGui/core/GuiTexts.h"

// A control whose words in the template give way to a text of the resource library.
struct ControlText
{
    int controlId;
    TextId text;

    // Throws when the text is missing.
    void ShowIn(WindowRef dialog) const { dialog.SetDlgItemText(controlId, GetGUIText(text).ToAnsi()); }
};
