#pragma once

#include <exception>
#include <utility>

// Runs an action at the end of a scope. The action may throw: its error passes on, unless the scope is being left by an
// earlier error, which then is the one that counts.
template <class Action>
class ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ~ScopeExit() noexcept(false)
    {
        const bool failedAlready = std::uncaught_exceptions() > m_errorsAtEntry;
        try
        {
            m_action();
        }
        catch (...)
        {
            if (!failedAlready)
                throw;
        }
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action m_action;
    int m_errorsAtEntry = std::uncaught_exceptions();
};
