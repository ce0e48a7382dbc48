#include "foundation/system/Atomics.h"

#include "win32/Win32.h"

#include <atomic>

namespace misc
{

std::int32_t AtomicCompareExchange(std::int32_t& location, std::int32_t value, std::int32_t expected)
{
    std::atomic_ref(location).compare_exchange_strong(expected, value);
    return expected;
}

std::int32_t AtomicExchange(std::int32_t& location, std::int32_t value)
{
    return std::atomic_ref(location).exchange(value);
}

std::int32_t AtomicAdd(std::int32_t& location, std::int32_t amount)
{
    return std::atomic_ref(location).fetch_add(amount);
}

std::int32_t AtomicIncrement(std::int32_t& location)
{
    return ++std::atomic_ref(location);
}

std::int32_t AtomicDecrement(std::int32_t& location)
{
    return --std::atomic_ref(location);
}

void YieldThread()
{
    ::SwitchToThread();
}

} // namespace misc
