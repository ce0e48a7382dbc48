#pragma once

#include "win32/Win32.h"

namespace test
{

// A real rendering context on a window that is never shown. It starts out current.
class GLContext
{
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;

    GLContext();
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    void MakeCurrent() const { ::wglMakeCurrent(m_dc, m_context); }
    static void MakeNoneCurrent() { ::wglMakeCurrent(nullptr, nullptr); }

private:
    HWND m_window;
    HDC m_dc;
    HGLRC m_context;
};

} // namespace test
