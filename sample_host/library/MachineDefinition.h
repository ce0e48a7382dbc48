#pragma once

#include "platform/host_api/qvQuorvexMDef.h"

#include <map>

namespace host
{

// A machine that is nothing but its tools' flute colours.
class QV_KELT_API MachineDefinition final : public qvQuorvexMDef
{
public:
    void GetNodeData(qvQuorvexMDefNode* node) const override;
    void SetNodeData(const qvQuorvexMDefNode* node) override;

    // Colours are COLORREFs.
    void AddTool(const misc::qvstring& name, std::uint32_t fluteColor) { m_fluteColors[name] = fluteColor; }
    std::uint32_t GetFluteColor(const misc::qvstring& toolName) const;

private:
    void RequireTool(std::int32_t kind, const misc::qvstring& name) const;

    std::map<misc::qvstring, std::uint32_t> m_fluteColors;
};

} // namespace host
