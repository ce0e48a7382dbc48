#include "sample_host/widgets/GuiService.h"

#include "foundation/files/IniFile.h"
#include "platform/host_api/qvIProgressProcess.h"
#include "platform/host_api/qvKeltGuiMenuControl.h"
#include "platform/windowing/CDialog.h"
#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/ModuleState.h"
#include "platform/windowing/ScopeExit.h"

#include <commdlg.h>

#include <algorithm>
#include <stdexcept>

namespace host
{
namespace
{

constexpr const wchar_t* kSettingsSection = L"window";

template <class T, class... Arguments>
T* Make(std::vector<std::unique_ptr<T>>& owned, Arguments&&... arguments)
{
    // A constructor may call back into the service, so the object is made before the list is touched.
    auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    return owned.emplace_back(std::move(object)).get();
}

template <class T, class Interface>
void Dispose(std::vector<std::unique_ptr<T>>& owned, Interface* object)
{
    const auto found = std::ranges::find_if(owned, [&](const auto& own) { return own.get() == object; });
    if (found == owned.end())
        return;
    // The end of a window can bring further objects back, so the list is in order before it.
    const std::unique_ptr<T> leaving = std::move(*found);
    owned.erase(found);
    if constexpr (std::derived_from<T, CWnd>)
        leaving->DestroyWindow();
}

template <class T>
T* FindInside(const std::vector<std::unique_ptr<T>>& owned, WindowRef inside)
{
    const auto found =
        std::ranges::find_if(owned, [&](const auto& own) { return ::IsChild(inside.Handle(), own->Handle()); });
    return found == owned.end() ? nullptr : found->get();
}

misc::qvstring ShownKey(const DockPane& pane)
{
    return L"showPane" + std::to_wstring(pane.GetIdentity().paneId);
}

UINT_PTR CALLBACK CentreChooser(HWND chooser, UINT message, WPARAM, LPARAM) noexcept
{
    if (message != WM_INITDIALOG)
        return FALSE;
    try
    {
        WindowRef(chooser).CenterWindow();
    }
    catch (...)
    {
        ErrorTrap::ParkCurrentError(chooser);
    }
    return TRUE;
}

} // namespace

GuiService::GuiService(CWnd& frame, std::function<void()> relayout, misc::qvstring settingsFile)
    : m_frame(frame), m_relayout(std::move(relayout)), m_settingsFile(std::move(settingsFile))
{
    m_customColours.fill(RGB(255, 255, 255));
}

ModuleState* GuiService::GetModuleState()
{
    return &ModuleState::OfProgram();
}

qvIKeltDialogHelper* GuiService::CreateDialogHelper(CDialog* dialog)
{
    return CreateContentHelper(*dialog);
}

qvIKeltDialogHelper* GuiService::CreateContentHelper(WindowRef content)
{
    return Make(m_helpers, content, [this](DialogHelper* helper) { Dispose(m_helpers, helper); });
}

qvIKeltGrid* GuiService::CreateGrid()
{
    std::erase_if(m_grids, [](const auto& grid) { return grid->IsAbandoned(); });
    return Make(m_grids);
}

qvIKeltSplitter* GuiService::CreateSplitter(CWnd* parent, const CRuntimeClass* upperView,
                                            const CRuntimeClass* lowerView, int width)
{
    return Make(m_splitters, parent->Handle(), *upperView, *lowerView, width);
}

void GuiService::ReleaseSplitter(qvIKeltSplitter* splitter)
{
    Dispose(m_splitters, splitter);
}

qvIKeltResizer* GuiService::CreateResizer(CDialog* dialog)
{
    const RECT area = dialog->GetClientRect();
    return Make(m_resizers, SIZE{area.right, area.bottom});
}

void GuiService::ReleaseResizer(qvIKeltResizer* resizer)
{
    Dispose(m_resizers, resizer);
}

qvIKeltToolbar* GuiService::CreateToolbar(CWnd* parent, UINT bitmap16, UINT, int width)
{
    if (parent)
        return Make(m_toolbars, m_catalog, parent->Handle(), bitmap16, width);
    m_mainToolbar = std::make_unique<Toolbar>(m_catalog, m_frame, bitmap16, width);
    m_relayout();
    return m_mainToolbar.get();
}

void GuiService::ReleaseToolbar(qvIKeltToolbar* toolbar)
{
    Dispose(m_toolbars, toolbar);
}

CSliderCtrl* GuiService::CreateTrackbar()
{
    return Make(m_trackbars);
}

void GuiService::ReleaseTrackbar(CSliderCtrl* trackbar)
{
    Dispose(m_trackbars, trackbar);
}

qvIKeltTooltip* GuiService::CreateTooltip(CDialog* parent)
{
    return Make(m_tooltips, parent->Handle());
}

void GuiService::ReleaseTooltip(qvIKeltTooltip* tooltip)
{
    Dispose(m_tooltips, tooltip);
}

qvIKeltDockPane* GuiService::CreateDockPane(UINT commandId, UINT baseCommandId, UINT paneId, UINT image, UINT,
                                            bool firstInstance)
{
    const auto found = std::ranges::find(m_sites, baseCommandId, &DockSite::GetBaseCommandId);
    DockSite* const site = found == m_sites.end() ? Make(m_sites, m_frame.Handle(), baseCommandId) : found->get();
    DockPane& pane = site->AddPane(*this, {commandId, baseCommandId, paneId, firstInstance},
                                   ReadIcon(ModuleState::Current().GetResourceHandle(), image));
    m_relayout();
    return &pane;
}

void GuiService::DestroyDockPane(qvIKeltDockPane* pane)
{
    if (std::ranges::any_of(m_sites, [&](const auto& site) { return site->DestroyPane(pane); }))
        m_relayout();
}

void GuiService::BindPaneToCommand(qvIKeltDockPane* pane, UINT commandId)
{
    if (pane)
        static_cast<DockPane*>(pane)->SetBoundCommand(commandId);
}

void GuiService::UnbindPaneFromCommand(qvIKeltDockPane* pane)
{
    if (pane)
        static_cast<DockPane*>(pane)->SetBoundCommand(std::nullopt);
}

std::vector<DockPane*> GuiService::GetPanes() const
{
    std::vector<DockPane*> panes;
    for (const auto& site : m_sites)
    {
        for (const auto& pane : site->GetPanes())
            panes.push_back(pane.get());
    }
    return panes;
}

std::vector<UINT> GuiService::GetBoundPaneCommands() const
{
    std::vector<UINT> commands;
    for (const DockPane* const pane : GetPanes())
    {
        if (pane->GetBoundCommand())
            commands.push_back(*pane->GetBoundCommand());
    }
    std::ranges::sort(commands);
    return commands;
}

void GuiService::RemoveCommandTextCallback(qvKeltCommandTextCallback callback)
{
    m_catalog.RemoveTextCallback(callback);
}

void GuiService::SetCommandTexts(UINT commandId, const char* menuText, const char* caption, const char* toolTip)
{
    m_catalog.SetTexts(commandId, {menuText, caption, toolTip});
}

void GuiService::SetCommandImageCallback(qvKeltCommandImageCallback callback)
{
    m_catalog.SetImageCallback(callback);
    for (const auto& toolbar : m_toolbars)
        toolbar->ReloadIcons();
    if (m_mainToolbar)
        m_mainToolbar->ReloadIcons();
}

bool GuiService::RouteToCommandWindows(RoutedMessage& message)
{
    return std::ranges::any_of(std::vector(m_commandWindows), [&](CWnd* window) { return window->OnCmdMsg(message); });
}

bool GuiService::ShowContextMenu(UINT menuId, qvKeltGuiMenuControl* opener, CWnd* target,
                                 qvKeltMenuTextProvider itemText)
{
    UINT command = 0;
    {
        const ScopeExit tellOpener([&] { opener->OnContextMenuClosed(); });
        command = ChooseFromMenu(menuId, *target, itemText);
    }
    if (command != 0)
        target->SendMessage(WM_COMMAND, command);
    return command != 0;
}

UINT GuiService::ChooseFromMenu(UINT menuId, CWnd& target, qvKeltMenuTextProvider itemText)
{
    const OwnedMenu bar(::LoadMenuW(ModuleState::Current().GetResourceHandle(), MAKEINTRESOURCEW(menuId)));
    const HMENU menu = ::GetSubMenu(bar.get(), 0);
    if (!menu)
        throw std::runtime_error(FormatCString("Menu %u was not found.", menuId));
    if (itemText)
        SetMenuTexts(menu, itemText);
    UpdateMenuItems(menu, target);

    if (m_answers.menu)
    {
        const UINT command = m_answers.menu(ReadMenuItems(menu));
        return ::GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED ? 0 : command;
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    const ForeignLoopScope menuLoop;
    return ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0,
                            target.Handle(), nullptr);
}

bool GuiService::PickColor(COLORREF initial, COLORREF& chosen)
{
    if (m_answers.colour)
    {
        const std::optional<COLORREF> answer = m_answers.colour(initial);
        chosen = answer.value_or(chosen);
        return answer.has_value();
    }
    CHOOSECOLORW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = m_frame.Handle();
    request.rgbResult = initial;
    request.lpCustColors = m_customColours.data();
    request.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    request.lpfnHook = CentreChooser;
    const ForeignLoopScope chooserLoop;
    if (!::ChooseColorW(&request))
        return false;
    chosen = request.rgbResult;
    return true;
}

int GuiService::RunProgressProcess(qvIProgressProcess* process, int)
{
    if (process->ContinuesAfterRun())
        return process->Run(&m_backgroundProgress);

    if (m_runningProcesses++ == 0)
        m_progress.Begin();
    const ScopeExit finish([this] {
        if (--m_runningProcesses == 0)
            m_progress.Finish();
    });
    return process->Run(&m_progress);
}

void GuiService::WriteBoolSetting(const misc::qvstring& key, bool value)
{
    misc::WriteIniInt(kSettingsSection, key, value, m_settingsFile);
}

int GuiService::ReadBoolSetting(const misc::qvstring& key, bool defaultValue)
{
    return misc::ReadIniBool(kSettingsSection, key, defaultValue, m_settingsFile);
}

void GuiService::SaveLayout()
{
    for (DockPane* const pane : GetPanes())
    {
        if (pane->GetIdentity().firstInstance)
            WriteBoolSetting(ShownKey(*pane), pane->IsVisible());
    }
    if (m_saveState)
        m_saveState();
}

void GuiService::RestoreLayout()
{
    for (DockPane* const pane : GetPanes())
    {
        if (pane->GetIdentity().firstInstance)
            pane->Show(ReadBoolSetting(ShownKey(*pane), true));
    }
    if (m_restoreState)
        m_restoreState();
}

DockPane* GuiService::FindPane(UINT commandId) const
{
    for (DockPane* const pane : GetPanes())
    {
        if (pane->GetIdentity().commandId == commandId)
            return pane;
    }
    return nullptr;
}

Toolbar* GuiService::FindToolbar(WindowRef inside) const
{
    return FindInside(m_toolbars, inside);
}

Splitter* GuiService::FindSplitter(WindowRef inside) const
{
    return FindInside(m_splitters, inside);
}

Grid* GuiService::FindGrid(WindowRef inside) const
{
    return FindInside(m_grids, inside);
}

std::size_t GuiService::CountLiveObjects() const
{
    const auto grids = std::ranges::count_if(m_grids, [](const auto& grid) { return grid->IsWindow(); });
    const std::size_t callbacks = m_catalog.CountTextCallbacks() + (m_saveState ? 1 : 0) + (m_restoreState ? 1 : 0);
    return m_helpers.size() + m_resizers.size() + m_trackbars.size() + m_tooltips.size() + grids + m_toolbars.size() +
           m_splitters.size() + GetPanes().size() + m_commandWindows.size() + callbacks;
}

} // namespace host
