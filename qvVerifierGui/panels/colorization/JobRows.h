// What the rows of the operation and tool schemes tell of the job. Each list takes one pass over the operations.
#pragma once

#include "foundation/text/qvstring.h"
#include "platform/host_api/qvQuorvexOperation.h"

#include <cstdint>
#include <vector>

class qvQuorvexFacade;

// Whether operations go by their number in the NC program, and not by their position.
bool UsesLegacyNumbering(const qvQuorvexFacade& facade);

struct OperationRow
{
    // That of the row's first operation.
    misc::qvstring comment;
    // Where the row's operations stand in the job, from 0 and ascending.
    std::vector<int> indices;
};

// One row for each operation in the job's order; with legacy numbering, one for each operation number, ascending.
std::vector<OperationRow> ListOperationRows(const opCollection::qvQuorvexOperationList& operations, bool legacy);

// Appends the row's positions in the job, counted from 1: "1, 3".
void AppendPositions(const OperationRow& row, misc::qvstring& text);

struct ToolRow
{
    // The first tool in the job with the row's number. It lives as long as the operations do.
    const qvQuorvexTool* tool = nullptr;
    // The numbers of the operations that use it, "10,20"; empty when none does.
    misc::qvstring operations;
};

// One row for each tool number, ascending.
std::vector<ToolRow> ListToolRows(const opCollection::qvQuorvexOperationList& operations);

// Every line followed by one blank.
misc::qvstring JoinCommentLines(qvQuorvexTool::CommentIterator begin, qvQuorvexTool::CommentIterator end);

// "Drill; D=6.00; comment"
misc::qvstring ToolLabel(const misc::qvstring& typeText, double diameter, const misc::qvstring& comment);
