/*
 * Runs a toolbar made of a standard button row and, to its left, combo boxes for the commands that
 * have drop-down items. m_buttons holds the state of each entry; the controls are filled from it,
 * and an entry's index is also its place in the three image lists. Relayout shares out the width
 * and rebuilds the row. Clicks and choices arrive in OnCommand and go to the parent as WM_COMMAND,
 * and UpdateButtons fetches the enabled and checked states from that parent.
 */
#include "sample_host/widgets/Toolbar.h"

#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/ModuleState.h"
#include "sample_host/widgets/Look.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace host
{
namespace
{

constexpr int kTopMargin = 3;
constexpr int kSpacing = 6;
// The width of a button without a caption, and the least that a drop-down is squeezed to.
constexpr int kButtonWidth = 26;
// What a drop-down takes beside its own window: its icon and the room around that.
constexpr int kDropDownLead = kSpacing + kIconSize + kSpacing;
// The height given to a combo box includes its open list; the closed box sets its own height.
constexpr int kDroppedHeight = 400;

// The resource is a run of words: version, image width, image height, count, then the commands.
std::span<const WORD> ReadCommands(HMODULE module, UINT resourceId)
{
    constexpr WORD kToolbarResource = 241;
    constexpr std::size_t kHeaderWords = 4;
    const auto bytes = FindResourceBytes(module, MAKEINTRESOURCEW(kToolbarResource), resourceId);
    // A view into the loaded resource, not a copy, so it is valid as long as the module stays
    // loaded.
    const std::span words(reinterpret_cast<const WORD*>(bytes.data()), bytes.size() / sizeof(WORD));
    // The size is tested first, so that the subtraction cannot wrap and the count can be read.
    // Seven words with a count of 3 just pass: 7 - 4 = 3. An empty resource throws.
    if (words.size() < kHeaderWords || words.size() - kHeaderWords < words[kHeaderWords - 1])
        throw std::runtime_error(FormatCString("Toolbar %u was not found.", resourceId));
    return words.subspan(kHeaderWords, words[kHeaderWords - 1]);
}

BYTE StateOf(const Toolbar::Button& button)
{
    // Whether the button is shown is not part of this, because FillButtonRow leaves hidden buttons
    // out of the row.
    return (button.enabled ? TBSTATE_ENABLED : 0) | (button.checked ? TBSTATE_CHECKED : 0);
}

bool IsShownDropDown(const Toolbar::Button& button)
{
    // A button counts as a drop-down from the moment SetDropDownItems has created its box.
    return button.shown && button.dropDown.Handle();
}

bool IsOpen(const Toolbar::Button& button)
{
    return button.dropDown.SendMessage(CB_GETDROPPEDSTATE);
}

} // namespace

Toolbar::Toolbar(const CommandCatalog& catalog, WindowRef parent, UINT resourceId, int width) : m_catalog(catalog)
{
    const HMODULE module = ModuleState::Current().GetResourceHandle();
    const std::vector<ButtonIcons> strip = ReadIconStrip(module, resourceId);
    auto cell = strip.begin();
    for (const WORD id : ReadCommands(module, resourceId))
    {
        m_buttons.push_back({.id = id});
        // A separator has no picture in the strip but still fills a slot with empty icons, so that
        // slot and button index agree. For the ids 10, 0, 11 the strip's first two pictures go to
        // the slots 0 and 2.
        SetIcons(m_buttons.back(), id != 0 && cell != strip.end() ? *cell++ : ButtonIcons{});
    }
    // Icons from the catalogue replace those of the strip.
    ReloadIcons();

    Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, {0, kTopMargin, width, kTopMargin + kHeight}, parent,
           0, WS_EX_CONTROLPARENT);
    // The CCS styles keep the control from docking itself to the parent's edge, as Relayout
    // decides its place. Until it exists, Relayout returns at once, which covers a WM_SIZE from
    // the creation above.
    m_buttonRow = CreateControl(TOOLBARCLASSNAMEW,
                                WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_TOOLTIPS | CCS_NODIVIDER |
                                    CCS_NORESIZE | CCS_NOPARENTALIGN,
                                *this);
    // The control has to know the structure's size before buttons are added.
    m_buttonRow.SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // Together with TBSTYLE_LIST this shows text just on the buttons marked BTNS_SHOWTEXT, on
    // which FillButtonRow relies.
    m_buttonRow.SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
    m_buttonRow.SendMessage(TB_SETDRAWTEXTFLAGS, DT_NOPREFIX, DT_NOPREFIX);
    m_buttonRow.SendMessage(TB_SETIMAGELIST, 0, m_normalIcons.Get());
    m_buttonRow.SendMessage(TB_SETHOTIMAGELIST, 0, m_hotIcons.Get());
    m_buttonRow.SendMessage(TB_SETDISABLEDIMAGELIST, 0, m_disabledIcons.Get());
    Relayout();
}

