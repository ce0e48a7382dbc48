#pragma once

#include "qvVerifierGui/panels/qvVrfPanel.h"

// The base of the list dialogs, which live inside a view of a bar. It needs its controller before its window.
class qvVrfDialog : public qvVrfPanel
{
protected:
    bool OnInitDialog() override;

    // The client size right after the initialisation.
    SIZE GetInitialSize() const { return m_initialSize; }

private:
    SIZE m_initialSize{};
};
