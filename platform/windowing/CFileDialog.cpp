#include "platform/windowing/CFileDialog.h"

#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/MessageMap.h"
#include "platform/windowing/ModuleState.h"
#include "platform/windowing/ScopeExit.h"

#include <algorithm>
#include <cwchar>
#include <stdexcept>
#include <utility>

namespace
{

constexpr std::size_t kPathRoom = 4096;

std::wstring ExtensionOf(const std::wstring& path)
{
    const std::size_t mark = path.find_last_of(L".\\/");
    return mark != path.npos && path[mark] == L'.' ? path.substr(mark + 1) : std::wstring();
}

// Wine leaves the dialog in its owner's corner. A hook of the dialog's own would cost it the newer look on Windows.
LRESULT CALLBACK CenterNewDialogs(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    const auto* handled = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && handled->message == WM_INITDIALOG &&
        ::GetAncestor(handled->hwnd, GA_ROOT) == handled->hwnd)
        WindowRef(handled->hwnd).CenterWindow();
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

const CRuntimeClass CFileDialog::kRuntimeClass{"CFileDialog", &CDialog::kRuntimeClass};

CFileDialog::CFileDialog(bool open, const CString& defaultExtension, const CString& fileName, DWORD flags,
                         const CString& filter, WindowRef owner, DWORD structureSize, bool vistaStyle)
    : CDialog(0, owner), m_vistaStyle(vistaStyle), m_open(open),
      // Windows wants "stl" where callers also write "*.stl".
      m_defaultExtension(WidenCString(defaultExtension.substr(defaultExtension.rfind('.') + 1))),
      m_path(WidenCString(fileName)), m_filter(WidenCString(filter + '|'))
{
    std::ranges::replace(m_filter, L'|', L'\0');
    m_request.lStructSize = structureSize ? structureSize : sizeof m_request;
    m_request.hInstance = ModuleState::Current().GetResourceHandle();
    m_request.nFilterIndex = 1;
    // Relative paths elsewhere in the program must keep their meaning.
    m_request.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
}

const MessageMap& CFileDialog::GetMessageMap() const
{
    static const auto map =
        MessageMap::Of<CFileDialog>(CDialog::GetMessageMap(), on::Message(WM_NOTIFY, &CFileDialog::OnNotify));
    return map;
}

void CFileDialog::SetTemplate(UINT templateId)
{
    m_request.lpTemplateName = MAKEINTRESOURCEW(templateId);
}

int CFileDialog::DoModal()
{
    std::wstring buffer = m_path;
    buffer.resize(std::max(kPathRoom, buffer.size() + 1));

    OPENFILENAMEW request = m_request;
    request.hwndOwner = GetModalOwner();
    request.lpstrFilter = m_filter.front() ? m_filter.c_str() : nullptr;
    request.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
    request.lpstrFile = buffer.data();
    request.nMaxFile = static_cast<DWORD>(buffer.size());
    request.Flags &= ~OFN_ENABLETEMPLATE;
    if (!m_vistaStyle)
    {
        request.Flags |= OFN_ENABLEHOOK | (request.lpTemplateName ? OFN_ENABLETEMPLATE : 0);
        request.lpfnHook = AttachToExtension;
        request.lCustData = reinterpret_cast<LPARAM>(this);
    }
    if ((request.Flags & OFN_ENABLETEMPLATE) &&
        !::FindResourceW(request.hInstance, request.lpTemplateName, reinterpret_cast<LPCWSTR>(RT_DIALOG)))
        throw std::runtime_error("The file dialog's template was not found.");

    const HHOOK centering = ::SetWindowsHookExA(WH_CALLWNDPROCRET, CenterNewDialogs, nullptr, ::GetCurrentThreadId());
    const ScopeExit unhook([centering] { ::UnhookWindowsHookEx(centering); });
    const ForeignLoopScope loop;
    const bool chosen = m_open ? ::GetOpenFileNameW(&request) : ::GetSaveFileNameW(&request);
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
    if (const DWORD failure = chosen ? 0 : ::CommDlgExtendedError())
        throw std::runtime_error(FormatCString("The file dialog failed with error 0x%lX.", failure));
    if (chosen)
        m_path = buffer.c_str();
    return chosen ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::AttachToExtension(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message != WM_INITDIALOG || FromHandle(handle))
        return 0;
    reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData)->SubclassWindow(handle);
    // The object came too late for this message, so it gets it again.
    ::SendMessageA(handle, message, wParam, lParam);
    // Whatever it answers, the focus belongs to the file name.
    return FALSE;
}

LRESULT CFileDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    try
    {
        return CDialog::WindowProc(message, wParam, lParam);
    }
    catch (...)
    {
        // The loop is the system's, so the error waits here until the dialog has closed.
        if (!m_error)
            m_error = std::current_exception();
        GetParent().PostMessage(WM_COMMAND, IDCANCEL);
        return 0;
    }
}

LRESULT CFileDialog::OnNotify(WPARAM, LPARAM lParam)
{
    const auto& notification = *reinterpret_cast<const OFNOTIFYW*>(lParam);
    if (notification.hdr.code == CDN_FILEOK)
    {
        const LRESULT keepOpen = !OnFileNameOK();
        ::SetWindowLongPtrA(Handle(), DWLP_MSGRESULT, keepOpen);
        return keepOpen;
    }
    if (notification.hdr.code == CDN_TYPECHANGE)
    {
        m_request.nFilterIndex = notification.lpOFN->nFilterIndex;
        OnTypeChange();
    }
    return 0;
}

std::wstring CFileDialog::GetFileExt() const
{
    if (!Handle())
        return ExtensionOf(m_path);

    std::wstring name(kPathRoom, L'\0');
    CallWindows(::SendMessageW, GetParent().Handle(), CDM_GETSPEC, name.size(), reinterpret_cast<LPARAM>(name.data()));
    const std::wstring typed = ExtensionOf(name.c_str());
    return typed.empty() && !m_defaultExtension.empty() ? ExtensionOfChosenType() : typed;
}

std::wstring CFileDialog::ExtensionOfChosenType() const
{
    // Descriptions and patterns take turns.
    const wchar_t* text = m_filter.c_str();
    for (DWORD i = 1; i < 2 * m_request.nFilterIndex && *text; ++i)
        text += std::wcslen(text) + 1;
    const std::wstring extension = ExtensionOf(std::wstring(text, std::wcscspn(text, L";")));
    return extension.empty() || extension == L"*" ? m_defaultExtension : extension;
}
