// Scope objects for "put it back afterwards", whichever way the scope is left.
#pragma once

#include "platform/windowing/ScopeExit.h"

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
