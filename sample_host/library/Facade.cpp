/*
 * Answers the plug-in's questions about the job and passes its notifications on. SetJob is the one
 * place where the job enters, and it rebuilds what is derived from it: the operation list, the
 * current index and the machine's tools. Lengths are stored in millimetres and converted on the
 * way out. Handlers are called from a copy of their list, so they may change the list meanwhile.
 */
#include "sample_host/library/Facade.h"

#include "foundation/resources/qvLocaleIntf.h"
#include "platform/windowing/Feedback.h"

#include <algorithm>

namespace host
{
namespace
{

// The only texts of the host's own are the names of the tool types.
class HostTexts final : public interact::qvLocaleIntf, public misc::Deletable
{
public:
    misc::qvstring GetMessage(const misc::qvstring& section, unsigned int number) override
    {
        if (section != L"ToolTypes")
            throw misc::qvException(0, L"The host has no texts of the section " + section + L".");
        switch (number)
        {
        case kFlatEndMill:
            return L"End mill";
        case kBallEndMill:
            return L"Ball mill";
        case kDrill:
            return L"Drill";
        default:
            return L"Tool";
        }
    }

    int MessageBox(misc::qvstring text, misc::qvstring caption, unsigned int flags) override
    {
        // The active window of this thread owns the box and is blocked while it is open. If there
        // is none, the box has no owner.
        const HWND owner = ::GetActiveWindow();
        return ::MessageBoxW(owner, WrapForMessageBox(text.GetWString(), owner).c_str(), caption.GetCStr(), flags);
    }
};

} // namespace

Facade::Facade(Simulation& simulation, JobData job)
    : m_simulation(simulation), m_labels(simulation), m_verification(simulation),
      m_toolpath(misc::MakeAutoPointer<tpgraphic::qvToolpathBaseManager>())
{
    // Called in the body because it fills members that must be constructed by then.
    SetJob(std::move(job));
}

Facade::~Facade() = default;

void Facade::SetJob(JobData job)
{
    m_job = std::move(job);
    m_operations = opCollection::qvQuorvexOperationList(m_job.operations);
    m_currentOperation = 0;
    // A fresh machine, so that no tools of the job before remain.
    m_machine = {};
    for (const auto& operation : m_operations)
    {
        for (auto tool = operation.GetToolsBegin(); tool != operation.GetToolsEnd(); ++tool)
            m_machine.AddTool(tool->GetName(), kDefaultFluteColor);
    }
}

void Facade::RegisterNotificationHandler(misc::qvAutoPointer<Handler> handler)
{
    m_handlers.push_back(handler);
}

void Facade::RemoveNotificationHandler(misc::qvAutoPointer<Handler> handler)
{
    // Handlers are compared by address. One that was registered twice is removed altogether, and
    // an unknown one changes nothing.
    std::erase_if(m_handlers, [&](const auto& held) { return held.Get() == handler.Get(); });
}

void Facade::Notify(const std::function<void(Handler&)>& notification)
{
    // A handler may remove itself or another while it is called.
    for (const auto& handler : std::vector(m_handlers))
    {
        // Skips a handler that was removed since the copy was made. One that is added during the
        // round is first called in the next.
        if (std::ranges::count(m_handlers, handler.Get(), &misc::qvAutoPointer<Handler>::Get) > 0)
            notification(*handler);
    }
}

misc::qvAutoPointer<interact::qvLocaleIntf> Facade::GetLocalizationHandler() const
{
    return misc::MakeAutoPointer<interact::qvLocaleIntf, HostTexts>();
}

opCollection::qvQuorvexOperationIterator Facade::GetCurrentOperation() const
{
    // An index past the list gives its end, as does an empty list, so the caller must compare with
    // the end before reading.
    return m_operations.begin() + std::min(m_currentOperation, m_operations.size());
}

bool Facade::SetAutomaticRenderingScene(bool automatic)
{
    // Returns the setting before the call, so that the caller can put it back.
    return std::exchange(m_automaticRendering, automatic);
}

double Facade::InDisplayUnits(double millimetres) const
{
    // Any unit system other than inches gets the millimetres unchanged.
    return m_displayUnits == measures::kUnitsInch ? millimetres * measures::GetMetricToInchFactor() : millimetres;
}

} // namespace host
