#include "platform/windowing/ModuleState.h"

namespace
{

ModuleState programState(::GetModuleHandleA(nullptr));
ModuleState* currentState = &programState;

} // namespace

ModuleState& ModuleState::OfProgram()
{
    return programState;
}

ModuleState& ModuleState::Current()
{
    return *currentState;
}

ScopedModuleState::ScopedModuleState(ModuleState* state) : m_previous(*currentState)
{
    if (state)
        currentState = state;
}

ScopedModuleState::~ScopedModuleState()
{
    currentState = &m_previous;
}

HINSTANCE ModuleOf(const void* address)
{
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<const char*>(address), &module);
    return module;
}
