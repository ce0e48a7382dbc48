/*
 * Names the labels of one GUI instance, gets their texts from the formatter and passes them to the
 * host's view service. Each operation first asks LabelHost::Find for the host and does nothing
 * when there is none. A label's name is its group's prefix plus a number, or for report labels
 * plus an operation and tool part, and the same names serve later to remove, show or hide it. The
 * two report groups also carry a shown flag, which decides how new labels appear and which groups
 * EnableReportLabels may touch.
 */
#include "qvVerifierGui/core/qvVrfLabels.h"

#include "foundation/text/Conversions.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

#include <optional>
#include <string>

namespace
{

using Controller = qvVerifierGUIController;

// The host's side of one instance's labels.
class LabelHost
{
public:
    // The facade is asked for anew at each use and may be null, so callers must test the result.
    // The instance name goes along as the owner in each call on labels, which keeps apart the
    // instances that use the same prefixes.
    static std::optional<LabelHost> Find(const Controller& controller)
    {
        qvQuorvexFacade* facade = controller.GetHostFacade();
        return facade ? std::optional(LabelHost(*facade, controller.GetInstanceName())) : std::nullopt;
    }

    const opCollection::qvQuorvexOperationList& GetOperations() const { return m_facade.GetOperations(); }
    bool IsMetric() const { return m_facade.GetDisplayUnitSystem() == measures::kUnitsMetric; }
    float GetOffset() const { return m_facade.GetVerificationService().GetOffsetToTarget(quorvex::kCurrentInstance); }

    void Add(misc::qvstring name, std::vector<qvVrfLabels::Point> anchors, misc::qvstring text, bool shown = true) const
    {
        m_facade.GetViewService().AddLabel(std::move(name), {std::move(anchors), std::move(text), {}}, shown, m_owner);
    }

    void Remove(const misc::qvstring& name) const { m_facade.GetViewService().RemoveLabels(name, m_owner); }

    void Enable(const misc::qvstring& namePart, bool show) const
    {
        m_facade.GetViewService().EnableLabels(namePart, show, m_owner);
    }

    // Unlike the overload above, this one names the group separately from the filter, so that a
    // single group can be addressed.
    void Enable(const misc::qvstring& prefix, const misc::qvstring& filter, bool show) const
    {
        m_facade.GetViewService().EnableLabels(prefix, filter, show, m_owner);
    }

private:
    // Private, so that Find is the only way to get an object and the reference always comes from a
    // facade that was tested.
    LabelHost(qvQuorvexFacade& facade, misc::qvstring owner) : m_facade(facade), m_owner(std::move(owner)) {}

    qvQuorvexFacade& m_facade;
    misc::qvstring m_owner;
};

// The groups differ in their background colour only; everything else about their look is set here
// once.
mmedia::qvLabelAppearance MakeAppearance(float red, float green, float blue)
{
    return {.backColor = misc::qvColor(red, green, blue),
            .backAlpha = 0.5f,
            .textColor = misc::qvColor(0.0f, 0.0f, 0.0f),
            .textAlpha = 0.2f,
            .drawFrame = true,
            .drawLeader = true,
            .fontName = L"Lucida Unicode",
            .fontSize = 8,
            .leaderLength = 30.0f,
            .cornerRadius = 5.0f,
            .marginX = 8.0f,
            .marginY = 8.0f};
}

misc::qvstring MakeName(const misc::qvstring& prefix, std::uint32_t number)
{
    return prefix + misc::ToString(number);
}

} // namespace

// Pairs each group's prefix with the formatter for its texts, so that AddReportLabels can serve
// both groups without a case of its own for either.
qvVrfLabels::qvVrfLabels()
    : m_gouges{Controller::GetGougeLabelPrefix(), &qvDrawLabelsHandler::FormatGougeLabel},
      m_excesses{Controller::GetExcessLabelPrefix(), &qvDrawLabelsHandler::FormatExcessLabel}
{
    m_texts.LoadLabelFormats();
}

void qvVrfLabels::AddLabelAppearances()
{
    qvQuorvexFacade* facade = GetController()->GetHostFacade();
    if (!facade)
        return;
    qvIQuorvexViewService& service = facade->GetViewService();
    service.AddLabelAppearance(m_gouges.prefix, MakeAppearance(1.0f, 0.85f, 0.7f));
    service.AddLabelAppearance(m_excesses.prefix, MakeAppearance(0.7f, 0.85f, 1.0f));
    service.AddLabelAppearance(Controller::GetDistanceLabelPrefix(), MakeAppearance(0.85f, 0.925f, 0.85f));
    service.AddLabelAppearance(Controller::GetPointLabelPrefix(), MakeAppearance(1.0f, 1.0f, 1.0f));
    service.AddLabelAppearance(qvVrfBarMeasure::GetPartLabelPrefix(), MakeAppearance(1.0f, 0.85f, 0.85f));
}

void qvVrfLabels::AddGougeReportLabels(const qvQuorvexDeviationReport& report)
{
    AddReportLabels(m_gouges, report);
}

void qvVrfLabels::AddExcessReportLabels(const qvQuorvexDeviationReport& report)
{
    AddReportLabels(m_excesses, report);
}

