#include "platform/windowing/CDialog.h"

#include "platform/windowing/Feedback.h"
#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/MessageLoop.h"
#include "platform/windowing/MessageMap.h"
#include "platform/windowing/ModuleState.h"
#include "platform/windowing/ScopeExit.h"

#include <stdexcept>
#include <utility>

namespace
{

// The object has seen each message before Windows asks this procedure.
INT_PTR CALLBACK LeaveToWindows(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// Shows the dialog, with its owner disabled, until there is a result or no dialog.
void RunModal(WindowRef dialog, WindowRef owner, const std::optional<int>& result)
{
    const bool ownerWasEnabled = owner.IsWindowEnabled();
    const ScopeExit enableOwner([&] { ::EnableWindow(owner.Handle(), ownerWasEnabled); });
    owner.EnableWindow(false);
    dialog.CenterWindow();
    dialog.ShowWindow(SW_SHOWNORMAL);

    const auto ended = [&] { return result || !dialog.IsWindow(); };
    if (const std::optional<int> exitCode = MessageLoop::RunUntil(ended, dialog))
        ::PostQuitMessage(*exitCode);
}

} // namespace

const CRuntimeClass CDialog::kRuntimeClass{"CDialog", &CWnd::kRuntimeClass};

const MessageMap& CDialog::GetMessageMap() const
{
    static const auto map =
        MessageMap::Of<CDialog>(CWnd::GetMessageMap(), on::Message(WM_INITDIALOG, &CDialog::OnInitDialog),
                                on::Command(IDOK, &CDialog::OnOK), on::Command(IDCANCEL, &CDialog::OnCancel));
    return map;
}

bool CDialog::Create(UINT templateId, WindowRef parent)
{
    const HINSTANCE module = ModuleState::Current().GetResourceHandle();
    if (!::FindResourceA(module, MAKEINTRESOURCEA(templateId), RT_DIALOG))
        throw std::runtime_error(FormatCString("Dialog template %u was not found.", templateId));
    return CreateWith(
        [&] { return ::CreateDialogParamA(module, MAKEINTRESOURCEA(templateId), parent.Handle(), LeaveToWindows, 0); });
}

int CDialog::DoModal()
{
    const WindowRef owner = GetModalOwner();
    // The result does not live in this object, which a handler may delete.
    const auto result = std::make_shared<std::optional<int>>();
    m_modalResult = result;
    if (!Create(m_templateId, owner))
        return result->value_or(-1);

    const WindowRef dialog = Handle();
    const ScopeExit closeAfterError([&] { ::DestroyWindow(dialog.Handle()); });
    if (!result->has_value())
        RunModal(dialog, owner, *result);
    dialog.DestroyWindow();
    return result->value_or(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    const auto modalResult = m_modalResult.lock();
    if (!modalResult)
    {
        DestroyWindow();
        return;
    }
    *modalResult = result;
    // Wakes the loop, in case this call did not come from it.
    PostMessage(WM_NULL);
}

HWND CDialog::GetModalOwner() const
{
    return m_owner.Handle() ? ::GetAncestor(m_owner.Handle(), GA_ROOT) : DefaultOwner();
}

bool CDialog::ControlsToMembers()
{
    return Exchange(DataExchange::Direction::ToMembers);
}

void CDialog::MembersToControls()
{
    Exchange(DataExchange::Direction::ToControls);
}

bool CDialog::Exchange(DataExchange::Direction direction)
{
    if (!Handle())
        return true;
    const ScopeExit restore([this, was = std::exchange(m_exchanging, true)] { m_exchanging = was; });
    DataExchange exchange(Handle(), direction);
    DoDataExchange(exchange);
    return exchange.Succeeded();
}

bool CDialog::PreTranslateMessage(MSG& message)
{
    return WM_KEYFIRST <= message.message && message.message <= WM_KEYLAST &&
           CallWindows(::IsDialogMessageW, Handle(), &message);
}

bool CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A prompt takes the focus from its field, whose handler might well start the next exchange.
    const bool fromControl = lParam != 0;
    return (m_exchanging && fromControl) || CWnd::OnCommand(wParam, lParam);
}

bool CDialog::OnInitDialog()
{
    MembersToControls();
    return true;
}

void CDialog::OnOK()
{
    if (ControlsToMembers())
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
