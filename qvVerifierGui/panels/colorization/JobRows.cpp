/*
 * Groups the job's operations and tools into rows and joins the texts shown for them. Both lists
 * are gathered in a map and then moved out by InKeyOrder, so the order of the map becomes the
 * order of the rows, and items with equal keys share a row.
 */
#include "qvVerifierGui/panels/colorization/JobRows.h"

#include "foundation/text/Conversions.h"
#include "platform/host_api/qvQuorvexFacade.h"

#include <map>
#include <span>

namespace
{

void AppendItem(misc::qvstring& text, const wchar_t* separator, const misc::qvstring& item)
{
    // This depends on the text alone, so AppendPositions starts with a separator when the text
    // already holds something.
    if (!text.IsEmpty())
        text += separator;
    text += item;
}

template <class Row>
std::vector<Row> InKeyOrder(std::map<std::uint32_t, Row>&& rows)
{
    std::vector<Row> list;
    list.reserve(rows.size());
    for (auto& [number, row] : rows)
        list.push_back(std::move(row));
    return list;
}

} // namespace

bool UsesLegacyNumbering(const qvQuorvexFacade& facade)
{
    return facade.GetToolpathManager()->GetGraphicIniParams().GetOperationNumberLegacyMode();
}

std::vector<OperationRow> ListOperationRows(const opCollection::qvQuorvexOperationList& operations, bool legacy)
{
    std::map<std::uint32_t, OperationRow> rows;
    int index = 0;
    for (const opCollection::qvQuorvexOperation& operation : operations)
    {
        // Legacy numbers 10, 20, 10 make two rows, with the indices {0, 2} and {1}; otherwise each
        // operation has its own key and row.
        OperationRow& row = rows[legacy ? operation.GetOperationNumber() : index];
        // Tested by the indices, not by the comment, so that a first operation with an empty
        // comment still decides.
        if (row.indices.empty())
            row.comment = operation.GetOperationComment();
        row.indices.push_back(index++);
    }
    return InKeyOrder(std::move(rows));
}

void AppendPositions(const OperationRow& row, misc::qvstring& text)
{
    for (const int index : row.indices)
        AppendItem(text, L", ", misc::ToString(index + 1));
}

std::vector<ToolRow> ListToolRows(const opCollection::qvQuorvexOperationList& operations)
{
    std::map<std::uint32_t, ToolRow> rows;
    for (const opCollection::qvQuorvexOperation& operation : operations)
    {
        const std::span tools(operation.GetToolsBegin(), operation.GetToolsEnd());
        // Each tool of the operation has its row before noteUse looks it up, so the lookup never
        // makes a row with a null tool. A later tool with the same number does not replace the
        // first.
        for (const qvQuorvexTool& tool : tools)
            rows.try_emplace(tool.GetNumber(), ToolRow{&tool, {}});

        const auto noteUse = [&](const qvQuorvexTool& tool) {
            AppendItem(rows[tool.GetNumber()].operations, L",", misc::ToString(operation.GetOperationNumber()));
        };
        // Without tool jobs, an operation counts as using its tool only when it has just one; with
        // several, none is noted.
        if (operation.GetToolsCount() == 1 && operation.GetToolJobs().empty())
            noteUse(tools.front());
        for (const qvQuorvexOperationDefines::ToolJob& job : operation.GetToolJobs())
        {
            for (const qvQuorvexTool& tool : tools)
            {
                if (tool.GetName() == job.toolName)
                    noteUse(tool);
            }
        }
    }
    return InKeyOrder(std::move(rows));
}

misc::qvstring JoinCommentLines(qvQuorvexTool::CommentIterator begin, qvQuorvexTool::CommentIterator end)
{
    misc::qvstring text;
    for (const misc::qvstring& line : std::span(begin, end))
        text += line + L" ";
    return text;
}

misc::qvstring ToolLabel(const misc::qvstring& typeText, double diameter, const misc::qvstring& comment)
{
    const misc::qvstring label = typeText + L"; D=" + misc::ToString(diameter, 2);
    return comment.IsEmpty() ? label : label + L"; " + comment;
}
