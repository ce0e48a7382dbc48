/*
 * Keeps the GUI controllers in one list for the whole DLL, where each entry pairs a controller
 * with the binding that holds it, or with null while it is free. AppendController adds free
 * entries, a ControllerBinding claims the first of them by writing its own address there, and
 * ShrinkControllerList removes entries from the end. A binding stores nothing itself: it searches
 * the list for its own address, so it finds nothing once its controller has gone.
 */
#include "qvVerifierGui/core/ControllerList.h"

#include "foundation/errors/qvException.h"
#include "platform/host_api/qvIKeltGuiService.h"
#include "qvVerifierGui/core/HostModuleState.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// The binding is not owned: its destructor sets this pointer back to null, which frees the
// controller for the next one.
struct Instance
{
    std::unique_ptr<qvVerifierGUIController> controller;
    const ControllerBinding* binding = nullptr;
};

struct InstanceList : std::vector<Instance>
{
    // When the DLL is unloaded, the host that a controller would have to give its panes back to may be gone.
    ~InstanceList()
    {
        // Releasing leaves only null pointers for the vector to destroy, so no controller's
        // destructor runs here.
        for (Instance& instance : *this)
            std::ignore = instance.controller.release();
    }
};

InstanceList instances;
qvIKeltGuiService* stateCallbackHost = nullptr;

// Given null, this finds the first free entry. The result is good only until the list grows or
// shrinks.
Instance* FindInstance(const ControllerBinding* binding)
{
    const auto found = std::ranges::find(instances, binding, &Instance::binding);
    return found == instances.end() ? nullptr : &*found;
}

} // namespace

std::size_t GetControllerCount()
{
    return instances.size();
}

std::size_t GetAttachedCount()
{
    return std::ranges::count_if(instances, [](const Instance& instance) { return instance.binding; });
}

qvVerifierGUIController* GetControllerByIndex(int index)
{
    return index >= 0 && index < std::ssize(instances) ? instances[index].controller.get() : nullptr;
}

qvVerifierGUIController& AppendController()
{
    // Growth may move the entries but not the controllers they point to, so references returned
    // earlier stay valid.
    instances.push_back({std::make_unique<qvVerifierGUIController>(nullptr, nullptr)});
    return *instances.back().controller;
}

void ShrinkControllerList(std::size_t count)
{
    // With exactly `count` controllers nothing is deleted, but the callbacks are still taken back.
    if (instances.size() < count)
        return;
    const ScopedHostModuleState hostState;
    // The pointer is cleared as it is read, so a second call does not go to the host again.
    if (qvIKeltGuiService* guiService = std::exchange(stateCallbackHost, nullptr))
    {
        guiService->SetRestoreStateCallback(nullptr);
        guiService->SetSaveStateCallback(nullptr);
    }
    while (instances.size() > count)
    {
        // Off the list first, so that the host cannot reach a controller that is half taken down.
        const auto last = std::move(instances.back().controller);
        instances.pop_back();
    }
}

void SetStateCallbackHost(qvIKeltGuiService& guiService)
{
    stateCallbackHost = &guiService;
}

void RestoreAllPaneShowFlags()
{
    const ScopedHostModuleState hostState;
    for (const Instance& instance : instances)
    {
        instance.controller->RestorePaneShowFlags(instance.binding != nullptr);
        instance.controller->RefreshToolbarTexts();
    }
}

void SaveAllPaneShowFlags()
{
    const ScopedHostModuleState hostState;
    for (const Instance& instance : instances)
        instance.controller->SavePaneShowFlags();
}

ControllerBinding::~ControllerBinding()
{
    if (Instance* instance = FindInstance(this))
        instance->binding = nullptr;
}

qvVerifierGUIController& ControllerBinding::Bind()
{
    RequireFree();
    Instance& free = *FindInstance(nullptr);
    free.binding = this;
    return *free.controller;
}

void ControllerBinding::RequireFree() const
{
    if (Get())
        throw misc::qvException(0, L"The verifier GUI facade is attached already.");
    // This looks at the same entry that Bind takes next: a later one that is built does not count.
    const Instance* free = FindInstance(nullptr);
    if (!free || !free->controller->IsBuilt())
        throw misc::qvException(0, L"No verifier GUI instance is free.");
}

qvVerifierGUIController* ControllerBinding::Get() const
{
    const Instance* instance = FindInstance(this);
    return instance ? instance->controller.get() : nullptr;
}
