#pragma once

#include "qvVerifierGui/panels/qvVrfContentView.h"

// A view that is covered by a dialog of its own. The bar creates the dialog's window, as a child of the view.
template <class Dialog>
class qvVrfDialogView : public qvVrfContentView
{
public:
    Dialog& GetDialog() { return m_dialog; }

protected:
    WindowRef GetContent() const override { return m_dialog.Handle(); }

private:
    Dialog m_dialog;
};
