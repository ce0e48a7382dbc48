/*
 * Edits cells with one text box and one list that are shared by the whole grid. BeginEdit loads a
 * cell into the fitting editor, EndEdit takes the text back, and Commit stores it and tells the
 * parent. m_edited marks the open edit, and at most one is open because BeginEdit ends the one
 * before. Mouse, keys, Type and Choose all pass through this pair, while Spin computes a value and
 * commits it directly.
 */
#include "sample_host/widgets/Grid.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace host
{
namespace
{

bool TakesTyping(const Grid::Cell& cell)
{
    return !cell.covered && cell.editable && cell.choices.empty() && (!cell.spin || cell.spin->allowsTyping);
}

// A cell with choices has an editor whatever its editable flag says; the flag counts for typing
// and spinning.
bool HasEditor(const Grid::Cell& cell)
{
    return TakesTyping(cell) || (!cell.covered && !cell.choices.empty());
}

} // namespace

bool Grid::Type(int row, int column, const misc::qvstring& text)
{
    const Cell* const cell = Find({row, column});
    // BeginEdit comes last because it has effects: it commits an earlier edit and shows the
    // editor.
    if (!cell || !TakesTyping(*cell) || !BeginEdit({row, column}))
        return false;
    SendWide(m_textEditor, WM_SETTEXT, 0, text.GetCStr());
    EndEdit(true);
    return true;
}

bool Grid::Choose(int row, int column, int index)
{
    const Cell* const cell = Find({row, column});
    if (!cell || index < 0 || index >= std::ssize(cell->choices) || !BeginEdit({row, column}))
        return false;
    m_choiceEditor.SetCurSel(index);
    EndEdit(true);
    return true;
}

bool Grid::Spin(int row, int column, int steps)
{
    // Text still being typed is stored first, so that the step starts from it. The cell is looked
    // up afterwards, since the parent may change the grid on that report.
    EndEdit(true);
    const Cell* const cell = Find({row, column});
    if (!cell || !cell->spin || !cell->editable || !TakesInput(*this))
        return false;
    const SpinRange range = *cell->spin;
    // A cell without a number starts from the minimum.
    int value = range.minimum;
    GetCellNumber(row, column, &value);
    // The sum is made in 64 bits so that large steps cannot overflow. From 90, one step of 25 in a
    // range of 0 to 100 gives 115, which is stored as 100.
    const std::int64_t stepped = value + std::int64_t{steps} * range.increment;
    Commit({row, column}, std::to_wstring(std::clamp<std::int64_t>(stepped, range.minimum, range.maximum)));
    return true;
}

bool Grid::PreTranslateMessage(MSG& message)
{
    if (!m_edited || message.message != WM_KEYDOWN || message.hwnd != m_textEditor.Handle())
        return false;
    switch (message.wParam)
    {
    case VK_ESCAPE:
    case VK_RETURN:
        EndEdit(message.wParam == VK_RETURN);
        return true;
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
        EndEdit(true);
        // Tab moves down the column like the down key, and Shift+Tab moves up.
        StepCurrent(message.wParam == VK_UP || (message.wParam == VK_TAB && ::GetKeyState(VK_SHIFT) < 0) ? -1 : 1, 0);
        // A list cell becomes current without being opened. If no cell was found in that
        // direction, m_current is unchanged and the same cell is edited again.
        if (const Cell* const cell = Find(m_current); cell && TakesTyping(*cell))
            BeginEdit(m_current);
        return true;
    default:
        return false;
    }
}

bool Grid::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND sender = reinterpret_cast<HWND>(lParam);
    // EndEdit clears m_edited before it moves the focus, so the reports which that causes stop
    // here. The test also guards GetEditor, which needs an open edit.
    if (!m_edited || sender != GetEditor().Handle())
        return false;
    const UINT code = HIWORD(wParam);
    // For the list, m_choiceTaken carries the outcome from CBN_SELENDOK or CBN_SELENDCANCEL to the
    // report that ends the edit.
    if (sender == m_textEditor.Handle())
    {
        // The focus also leaves a grid that is being taken away, whose parent wants to hear no more.
        if (code == EN_KILLFOCUS)
            EndEdit(IsWindowVisible() && TakesInput(*this));
    }
    else if (code == CBN_SELENDOK)
        m_choiceTaken = true;
    else if (code == CBN_CLOSEUP || code == CBN_KILLFOCUS)
        EndEdit(m_choiceTaken);
    else if (code == CBN_SELENDCANCEL)
        m_choiceTaken = false;
    return true;
}

void Grid::OnClick(POINT point)
{
    EndEdit(true);
    SetFocus();
    if (const std::optional<qvKeltGridCell> cell = HitTest(point))
    {
        MoveCurrent(*cell);
        // A click acts like F2 on the cell, so a list drops open at once. A cell without an editor
        // still becomes the current one.
        OnKey(VK_F2);
    }
}

