#include "opengl/qvGLFunctions.h"

void qvGLFunctions::glBindBuffer(GLenum target, GLuint buffer)
{
    Call("glBindBuffer", target, buffer);
}

void qvGLFunctions::glClear(GLbitfield mask)
{
    Call("glClear", mask);
}

void qvGLFunctions::glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha)
{
    Call("glColorMask", red, green, blue, alpha);
}

void qvGLFunctions::glCullFace(GLenum face)
{
    Call("glCullFace", face);
}

void qvGLFunctions::glDepthFunc(GLenum comparison)
{
    Call("glDepthFunc", comparison);
}

void qvGLFunctions::glDepthMask(GLboolean write)
{
    Call("glDepthMask", write);
}

void qvGLFunctions::glDisable(GLenum capability)
{
    Call("glDisable", capability);
}

void qvGLFunctions::glDrawBuffer(GLenum buffer)
{
    Call("glDrawBuffer", buffer);
}

void qvGLFunctions::glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels)
{
    Call("glDrawPixels", width, height, format, type, pixels);
}

void qvGLFunctions::glEnable(GLenum capability)
{
    Call("glEnable", capability);
}

void qvGLFunctions::glFinish()
{
    Call("glFinish");
}

void qvGLFunctions::glGetBooleanv(GLenum name, GLboolean* values)
{
    Call("glGetBooleanv", name, values);
}

void qvGLFunctions::glGetFloatv(GLenum name, GLfloat* values)
{
    Call("glGetFloatv", name, values);
}

void qvGLFunctions::glGetIntegerv(GLenum name, GLint* values)
{
    Call("glGetIntegerv", name, values);
}

const GLubyte* qvGLFunctions::glGetString(GLenum name)
{
    return Call<const GLubyte*>("glGetString", name);
}

void qvGLFunctions::glLoadIdentity()
{
    Call("glLoadIdentity");
}

void qvGLFunctions::glMatrixMode(GLenum mode)
{
    Call("glMatrixMode", mode);
}

void qvGLFunctions::glPixelStorei(GLenum name, GLint value)
{
    Call("glPixelStorei", name, value);
}

void qvGLFunctions::glPixelTransferf(GLenum name, GLfloat value)
{
    Call("glPixelTransferf", name, value);
}

void qvGLFunctions::glPixelZoom(GLfloat x, GLfloat y)
{
    Call("glPixelZoom", x, y);
}

void qvGLFunctions::glPopAttrib()
{
    Call("glPopAttrib");
}

void qvGLFunctions::glPopClientAttrib()
{
    Call("glPopClientAttrib");
}

void qvGLFunctions::glPopMatrix()
{
    Call("glPopMatrix");
}

void qvGLFunctions::glPushAttrib(GLbitfield mask)
{
    Call("glPushAttrib", mask);
}

void qvGLFunctions::glPushClientAttrib(GLbitfield mask)
{
    Call("glPushClientAttrib", mask);
}

void qvGLFunctions::glPushMatrix()
{
    Call("glPushMatrix");
}

void qvGLFunctions::glRasterPos3f(GLfloat x, GLfloat y, GLfloat z)
{
    Call("glRasterPos3f", x, y, z);
}

void qvGLFunctions::glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                                 void* pixels)
{
    Call("glReadPixels", x, y, width, height, format, type, pixels);
}

void qvGLFunctions::glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    Call("glScissor", x, y, width, height);
}

GLint qvGLFunctions::gluBuild2DMipmaps(GLenum target, GLint components, GLsizei width, GLsizei height, GLenum format,
                                       GLenum type, const void* pixels)
{
    return Call<GLint>("gluBuild2DMipmaps", target, components, width, height, format, type, pixels);
}

const GLubyte* qvGLFunctions::gluErrorString(GLenum error)
{
    return Call<const GLubyte*>("gluErrorString", error);
}

void qvGLFunctions::gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY,
                              GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ)
{
    Call("gluLookAt", eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ);
}

void qvGLFunctions::gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top)
{
    Call("gluOrtho2D", left, right, bottom, top);
}

void qvGLFunctions::gluPerspective(GLdouble fieldOfView, GLdouble aspect, GLdouble nearPlane, GLdouble farPlane)
{
    Call("gluPerspective", fieldOfView, aspect, nearPlane, farPlane);
}

void qvGLFunctions::gluPickMatrix(GLdouble x, GLdouble y, GLdouble width, GLdouble height, GLint* viewport)
{
    Call("gluPickMatrix", x, y, width, height, viewport);
}

GLint qvGLFunctions::gluProject(GLdouble x, GLdouble y, GLdouble z, const GLdouble* modelView,
                                const GLdouble* projection, const GLint* viewport, GLdouble* windowX, GLdouble* windowY,
                                GLdouble* windowZ)
{
    return Call<GLint>("gluProject", x, y, z, modelView, projection, viewport, windowX, windowY, windowZ);
}

GLint qvGLFunctions::gluUnProject(GLdouble windowX, GLdouble windowY, GLdouble windowZ, const GLdouble* modelView,
                                  const GLdouble* projection, const GLint* viewport, GLdouble* x, GLdouble* y,
                                  GLdouble* z)
{
    return Call<GLint>("gluUnProject", windowX, windowY, windowZ, modelView, projection, viewport, x, y, z);
}
