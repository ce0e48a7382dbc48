/*
 * Turns a fraction done into whole percent and tells the dialog, if there is one, only when the
 * percentage changes.
 */
#include "platform/host_api/qvQuorvexVerifierProgressHandlerImpl.h"

#include "platform/host_api/qvIProgressDialogHandler.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr int kRange = 100;

}

qvQuorvexVerifierProgressHandlerImpl::qvQuorvexVerifierProgressHandlerImpl(qvIProgressDialogHandler* dialog)
    : m_dialog(dialog)
{
    if (m_dialog)
        m_dialog->SetRange(kRange);
}

void qvQuorvexVerifierProgressHandlerImpl::SetProgress(float done)
{
    // Cuts off decimals: 0.299 gives 29. Above 1 gives 100; negative or NaN gives 0.
    const int percent = done > 0 ? static_cast<int>(std::min(done, 1.0f) * kRange) : 0;
    if (m_dialog && std::exchange(m_percent, percent) != percent)
        m_dialog->SetPosition(percent);
}
