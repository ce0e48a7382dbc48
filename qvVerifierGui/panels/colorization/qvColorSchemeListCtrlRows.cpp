// What the colour list's rows show.
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrl.h"

#include "platform/host_api/qvQuorvexFacade.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/panels/colorization/JobRows.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "qvVerifierGui/panels/ListColumns.h"

#include <algorithm>

namespace
{

constexpr wchar_t kToolTypesSection[] = L"ToolTypes";

// GetToolRowTexts fills this by position, so the order of the fields must match the order of the
// values there.
struct ToolTexts
{
    std::uint64_t number = 0;
    double diameter = 0;
    misc::qvstring name;
    misc::qvstring operations;
    misc::qvstring comment;
    misc::qvstring type;
};

// An index without a tool goes by the number that the texts already hold.
void DescribeTool(const qvQuorvexFacade& facade, const std::vector<ToolRow>& tools, int index, ToolTexts& texts)
{
    if (index >= 0 && index < std::ssize(tools))
    {
        const qvQuorvexTool& tool = *tools[index].tool;
        texts.number = static_cast<std::int32_t>(tool.GetNumber());
        texts.name = tool.GetName();
        texts.comment = JoinCommentLines(tool.GetCommentBegin(), tool.GetCommentEnd());
    }

    texts.operations = L"None";
    const auto numberOf = [](const ToolRow& row) { return row.tool->GetNumber(); };
    // A number from 2147483648 up gets its upper half filled by the signed cast above; cutting it
    // back to 32 bits gives the number that the tools are searched by.
    const auto number = static_cast<std::uint32_t>(texts.number);
    // The search needs the tools in ascending order of their numbers. When a number occurs more
    // than once, it finds the first: with 3, 5, 5, 9 and the index 2, name and comment come from
    // the second 5, but type, diameter and operations from the first.
    const auto row = std::ranges::lower_bound(tools, number, {}, numberOf);
    if (row == tools.end() || numberOf(*row) != number)
        return;
    texts.type = facade.GetLocalizationHandler()->GetMessage(kToolTypesSection, row->tool->GetType());
    texts.diameter = row->tool->GetDiameter();
    if (!row->operations.IsEmpty())
        texts.operations = row->operations;
}

// An index without an operation leaves both texts as they were, so a caller that reuses them would
// keep those of the row before.
void DescribeOperation(const std::vector<OperationRow>& operations, int index, bool legacy, misc::qvstring& text,
                       misc::qvstring& legacyText)
{
    if (index < 0 || index >= std::ssize(operations))
        return;
    text = operations[index].comment;
    if (legacy)
        AppendPositions(operations[index], legacyText);
}

// Rows that the user has added have no name: the texts that follow the names belong to other things.
CString RowName(unsigned firstText, int row)
{
    const bool added = (firstText == kTextRowRemovedMaterial.number && row >= kRemovedMaterialRowCount) ||
                       (firstText == kTextRowGouge.number && row >= kGougeExcessRowCount);
    return added ? CString() : GetGUIText(kDialogsSection, firstText + row).ToAnsi();
}

} // namespace

void qvColorSchemeListCtrl::FillRows()
{
    qvVrfBarColorizationList& owner = Controller().GetColorizationList();
    {
        owner.SetSuppressItemChanged(true);
        // Clears the flag even when a writer throws, for instance because there is no host facade;
        // else the owner would stay deaf to later changes.
        const ScopeExit listenAgain([&] { owner.SetSuppressItemChanged(false); });

        m_rowsShowEntries = true;
        // The writers only fill rows that exist, so the count has to fit first. They then go over
        // each row, since the rows that stay still show their old texts.
        SetRowCount(static_cast<int>(m_entries.size()));
        // The writers reach entries by position, which the map does not offer.
        const Entries entries(m_entries.begin(), m_entries.end());
        if (m_kind != ColorListKind::JobItems)
            WriteKeyRows(entries);
        else if (m_rowSource == JobRowSource::Tools)
            WriteToolRows(entries);
        else
            WriteOperationRows(entries);
    }
    // Follows the writers, which check every row, and runs when item changes are heard again.
    if (ShowsJobItems())
        owner.ApplyItemVisibility(qvVrfBarColorizationList::kAllRows);
}

// Rows come and go at the top, so that the selection stays with its entry when another is inserted above it.
void qvColorSchemeListCtrl::SetRowCount(int count)
{
    // From three rows to five, two blank rows are put on top and the old row 1 becomes row 3,
    // still selected if it was.
    for (int rows = GetItemCount(); rows < count; ++rows)
        InsertItem(0, "");
    for (int rows = GetItemCount(); rows > count; --rows)
        DeleteItem(0);
}

void qvColorSchemeListCtrl::WriteKeyRows(const Entries& entries)
{
    for (int row = 0; row < std::ssize(entries); ++row)
    {
        const int index = GetEntryIndex(row);
        const auto [key, color] = entries[index];
        // An entry's key is its upper limit, and the lower one is the key before it. The keys 1, 2
        // and kOpenTop give the rows Min to 1, 1 to 2 and 2 to Max.
        if (m_rangeDisplay)
            SetRangeRow(row, index == 0 ? kOpenBottom : entries[index - 1].first, key, color);
        else if (m_kind == ColorListKind::NamedRows)
            SetTextRow(row, color, RowName(m_firstText, row));
        else
            SetValueRow(row, key, color);
    }
}

