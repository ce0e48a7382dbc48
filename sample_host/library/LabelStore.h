#pragma once

#include "platform/host_api/KeltApi.h"
#include "platform/host_api/qvIQuorvexViewService.h"

#include <map>
#include <vector>

namespace host
{

class Simulation;

struct Label
{
    misc::qvstring name;
    mmedia::qvLabelData data;
    bool visible = false;
};

// The view service: it keeps the labels, and the 3D view draws them from here.
class QV_KELT_API LabelStore final : public qvIQuorvexViewService
{
public:
    explicit LabelStore(Simulation& simulation) : m_simulation(simulation) {}

    void AddLabel(misc::qvstring name, mmedia::qvLabelData data, bool visible, misc::qvstring owner) override;
    bool RemoveLabels(misc::qvstring name, misc::qvstring owner) override;
    void EnableLabels(misc::qvstring namePart, bool show, misc::qvstring owner) override;
    void EnableLabels(misc::qvstring prefix, misc::qvstring filter, bool show, misc::qvstring owner) override;
    void AddLabelAppearance(misc::qvstring prefix, const mmedia::qvLabelAppearance& appearance) override;
    void EnableWorkAreaFocus(bool on) override { m_workAreaFocus = on; }
    void RenderScene() override;

    // In the order in which they were added.
    const std::vector<Label>& GetLabels(const misc::qvstring& owner) const;
    // The look of the label's group; null when none has been set.
    const mmedia::qvLabelAppearance* FindAppearance(const misc::qvstring& labelName) const;
    bool HasWorkAreaFocus() const { return m_workAreaFocus; }

private:
    Simulation& m_simulation;
    std::map<misc::qvstring, std::vector<Label>> m_labelsByOwner;
    std::map<misc::qvstring, mmedia::qvLabelAppearance> m_appearances;
    bool m_workAreaFocus = false;
};

} // namespace host