Toolbar::~Toolbar()
{
    // The button row must go before its images.
    ::DestroyWindow(Handle());
}

void Toolbar::ShowButton(UINT commandId, bool show)
{
    Button* const button = Find(commandId);
    if (button && std::exchange(button->shown, show) != show)
        Relayout();
}

bool Toolbar::IsButtonChecked(UINT commandId)
{
    const Button* const button = FindButton(commandId);
    return button && button->checked;
}

void Toolbar::SetButtonImage(UINT commandId, int imageSet)
{
    Button* const button = Find(commandId);
    const ButtonIcons* const icons = m_catalog.FindImageSet(imageSet);
    // The set is remembered, so ReloadIcons leaves this button alone and a repeated call costs no
    // redraw.
    if (button && icons && std::exchange(button->imageSet, imageSet) != imageSet)
        SetIcons(*button, *icons);
}

void Toolbar::SetDropDownItems(UINT commandId, const std::vector<misc::qvstring>& items)
{
    Button* const button = Find(commandId);
    if (!button)
        return;
    ComboBoxRef& list = button->dropDown;
    // The first call turns the button into a drop-down; later ones refill the same box.
    if (!list.Handle())
    {
        list = ComboBoxRef(CreateControl(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, *this, commandId));
        // The button row's own tooltip window serves the box too, and its requests come to
        // AnswerTipRequest.
        AddTip(reinterpret_cast<HWND>(m_buttonRow.SendMessage(TB_GETTOOLTIPS)), list, *this);
        // The button may have been disabled before its box existed.
        ShowState(*button);
    }

    int widest = 0;
    list.SendMessage(CB_RESETCONTENT);
    for (const misc::qvstring& item : items)
    {
        SendWide(list, CB_ADDSTRING, 0, item.GetCStr());
        widest = std::max(widest, TextWidth(item.GetWString()));
    }
    // The former index is kept if the new list still has it: index 4 with three new items falls
    // back to 0. An empty list selects nothing, and chosen becomes -1. Setting the selection from
    // code sends no notification, so the parent gets no command.
    list.SetCurSel(button->chosen >= 0 && button->chosen < list.GetCount() ? button->chosen : 0);
    button->chosen = list.GetCurSel();
    // Room for the widest text, the arrow and some margin: 80 pixels of text and an arrow of 17
    // give 80 + 17 + 18 = 115.
    button->dropDownWidth = widest + ::GetSystemMetrics(SM_CXVSCROLL) + 3 * kSpacing;
    list.SendMessage(CB_SETDROPPEDWIDTH, button->dropDownWidth);
    Relayout();
}

void Toolbar::SelectDropDownIndex(UINT commandId, int index)
{
    Button* const button = Find(commandId);
    if (!button || index < 0 || index >= button->dropDown.GetCount())
        return;
    // Tells the parent nothing, unlike Choose.
    button->chosen = index;
    button->dropDown.SetCurSel(index);
}

int Toolbar::GetDropDownIndex(UINT commandId)
{
    const Button* const button = FindButton(commandId);
    return button ? button->chosen : -1;
}

void Toolbar::SetCaptionProvider(qvKeltCaptionProvider provider, bool)
{
    // The provider is not kept: the main toolbar outlives the plug-in.
    for (Button& button : m_buttons)
        button.caption = provider && button.id != 0 ? provider(button.id).GetWString() : L"";
    Relayout();
}

void Toolbar::UpdateButtons()
{
    CWnd* const target = FromHandle(GetParent().Handle());
    if (!target)
        return;
    for (Button& button : m_buttons)
    {
        if (button.id == 0)
            continue;
        const CommandUpdate update = target->QueryCommand(button.id);
        const BYTE before = StateOf(button);
        button.enabled = *update.Enabled();
        // A parent that gives no check state leaves the old one.
        button.checked = update.Checked().value_or(button.checked);
        // Once a command has reported a check state, its button stays a toggle, and OnCommand
        // flips it at a click.
        button.toggles = button.toggles || update.Checked().has_value();
        // Sending unchanged states would repaint the buttons at every update.
        if (StateOf(button) != before)
            ShowState(button);
    }
}

