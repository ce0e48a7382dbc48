#pragma once

#include "platform/windowing/Export.h"
#include "win32/Win32.h"

// What the window library keeps for one program or DLL. One state is current at a time, at first the program's.
class QV_WINDOWING_API ModuleState
{
public:
    explicit ModuleState(HINSTANCE module) : m_resourceHandle(module) {}
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    static ModuleState& OfProgram();
    static ModuleState& Current();

    // The module that dialog templates, menus and images are loaded from; at first the state's own.
    HINSTANCE GetResourceHandle() const { return m_resourceHandle; }
    void SetResourceHandle(HINSTANCE module) { m_resourceHandle = module; }

private:
    HINSTANCE m_resourceHandle;
};

// Makes a state current for a scope. Null keeps the current one.
class QV_WINDOWING_API ScopedModuleState
{
public:
    explicit ScopedModuleState(ModuleState* state);
    ~ScopedModuleState();
    ScopedModuleState(const ScopedModuleState&) = delete;
    ScopedModuleState& operator=(const ScopedModuleState&) = delete;

private:
    ModuleState& m_previous;
};

// Gives the current state another resource handle for a scope.
class ScopedResourceHandle
{
public:
    explicit ScopedResourceHandle(HINSTANCE module) { m_state.SetResourceHandle(module); }
    ~ScopedResourceHandle() { m_state.SetResourceHandle(m_previous); }
    ScopedResourceHandle(const ScopedResourceHandle&) = delete;
    ScopedResourceHandle& operator=(const ScopedResourceHandle&) = delete;

private:
    ModuleState& m_state = ModuleState::Current();
    HINSTANCE m_previous = m_state.GetResourceHandle();
};

// The program or DLL that the address lies in.
QV_WINDOWING_API HINSTANCE ModuleOf(const void* address);