// Offset and units are read once before the loop, so all labels of a report are written on the
// same basis.
void qvVrfLabels::AddReportLabels(const ReportGroup& group, const qvQuorvexDeviationReport& report)
{
    const auto host = LabelHost::Find(*GetController());
    if (!host)
        return;
    const float offset = host->GetOffset();
    const bool metric = host->IsMetric();
    const auto instanceIndex = static_cast<std::uint32_t>(GetController()->GetInstanceIndex());

    for (const qvQuorvexDeviationReport::Entry& entry : report.entries)
    {
        // A report can hold entries of other instances; each instance picks out its own.
        if (entry.instanceIndex != instanceIndex)
            continue;
        misc::qvstring name = group.prefix;
        // An entry without a tool is named by the prefix alone, so no operation or tool filter
        // finds it. Otherwise an entry of tool 5 whose operation has index 3 gets the prefix and
        // "op3tool5". Entries of the same operation and tool share a name, so one filter reaches
        // them all.
        if (entry.toolNumber >= 0)
        {
            const int operationIndex = host->GetOperations().GetOperationIndex(entry.operationNumber);
            name += MakeReportLabelFilter(operationIndex, entry.toolNumber);
        }
        // The label is added even while its group is hidden, so that switching the group on later
        // has something to show.
        host->Add(std::move(name), {entry.position}, (m_texts.*group.format)(entry, offset, metric), group.shown);
    }
}

void qvVrfLabels::AddDistanceLabel(std::uint32_t number, const Point& first, const Point& second, float distance)
{
    const auto host = LabelHost::Find(*GetController());
    if (!host)
        return;
    const misc::qvstring name = MakeName(Controller::GetDistanceLabelPrefix(), number);
    // A positive distance gives a label with two anchors and a text. Zero, a negative value or NaN
    // fails the comparison and leaves one anchor with an empty text.
    if (distance > 0.0f)
        host->Add(name, {first, second}, m_texts.FormatDistanceLabel(distance, host->IsMetric()));
    else
        host->Add(name, {first}, {});
}

void qvVrfLabels::AddPointLabel(std::uint32_t number, const Point& point, float value, ColorizationMode mode,
                                std::int32_t markedPart, std::int32_t operation, std::int32_t tool)
{
    if (const auto host = LabelHost::Find(*GetController()))
    {
        host->Add(MakeName(Controller::GetPointLabelPrefix(), number), {point},
                  m_texts.FormatPointLabel(point, value, host->GetOffset(), GetController()->GetInstanceIndex(), mode,
                                           markedPart, operation, tool, host->IsMetric()));
    }
}

void qvVrfLabels::AddPartLabel(std::uint32_t number, const Point& point)
{
    if (const auto host = LabelHost::Find(*GetController()))
        host->Add(MakeName(qvVrfBarMeasure::GetPartLabelPrefix(), number), {point},
                  m_texts.FormatPartLabel(point, number));
}

void qvVrfLabels::RemoveLabelGroup(const misc::qvstring& prefix)
{
    if (const auto host = LabelHost::Find(*GetController()))
        host->Remove(prefix);
}

// Builds the name the same way as the methods that add numbered labels, so prefix and number must
// be those used for adding.
void qvVrfLabels::RemoveLabel(misc::qvstring prefix, std::uint32_t number)
{
    if (const auto host = LabelHost::Find(*GetController()))
        host->Remove(MakeName(prefix, number));
}

bool qvVrfLabels::EnableGougeLabels(bool show)
{
    return EnableGroup(m_gouges, show);
}

bool qvVrfLabels::EnableExcessLabels(bool show)
{
    return EnableGroup(m_excesses, show);
}

bool qvVrfLabels::EnableGroup(ReportGroup& group, bool show)
{
    // The flag changes even without a host, so labels added later still follow it. It also changes
    // before the host is called, so that EnableReportLabels already sees the new state if it is
    // reached through ApplyItemVisibility.
    const bool wasShown = std::exchange(group.shown, show);
    if (const auto host = LabelHost::Find(*GetController()))
    {
        host->Enable(group.prefix, show);
        // That has also shown the labels of the operations and tools whose rows are not ticked.
        if (show)
            GetController()->GetColorizationList().ApplyItemVisibility(qvVrfBarColorizationList::kAllRows);
    }
    return wasShown;
}

// With both groups shown, one call on the filter alone covers them. With one shown, its prefix is
// added to keep the hidden group's labels from appearing. With neither shown there is nothing to
// do, as EnableGroup applies the row visibility again when a group is switched on.
void qvVrfLabels::EnableReportLabels(int operationIndex, int toolNumber, bool show)
{
    const auto host = LabelHost::Find(*GetController());
    if (!host)
        return;
    const misc::qvstring filter = MakeReportLabelFilter(operationIndex, toolNumber);
    if (m_gouges.shown && m_excesses.shown)
        host->Enable(filter, show);
    else if (m_gouges.shown)
        host->Enable(m_gouges.prefix, filter, show);
    else if (m_excesses.shown)
        host->Enable(m_excesses.prefix, filter, show);
}

// A negative number leaves its part out: (3, -1) gives "op3", (-1, 5) gives "tool5" and (-1, -1)
// an empty text. AddReportLabels builds its names here as well, so names and filters cannot drift
// apart.
misc::qvstring qvVrfLabels::MakeReportLabelFilter(int operationIndex, int toolNumber)
{
    misc::qvstring filter;
    if (operationIndex >= 0)
        filter += L"op" + misc::ToString(operationIndex);
    if (toolNumber >= 0)
        filter += L"tool" + misc::ToString(toolNumber);
    return filter;
}
