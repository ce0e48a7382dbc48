/*
 * Edits one cell of the colour list in a small edit box laid over it. Open creates the box, which
 * takes the focus; losing the focus ends the edit, reports a changed text to the list's parent and
 * destroys the window, and the object goes with it. Keys that lead to another cell go through
 * MoveTo to the list's EditCell, which ends this editor and opens the next. After such a move the
 * object may be gone, so handlers must not use members any more.
 */
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrlEdit.h"

#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/MessageMap.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrl.h"

#include <algorithm>
#include <memory>

namespace
{

// Tab passes over column 0, which never holds a text.
constexpr int kFirstTabColumn = 1;

// What a dialog or the host's accelerators would otherwise take for themselves.
constexpr WPARAM kOwnKeys[] = {VK_TAB, VK_RETURN, VK_ESCAPE, VK_UP, VK_DOWN, VK_DELETE};

// The high bit of the state means pressed, which makes the signed result negative.
bool IsDown(int key)
{
    return ::GetKeyState(key) < 0;
}

} // namespace

qvColorSchemeListCtrlEdit::qvColorSchemeListCtrlEdit(qvColorSchemeListCtrl* list, int row, int column,
                                                     CString initialText)
    : m_list(list), m_row(row), m_column(column), m_initialText(std::move(initialText))
{
}

qvColorSchemeListCtrlEdit* qvColorSchemeListCtrlEdit::Open(qvColorSchemeListCtrl& list, int row, int column,
                                                           DWORD style, const RECT& rect)
{
    auto editor = std::make_unique<qvColorSchemeListCtrlEdit>(&list, row, column, list.GetItemText(row, column));
    if (!editor->Create(style, rect, list, 0))
        return nullptr;
    // Set only once the window stands. If creation fails, WM_NCDESTROY can arrive while the
    // unique_ptr still owns the object, and deleting it there too would free it twice.
    editor->m_ownsItself = true;
    return editor.release();
}

const MessageMap& qvColorSchemeListCtrlEdit::GetMessageMap() const
{
    using Self = qvColorSchemeListCtrlEdit;
    static const auto map = MessageMap::Of<Self>(
        CEdit::GetMessageMap(), on::Create(&Self::OnCreate), on::Message(WM_KILLFOCUS, &Self::OnKillFocus),
        on::Message(WM_NCDESTROY, &Self::OnNcDestroy), on::Key(WM_CHAR, &Self::OnChar),
        on::Key(WM_KEYDOWN, &Self::OnKeyDown), on::Key(WM_KEYUP, &Self::OnKeyUp),
        on::Message(WM_GETDLGCODE, &Self::OnGetDlgCode));
    return map;
}

bool qvColorSchemeListCtrlEdit::PreTranslateMessage(MSG& message)
{
    // The release alone would still open the edit box's menu.
    if (message.message == WM_RBUTTONDOWN || message.message == WM_RBUTTONUP)
        return true;
    if (message.message == WM_KEYDOWN && (std::ranges::count(kOwnKeys, message.wParam) || ::GetKeyState(VK_CONTROL)))
    {
        ::TranslateMessage(&message);
        // Dispatched from here, the key reaches this window before a dialog or an accelerator sees
        // it. The translation above is still needed, because OnChar gets Tab, Return and Escape as
        // characters.
        CallWindows(::DispatchMessageA, &message);
        // The key may have ended this editor, so nothing after the dispatch uses a member.
        return true;
    }
    return CEdit::PreTranslateMessage(message);
}

int qvColorSchemeListCtrlEdit::OnCreate(const CREATESTRUCTA& creation)
{
    if (CEdit::OnCreate(creation) == -1)
        return -1;
    SetFont(GetParent().GetFont());
    SetWindowText(m_initialText);
    // The edit ends through WM_KILLFOCUS, so the box has to hold the focus from the start.
    SetFocus();
    SelectAll();
    return 0;
}

void qvColorSchemeListCtrlEdit::OnKillFocus()
{
    // Declared first so that it runs last, even if the report throws. It holds the window and not
    // the object, which the destruction deletes.
    const ScopeExit close([window = WindowRef(Handle())] { window.DestroyWindow(); });
    Default();
    EndEdit();
}

