/*
 * Draws an OpenGL scene into a picture through a hidden window's context. The constructor sets up
 * the context, loads the frame buffer functions and creates the buffers, which get storage only
 * when Draw first learns the picture's size. Draw lets its callback paint into a multisampled
 * frame, resolves that into a plain one and reads the pixels back from there.
 */
#include "sample_host/stock/OffscreenContext.h"

#include "foundation/errors/qvException.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace host
{

namespace
{

constexpr GLint kSamples = 4;

void Require(bool available)
{
    if (!available)
        throw misc::qvException(0, L"The 3D view needs OpenGL 3.0.");
}

template <class Function>
void Load(Function& function, const char* name)
{
    // wglGetProcAddress finds functions only while a context is current, so the constructor calls
    // this after wglMakeCurrent.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::wglGetProcAddress(name)));
    Require(function);
}

} // namespace

// The window, its device context and the rendering context depend on each other in this order, and
// the destructor lets go of them in reverse. When the outer constructor throws, the State already
// exists, so its destructor still runs.
struct OffscreenContext::State
{
    enum Target
    {
        kSampled,
        kResolved,
        kTargetCount
    };

    ~State()
    {
        if (::wglGetCurrentContext() == context)
            ::wglMakeCurrent(nullptr, nullptr);
        ::wglDeleteContext(context);
        ::ReleaseDC(window, dc);
        ::DestroyWindow(window);
    }

    // Needs the new size and the sample count in place. Giving a buffer storage again replaces the
    // old one, so a resize creates no new names. Zero samples make the resolved buffers ordinary
    // ones, which glReadPixels requires.
    void Attach(Target target, GLenum attachment, GLuint buffer, GLenum format) const
    {
        bindFramebuffer(GL_FRAMEBUFFER, frames[target]);
        bindRenderbuffer(GL_RENDERBUFFER, buffer);
        renderbufferStorage(GL_RENDERBUFFER, target == kSampled ? samples : 0, format, size.cx, size.cy);
        framebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    // Never shown: a context cannot be made without a window.
    HWND window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    HDC dc = ::GetDC(window);
    HGLRC context = nullptr;

    SIZE size{};
    GLint samples = 0;
    GLuint frames[kTargetCount]{};
    GLuint colours[kTargetCount]{};
    GLuint depth = 0;

    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
};

OffscreenContext::OffscreenContext() : m_state(std::make_unique<State>())
{
    State& gl = *m_state;
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    format.cColorBits = 24;
    // The device context must have its pixel format before wglCreateContext can make a context for
    // it.
    Require(::SetPixelFormat(gl.dc, ::ChoosePixelFormat(gl.dc, &format), &format));
    gl.context = ::wglCreateContext(gl.dc);
    Require(gl.context && ::wglMakeCurrent(gl.dc, gl.context));

    Load(gl.genFramebuffers, "glGenFramebuffers");
    Load(gl.genRenderbuffers, "glGenRenderbuffers");
    Load(gl.bindFramebuffer, "glBindFramebuffer");
    Load(gl.bindRenderbuffer, "glBindRenderbuffer");
    Load(gl.renderbufferStorage, "glRenderbufferStorageMultisample");
    Load(gl.framebufferRenderbuffer, "glFramebufferRenderbuffer");
    Load(gl.blitFramebuffer, "glBlitFramebuffer");

    gl.genFramebuffers(State::kTargetCount, gl.frames);
    gl.genRenderbuffers(State::kTargetCount, gl.colours);
    gl.genRenderbuffers(1, &gl.depth);
    glGetIntegerv(GL_MAX_SAMPLES, &gl.samples);
    // kSamples is the most that is asked for; a driver that offers fewer sets the number.
    gl.samples = std::min(gl.samples, kSamples);
}

OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::Draw(Picture& picture, const std::function<void()>& draw)
{
    State& gl = *m_state;
    const int width = picture.Width();
    const int height = picture.Height();
    Require(::wglGetCurrentContext() == gl.context || ::wglMakeCurrent(gl.dc, gl.context));
    if (gl.size.cx != width || gl.size.cy != height)
    {
        gl.size = {width, height};
        gl.Attach(State::kSampled, GL_COLOR_ATTACHMENT0, gl.colours[State::kSampled], GL_RGBA8);
        gl.Attach(State::kSampled, GL_DEPTH_ATTACHMENT, gl.depth, GL_DEPTH_COMPONENT24);
        gl.Attach(State::kResolved, GL_COLOR_ATTACHMENT0, gl.colours[State::kResolved], GL_RGBA8);
    }

    gl.bindFramebuffer(GL_FRAMEBUFFER, gl.frames[State::kSampled]);
    glViewport(0, 0, width, height);
    draw();

    // Only the draw binding changes, so the sampled frame stays bound for reading and is the
    // source of the blit. Resolving needs rectangles of equal size.
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, gl.frames[State::kResolved]);
    gl.blitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, gl.frames[State::kResolved]);
    // Writes four bytes for each pixel, the bottom row first, so the picture has to hold width
    // times height of them.
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, picture.Pixels().data());
}

} // namespace host
