#pragma once

#include "platform/host_api/KeltApi.h"

class qvIProgressDialogHandler;

// Takes the verifier's progress to a progress dialog.
class QV_KELT_API qvQuorvexVerifierProgressHandlerImpl
{
public:
    // Without a dialog the progress goes nowhere.
    explicit qvQuorvexVerifierProgressHandlerImpl(qvIProgressDialogHandler* dialog);

    // The share of the work that is done, from 0 to 1.
    void SetProgress(float done);

private:
    qvIProgressDialogHandler* m_dialog;
    int m_percent = -1;
};
