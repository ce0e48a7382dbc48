/*
 * Tests reading a scene's depths back from a live GL context: what the image holds, and that the
 * caller finds pixels, settings and error state as they were, even after an exception. The pattern
 * is to create a Scene before the first GL call, draw a frame, take a Snapshot, read the image and
 * call ExpectUnchanged(). Failures are provoked by replacing the functions that look up GL entry
 * points, by a renderer that throws, or by an error handler in Throw mode.
 */
#include "foundation/errors/qvException.h"
#include "opengl/qvGLContextWrapper.h"
#include "tests/opengl/support/Reports.h"
#include "tests/opengl/support/ScopedImport.h"
#include "tests/refine/Scene.h"

#include <GL/glext.h>
#include <gmock/gmock.h>

#include <map>
#include <thread>

// The slots through which calls to these two imported functions go. Declared here so that
// ScopedImport can put another function in them for a while.
extern "C" void* __imp_wglGetProcAddress;
extern "C" void* __imp_GetProcAddress;

using namespace VerifierUtil;
using test::GLContext;

namespace
{

using Settings = std::map<GLenum, std::array<GLfloat, 16>>;

// Reads each setting as floats, whatever its own type, with room for the largest, a 4x4 matrix.
// The map clears a new entry, so places that a shorter setting doesn't fill compare equal. For
// GL_CLIP_PLANE0 the value is only whether the plane is enabled, not its equation.
Settings ReadSettings()
{
    Settings settings;
    for (const GLenum name : {GL_CULL_FACE,
                              GL_CULL_FACE_MODE,
                              GL_COLOR_WRITEMASK,
                              GL_DEPTH_TEST,
                              GL_DEPTH_WRITEMASK,
                              GL_DEPTH_FUNC,
                              GL_DRAW_BUFFER,
                              GL_VIEWPORT,
                              GL_SCISSOR_TEST,
                              GL_SCISSOR_BOX,
                              GL_CURRENT_RASTER_POSITION,
                              GL_CURRENT_RASTER_POSITION_VALID,
                              GL_CLIP_PLANE0,
                              GL_ALPHA_TEST,
                              GL_STENCIL_TEST,
                              GL_MATRIX_MODE,
                              GL_MODELVIEW_MATRIX,
                              GL_PROJECTION_MATRIX,
                              GL_ATTRIB_STACK_DEPTH,
                              GL_CLIENT_ATTRIB_STACK_DEPTH,
                              GL_PACK_SWAP_BYTES,
                              GL_PACK_ROW_LENGTH,
                              GL_PACK_SKIP_ROWS,
                              GL_PACK_SKIP_PIXELS,
                              GL_PACK_ALIGNMENT,
                              GL_UNPACK_SWAP_BYTES,
                              GL_UNPACK_ROW_LENGTH,
                              GL_UNPACK_SKIP_ROWS,
                              GL_UNPACK_SKIP_PIXELS,
                              GL_UNPACK_ALIGNMENT,
                              GL_DEPTH_SCALE,
                              GL_DEPTH_BIAS,
                              GL_ZOOM_X,
                              GL_ZOOM_Y,
                              GL_PIXEL_PACK_BUFFER_BINDING,
                              GL_PIXEL_UNPACK_BUFFER_BINDING})
        ::glGetFloatv(name, settings[name].data());
    return settings;
}

// All that a caller could notice. The pixels are read with the settings that a context starts with.
struct Snapshot
{
    Snapshot()
    {
        ::glReadPixels(0, 0, GLContext::kWidth, GLContext::kHeight, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
        ::glReadPixels(0, 0, GLContext::kWidth, GLContext::kHeight, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depths.data());
    }

    // Reads the window with the pixel settings in force at that moment, so a test that changed
    // them must put them back before calling this.
    void ExpectUnchanged() const
    {
        const Snapshot now;
        EXPECT_TRUE(now.colors == colors);
        EXPECT_TRUE(now.depths == depths);
        EXPECT_EQ(now.settings, settings);
        // Also fails if reading for the comparison itself raised an error.
        EXPECT_EQ(::glGetError(), GLenum{GL_NO_ERROR});
    }

    // One GLuint per pixel holds the four colour bytes.
    std::vector<GLuint> colors = std::vector<GLuint>(GLContext::kWidth * GLContext::kHeight);
    // Copied for its size, which relies on colors being declared first. These initialisers run
    // before the constructor's body, so the settings are noted before any pixel is read.
    std::vector<GLuint> depths = colors;
    Settings settings = ReadSettings();
};

// Another picture than the scene's, with depths that differ all over the window.
void DrawCallersFrame()
{
    ::glPushAttrib(GL_ALL_ATTRIB_BITS);
    ::glEnable(GL_DEPTH_TEST);
    ::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ::glColor3f(1, 0.5f, 0);
    ::glRectf(-90, -90, 25, 90);
    ::glPopAttrib();
}

TEST(DepthReadback, GivesTheDepthsOfFrontFacesWithTheirView)
{
    test::Scene scene;
    DrawCallersFrame();
    ::glLoadIdentity();
    ::glTranslatef(15, 0, -100);
    ::glViewport(20, 10, 120, 90);
    // Nearer than the floor, but seen from behind.
    scene.afterRender = [] {
        ::glPushMatrix();
        ::glTranslatef(0, 0, 50);
        ::glRectf(50, -50, -50, 50);
        ::glPopMatrix();
    };

    // The rectangle drawn after the scene lies at distance 50 and covers both columns looked at
    // below. Its corners run clockwise for the viewer; if it were drawn all the same, the depth
    // there would be 500 * 45 / (495 * 50), about 0.909.
    const qvDepthImage image = scene.ReadImage();
    ASSERT_EQ(image.depths.size(), 120u * 90u);
    EXPECT_EQ((std::array{image.width, image.height, image.depthBits}), (std::array{120, 90, 24}));
    EXPECT_EQ(image.modelView, qvvMatrix4<float>::MakeTranslation({15, 0, -100}));
    // Marks a perspective projection, where the fourth coordinate becomes the distance in front of
    // the eye.
    EXPECT_EQ(image.projection[3].z, -1);

    // The floor's left edge, 5 to the left of the eye, falls into column 53.
    EXPECT_EQ(image.depths[35 * 120 + 52], 1);
    // With the near plane at 5, the far plane at 500 and the floor at distance 100, the depth is
    // 47500 / 49500, about 0.9596. Three columns to the left it is 1, the cleared background.
    EXPECT_NEAR(image.depths[35 * 120 + 55], 500.0 * (100 - 5) / ((500 - 5) * 100), 1e-6);
}

TEST(DepthReadback, LeavesColorsDepthsAndSettingsAsTheyWere)
{
    // Each entry leaves GL in a state that could hide the scene, cut it off or stop the old pixels
    // from being put back. They run between glPushAttrib and glPopAttrib, so none reaches the
    // next.
    const std::pair<const char*, void (*)()> callers[] = {
        {"no depth test", [] {}},
        {"read-only depths",
         [] {
             ::glEnable(GL_DEPTH_TEST);
             ::glDepthMask(GL_FALSE);
         }},
        {"farthest wins",
         [] {
             ::glEnable(GL_DEPTH_TEST);
             ::glDepthFunc(GL_GREATER);
         }},
        {"own culling and colour mask",
         [] {
             ::glEnable(GL_CULL_FACE);
             ::glCullFace(GL_FRONT);
             ::glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
             ::glDepthFunc(GL_LEQUAL);
         }},
        {"no draw buffer", [] { ::glDrawBuffer(GL_NONE); }},
        {"part of the window", [] { ::glViewport(31, 20, 101, 77); }},
        {"no part of the window", [] { ::glViewport(10, 10, 0, 50); }},
        {"a label drawn", [] { ::glRasterPos3f(3, 4, 0); }},
        {"a label out of sight", [] { ::glRasterPos3f(900, 0, 0); }},
        {"a scissor box",
         [] {
             ::glScissor(40, 30, 50, 60);
             ::glEnable(GL_SCISSOR_TEST);
         }},
        {"a stencil test",
         [] {
             ::glStencilFunc(GL_NEVER, 0, 0);
             ::glEnable(GL_STENCIL_TEST);
         }},
        {"a section plane and an alpha test", [] {
             // Keeps the points where x - 10 isn't negative. glClipPlane takes the equation
             // through the modelview matrix in force at the call.
             const GLdouble plane[] = {1, 0, 0, -10};
             ::glClipPlane(GL_CLIP_PLANE0, plane);
             ::glEnable(GL_CLIP_PLANE0);
             ::glAlphaFunc(GL_LESS, 0.5f);
             ::glEnable(GL_ALPHA_TEST);
         }}};

    test::Scene scene;
    for (const auto& [name, configure] : callers)
    {
        SCOPED_TRACE(name);
        // Drawn afresh for each caller, and before its settings apply, since several of them would
        // keep the frame from being drawn.
        DrawCallersFrame();
        ::glPushAttrib(GL_ALL_ATTRIB_BITS);
        configure();
        // Taken after configure(), because the caller's own settings are what must be found again.
        const Snapshot before;
        // Makes sure that the frame's depths vary. If they were uniform, putting them back in the
        // wrong place would go unnoticed.
        ASSERT_NE(before.depths.front(), before.depths[GLContext::kWidth * 40]);
        scene.ReadImage();
        // Has to come before glPopAttrib, which would restore most settings by itself and hide a
        // change.
        before.ExpectUnchanged();
        ::glPopAttrib();
    }
}

// What a caller may have left set for moving pixels.
struct PixelSettings
{
    // The store settings belong to the client's state, while transfer and zoom belong to the
    // server's. A caller that wants them undone must therefore push both attribute stacks first.
    void Apply() const
    {
        for (const auto& [setting, value] : store)
            ::glPixelStorei(setting, value);
        for (const auto& [setting, value] : transfer)
            ::glPixelTransferf(setting, value);
        ::glPixelZoom(zoom[0], zoom[1]);
    }

