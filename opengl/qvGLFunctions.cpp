#include "opengl/qvGLFunctions.h"

#include "opengl/qvGLContextWrapper.h"
#include "refine/qvErrorHandler.h"

#include <mutex>
#include <string>

using opengl::EntryPoint;
using VerifierUtil::ReportError;

namespace
{

// clang-format off
constexpr EntryPoint kPreloaded[] = {
    "glActiveTexture", "glBegin", "glBindTexture", "glCallLists", "glClear", "glClearColor", "glClearStencil",
    "glClipPlane", "glColor3f", "glColor4f", "glColorMask", "glColorMaterial", "glColorPointer", "glDeleteLists",
    "glDeleteTextures", "glDepthMask", "glDisable", "glDisableClientState", "glDrawElements", "glEnable",
    "glEnableClientState", "glEnd", "glGenLists", "glGenTextures", "glGetBooleanv", "glGetDoublev", "glGetError",
    "glGetFloatv", "glGetIntegerv", "glGetString", "glIsEnabled", "glLightModeli", "glLightfv", "glListBase",
    "glLoadIdentity", "glLoadMatrixd", "glMaterialfv", "glMatrixMode", "glNormal3f", "glNormal3fv", "glNormalPointer",
    "glPixelStorei", "glPolygonMode", "glPolygonOffset", "glPopAttrib", "glPopMatrix", "glPushAttrib", "glPushMatrix",
    "glRasterPos3f", "glShadeModel", "glStencilFunc", "glStencilOp", "glTexEnvfv", "glTexEnvi", "glTexGeni",
    "glTexImage2D", "glTexParameteri", "glVertex3f", "glVertex3fv", "glVertexPointer", "glViewport",
    "gluBuild2DMipmaps", "gluErrorString", "gluPerspective"};
// clang-format on

// Preloaded too. Older drivers have these only as extensions, with "ARB" after the name.
constexpr EntryPoint kPreloadedOrArb[] = {"glBindBuffer", "glBufferData", "glDeleteBuffers", "glGenBuffers",
                                          "glDrawRangeElements"};

constexpr const char* kNotSelected =
    "GL context not selected. Create an instance of qvGLFunctions::ScopedLock before using qvGLFunctions";

constinit qvGLFunctions fallbackTable;

std::recursive_mutex& TheLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// The driver does not hand out OpenGL 1.1 and GLU: the system's libraries export them.
PROC FindExport(const char* name)
{
    const char* library = std::string_view(name).starts_with("glu") ? "glu32.dll" : "opengl32.dll";
    HMODULE module = ::GetModuleHandleA(library);
    if (!module)
        module = ::LoadLibraryA(library);
    return module ? ::GetProcAddress(module, name) : nullptr;
}

} // namespace

qvGLFunctions::ScopedLock::ScopedLock()
{
    TheLock().lock();
}

qvGLFunctions::ScopedLock::~ScopedLock()
{
    TheLock().unlock();
}

qvGLFunctions& qvGLFunctions::GetCurrent()
{
    if (qvGLFunctions* table = qvGLContextWrapper::GetSelectedTable())
        return *table;
    ReportError(kNotSelected);
    return fallbackTable;
}

qvGLContextKey qvGLFunctions::GetCurrentKey()
{
    const qvGLFunctions& table = GetCurrent();
    return &table == &fallbackTable ? qvGLContextKey() : table.m_key;
}

void qvGLFunctions::InitializeIfNeeded(qvGLFunctions& table)
{
    if (table.m_version != opengl::kVersionUnknown)
        return;
    table.m_version = GetVersionClass();
    table.m_key = qvGLContextKey::FromCurrent();
    LoadAll(table);
}

void qvGLFunctions::LoadAll(qvGLFunctions& table)
{
    if (table.m_version < opengl::kVersionBefore14)
        return;

    for (const EntryPoint entryPoint : kPreloaded)
        table.m_slots[entryPoint.GetSlot()] = LoadFunction(entryPoint.GetName());
    for (const EntryPoint entryPoint : kPreloadedOrArb)
    {
        const std::string name = entryPoint.GetName();
        const Function function = LoadFunction(name.c_str());
        table.m_slots[entryPoint.GetSlot()] = function ? function : LoadFunction((name + "ARB").c_str());
    }
}

bool qvGLFunctions::HasCurrentContext()
{
    return ::wglGetCurrentContext() != nullptr;
}

int qvGLFunctions::GetVersionClass()
{
    if (!HasCurrentContext())
    {
        ReportError("OpenGL context does not exist");
        return opengl::kVersionUnknown;
    }
    int major = 0;
    int minor = 0;
    return ParseVersion(major, minor) ? opengl::VersionClassOf(major, minor) : opengl::kVersionUnknown;
}

bool qvGLFunctions::ParseVersion(int& major, int& minor)
{
    static const auto getString = reinterpret_cast<decltype(&::glGetString)>(LoadFunction("glGetString"));
    const char* version = getString ? reinterpret_cast<const char*>(getString(GL_VERSION)) : nullptr;
    if (!version)
        return false;
    major = opengl::DigitAt(version, 0);
    minor = opengl::DigitAt(version, 2);
    return true;
}

qvGLFunctions::Function qvGLFunctions::LoadFunction(const char* name)
{
    if (!HasCurrentContext())
    {
        const misc::qvstring text =
            L"Cannot load address of the " + misc::qvstring(name) + L"without valid OpenGL context";
        VerifierUtil::GetErrorHandler().HandleError(text, 0);
        return nullptr;
    }
    const PROC function = ::wglGetProcAddress(name);
    return reinterpret_cast<Function>(function ? function : FindExport(name));
}

qvGLFunctions::Function qvGLFunctions::Resolve(EntryPoint entryPoint)
{
    Function& slot = GetCurrent().m_slots[entryPoint.GetSlot()];
    if (slot)
        return slot;

    InitializeIfNeeded(GetCurrent());
    slot = LoadFunction(entryPoint.GetName());
    if (!slot)
        ReportError(
            ("OpenGL function " + std::string(entryPoint.GetName()) + " is not available on this platform").c_str());
    return slot;
}
