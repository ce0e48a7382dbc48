/*
 * Builds a fixed job for the real facade, creates the host window and reads back the labels that
 * the facade stores per view name.
 */
#include "tests/doubles/ScriptedHost.h"

namespace test
{
namespace
{

host::JobData MakeJob(const misc::qvstring& folder)
{
    const qvQuorvexTool flat(5, L"Flat 10", host::kFlatEndMill, 10);
    const qvQuorvexTool ball(2, L"Ball 6", host::kBallEndMill, 6);
    return {.operations = {{10, L"Rough", {flat}}, {20, L"Finish", {ball}}, {30, L"Cut off", {flat}}},
            .machineFileName = folder + L"\\machine.xml"};
}

} // namespace

ScriptedHost::ScriptedHost(const misc::qvstring& folder)
    : hostFacade(simulation, MakeJob(folder)), frame(folder + L"\\host.ini")
{
    // Runs after all members exist, so the verifiers and views are constructed before the window
    // is created.
    frame.Create("Scripted host");
}

const std::vector<host::Label>& ScriptedHost::Labels(const ScriptedView& owner) const
{
    // The view's name is the key, so Main and Sub are looked up separately.
    return hostFacade.GetLabelStore().GetLabels(owner.name);
}

std::vector<std::string> ScriptedHost::LabelNames(const ScriptedView& owner) const
{
    std::vector<std::string> names;
    for (const host::Label& label : Labels(owner))
        names.push_back((label.visible ? label.name : L"(" + label.name + L")").ToUtf8());
    return names;
}

} // namespace test
