// The controllers of all GUI instances, by instance index, and which of them are attached.
#pragma once

#include <cstddef>
#include <cstdint>

class qvIKeltGuiService;
class qvVerifierGUIController;

// Throws when the pane commands of that many instances would not all lie in their range.
void RequireInstanceCount(std::uint64_t count);

std::size_t GetControllerCount();
std::size_t GetAttachedCount();

// Null when there is no such instance.
qvVerifierGUIController* GetControllerByIndex(int index);

// A new controller at the end of the list, which has no windows yet.
qvVerifierGUIController& AppendController();

// Takes the two callbacks below back from the host, and deletes controllers, the last first, until `count` are left.
void ShrinkControllerList(std::size_t count);

// The service that is given the two callbacks below. ShrinkControllerList takes them back from it even when the list
// is empty, as after a count of 0: the host may unload the DLL next.
void SetStateCallbackHost(qvIKeltGuiService& guiService);

// For the host to call when it restores or saves its window layout.
void RestoreAllPaneShowFlags();
void SaveAllPaneShowFlags();

// A facade's hold on a controller. It ends with this object or with the controller, whichever goes first.
class ControllerBinding
{
public:
    ControllerBinding() = default;
    ~ControllerBinding();
    ControllerBinding(const ControllerBinding&) = delete;
    ControllerBinding& operator=(const ControllerBinding&) = delete;

    // Throws when no controller is free, or when this holds one already; binds nothing.
    void RequireFree() const;
    // Takes the first controller that is free, or throws as RequireFree does.
    qvVerifierGUIController& Bind();

    // Null while it holds none.
    qvVerifierGUIController* Get() const;
};