    const char* name;
    std::vector<std::pair<GLenum, GLint>> store;
    std::vector<std::pair<GLenum, GLfloat>> transfer = {};
    std::array<GLfloat, 2> zoom = {1, 1};
    // Targets that get a buffer object of their own bound.
    std::vector<GLenum> buffers = {};
};

template <class Function>
Function Find(const char* name)
{
    // The lookup needs a current context, and a name that the driver knows, as the result is
    // called straight away. Going through a plain function type keeps the cast between unrelated
    // signatures explicit.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::wglGetProcAddress(name)));
}

// Buffer objects that a caller has left bound, with room for the window's depths. They go with the scope, and their
// bindings with them.
class BoundBuffers
{
public:
    explicit BoundBuffers(const std::vector<GLenum>& targets) : m_names(targets.size())
    {
        // Most callers bind nothing, and for them the buffer functions aren't even looked up.
        if (targets.empty())
            return;
        Find<PFNGLGENBUFFERSPROC>("glGenBuffers")(static_cast<GLsizei>(m_names.size()), m_names.data());
        for (std::size_t index = 0; index < targets.size(); ++index)
        {
            Find<PFNGLBINDBUFFERPROC>("glBindBuffer")(targets[index], m_names[index]);
            // Only sets the size; without source data the contents are undefined.
            Find<PFNGLBUFFERDATAPROC>("glBufferData")(
                targets[index], GLContext::kWidth * GLContext::kHeight * sizeof(float), nullptr, GL_STREAM_COPY);
        }
    }

