/*
 * Answers a machine's node requests from a map of tool names to flute colours. RequireTool comes
 * first in both node calls and in GetFluteColor, so an unknown tool ends in an exception and adds
 * no entry.
 */
#include "sample_host/library/MachineDefinition.h"

#include "foundation/errors/qvException.h"

qvQuorvexMDefNode* qvQuorvexMDefNode::Alloc()
{
    // Made with new, so it has to go back through Free, which deletes it.
    return new qvQuorvexMDefNode{};
}

void qvQuorvexMDefNode::Free(qvQuorvexMDefNode* node)
{
    delete node;
}

namespace host
{

void MachineDefinition::RequireTool(std::int32_t kind, const misc::qvstring& name) const
{
    if (kind != qvQuorvexMDefNode::kKindTool || !m_fluteColors.contains(name))
        throw misc::qvException(0, L"The machine has no tool \"" + name + L"\".");
}

void MachineDefinition::GetNodeData(qvQuorvexMDefNode* node) const
{
    RequireTool(node->kind, node->name);
    // The one stored colour fills both fields; SetNodeData takes back color alone.
    node->color = node->secondColor = m_fluteColors.at(node->name);
}

void MachineDefinition::SetNodeData(const qvQuorvexMDefNode* node)
{
    RequireTool(node->kind, node->name);
    m_fluteColors[node->name] = node->color;
}

std::uint32_t MachineDefinition::GetFluteColor(const misc::qvstring& toolName) const
{
    RequireTool(qvQuorvexMDefNode::kKindTool, toolName);
    return m_fluteColors.at(toolName);
}

} // namespace host
