// The operations of the NC program and their tools.
#pragma once

#include "foundation/text/qvstring.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class qvQuorvexTool
{
public:
    using CommentIterator = std::vector<misc::qvstring>::const_iterator;

    qvQuorvexTool(std::uint32_t number, misc::qvstring name, std::uint32_t type, double diameter,
                  std::vector<misc::qvstring> comment = {})
        : m_number(number), m_name(std::move(name)), m_type(type), m_diameter(diameter), m_comment(std::move(comment))
    {
    }

    // The number that the NC program calls the tool by.
    std::uint32_t GetNumber() const { return m_number; }
    // The name of the tool's node in the machine definition.
    const misc::qvstring& GetName() const { return m_name; }
    // The number of the type's name in the section "ToolTypes" of the host's localization handler.
    std::uint32_t GetType() const { return m_type; }
    // The diameter of the flute.
    double GetDiameter() const { return m_diameter; }
    // The lines of the tool's comment.
    CommentIterator GetCommentBegin() const { return m_comment.begin(); }
    CommentIterator GetCommentEnd() const { return m_comment.end(); }

private:
    std::uint32_t m_number;
    misc::qvstring m_name;
    std::uint32_t m_type;
    double m_diameter;
    std::vector<misc::qvstring> m_comment;
};

namespace qvQuorvexOperationDefines
{

// The work of one of the tools of an operation that has several.
struct ToolJob
{
    misc::qvstring toolName;
};

} // namespace qvQuorvexOperationDefines

namespace opCollection
{

using qvQuorvexToolIterator = std::vector<qvQuorvexTool>::const_iterator;

class qvQuorvexOperation
{
public:
    using ToolJobs = std::vector<qvQuorvexOperationDefines::ToolJob>;

    qvQuorvexOperation(std::uint32_t number, misc::qvstring comment, std::vector<qvQuorvexTool> tools,
                       ToolJobs jobs = {})
        : m_number(number), m_comment(std::move(comment)), m_tools(std::move(tools)), m_jobs(std::move(jobs))
    {
    }

    // The number in the NC program. Several operations may share one.
    std::uint32_t GetOperationNumber() const { return m_number; }
    // What the NC program says of the operation.
    const misc::qvstring& GetOperationComment() const { return m_comment; }
    // The tools that it uses.
    qvQuorvexToolIterator GetToolsBegin() const { return m_tools.begin(); }
    qvQuorvexToolIterator GetToolsEnd() const { return m_tools.end(); }
    std::size_t GetToolsCount() const { return m_tools.size(); }
    // Empty where the tools simply follow the operation.
    const ToolJobs& GetToolJobs() const { return m_jobs; }

private:
    std::uint32_t m_number;
    misc::qvstring m_comment;
    std::vector<qvQuorvexTool> m_tools;
    ToolJobs m_jobs;
};

using qvQuorvexOperationIterator = std::vector<qvQuorvexOperation>::const_iterator;

class qvQuorvexOperationList
{
public:
    qvQuorvexOperationList() = default;
    explicit qvQuorvexOperationList(std::vector<qvQuorvexOperation> operations) : m_operations(std::move(operations))
    {
        for (auto operation = begin(); operation != end(); ++operation)
            m_firstIndex.try_emplace(operation->GetOperationNumber(), GetOperationIndex(operation));
    }

    std::size_t size() const { return m_operations.size(); }
    qvQuorvexOperationIterator begin() const { return m_operations.begin(); }
    qvQuorvexOperationIterator end() const { return m_operations.end(); }

    // The position, from 0, of the first operation with that number; -1 when there is none.
    int GetOperationIndex(std::uint32_t operationNumber) const
    {
        const auto found = m_firstIndex.find(operationNumber);
        return found == m_firstIndex.end() ? -1 : found->second;
    }

    // The position of one of this list's operations.
    int GetOperationIndex(qvQuorvexOperationIterator operation) const { return static_cast<int>(operation - begin()); }

private:
    std::vector<qvQuorvexOperation> m_operations;
    std::unordered_map<std::uint32_t, int> m_firstIndex;
};

} // namespace opCollection
