#include "sample_host/widgets/Grid.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace host
{
namespace
{

constexpr int kLeastRowHeight = 17;
constexpr int kFullRowHeight = 22;
constexpr int kPadding = 6;
// Of a drop-down's arrow, and of a spin cell's.
constexpr int kArrowWidth = 18;

COLORREF ColourOr(COLORREF colour, COLORREF fallback)
{
    return colour == kGridDefaultColour ? fallback : colour;
}

int ArrowRoom(const Grid::Cell& cell)
{
    return cell.spin || !cell.choices.empty() ? kArrowWidth : 0;
}

RECT TextArea(RECT cell, int arrowRoom)
{
    return {cell.left + kPadding, cell.top, cell.right - std::max(arrowRoom, 1), cell.bottom - 1};
}

void PaintDropDownArrow(Canvas& canvas, const RECT& cell, COLORREF colour)
{
    const POINT tip{cell.right - kArrowWidth / 2 - 1, (cell.top + cell.bottom) / 2 + 1};
    for (int line = 0; line < 4; ++line)
        canvas.Line({tip.x - line, tip.y - line}, {tip.x + line + 1, tip.y - line}, colour);
}

} // namespace

void Grid::Layout()
{
    if (!Handle())
        return;
    const int lines = GetRowCount() + (GetHeaderHeight() > 0 ? 1 : 0);
    m_rowHeight = std::clamp(Height(GetClientRect()) / std::max(lines, 1), kLeastRowHeight, kFullRowHeight);
    m_scroll.SetContentHeight(*this, GetHeaderHeight() + GetRowCount() * m_rowHeight);
    LayoutColumns();
    PlaceArrows();

    if (m_edited)
    {
        const RECT cell = GetCellRect(*m_edited);
        const Cell& content = GetCell(m_edited->row, m_edited->column);
        if (content.choices.empty())
        {
            constexpr int kLineHeight = 14;
            const RECT text = TextArea(cell, ArrowRoom(content));
            const int top = text.top + (Height(text) - kLineHeight + 1) / 2;
            m_textEditor.SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
            Place(m_textEditor, {text.left, top, text.right - 1, top + kLineHeight});
        }
        else
        {
            constexpr int kBorders = 6;
            constexpr int kDroppedHeight = 300;
            m_choiceEditor.SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Height(cell) - kBorders);
            Place(m_choiceEditor, {cell.left, cell.top, cell.right, cell.top + kDroppedHeight});
        }
    }
    Invalidate();
}

void Grid::LayoutColumns()
{
    std::vector<int> widths;
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        int width = std::max(m_columns[column].leastWidth, TextWidth(m_columns[column].header));
        for (const std::vector<Cell>& row : m_rows)
        {
            const Cell& cell = row[column];
            if (cell.covered || cell.columnSpan > 1)
                continue;
            width = std::max(width, TextWidth(cell.text) + ArrowRoom(cell));
            for (const misc::qvstring& choice : cell.choices)
                width = std::max(width, TextWidth(choice.GetWString()) + kArrowWidth);
        }
        widths.push_back(width + 2 * kPadding);
    }

    // Spare room goes to the narrowest column and missing room comes from the widest, so that the columns stay put
    // while the values in them change.
    const bool allStretch = std::ranges::none_of(m_columns, &Column::stretches);
    int spare = widths.empty() ? 0 : Width(GetClientRect()) - std::accumulate(widths.begin(), widths.end(), 0);
    for (; spare < 0; ++spare)
        --*std::ranges::max_element(widths);
    for (; spare > 0; --spare)
    {
        ++*std::ranges::min_element(widths, {}, [&](const int& width) {
            return allStretch || m_columns[&width - widths.data()].stretches ? width : INT_MAX;
        });
    }

    int right = 0;
    for (int column = 0; column < GetColumnCount(); ++column)
        m_columns[column].right = right += widths[column];
}

