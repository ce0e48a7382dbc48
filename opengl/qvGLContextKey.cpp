#include "opengl/qvGLContextKey.h"

#include "win32/Win32.h"

#include <utility>

namespace
{

std::uint32_t LowHalf(const void* handle)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle));
}

} // namespace

qvGLContextKey qvGLContextKey::FromCurrent()
{
    return {LowHalf(::wglGetCurrentDC()), LowHalf(::wglGetCurrentContext()), ::GetCurrentThreadId()};
}

std::strong_ordering qvGLContextKey::operator<=>(const qvGLContextKey& other) const
{
    using Signed = std::pair<std::int32_t, std::int32_t>;
    return Signed(rc, dc) <=> Signed(other.rc, other.dc);
}
