#pragma once

#include <cstdint>

namespace misc
{

// These return the value that they found.
std::int32_t AtomicCompareExchange(std::int32_t& location, std::int32_t value, std::int32_t expected);
std::int32_t AtomicExchange(std::int32_t& location, std::int32_t value);
std::int32_t AtomicAdd(std::int32_t& location, std::int32_t amount);

// These return the new value.
std::int32_t AtomicIncrement(std::int32_t& location);
std::int32_t AtomicDecrement(std::int32_t& location);

// Gives up the rest of the time slice.
void YieldThread();

} // namespace misc
