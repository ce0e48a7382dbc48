#pragma once

#include "opengl/EntryPoints.h"
#include "opengl/GLVersion.h"
#include "opengl/qvGLContextKey.h"
#include "win32/Win32.h"

#include <GL/gl.h>

// The OpenGL and GLU entry points of one rendering context, looked up when they are first needed. Problems go to the
// global error handler; unless that throws, the work goes on.
class qvGLFunctions
{
public:
    using Function = void (*)();

    // Serialises OpenGL work between threads. A thread that holds it may take it again.
    class ScopedLock
    {
    public:
        ScopedLock();
        ~ScopedLock();
        ScopedLock(const ScopedLock&) = delete;
        ScopedLock& operator=(const ScopedLock&) = delete;
    };

    // The table that a qvGLContextWrapper has selected, and its key. Without one they report, and give a table that
    // all contexts share and the null key.
    static qvGLFunctions& GetCurrent();
    static qvGLContextKey GetCurrentKey();

    // Binds a table whose version is still unknown to the current context, and preloads it.
    static void InitializeIfNeeded(qvGLFunctions& table);
    // Preloads the functions in common use, if the table has a version.
    static void LoadAll(qvGLFunctions& table);

    // These ask the current context.
    static bool HasCurrentContext();
    static int GetVersionClass();
    static bool ParseVersion(int& major, int& minor);
    static Function LoadFunction(const char* name);

    int GetVersion() const { return m_version; }
    // Null until it has been found.
    Function GetLoaded(opengl::EntryPoint entryPoint) const { return m_slots[entryPoint.GetSlot()]; }

    // Calls through the current table. A function that cannot be found is reported and skipped, and its result is 0.

    static void glBindBuffer(GLenum target, GLuint buffer);
    static void glClear(GLbitfield mask);
    static void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
    static void glCullFace(GLenum face);
    static void glDepthFunc(GLenum comparison);
    static void glDepthMask(GLboolean write);
    static void glDisable(GLenum capability);
    static void glDrawBuffer(GLenum buffer);
    static void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels);
    static void glEnable(GLenum capability);
    static void glFinish();
    static void glGetBooleanv(GLenum name, GLboolean* values);
    static void glGetFloatv(GLenum name, GLfloat* values);
    static void glGetIntegerv(GLenum name, GLint* values);
    static const GLubyte* glGetString(GLenum name);
    static void glLoadIdentity();
    static void glMatrixMode(GLenum mode);
    static void glPixelStorei(GLenum name, GLint value);
    static void glPixelTransferf(GLenum name, GLfloat value);
    static void glPixelZoom(GLfloat x, GLfloat y);
    static void glPopAttrib();
    static void glPopClientAttrib();
    static void glPopMatrix();
    static void glPushAttrib(GLbitfield mask);
    static void glPushClientAttrib(GLbitfield mask);
    static void glPushMatrix();
    static void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z);
    static void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels);
    static void glScissor(GLint x, GLint y, GLsizei width, GLsizei height);

    static GLint gluBuild2DMipmaps(GLenum target, GLint components, GLsizei width, GLsizei height, GLenum format,
                                   GLenum type, const void* pixels);
    static const GLubyte* gluErrorString(GLenum error);
    static void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY,
                          GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ);
    static void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top);
    static void gluPerspective(GLdouble fieldOfView, GLdouble aspect, GLdouble nearPlane, GLdouble farPlane);
    static void gluPickMatrix(GLdouble x, GLdouble y, GLdouble width, GLdouble height, GLint* viewport);
    static GLint gluProject(GLdouble x, GLdouble y, GLdouble z, const GLdouble* modelView, const GLdouble* projection,
                            const GLint* viewport, GLdouble* windowX, GLdouble* windowY, GLdouble* windowZ);
    static GLint gluUnProject(GLdouble windowX, GLdouble windowY, GLdouble windowZ, const GLdouble* modelView,
                              const GLdouble* projection, const GLint* viewport, GLdouble* x, GLdouble* y, GLdouble* z);

private:
    // Null, after a report, when the platform does not have it.
    static Function Resolve(opengl::EntryPoint entryPoint);

    // The arguments must have exactly the types of the function's parameters.
    template <class Result = void, class... Arguments>
    static Result Call(opengl::EntryPoint entryPoint, Arguments... arguments)
    {
        const auto function = reinterpret_cast<Result(APIENTRY*)(Arguments...)>(Resolve(entryPoint));
        return function ? function(arguments...) : Result();
    }

    int m_version = opengl::kVersionUnknown;
    std::array<Function, opengl::kEntryPointNames.size()> m_slots{};
    qvGLContextKey m_key;
};