void qvColorSchemeListCtrlEdit::OnNcDestroy()
{
    // The last message a window gets. The default handling still needs the object, so the deletion
    // comes after it.
    Default();
    if (m_ownsItself)
        delete this;
}

void qvColorSchemeListCtrlEdit::OnChar(UINT character)
{
    if (character == VK_ESCAPE)
    {
        // Set before the focus moves, because SetFocus sends WM_KILLFOCUS at once and EndEdit
        // reads the flag then.
        m_cancelled = true;
        m_list->SetFocus();
    }
    else if (character == VK_RETURN)
        MoveTo(std::min(m_row + 1, GetLastRow()), m_column);
    else if (character != VK_TAB)
        Default();
    else if (IsDown(VK_SHIFT))
        MoveToPreviousCell();
    else
        MoveToNextCell();
}

void qvColorSchemeListCtrlEdit::OnKeyDown(UINT key)
{
    if (key == VK_END && IsDown(VK_CONTROL))
        MoveTo(GetLastRow(), m_column);
    else if (key == VK_HOME && IsDown(VK_CONTROL))
        MoveTo(0, m_column);
    else if (key == VK_UP)
        MoveTo(m_row - 1, m_column);
    else if (key == VK_DOWN)
        MoveTo(m_row + 1, m_column);
    else
        Default();
}

// Page keys act on release, so holding one down moves a single page. The target is clamped: from
// row 3 with 10 rows a page, going up ends at row 0.
void qvColorSchemeListCtrlEdit::OnKeyUp(UINT key)
{
    if (key == VK_PRIOR)
        MoveTo(std::max(m_row - m_list->GetCountPerPage(), 0), m_column);
    else if (key == VK_NEXT)
        MoveTo(std::min(m_row + m_list->GetCountPerPage(), GetLastRow()), m_column);
    else
        Default();
}

LRESULT qvColorSchemeListCtrlEdit::OnGetDlgCode()
{
    return Default() | DLGC_WANTARROWS | DLGC_WANTTAB;
}

void qvColorSchemeListCtrlEdit::EndEdit()
{
    CString text = GetWindowText();
    if (m_cancelled || text == m_initialText)
        return;

    // By its window: when a panel is torn down under the editor, the list's object may have gone first.
    const WindowRef list = GetParent();
    NMLVDISPINFOA report{};
    report.hdr = {list.Handle(), static_cast<UINT_PTR>(GetDlgCtrlID()), LVN_ENDLABELEDITA};
    report.item.mask = LVIF_TEXT;
    report.item.iItem = m_row;
    report.item.iSubItem = m_column;
    report.item.pszText = text.data();
    report.item.cchTextMax = static_cast<int>(text.size());
    // Takes the form of a list view's own label report, which the list handles as a reflected
    // message. The call returns only after handling, so the pointers to the local text and report
    // stay valid.
    list.GetParent().SendMessage(WM_NOTIFY, list.GetDlgCtrlID(), &report);
}

void qvColorSchemeListCtrlEdit::MoveTo(int row, int column)
{
    if (row >= 0 && row <= GetLastRow())
        m_list->EditCell(row, column);
}

// With 4 columns, column 3 of row 2 leads to column 1 of row 3. After the last cell MoveTo refuses
// and the editor stays.
void qvColorSchemeListCtrlEdit::MoveToNextCell()
{
    if (m_column + 1 < m_list->GetColumnCount())
        MoveTo(m_row, m_column + 1);
    else
        MoveTo(m_row + 1, kFirstTabColumn);
}

void qvColorSchemeListCtrlEdit::MoveToPreviousCell()
{
    if (m_column > kFirstTabColumn)
        MoveTo(m_row, m_column - 1);
    else
        MoveTo(m_row - 1, m_list->GetColumnCount() - 1);
}

// -1 for an empty list, which makes MoveTo refuse each row.
int qvColorSchemeListCtrlEdit::GetLastRow() const
{
    return m_list->GetItemCount() - 1;
}