void Grid::OnKey(WPARAM key)
{
    switch (key)
    {
    case VK_UP:
        return StepCurrent(-1, 0);
    case VK_DOWN:
        return StepCurrent(1, 0);
    case VK_LEFT:
        return StepCurrent(0, -1);
    case VK_RIGHT:
        return StepCurrent(0, 1);
    case VK_RETURN:
    case VK_F2:
        // The focus shows that BeginEdit opened the list and not the text box.
        if (BeginEdit(m_current) && m_choiceEditor.HasFocus())
            m_choiceEditor.SendMessage(CB_SHOWDROPDOWN, TRUE);
    }
}

void Grid::OnCharacter(WPARAM character)
{
    const Cell* const cell = Find(m_current);
    // Control characters such as Backspace start no edit. BeginEdit selects the old text, so the
    // character passed on replaces it.
    if (character >= ' ' && cell && TakesTyping(*cell) && BeginEdit(m_current))
        m_textEditor.SendMessage(WM_CHAR, character);
}

void Grid::OnArrows(const NMUPDOWN& step)
{
    const auto arrows =
        std::ranges::find(m_arrows, step.hdr.hwndFrom, [](const Arrows& a) { return a.window.Handle(); });
    // Just the sign of iDelta counts, so a faster repeat of the arrows still moves by one
    // increment per report.
    if (arrows != m_arrows.end())
        Spin(arrows->at.row, arrows->at.column, step.iDelta > 0 ? 1 : -1);
}

void Grid::MoveCurrent(qvKeltGridCell to)
{
    m_current = to;
    const RECT cell = GetCellRect(to);
    // A top of -12 scrolls back by 12, and a bottom of 310 in a client area 300 high scrolls on by
    // 10. A cell in full view gives 0.
    const int overhang = cell.top < 0 ? cell.top : std::max(cell.bottom - GetClientRect().bottom, 0L);
    m_scroll.ScrollTo(*this, m_scroll.GetOffset() + overhang);
    Layout();
}

void Grid::StepCurrent(int rows, int columns)
{
    // The walk skips cells without an editor and ends where Find returns null, leaving the current
    // cell as it was. One of the two steps must not be zero, or the walk would stay in place.
    for (qvKeltGridCell at = m_current; const Cell* const cell = Find(at = {at.row + rows, at.column + columns});)
    {
        if (HasEditor(*cell))
            return MoveCurrent(at);
    }
}

bool Grid::BeginEdit(qvKeltGridCell at)
{
    EndEdit(true);
    // Looked up after EndEdit, whose report to the parent may have rebuilt the rows.
    const Cell* const cell = Find(at);
    if (!cell || !HasEditor(*cell) || !Handle() || !TakesInput(*this))
        return false;

    if (cell->choices.empty())
    {
        SendWide(m_textEditor, WM_SETTEXT, 0, cell->text.c_str());
        m_textEditor.SendMessage(EM_SETSEL, 0, -1);
    }
    else
    {
        m_choiceEditor.SendMessage(CB_RESETCONTENT);
        for (const misc::qvstring& choice : cell->choices)
            SendWide(m_choiceEditor, CB_ADDSTRING, 0, choice.GetCStr());
        // A text that is not among the choices gives -1 and so no selection; EndEdit then leaves
        // the cell's text alone.
        m_choiceEditor.SetCurSel(
            static_cast<int>(SendWide(m_choiceEditor, CB_FINDSTRINGEXACT, -1, cell->text.c_str())));
        m_choiceTaken = false;
    }
    m_edited = at;
    MoveCurrent(at);
    const WindowRef editor = GetEditor();
    editor.SetVisible(true);
    // In a hidden grid the edit runs without taking the focus, so Type and Choose work there too.
    if (IsWindowVisible())
        editor.SetFocus();
    // Moving the focus sends messages that may already have ended this edit, so the state is asked
    // again.
    return m_edited.has_value();
}

void Grid::EndEdit(bool commit)
{
    if (!m_edited)
        return;
    const WindowRef editor = GetEditor();
    // Cleared before the focus moves and the text is stored, since both can lead back into
    // EndEdit, which then returns at once. GetEditor had to be asked before that.
    const qvKeltGridCell at = *std::exchange(m_edited, std::nullopt);
    const bool nothingChosen = editor.Handle() == m_choiceEditor.Handle() && m_choiceEditor.GetCurSel() < 0;
    const std::wstring text = TextOf(editor);
    if (editor.HasFocus())
        SetFocus();
    editor.SetVisible(false);
    Invalidate();
    // Storing comes last, when the editor is hidden and m_edited is empty, because the parent may
    // rebuild the grid or begin another edit in reply.
    if (commit && !nothingChosen)
        Commit(at, text);
}

void Grid::Commit(qvKeltGridCell at, const std::wstring& text)
{
    // An unchanged text is not reported, so opening and leaving a cell sends the parent nothing.
    if (GetCell(at.row, at.column).text == text)
        return;
    // The text is stored before the message goes out, so a parent that reads the cell in its
    // handler gets the new value. SetCellText itself reports nothing.
    SetCellText(at.row, at.column, text);
    m_parent.SendMessage(kMsgGridCellChanged, GetDlgCtrlID(), at.ToLParam());
}

WindowRef Grid::GetEditor() const
{
    return GetCell(m_edited->row, m_edited->column).choices.empty() ? m_textEditor : m_choiceEditor;
}

} // namespace host
