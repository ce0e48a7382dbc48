/*
 * Creates the dialog from its template and offers its messages to the host's helper. The helper is
 * there only between SetDialogHelper and WM_DESTROY, so each handler that uses it tests for null
 * first.
 */
#include "qvVerifierGui/panels/qvVrfPanel.h"

#include "foundation/errors/qvException.h"
#include "foundation/text/Conversions.h"
#include "platform/host_api/qvIKeltDialogHelper.h"
#include "qvVerifierGui/core/GuiTexts.h"

const MessageMap& qvVrfPanel::GetMessageMap() const
{
    static const auto map = MessageMap::Of<qvVrfPanel>(
        CDialog::GetMessageMap(), on::Size(&qvVrfPanel::OnSize), on::Message(WM_DESTROY, &qvVrfPanel::OnDestroy),
        on::CtlColor(&qvVrfPanel::OnCtlColor), on::EraseBackground(&qvVrfPanel::OnEraseBkgnd));
    return map;
}

void qvVrfPanel::CreateAsChild(UINT templateId, WindowRef parent)
{
    // Has to stay in scope until Create has loaded the template.
    const qvResourceHandleGuard resources;
    if (!CDialog::Create(templateId, parent))
        throw misc::qvException(0, L"Cannot create the window of dialog template " + misc::ToString(templateId) + L".");
    ModifyStyle(WS_BORDER, 0);
}

bool qvVrfPanel::PreTranslateMessage(MSG& message)
{
    // Without a helper the message counts as not handled.
    return m_helper && m_helper->PreTranslateMessage(&message);
}

bool qvVrfPanel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base gets the command only if the helper is absent or returns false.
    return (m_helper && m_helper->OnCommand(wParam, lParam)) || CDialog::OnCommand(wParam, lParam);
}

void qvVrfPanel::OnSize(UINT sizeType, int width, int height)
{
    Default();
    Relayout(sizeType, width, height);
}

void qvVrfPanel::OnDestroy()
{
    // The member is cleared before the release, so a message that arrives during it finds no
    // helper.
    if (qvIKeltDialogHelper* helper = std::exchange(m_helper, nullptr))
        helper->Release();
    CDialog::OnDestroy();
}

HBRUSH qvVrfPanel::OnCtlColor(HDC dc, HWND control, ControlType type)
{
    // List boxes keep their default colours even when there is a helper.
    if (!m_helper || type == ControlType::ListBox)
        return reinterpret_cast<HBRUSH>(Default());
    return m_helper->CtlColor(dc, control, static_cast<UINT>(type));
}

bool qvVrfPanel::OnEraseBkgnd(HDC dc)
{
    return m_helper ? m_helper->EraseBackground(dc) : Default();
}
