#include "foundation/errors/qvException.h"
#include "opengl/qvGLContextWrapper.h"
#include "tests/opengl/support/Reports.h"
#include "tests/opengl/support/ScopedImport.h"
#include "tests/refine/Scene.h"

#include <gmock/gmock.h>

#include <map>
#include <thread>

extern "C" void* __imp_wglGetProcAddress;
extern "C" void* __imp_GetProcAddress;

using namespace VerifierUtil;
using test::GLContext;

namespace
{

// All that a caller could notice.
struct Snapshot
{
    Snapshot()
    {
        ::glReadPixels(0, 0, GLContext::kWidth, GLContext::kHeight, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
        ::glReadPixels(0, 0, GLContext::kWidth, GLContext::kHeight, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depths.data());
        for (const GLenum name :
             {GL_CULL_FACE, GL_CULL_FACE_MODE, GL_COLOR_WRITEMASK, GL_DEPTH_TEST, GL_DEPTH_WRITEMASK, GL_DEPTH_FUNC,
              GL_DRAW_BUFFER, GL_VIEWPORT, GL_SCISSOR_TEST, GL_SCISSOR_BOX, GL_CURRENT_RASTER_POSITION,
              GL_CURRENT_RASTER_POSITION_VALID, GL_CLIP_PLANE0, GL_ALPHA_TEST, GL_STENCIL_TEST, GL_MATRIX_MODE,
              GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX, GL_ATTRIB_STACK_DEPTH})
            ::glGetFloatv(name, settings[name].data());
    }

    void ExpectUnchanged() const
    {
        const Snapshot now;
        EXPECT_TRUE(now.colors == colors);
        EXPECT_TRUE(now.depths == depths);
        EXPECT_EQ(now.settings, settings);
        EXPECT_EQ(::glGetError(), GLenum{GL_NO_ERROR});
    }

    std::vector<GLuint> colors = std::vector<GLuint>(GLContext::kWidth * GLContext::kHeight);
    std::vector<GLuint> depths = colors;
    std::map<GLenum, std::array<GLfloat, 16>> settings;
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

    const qvDepthImage image = scene.ReadImage();
    ASSERT_EQ(image.depths.size(), 120u * 90u);
    EXPECT_EQ((std::array{image.width, image.height, image.depthBits}), (std::array{120, 90, 24}));
    EXPECT_EQ(image.modelView, qvvMatrix4<float>::MakeTranslation({15, 0, -100}));
    EXPECT_EQ(image.projection[3].z, -1);

    // The floor's left edge, 5 to the left of the eye, falls into column 53.
    EXPECT_EQ(image.depths[35 * 120 + 52], 1);
    EXPECT_NEAR(image.depths[35 * 120 + 55], 500.0 * (100 - 5) / ((500 - 5) * 100), 1e-6);
}

TEST(DepthReadback, LeavesColorsDepthsAndSettingsAsTheyWere)
{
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
        DrawCallersFrame();
        ::glPushAttrib(GL_ALL_ATTRIB_BITS);
        configure();
        const Snapshot before;
        ASSERT_NE(before.depths.front(), before.depths[GLContext::kWidth * 40]);
        scene.ReadImage();
        before.ExpectUnchanged();
        ::glPopAttrib();
    }
}

TEST(DepthReadback, PutsAllBackAndUnlocksWhenTheRendererThrows)
{
    test::Scene scene;
    DrawCallersFrame();
    const Snapshot before;
    scene.afterRender = [] { throw std::runtime_error("no stock"); };

    EXPECT_THROW(scene.ReadImage(), std::runtime_error);
    before.ExpectUnchanged();
    std::thread([] { qvGLFunctions::ScopedLock{}; }).join();
}

TEST(DepthReadback, PassesOnTheErrorOfAThrowingHandler)
{
    test::Scene scene;
    const Snapshot before;
    const test::Reports reports(test::ErrorMode::Throw);
    EXPECT_THROW(scene.ReadImage(), misc::qvException);
    before.ExpectUnchanged();

    // From the middle on, when the restoring throws as well.
    GetErrorHandler().SetMode(test::ErrorMode::Ignore);
    scene.afterRender = [] { GetErrorHandler().SetMode(test::ErrorMode::Throw); };
    EXPECT_THROW(scene.ReadImage(), misc::qvException);
}

TEST(DepthReadback, PutsTheSettingsBackWhenSavingThemFails)
{
    test::Scene scene;
    DrawCallersFrame();
    // A table of its own, which has found all that the saving calls but for reading pixels.
    const qvGLContextWrapper wrapper(qvGLContextKey{2, 1, 0});
    qvGLFunctions::glCullFace(GL_BACK);
    qvGLFunctions::glDepthFunc(GL_LESS);
    qvGLFunctions::glDrawBuffer(GL_BACK);
    const Snapshot before;

    const test::ScopedImport noDriver(
        __imp_wglGetProcAddress, +[](const char*) -> PROC { return nullptr; });
    const test::ScopedImport noExports(
        __imp_GetProcAddress, +[](HMODULE, const char*) -> FARPROC { return nullptr; });
    const test::Reports reports(test::ErrorMode::Throw);
    EXPECT_THROW(scene.ReadImage(), misc::qvException);
    before.ExpectUnchanged();
}

TEST(DepthReadback, DoesNothingWithoutAContext)
{
    test::Scene scene;
    qvDepthImage image = scene.ReadImage();
    qvViewState view;
    qvRefineHelpers::ReadViewState(view);
    EXPECT_EQ(view.rc, ::wglGetCurrentContext());

    GLContext::MakeNoneCurrent();
    qvRefineHelpers::ReadDepthBuffer(image, scene);
    EXPECT_EQ(scene.renderCount, 1);
    EXPECT_EQ(image.width, GLContext::kWidth);

    qvRefineHelpers::ReadViewState(view);
    EXPECT_EQ(view.rc, nullptr);
    EXPECT_EQ(view.projection, qvvMatrix4<float>::Identity);
    EXPECT_EQ(view.viewport, qvViewport());
}

} // namespace
