#pragma once

#include <compare>
#include <cstdint>

// Names a rendering context by the low halves of its handles. The default one is the null key.
struct qvGLContextKey
{
    std::uint32_t dc = 0;
    std::uint32_t rc = 0;
    // Who captured the key. It takes no part in comparisons.
    std::uint32_t thread = 0;

    static qvGLContextKey FromCurrent();

    bool IsValid() const { return dc != 0 && rc != 0; }

    bool operator==(const qvGLContextKey& other) const { return rc == other.rc && dc == other.dc; }
    // By rc, then by dc, both taken as signed.
    std::strong_ordering operator<=>(const qvGLContextKey& other) const;
};