void Grid::PlaceArrows()
{
    std::size_t used = 0;
    for (int row = 0; row < GetRowCount(); ++row)
    {
        for (int column = 0; column < GetColumnCount(); ++column)
        {
            const Cell& cell = GetCell(row, column);
            if (!cell.spin || cell.covered)
                continue;
            if (used == m_arrows.size())
            {
                m_arrows.push_back({CreateControl(UPDOWN_CLASSW, UDS_HOTTRACK, *this), {}});
                m_arrows.back().window.SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(-100), 100);
            }
            Arrows& arrows = m_arrows[used++];
            arrows.at = {row, column};
            const RECT rect = GetCellRect(arrows.at);
            Place(arrows.window, {rect.right - kArrowWidth, rect.top, rect.right - 1, rect.bottom - 1});
            arrows.window.EnableWindow(cell.editable);
            arrows.window.ShowWindow(SW_SHOWNA);
        }
    }
    for (; used < m_arrows.size(); ++used)
        m_arrows[used].window.SetVisible(false);
}

int Grid::GetHeaderHeight() const
{
    const bool hasHeader = std::ranges::any_of(m_columns, [](const Column& column) { return !column.header.empty(); });
    return hasHeader ? kFullRowHeight : 0;
}

RECT Grid::GetCellRect(qvKeltGridCell at) const
{
    const Cell& cell = GetCell(at.row, at.column);
    const int top = GetHeaderHeight() + at.row * m_rowHeight - m_scroll.GetOffset();
    return {at.column > 0 ? m_columns[at.column - 1].right : 0, top, m_columns[at.column + cell.columnSpan - 1].right,
            top + cell.rowSpan * m_rowHeight};
}

std::optional<qvKeltGridCell> Grid::HitTest(POINT point) const
{
    for (int row = 0; row < GetRowCount(); ++row)
    {
        for (int column = 0; column < GetColumnCount(); ++column)
        {
            const RECT rect = GetCellRect({row, column});
            if (!GetCell(row, column).covered && ::PtInRect(&rect, point))
                return qvKeltGridCell{row, column};
        }
    }
    return std::nullopt;
}

void Grid::Paint()
{
    Canvas canvas(*this);
    canvas.Fill(canvas.GetArea(), ::GetSysColor(COLOR_BTNFACE));
    const auto paintBox = [&](const RECT& rect, COLORREF back) {
        canvas.Fill(rect, back);
        // Neighbours share the line between them.
        canvas.Frame({std::max(rect.left - 1, 0L), rect.top == 0 ? 0 : rect.top - 1, rect.right, rect.bottom},
                     ColourOr(m_colours.lines, kLineColour));
    };

    RECT header{0, -m_scroll.GetOffset(), 0, GetHeaderHeight() - m_scroll.GetOffset()};
    for (const Column& column : m_columns)
    {
        header.left = std::exchange(header.right, column.right);
        paintBox(header, ColourOr(m_colours.headerBack, kTitleColour));
        canvas.Text(TextArea(header, 0), column.header, ColourOr(m_colours.headerText, ::GetSysColor(COLOR_BTNTEXT)));
    }

    const COLORREF textColour = ColourOr(m_colours.text, ::GetSysColor(COLOR_WINDOWTEXT));
    for (int row = 0; row < GetRowCount(); ++row)
    {
        for (int column = 0; column < GetColumnCount(); ++column)
        {
            const Cell& cell = GetCell(row, column);
            if (cell.covered)
                continue;
            const RECT rect = GetCellRect({row, column});
            paintBox(rect, ColourOr(cell.back, ColourOr(m_colours.back, ::GetSysColor(COLOR_WINDOW))));
            canvas.Text(TextArea(rect, ArrowRoom(cell)), cell.text, textColour);
            if (!cell.choices.empty())
                PaintDropDownArrow(canvas, rect, textColour);
        }
    }
    if ((HasFocus() || m_edited) && Find(m_current))
        canvas.Frame(GetCellRect(m_current), ColourOr(m_colours.focus, kAccentColour));
}

} // namespace host
