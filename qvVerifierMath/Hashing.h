#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr void qvvHashMix(std::uint64_t& seed, std::uint64_t value)
{
    seed ^= (seed << 6) + (seed >> 2) + value;
}

constexpr void qvvHashCombine(std::uint64_t& seed, std::uint64_t hash)
{
    qvvHashMix(seed, hash + 0x9e3779b9u);
}

// The hash of a whole, from the hashes of its parts in storage order.
constexpr std::uint64_t qvvHashOfParts(std::same_as<std::uint64_t> auto... hashes)
{
    std::uint64_t seed = 0;
    (qvvHashCombine(seed, hashes), ...);
    return seed;
}

// Reads little-endian words of 64 bits; a short last word is padded with zeros.
inline std::uint64_t qvvHashBytes(const void* data, std::size_t size)
{
    static_assert(std::endian::native == std::endian::little);

    // Mixing into a zero seed yields the word itself, so the first word needs no case of its own.
    std::uint64_t seed = 0;
    for (std::size_t offset = 0; offset < size; offset += sizeof seed)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, static_cast<const std::byte*>(data) + offset, std::min(sizeof word, size - offset));
        qvvHashMix(seed, word);
    }
    return seed;
}
