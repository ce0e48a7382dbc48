#pragma once

#include "platform/windowing/ModuleState.h"

// While it lives, the window library works under the host's module state. Before the plug-in is initialised it changes
// nothing.
class ScopedHostModuleState : ScopedModuleState
{
public:
    ScopedHostModuleState() : ScopedModuleState(s_hostState) {}

    static void SetHostState(ModuleState* state) { s_hostState = state; }

private:
    static inline ModuleState* s_hostState = nullptr;
};