    ~BoundBuffers()
    {
        if (!m_names.empty())
            Find<PFNGLDELETEBUFFERSPROC>("glDeleteBuffers")(static_cast<GLsizei>(m_names.size()), m_names.data());
    }

    // A copy would delete the same names a second time.
    BoundBuffers(const BoundBuffers&) = delete;
    BoundBuffers& operator=(const BoundBuffers&) = delete;

private:
    std::vector<GLuint> m_names;
};

TEST(DepthReadback, ReadsAndPutsBackTrueDepthsWhateverThePixelSettings)
{
    // Pack settings bear on reading pixels into memory, unpack settings and zoom on drawing them
    // back, and depth scale and bias on both. A scale of 0.5, for example, would halve each depth
    // on the way out if it were left in force.
    const PixelSettings callers[] = {
        {"pack row length", {{GL_PACK_ROW_LENGTH, 64}}},
        {"pack row length above the width", {{GL_PACK_ROW_LENGTH, 180}}},
        {"pack skip rows", {{GL_PACK_SKIP_ROWS, 9}}},
        {"pack skip pixels", {{GL_PACK_SKIP_PIXELS, 7}}},
        {"pack alignment", {{GL_PACK_ALIGNMENT, 8}}},
        {"pack byte swap", {{GL_PACK_SWAP_BYTES, GL_TRUE}}},
        {"unpack row length", {{GL_UNPACK_ROW_LENGTH, 64}}},
        {"unpack skip rows", {{GL_UNPACK_SKIP_ROWS, 9}}},
        {"unpack skip pixels", {{GL_UNPACK_SKIP_PIXELS, 7}}},
        {"unpack alignment", {{GL_UNPACK_ALIGNMENT, 8}}},
        {"unpack byte swap", {{GL_UNPACK_SWAP_BYTES, GL_TRUE}}},
        {"depth scale", {}, {{GL_DEPTH_SCALE, 0.5f}}},
        {"depth bias", {}, {{GL_DEPTH_BIAS, 0.25f}}},
        {"zoom", {}, {}, {2, 2}},
        {"zoom down and mirrored", {}, {}, {0.5f, -1}},
        {"rows and skips both ways",
         {{GL_PACK_ROW_LENGTH, 160},
          {GL_PACK_SKIP_ROWS, 3},
          {GL_PACK_SKIP_PIXELS, 2},
          {GL_UNPACK_ROW_LENGTH, 170},
          {GL_UNPACK_SKIP_ROWS, 1},
          {GL_UNPACK_SKIP_PIXELS, 5}}},
        {"inverted depths, stretched", {}, {{GL_DEPTH_SCALE, -1}, {GL_DEPTH_BIAS, 1}}, {1, 3}},
        {"all at once",
         {{GL_PACK_ROW_LENGTH, 300},
          {GL_PACK_SKIP_PIXELS, 4},
          {GL_PACK_ALIGNMENT, 2},
          {GL_UNPACK_SKIP_ROWS, 4},
          {GL_UNPACK_ALIGNMENT, 1},
          {GL_UNPACK_SWAP_BYTES, GL_TRUE}},
         {{GL_DEPTH_SCALE, 2}, {GL_DEPTH_BIAS, -0.5f}},
         {-1, 0.5f}},
        {"a pixel pack buffer", {}, {}, {1, 1}, {GL_PIXEL_PACK_BUFFER}},
        {"a pixel unpack buffer", {}, {}, {1, 1}, {GL_PIXEL_UNPACK_BUFFER}}};

    // An odd width, so that an alignment of 8 pads the rows.
    test::Scene scene;
    ::glViewport(7, 5, 151, 121);
    DrawCallersFrame();
    // Read with the starting pixel settings, so it serves as the truth for the callers below. A
    // row takes 151 * 4 = 604 bytes, which an alignment of 8 would stretch to 608.
    const std::vector<float> trueDepths = scene.ReadImage().depths;
    for (const PixelSettings& caller : callers)
    {
        SCOPED_TRACE(caller.name);
        DrawCallersFrame();
        // Taken before the caller's pixel settings apply, since they would distort the snapshot's
        // own reading.
        const Snapshot before;
        ::glPushAttrib(GL_ALL_ATTRIB_BITS);
        ::glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
        caller.Apply();
        {
            // Lives in a block of its own so that the buffers are gone before the window is read
            // again. With a pack buffer bound, glReadPixels takes its pointer as an offset into
            // that buffer.
            const BoundBuffers buffers(caller.buffers);
            // Read after the buffers are bound, so that their bindings are among the settings
            // compared.
            const Settings theirs = ReadSettings();

            EXPECT_TRUE(scene.ReadImage().depths == trueDepths);
            EXPECT_EQ(ReadSettings(), theirs);
        }
        ::glPopClientAttrib();
        ::glPopAttrib();
        // Comes after both pops, when the pixel settings are again those under which the snapshot
        // was taken.
        before.ExpectUnchanged();
    }
}

TEST(DepthReadback, LeavesPixelBuffersAloneWhereTheDriverHasNone)
{
    test::Scene scene;
    // Read while the lookup is still the real one, as the value to match without buffers.
    const std::vector<float> trueDepths = scene.ReadImage().depths;
    // The real function, fetched before its slot is overwritten, as the replacement would
    // otherwise call itself. Being static, it can be used in a lambda that captures nothing and so
    // converts to a function pointer.
    static const auto driver = reinterpret_cast<decltype(&::wglGetProcAddress)>(__imp_wglGetProcAddress);
    // Hides each name that begins with glBindBuffer, suffixed ones included, and passes other
    // names on to the driver.
    const test::ScopedImport oldDriver(
        __imp_wglGetProcAddress,
        +[](LPCSTR name) { return std::string_view(name).starts_with("glBindBuffer") ? nullptr : driver(name); });
    // A table of its own, filled from that driver.
    const qvGLContextWrapper wrapper(qvGLContextKey{2, 1, 0});
    DrawCallersFrame();
    const Snapshot before;

    // In this mode an error reported over the hidden function would come out as an exception and
    // fail the test.
    const test::Reports reports(test::ErrorMode::Throw);
    EXPECT_TRUE(scene.ReadImage().depths == trueDepths);
    before.ExpectUnchanged();
}

TEST(DepthReadback, PutsAllBackAndUnlocksWhenTheRendererThrows)
{
    test::Scene scene;
    DrawCallersFrame();
    const Snapshot before;
    // Thrown in the middle of the work, after the caller's state has been altered for the
    // rendering and before it is put back.
    scene.afterRender = [] { throw std::runtime_error("no stock"); };

    EXPECT_THROW(scene.ReadImage(), std::runtime_error);
    before.ExpectUnchanged();
    // Takes the lock from another thread. If the failed read still held it, the join would never
    // return, so a failure here shows as a hang.
    std::thread([] { qvGLFunctions::ScopedLock{}; }).join();
}

TEST(DepthReadback, PassesOnTheErrorOfAThrowingHandler)
{
    test::Scene scene;
    const Snapshot before;
    // No qvGLContextWrapper is made in this test. With one, the same call in the same mode is
    // expected to succeed, as LeavesPixelBuffersAloneWhereTheDriverHasNone shows.
    const test::Reports reports(test::ErrorMode::Throw);
    EXPECT_THROW(scene.ReadImage(), misc::qvException);
    before.ExpectUnchanged();

    // From the middle on, when the restoring throws as well.
    GetErrorHandler().SetMode(test::ErrorMode::Ignore);
    // Saving and rendering pass under Ignore, and the switch to Throw lets the first exception
    // come from the steps after them. It must still arrive as a qvException and not end the
    // program. The window isn't compared this time.
    scene.afterRender = [] { GetErrorHandler().SetMode(test::ErrorMode::Throw); };
    EXPECT_THROW(scene.ReadImage(), misc::qvException);
}

TEST(DepthReadback, PutsTheSettingsBackWhenSavingThemFails)
{
    test::Scene scene;
    DrawCallersFrame();
    // A table of its own, which has found all that the saving calls but for reading pixels.
    const qvGLContextWrapper wrapper(qvGLContextKey{2, 1, 0});
    // Calling these three makes the table look them up while lookups still work. They come before
    // the snapshot, so the values they set are part of what must be found again.
    qvGLFunctions::glCullFace(GL_BACK);
    qvGLFunctions::glDepthFunc(GL_LESS);
    qvGLFunctions::glDrawBuffer(GL_BACK);
    const Snapshot before;

    // Driver and library exports are both cut off, so whatever the table hasn't found by now can't
    // be found any more. The Snapshot is unaffected, since it calls the linked GL functions
    // directly and not through qvGLFunctions.
    const test::ScopedImport noDriver(
        __imp_wglGetProcAddress, +[](const char*) -> PROC { return nullptr; });
    const test::ScopedImport noExports(
        __imp_GetProcAddress, +[](HMODULE, const char*) -> FARPROC { return nullptr; });
    const test::Reports reports(test::ErrorMode::Throw);
    EXPECT_THROW(scene.ReadImage(), misc::qvException);
    // Runs with the lookups still cut off, so nothing but the failed call itself can have restored
    // the settings.
    before.ExpectUnchanged();
}

TEST(DepthReadback, DoesNothingWithoutAContext)
{
    test::Scene scene;
    // A successful read first, so that there is an image to keep and a render count of 1.
    qvDepthImage image = scene.ReadImage();
    qvViewState view;
    qvRefineHelpers::ReadViewState(view);
    EXPECT_EQ(view.rc, ::wglGetCurrentContext());

    GLContext::MakeNoneCurrent();
    // Without a context the scene must not be rendered again, and the image keeps what it held.
    qvRefineHelpers::ReadDepthBuffer(image, scene);
    EXPECT_EQ(scene.renderCount, 1);
    EXPECT_EQ(image.width, GLContext::kWidth);

    // Unlike the image, a view that was filled before is set back to its defaults.
    qvRefineHelpers::ReadViewState(view);
    EXPECT_EQ(view.rc, nullptr);
    EXPECT_EQ(view.projection, qvvMatrix4<float>::Identity);
    EXPECT_EQ(view.viewport, qvViewport());
}

} // namespace
