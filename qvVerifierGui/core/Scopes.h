// Scope objects for "put it back afterwards", whichever way the scope is left.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

// Gives a variable a value, and the one it had back at the end: const ScopedValue busy(m_busy, true);
template <class T>
class ScopedValue
{
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_previous(std::exchange(variable, std::move(value)))
    {
    }
    ~ScopedValue() { m_variable = std::move(m_previous); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_previous;
};

// Runs an action at the end. The action may call the host and so may throw: its error passes on, unless the scope is
// being left by an earlier error, which then is the one that counts.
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