void Toolbar::Relayout()
{
    if (!m_buttonRow.IsWindow())
        return;
    const int width = Width(GetClientRect());
    // What the drop-downs leave for the button row.
    int room = width - kSpacing;
    for (const Button& button : m_buttons)
        room -= IsShownDropDown(button) ? kDropDownLead + button.dropDownWidth : 0;
    // Captions are shown on the whole row or not at all: if the row with them is too wide, it is
    // filled again without.
    int rowWidth = FillButtonRow(true);
    if (rowWidth > room)
        rowWidth = FillButtonRow(false);

    // Where even the bare icons lack room, the first drop-down gives way: its open list keeps its full width.
    int lack = std::max(rowWidth - room, 0);
    int left = 0;
    for (const Button& button : m_buttons)
    {
        if (IsShownDropDown(button))
        {
            // Moving would close an open list without a notification, and leave its highlight as the selection.
            if (IsOpen(button))
                button.dropDown.SendMessage(CB_SHOWDROPDOWN, FALSE);
            // The exchange makes the first shown drop-down bear the whole lack. With widths of 115
            // and 90 and a lack of 30 they get 85 and 90. Below 26 it does not shrink, and the row
            // then runs past the edge.
            const int listWidth = std::max(button.dropDownWidth - std::exchange(lack, 0), kButtonWidth);
            const int top = (kHeight - Height(button.dropDown.GetWindowRect())) / 2;
            left += kDropDownLead;
            Place(button.dropDown, {left, top, left + listWidth, top + kDroppedHeight});
            left += listWidth;
        }
        button.dropDown.SetVisible(button.shown);
    }
    const int rowHeight = HIWORD(m_buttonRow.SendMessage(TB_GETBUTTONSIZE));
    Place(m_buttonRow, {left + kSpacing, (kHeight - rowHeight) / 2, width, kHeight});
    // The toolbar paints the icons of the drop-downs on its own background, so they must be
    // redrawn when the boxes move.
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Rebuilds the row from m_buttons and returns its width in pixels, which Relayout compares with
// the room.
int Toolbar::FillButtonRow(bool withCaptions)
{
    std::vector<TBBUTTON> row;
    for (const Button& button : m_buttons)
    {
        // A separator goes in just after a command, so none leads the row and no two meet when the
        // buttons between them are hidden. With the ids 1, 0, 2, 0, 3 and button 2 hidden, the row
        // is 1, 0, 3. One left at the end is removed below.
        const bool separates = !row.empty() && row.back().idCommand != 0;
        if (!button.shown || button.dropDown.Handle() || (button.id == 0 && !separates))
            continue;
        TBBUTTON& entry = row.emplace_back();
        entry.fsStyle = BTNS_SEP;
        if (button.id == 0)
            continue;
        const bool showsText = withCaptions && !button.caption.empty();
        // Also leads back to the caption in m_buttons when the sizes are set below.
        entry.iBitmap = IndexOf(button);
        entry.idCommand = static_cast<int>(button.id);
        entry.fsState = StateOf(button);
        entry.fsStyle = BTNS_NOPREFIX | (showsText ? BTNS_SHOWTEXT : 0);
        entry.iString = showsText ? reinterpret_cast<INT_PTR>(button.caption.c_str()) : -1;
    }
    if (!row.empty() && row.back().idCommand == 0)
        row.pop_back();

    // Deletes the first button until the message fails on an empty row.
    while (m_buttonRow.SendMessage(TB_DELETEBUTTON, 0))
        continue;
    SendWide(m_buttonRow, TB_ADDBUTTONSW, row.size(), row.data());
    for (const TBBUTTON& entry : row)
    {
        TBBUTTONINFOW size{};
        size.cbSize = sizeof size;
        size.dwMask = TBIF_SIZE;
        // A bare button takes 26 pixels; a caption of 40 makes it 26 + 40 + 12 = 78.
        size.cx = kButtonWidth +
                  (entry.fsStyle & BTNS_SHOWTEXT ? TextWidth(m_buttons[entry.iBitmap].caption) + 2 * kSpacing : 0);
        if (entry.idCommand != 0)
            SendWide(m_buttonRow, TB_SETBUTTONINFOW, entry.idCommand, &size);
    }
    // The right edge of the last button is the row's width. For an empty row the index is invalid,
    // the message fails, and the zeroed rectangle gives 0.
    RECT last{};
    m_buttonRow.SendMessage(TB_GETITEMRECT, row.size() - 1, &last);
    return last.right;
}

void Toolbar::ReloadIcons()
{
    for (const Button& button : m_buttons)
    {
        // Separators have no icon, and an image set chosen by SetButtonImage takes precedence over
        // the catalogue.
        if (button.id == 0 || button.imageSet != 0)
            continue;
        if (const std::optional<ButtonIcons> icons = m_catalog.ReadIcons(button.id))
            SetIcons(button, *icons);
    }
}

const Toolbar::Button* Toolbar::FindButton(UINT commandId) const
{
    const auto found = std::ranges::find(m_buttons, commandId, &Button::id);
    // Id 0 marks separators and may occur several times, so it finds no button.
    return found == m_buttons.end() || commandId == 0 ? nullptr : &*found;
}

Toolbar::Button* Toolbar::Find(UINT commandId)
{
    // Removing the const is sound here, as this method itself is not const.
    return const_cast<Button*>(FindButton(commandId));
}

const Toolbar::Button& Toolbar::GetButton(UINT commandId)
{
    const Button* const button = FindButton(commandId);
    if (!button)
        throw std::out_of_range(FormatCString("The toolbar has no button %u.", commandId));
    // Brings the states up to date before the caller tests them. The buttons are changed in place,
    // so the pointer stays valid.
    UpdateButtons();
    return *button;
}

std::vector<misc::qvstring> Toolbar::GetDropDownItems(UINT commandId) const
{
    std::vector<misc::qvstring> items;
    const Button* const button = FindButton(commandId);
    for (int index = 0; button && index < button->dropDown.GetCount(); ++index)
    {
        std::wstring item(SendWide(button->dropDown, CB_GETLBTEXTLEN, index, nullptr), L'\0');
        SendWide(button->dropDown, CB_GETLBTEXT, index, item.data());
        items.emplace_back(std::move(item));
    }
    return items;
}

RECT Toolbar::GetButtonRect(UINT commandId) const
{
    if (const Button* const button = FindButton(commandId); button && IsShownDropDown(*button))
        return button->dropDown.GetWindowRect();
    // In screen coordinates like the drop-down's rectangle above; the row reports its own, hence
    // the offset. An unknown or hidden button gives an empty rectangle.
    RECT rect{};
    if (m_buttonRow.SendMessage(TB_GETRECT, commandId, &rect))
    {
        const RECT row = m_buttonRow.GetWindowRect();
        ::OffsetRect(&rect, row.left, row.top);
    }
    return rect;
}

bool Toolbar::Click(UINT commandId)
{
    const Button& button = GetButton(commandId);
    // Takes the path of a real click, so focus, toggling and the parent's command are the same.
    return button.shown && button.enabled && OnCommand(MAKEWPARAM(commandId, BN_CLICKED), 0);
}

bool Toolbar::Choose(UINT commandId, int index)
{
    const Button& button = GetButton(commandId);
    if (!button.shown || !button.enabled || index < 0 || index >= button.dropDown.GetCount())
        return false;
    // Selecting from code sends no notification, so the choice has to be passed on by hand.
    button.dropDown.SetCurSel(index);
    TakeChoice(*Find(commandId));
    return true;
}

// Enter and Escape close an open drop-down. The dialog around the toolbar would take them for its own.
bool Toolbar::PreTranslateMessage(MSG& message)
{
    const bool closes = message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
    const auto isTarget = [&](const Button& button) {
        return button.dropDown.Handle() == message.hwnd && IsOpen(button);
    };
    if (!closes || std::ranges::none_of(m_buttons, isTarget))
        return false;
    // Hands the key straight to the box, and the result keeps it from further handling.
    CallWindows(::DispatchMessageA, &message);
    return true;
}

LRESULT Toolbar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
        Relayout();
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_NOTIFYFORMAT:
        // Makes the child controls send their notifications in the wide form, the one
        // AnswerTipRequest looks for.
        return NFR_UNICODE;
    case WM_NOTIFY:
        if (AnswerTipRequest(*reinterpret_cast<NMHDR*>(lParam)))
            return 0;
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool Toolbar::OnCommand(WPARAM wParam, LPARAM)
{
    Button* const button = Find(LOWORD(wParam));
    if (!button)
        return false;

    if (button->dropDown.Handle())
        OnDropDown(*button, HIWORD(wParam));
    else if (HIWORD(wParam) == BN_CLICKED)
    {
        // The command is to see what is still being typed elsewhere, and an editor commits when it loses the focus.
        if (IsWindowVisible())
            SetFocus();
        // A toggle flips before the command is sent, so a handler that calls IsButtonChecked sees
        // the new state. The next UpdateButtons sets it to what the parent reports.
        button->checked = button->toggles && !button->checked;
        ShowState(*button);
        GetParent().SendMessage(WM_COMMAND, button->id, Handle());
    }
    return true;
}

void Toolbar::OnDropDown(Button& button, UINT code)
{
    switch (code)
    {
    case CBN_DROPDOWN:
    case CBN_SELENDCANCEL:
    case CBN_SELENDOK:
        // Opening the list or cancelling clears the flag and accepting an entry sets it.
        // CBN_CLOSEUP, which comes after them, then decides by it.
        m_choiceTaken = code == CBN_SELENDOK;
        break;
    case CBN_CLOSEUP:
        if (m_choiceTaken && button.dropDown.GetCurSel() >= 0)
            TakeChoice(button);
        else
            button.dropDown.SetCurSel(button.chosen);
        // Arrow keys in the open list may have moved the selection; closing without a choice puts
        // the former one back.
        break;
    case CBN_SELCHANGE:
        // A key or the wheel on the closed list. A click on an entry sends this too, after the list has closed.
        if (!IsOpen(button) && button.dropDown.GetCurSel() != button.chosen)
            TakeChoice(button);
        // After a click, TakeChoice has already stored the new index at CBN_CLOSEUP, so the
        // comparison keeps the command from going out twice.
        break;
    }
}

void Toolbar::TakeChoice(Button& button)
{
    // Stored before the message goes out, so that the parent can read the new index with
    // GetDropDownIndex. The code in the high word tells a choice from a click.
    button.chosen = button.dropDown.GetCurSel();
    GetParent().SendMessage(WM_COMMAND, MAKEWPARAM(button.id, kToolbarDropDownChosen), Handle());
}

void Toolbar::SetIcons(const Button& button, const ButtonIcons& icons)
{
    // The three lists must be filled at the same index, because the row uses one image index for
    // them.
    m_normalIcons.Set(IndexOf(button), icons.normal);
    m_hotIcons.Set(IndexOf(button), icons.hot);
    m_disabledIcons.Set(IndexOf(button), icons.disabled);
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Toolbar::ShowState(const Button& button)
{
    if (button.dropDown.Handle())
    {
        // The box greys itself, but its icon is drawn by Paint, which picks the list by the
        // enabled state.
        button.dropDown.EnableWindow(button.enabled);
        Invalidate();
    }
    else
        m_buttonRow.SendMessage(TB_SETSTATE, button.id, StateOf(button));
}

void Toolbar::Paint()
{
    const PaintDC dc(Handle());
    // Just the icons beside the drop-downs; the button row paints its own. Their place mirrors
    // kDropDownLead: spacing, icon, spacing, box.
    for (const Button& button : m_buttons)
    {
        if (IsShownDropDown(button))
            ::ImageList_Draw((button.enabled ? m_normalIcons : m_disabledIcons).Get(), IndexOf(button), dc,
                             PlaceOf(button.dropDown).left - kSpacing - kIconSize, (kHeight - kIconSize) / 2,
                             ILD_TRANSPARENT);
    }
}

bool Toolbar::AnswerTipRequest(NMHDR& header)
{
    const auto tipOf = [this](int commandId) {
        const misc::qvstring tip = m_catalog.GetTexts(commandId).toolTip;
        const Button* const button = FindButton(commandId);
        // It would cover the entries.
        if (button && IsOpen(*button))
            return std::wstring();
        // The caption stands in for a missing tip.
        return tip.IsEmpty() && button ? button->caption : tip.GetWString();
    };
    if (header.code == TBN_GETINFOTIPW)
    {
        // The text is copied into the control's buffer and cut to its size.
        auto& request = reinterpret_cast<NMTBGETINFOTIPW&>(header);
        ::lstrcpynW(request.pszText, tipOf(request.iItem).c_str(), request.cchTextMax);
        return true;
    }
    if (header.code == TTN_GETDISPINFOW)
    {
        auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
        const bool byHandle = request.uFlags & TTF_IDISHWND;
        // The tooltip reads the text after this call has returned, so it must live in a member. A
        // tool added by AddTip is identified by its window handle, from which the command id is
        // taken; otherwise idFrom is the id itself.
        m_tip =
            tipOf(byHandle ? ::GetDlgCtrlID(reinterpret_cast<HWND>(header.idFrom)) : static_cast<int>(header.idFrom));
        request.lpszText = m_tip.data();
        return true;
    }
    return false;
}

} // namespace host
