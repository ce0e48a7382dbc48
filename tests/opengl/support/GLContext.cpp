/*
 * Creates a window, its device context and an OpenGL context for a test, then releases them in
 * reverse order.
 */
#include "tests/opengl/support/GLContext.h"

#include <stdexcept>

namespace test
{

GLContext::GLContext()
    : m_window(::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr)),
      m_dc(::GetDC(m_window))
{
    // A context can only be created on a device context that already has a pixel format, so the
    // format is chosen and set first.
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.cColorBits = 24;
    format.cDepthBits = 24;
    format.cStencilBits = 8;
    ::SetPixelFormat(m_dc, ::ChoosePixelFormat(m_dc, &format), &format);

    m_context = ::wglCreateContext(m_dc);
    if (!m_context)
        throw std::runtime_error("There is no OpenGL on this display.");
    MakeCurrent();
}

GLContext::~GLContext()
{
    ::wglDeleteContext(m_context);
    ::ReleaseDC(m_window, m_dc);
    ::DestroyWindow(m_window);
}

} // namespace test
