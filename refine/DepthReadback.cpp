#include "refine/DepthReadback.h"

#include "opengl/qvGLFunctions.h"

#include <GL/glext.h>

#include <exception>
#include <string>
#include <utility>

namespace VerifierUtil::qvRefineHelpers
{
namespace
{

using GL = qvGLFunctions;

// Puts something back at the end of a scope. The error handler may throw from any OpenGL call: such an error leaves
// the destructor, unless an earlier one is on its way already.
template <class Undo>
class ScopedUndo
{
public:
    explicit ScopedUndo(Undo undo) : m_undo(undo) {}
    ScopedUndo(const ScopedUndo&) = delete;
    ScopedUndo& operator=(const ScopedUndo&) = delete;

    ~ScopedUndo() noexcept(false)
    {
        const bool unwinding = std::uncaught_exceptions() > m_exceptionsBefore;
        try
        {
            m_undo();
        }
        catch (...)
        {
            if (!unwinding)
                throw;
        }
    }

private:
    Undo m_undo;
    int m_exceptionsBefore = std::uncaught_exceptions();
};

bool ReadFlag(GLenum name)
{
    GLboolean value = GL_FALSE;
    GL::glGetBooleanv(name, &value);
    return value != GL_FALSE;
}

GLint ReadInteger(GLenum name)
{
    GLint value = 0;
    GL::glGetIntegerv(name, &value);
    return value;
}

qvViewport ReadViewport()
{
    GLint values[4] = {};
    GL::glGetIntegerv(GL_VIEWPORT, values);
    return {values[0], values[1], values[2], values[3]};
}

// The identity when the call cannot be made.
qvvMatrix4<float> ReadMatrix(GLenum name)
{
    GLfloat columns[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GL::glGetFloatv(name, columns);
    return qvvMatrix4<float>::FromColumnMajor(columns);
}

[[nodiscard]] auto PushAttributes(GLbitfield groups)
{
    GL::glPushAttrib(groups);
    return ScopedUndo(GL::glPopAttrib);
}

[[nodiscard]] auto PushClientAttributes(GLbitfield groups)
{
    GL::glPushClientAttrib(groups);
    return ScopedUndo(GL::glPopClientAttrib);
}

// Rows of depths follow each other without gaps, padding or skips, in the machine's byte order: for reading (pack) and
// for drawing (unpack).
constexpr std::pair<GLenum, GLint> kPlainPixelStore[] = {
    {GL_PACK_SWAP_BYTES, GL_FALSE}, {GL_PACK_ROW_LENGTH, 0},  {GL_PACK_SKIP_ROWS, 0},
    {GL_PACK_SKIP_PIXELS, 0},       {GL_PACK_ALIGNMENT, 4},   {GL_UNPACK_SWAP_BYTES, GL_FALSE},
    {GL_UNPACK_ROW_LENGTH, 0},      {GL_UNPACK_SKIP_ROWS, 0}, {GL_UNPACK_SKIP_PIXELS, 0},
    {GL_UNPACK_ALIGNMENT, 4}};

// Pixel buffer objects came with OpenGL 2.1, and before it as an extension. Without them, naming their targets would
// leave an error for the caller to find.
bool HasPixelBuffers()
{
    if (!GL::GetCurrent().GetLoaded("glBindBuffer"))
        return false;
    int major = 0;
    int minor = 0;
    if (!GL::ParseVersion(major, minor))
        return false;
    if (std::pair(major, minor) >= std::pair(2, 1))
        return true;
    const auto* names = reinterpret_cast<const char*>(GL::glGetString(GL_EXTENSIONS));
    const std::string extensions = " " + std::string(names ? names : "") + " ";
    return extensions.find(" GL_ARB_pixel_buffer_object ") != std::string::npos ||
           extensions.find(" GL_EXT_pixel_buffer_object ") != std::string::npos;
}

// Depths go between our memory and the depth buffer as they are, neither scaled, biased nor zoomed, whatever the
// caller has set. Its settings wait on the attribute stacks meanwhile.
class PlainPixels
{
public:
    PlainPixels()
    {
        for (const auto& [name, value] : kPlainPixelStore)
            GL::glPixelStorei(name, value);
        GL::glPixelTransferf(GL_DEPTH_SCALE, 1);
        GL::glPixelTransferf(GL_DEPTH_BIAS, 0);
        GL::glPixelZoom(1, 1);
        // A bound pixel buffer would take the depths in place of our memory, or give its own. Its binding is one of
        // the pixel-store settings, and comes back with them.
        if (HasPixelBuffers())
        {
            GL::glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
            GL::glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
        }
    }

private:
    // Popped in the opposite order, and the first also when pushing the second fails.
    decltype(PushAttributes(0)) m_transfer = PushAttributes(GL_PIXEL_MODE_BIT);
    decltype(PushClientAttributes(0)) m_store = PushClientAttributes(GL_CLIENT_PIXEL_STORE_BIT);
};

void ReadDepths(const qvViewport& area, std::vector<float>& depths)
{
    depths.resize(static_cast<std::size_t>(area.width) * area.height);
    if (depths.empty())
        return;
    const PlainPixels plain;
    GL::glReadPixels(area.x, area.y, area.width, area.height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
}

// Only the viewport's depths are saved, so nothing outside it may be cleared.
[[nodiscard]] auto ConfineTo(const qvViewport& area)
{
    GL::glPushAttrib(GL_SCISSOR_BIT);
    GL::glScissor(area.x, area.y, area.width, area.height);
    GL::glEnable(GL_SCISSOR_TEST);
    return ScopedUndo(GL::glPopAttrib);
}

[[nodiscard]] auto PushIdentity(GLenum matrixMode)
{
    GL::glMatrixMode(matrixMode);
    GL::glPushMatrix();
    GL::glLoadIdentity();
    return ScopedUndo([matrixMode] {
        GL::glMatrixMode(matrixMode);
        GL::glPopMatrix();
    });
}

// From the viewport's corner, wherever the caller left the raster position and whatever else would drop pixels.
void DrawDepths(const qvViewport& area, const std::vector<float>& depths)
{
    const auto attributes = PushAttributes(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    const auto projection = PushIdentity(GL_PROJECTION);
    const auto modelView = PushIdentity(GL_MODELVIEW);
    for (const GLenum filter : {GL_ALPHA_TEST, GL_STENCIL_TEST, GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_CLIP_PLANE2,
                                GL_CLIP_PLANE3, GL_CLIP_PLANE4, GL_CLIP_PLANE5})
        GL::glDisable(filter);

    GL::glRasterPos3f(-1, -1, 0);
    const PlainPixels plain;
    GL::glDrawPixels(area.width, area.height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
}

void ClearDepths(const qvViewport& area)
{
    const auto confined = ConfineTo(area);
    GL::glClear(GL_DEPTH_BUFFER_BIT);
}

// The depth buffer takes pixels only while the test is on, so the test is made to pass them all.
void WriteDepthsBack(const qvSavedGLState& saved)
{
    GL::glEnable(GL_DEPTH_TEST);
    GL::glDepthMask(GL_TRUE);
    GL::glDepthFunc(GL_ALWAYS);

    const auto confined = ConfineTo(saved.viewport);
    GL::glClear(GL_DEPTH_BUFFER_BIT);
    if (!saved.depths.empty())
        DrawDepths(saved.viewport, saved.depths);
}

void RestoreSettings(const qvSavedGLState& saved)
{
    if (!saved.cullFace)
        GL::glDisable(GL_CULL_FACE);
    if (saved.cullFaceMode != GL_BACK)
        GL::glCullFace(saved.cullFaceMode);
    const auto [red, green, blue, alpha] = saved.colorWriteMask;
    GL::glColorMask(red, green, blue, alpha);
    if (!saved.depthTest)
        GL::glDisable(GL_DEPTH_TEST);
    if (!saved.depthWriteMask)
        GL::glDepthMask(GL_FALSE);
    GL::glDepthFunc(saved.depthFunc);
    if (saved.drawBuffer != GL_NONE)
        GL::glDrawBuffer(saved.drawBuffer);
}

} // namespace

qvSavedGLState SaveGLState()
{
    qvSavedGLState saved;
    saved.cullFace = ReadFlag(GL_CULL_FACE);
    saved.cullFaceMode = ReadInteger(GL_CULL_FACE_MODE);
    GL::glGetBooleanv(GL_COLOR_WRITEMASK, saved.colorWriteMask.data());
    saved.depthTest = ReadFlag(GL_DEPTH_TEST);
    saved.depthWriteMask = ReadFlag(GL_DEPTH_WRITEMASK);
    saved.depthFunc = ReadInteger(GL_DEPTH_FUNC);
    saved.viewport = ReadViewport();

    // The caller gets no state to restore when this fails, so what has been changed by then goes back here. The draw
    // buffer is read before it is changed; until then it counts as none, which is not restored.
    const ScopedUndo onFailure([&, exceptionsBefore = std::uncaught_exceptions()] {
        if (std::uncaught_exceptions() > exceptionsBefore)
            RestoreSettings(saved);
    });

    GL::glEnable(GL_CULL_FACE);
    GL::glCullFace(GL_BACK);
    GL::glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    GL::glEnable(GL_DEPTH_TEST);
    GL::glDepthMask(GL_TRUE);
    GL::glDepthFunc(GL_LEQUAL);

    saved.drawBuffer = ReadInteger(GL_DRAW_BUFFER);
    GL::glDrawBuffer(GL_NONE);

    ReadDepths(saved.viewport, saved.depths);
    return saved;
}

void RestoreGLState(qvSavedGLState& saved)
{
    const ScopedUndo settings([&] { RestoreSettings(saved); });
    WriteDepthsBack(saved);
    saved.depths = std::vector<float>();
}

void ReadDepthBuffer(qvDepthImage& image, DepthRenderer& renderer)
{
    const GL::ScopedLock lock;
    if (!qvGLContextKey::FromCurrent().IsValid())
        return;

    qvSavedGLState saved = SaveGLState();
    const ScopedUndo restore([&] { RestoreGLState(saved); });

    ClearDepths(saved.viewport);
    renderer.Render();
    GL::glFinish();

    ReadDepths(saved.viewport, image.depths);
    image.width = saved.viewport.width;
    image.height = saved.viewport.height;
    image.depthBits = ReadInteger(GL_DEPTH_BITS);

    qvViewState view;
    ReadViewState(view);
    image.projection = view.projection;
    image.modelView = view.modelView;
}

void ReadViewState(qvViewState& view)
{
    const GL::ScopedLock lock;
    view = {.dc = ::wglGetCurrentDC(), .rc = ::wglGetCurrentContext(), .viewport = {}};
    view.projection = ReadMatrix(GL_PROJECTION_MATRIX);
    view.modelView = ReadMatrix(GL_MODELVIEW_MATRIX);
    view.viewport = ReadViewport();
}

} // namespace VerifierUtil::qvRefineHelpers