void qvColorSchemeListCtrl::WriteToolRows(const Entries& entries)
{
    qvVrfBarColorizationList& owner = Controller().GetColorizationList();
    const qvQuorvexFacade& facade = Controller().RequireHostFacade();
    const std::vector<ToolRow> tools = ListToolRows(facade.GetOperations());

    owner.RecordRowNumber(0, true);
    for (int row = 0; row < std::ssize(entries); ++row)
    {
        const int index = GetEntryIndex(row);
        // Made anew for each row, because DescribeTool leaves most fields alone when it finds no
        // tool, and the texts of the row before would show through.
        ToolTexts texts;
        DescribeTool(facade, tools, index, texts);
        SetToolRow(row, texts.number, ToolLabel(texts.type, texts.diameter, texts.comment).ToAnsi(), texts.operations,
                   entries[index].second);
        owner.RecordRowNumber(static_cast<std::uint32_t>(texts.number), false);
        // Checking a row counts as an item change, which is why FillRows suppresses those while
        // the rows are written.
        SetCheck(row, true);
    }
}

void qvColorSchemeListCtrl::WriteOperationRows(const Entries& entries)
{
    // Returns before the host facade is required, so an empty list can be shown without one.
    if (entries.empty())
        return;
    const bool legacy = UsesLegacyNumbering();
    // Gathered once for all rows; GetOperationRowTexts gathers the whole list for a single row.
    const std::vector<OperationRow> operations =
        ListOperationRows(Controller().RequireHostFacade().GetOperations(), legacy);

    for (int row = 0; row < std::ssize(entries); ++row)
    {
        const int index = GetEntryIndex(row);
        const auto [key, color] = entries[index];
        misc::qvstring text, legacyText;
        DescribeOperation(operations, index, legacy, text, legacyText);
        SetOperationRow(row, text, color, KeyToNumber(key), legacyText);
        SetCheck(row, true);
    }
}

void qvColorSchemeListCtrl::SetTextRow(int row, COLORREF color, const CString& text)
{
    // One message for column 0 and the colour: with thousands of rows, each one counts.
    char noText[] = "";
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.pszText = noText;
    // The row carries its colour as item data, from where EditRowColor takes the colour to start
    // with. This works only on column 0, which the zeroed iSubItem stands for.
    item.lParam = color;
    SendMessage(LVM_SETITEMA, 0, &item);
    SetItemText(row, m_columns.first, text);
}

void qvColorSchemeListCtrl::SetValueRow(int row, float key, COLORREF color)
{
    const CString text = ValueToText(key);
    MakeRoomForText(*this, m_columns.first, text);
    SetTextRow(row, color, text);
}

// The first column gets the lower limit and the second the entry's own key, the same order in
// which GetCellKey reads them back for editing.
void qvColorSchemeListCtrl::SetRangeRow(int row, float lower, float upper, COLORREF color)
{
    SetValueRow(row, lower, color);
    const CString text = ValueToText(upper);
    MakeRoomForText(*this, m_columns.second, text);
    SetItemText(row, m_columns.second, text);
}

void qvColorSchemeListCtrl::SetOperationRow(int row, const misc::qvstring& text, COLORREF color, int number,
                                            const misc::qvstring& legacyText)
{
    SetTextRow(row, color, std::to_string(number));
    SetItemText(row, m_columns.second, text.ToAnsi());
    if (UsesLegacyNumbering())
        SetItemText(row, m_columns.third, legacyText.ToAnsi());
}

void qvColorSchemeListCtrl::SetToolRow(int row, std::uint64_t number, const CString& label,
                                       const misc::qvstring& operationsText, COLORREF color)
{
    SetTextRow(row, color, std::to_string(number));
    SetItemText(row, m_columns.second, label);
    SetItemText(row, m_columns.third, operationsText.ToAnsi());
}

// Only value classes have decimals and open limits: with two decimals, 0.5 gives 0.50, and
// kOpenTop gives Max. The kind is tested first, so the others show any key as a whole number and
// named rows show none.
CString qvColorSchemeListCtrl::ValueToText(float key) const
{
    if (m_kind == ColorListKind::NamedRows)
        return {};
    if (m_kind != ColorListKind::ValueClasses)
        return std::to_string(KeyToNumber(key));
    if (key == kOpenTop)
        return "Max";
    return key == kOpenBottom ? "Min" : FormatCString("%.*f", m_decimals, key);
}

void qvColorSchemeListCtrl::GetOperationRowTexts(const qvQuorvexFacade& facade, int index, misc::qvstring& text,
                                                 misc::qvstring& legacyText, bool legacy)
{
    DescribeOperation(ListOperationRows(facade.GetOperations(), legacy), index, legacy, text, legacyText);
}

// The references are read as well as written. With the index -1 and the number 12, the type,
// diameter and operations are those of tool 12, while name and comment stay what the caller
// passed. If no tool has that number, only the operations change, to None.
void qvColorSchemeListCtrl::GetToolRowTexts(const qvQuorvexFacade& facade, std::uint64_t& number, double& diameter,
                                            misc::qvstring& name, misc::qvstring& operationsText,
                                            misc::qvstring& comment, misc::qvstring& typeText, int index)
{
    ToolTexts texts{number, diameter, name, operationsText, comment, typeText};
    DescribeTool(facade, ListToolRows(facade.GetOperations()), index, texts);
    number = texts.number;
    diameter = texts.diameter;
    name = texts.name;
    operationsText = texts.operations;
    comment = texts.comment;
    typeText = texts.type;
}
