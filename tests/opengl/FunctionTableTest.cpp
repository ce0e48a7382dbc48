/*
 * Checks the per-context tables of OpenGL functions, the wrapper that selects a table and the lock
 * around it. The tests use real contexts, compare wrapped calls with direct ones and read the
 * reports sent to the debugger. A wrapper selects a table by key, the first call through it loads
 * a basic set, and other functions are looked up when first called. Tables outlive their wrappers,
 * so tests that need an unloaded one ask for a fresh key.
 */
#include "foundation/errors/qvException.h"
#include "opengl/qvGLContextWrapper.h"
#include "opengl/qvGLFunctions.h"
#include "tests/opengl/support/GLContext.h"
#include "tests/opengl/support/Reports.h"
#include "tests/opengl/support/ScopedImport.h"

#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <thread>

// These are the import entries that calls to the two lookup functions go through. ScopedImport
// overwrites them to imitate failed lookups or an old driver.
extern "C" void* __imp_wglGetProcAddress;
extern "C" void* __imp_GetProcAddress;

using testing::ElementsAre;
using testing::IsEmpty;
using GL = qvGLFunctions;

namespace
{

const std::string kNotSelected =
    "GL context not selected. Create an instance of qvGLFunctions::ScopedLock before using qvGLFunctions\n";

// Tables live as long as the process, and Windows reuses handles. This key has had no table yet.
qvGLContextKey FreshKey()
{
    static std::uint32_t count = 0;
    return {1, ++count, 0};
}

PROC FindNothing()
{
    return nullptr;
}

TEST(FunctionTable, PreloadsOnTheFirstCallAndFindsTheRestOnDemand)
{
    const test::GLContext context;
    test::Reports reports;
    const qvGLContextWrapper wrapper(FreshKey());
    const GL& table = GL::GetCurrent();
    // A version of -1 means that nothing has been loaded yet; selecting the table is not enough.
    EXPECT_EQ(table.GetVersion(), -1);

    GL::glEnable(GL_CULL_FACE);
    EXPECT_TRUE(::glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(table.GetVersion(), 3);
    // After loading, the key is that of the real context, although the wrapper was given a made-up
    // one.
    EXPECT_EQ(GL::GetCurrentKey(), qvGLContextKey::FromCurrent());
    EXPECT_TRUE(table.GetLoaded("glBindBuffer") && table.GetLoaded("glViewport") && table.GetLoaded("gluPerspective"));
    // These two are not in the preloaded set, so they stay empty until they are called.
    EXPECT_FALSE(table.GetLoaded("glFinish") || table.GetLoaded("gluLookAt"));

    GL::glFinish();
    EXPECT_TRUE(table.GetLoaded("glFinish"));
    EXPECT_THAT(reports.Take(), IsEmpty());
}

TEST(FunctionTable, PassesArgumentsAndResultsOfGlu)
{
    const test::GLContext context;
    GLint viewport[] = {0, 0, 200, 100};
    GLdouble projection[16], modelView[16], x, y, z;
    GL::gluLookAt(3, 0, 10, 3, 0, 0, 0, 1, 0);
    GL::glMatrixMode(GL_PROJECTION);
    GL::gluPickMatrix(100, 50, 100, 50, viewport);
    GL::gluOrtho2D(-4, 4, -2, 2);
    GL::gluPerspective(90, 2, 1, 100);
    ::glGetDoublev(GL_PROJECTION_MATRIX, projection);
    ::glGetDoublev(GL_MODELVIEW_MATRIX, modelView);

    // The view moves (7, 1, 0) to (4, 1, -10). The perspective gives x = 4 / 2 = 2, y = 1 and w =
    // 10, the ortho step scales to 0.5 and 0.5, and the pick step doubles both to 1. Dividing by w
    // gives 0.1, so x = 200 * 1.1 / 2 = 110 and y = 100 * 1.1 / 2 = 55.
    ASSERT_EQ(GL::gluProject(7, 1, 0, modelView, projection, viewport, &x, &y, &z), GL_TRUE);
    EXPECT_NEAR(x, 110, 1e-3);
    EXPECT_NEAR(y, 55, 1e-3);
    ASSERT_EQ(GL::gluUnProject(x, y, z, modelView, projection, viewport, &x, &y, &z), GL_TRUE);
    EXPECT_NEAR(x, 7, 1e-3);

    const GLubyte pixels[4 * 2 * 4] = {};
    GLint smallerWidth = 0;
    EXPECT_EQ(GL::gluBuild2DMipmaps(GL_TEXTURE_2D, 4, 4, 2, GL_RGBA, GL_UNSIGNED_BYTE, pixels), 0);
    ::glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &smallerWidth);
    // Level 1 is half as wide as the 4-pixel base, which shows that the smaller levels were really
    // built.
    EXPECT_EQ(smallerWidth, 2);
}

TEST(FunctionTable, WorksWithoutASelectionButSaysSo)
{
    const test::GLContext context;
    test::Reports reports;
    // No other test resolves this one in the shared table.
    GL::glCullFace(GL_BACK);
    // A call that must first find its function reports twice; once the function is in the table, a
    // call reports once.
    EXPECT_THAT(reports.Take(), ElementsAre(kNotSelected, kNotSelected));

    GL::glCullFace(GL_FRONT);
    GLint face = 0;
    ::glGetIntegerv(GL_CULL_FACE_MODE, &face);
    EXPECT_EQ(face, GL_FRONT);
    EXPECT_THAT(reports.Take(), ElementsAre(kNotSelected));
    EXPECT_EQ(GL::GetCurrentKey(), qvGLContextKey());
}

TEST(FunctionTable, SkipsACallWithoutAContextAndTriesAgainLater)
{
    test::Reports reports;
    const qvGLContextWrapper wrapper(FreshKey());
    EXPECT_EQ(GL::gluErrorString(GL_INVALID_ENUM), nullptr);
    EXPECT_THAT(reports.Take(), ElementsAre("OpenGL context does not exist\n",
                                            "Cannot load address of the gluErrorStringwithout valid OpenGL context\n",
                                            "OpenGL function gluErrorString is not available on this platform\n"));

    const test::GLContext context;
    // The failed lookup is not remembered: the same table finds the function as soon as a context
    // exists.
    EXPECT_NE(GL::gluErrorString(GL_INVALID_ENUM), nullptr);
    EXPECT_EQ(GL::GetCurrent().GetVersion(), 3);
}

TEST(FunctionTable, ThrowsForAMissingFunctionWhenTheHandlerDoes)
{
    const test::GLContext context;
    const qvGLContextWrapper wrapper(FreshKey());
    // This call loads the basic set while lookups still work, so the redirection below affects
    // only functions looked up later.
    GL::glFinish();

    const test::ScopedImport noExports(__imp_GetProcAddress, FindNothing);
    // The handler is not set to throw yet, so the call is skipped and returns 0 without touching
    // the null pointers.
    EXPECT_EQ(GL::gluProject(0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    const test::Reports reports(test::ErrorMode::Throw);
    EXPECT_THROW(GL::gluOrtho2D(0, 1, 0, 1), misc::qvException);
}

TEST(FunctionTable, FallsBackOnTheExtensionNames)
{
    const test::GLContext context;
    const qvGLContextWrapper wrapper(FreshKey());
    // The address must be fetched before the import is redirected. It is static because a lambda
    // that becomes a plain function pointer cannot capture a local variable.
    static const PROC extension = ::wglGetProcAddress("glBindBufferARB");
    ASSERT_NE(extension, nullptr);
    const test::ScopedImport oldDriver(
        __imp_wglGetProcAddress,
        +[](const char* name) { return std::string_view(name) == "glBindBufferARB" ? extension : nullptr; });

    GL::InitializeIfNeeded(GL::GetCurrent());
    EXPECT_EQ(GL::GetCurrent().GetLoaded("glBindBuffer"), reinterpret_cast<GL::Function>(extension));
    // The imitated driver knows neither name of this function, so its entry stays null.
    EXPECT_EQ(GL::GetCurrent().GetLoaded("glBufferData"), nullptr);
}

TEST(FunctionTable, ClassesVersions)
{
    const std::pair<const char*, int> cases[] = {{"0.9", 1},   {"1.3.2", 1}, {"1.4 beta", 2}, {"1.5", 3},
                                                 {"2.1.0", 3}, {"1", 1},     {"x.y", 1},      {"", 1}};
    // Only the characters at 0 and 2 count: 1.4 beta gives 1 and 4, which is class 2. Texts
    // without usable digits fall into class 1.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(opengl::VersionClassOf(opengl::DigitAt(text, 0), opengl::DigitAt(text, 2)), expected) << text;
}

TEST(ContextKey, IsOrderedBySignedHandlesAndNotByThread)
{
    EXPECT_LT((qvGLContextKey{9, 0x80000000, 0}), (qvGLContextKey{1, 1, 0}));
    EXPECT_LT((qvGLContextKey{0xFFFFFFFF, 1, 0}), (qvGLContextKey{1, 1, 0}));
    EXPECT_EQ((qvGLContextKey{1, 2, 3}), (qvGLContextKey{1, 2, 4}));
}

TEST(ContextWrapper, SelectsOneContextUntilItsLastWrapperGoes)
{
    const test::GLContext first;
    test::Reports reports;
    std::optional<qvGLContextWrapper> outer(std::in_place);
    GL::glFinish();
    const GL* table = &GL::GetCurrent();
    // This temporary ends at once. It is for the context already selected, so it is accepted
    // silently and its end leaves the selection in place.
    qvGLContextWrapper{};

    const test::GLContext second;
    // Now the second context is current, so this wrapper asks for a different one. It is refused
    // with a report and the first table stays selected.
    qvGLContextWrapper{};
    EXPECT_EQ(&GL::GetCurrent(), table);
    EXPECT_THAT(reports.Take(),
                ElementsAre("Only one instance of qvGLContextWrapper is allowed to exist at any given moment\n"));

    outer.reset();
    GL::GetCurrent();
    EXPECT_THAT(reports.Take(), ElementsAre(kNotSelected));
    outer.emplace();
    EXPECT_NE(&GL::GetCurrent(), table);

    first.MakeCurrent();
    // The old wrapper is destroyed before the new one is built, which frees the selection. The
    // first context gets its old table back, with glFinish still loaded.
    outer.emplace();
    EXPECT_TRUE(GL::GetCurrent().GetLoaded("glFinish"));
}

TEST(ContextWrapper, LeavesTheSelectionToTheWrappersThatMadeIt)
{
    test::Reports reports;
    const qvGLContextKey first = FreshKey();
    const qvGLContextKey second = FreshKey();
    std::optional<qvGLContextWrapper> ofFirst(std::in_place, first);
    std::optional<qvGLContextWrapper> refused(std::in_place, second);
    ofFirst.reset();
    std::optional<qvGLContextWrapper> ofSecond(std::in_place, second);
    const GL* table = &GL::GetCurrent();
    EXPECT_THAT(reports.Take(),
                ElementsAre("Only one instance of qvGLContextWrapper is allowed to exist at any given moment\n"));

    // The refused wrapper has the same key as the current selection but did not make it, so its
    // end must not release it.
    refused.reset();
    EXPECT_EQ(&GL::GetCurrent(), table);
    EXPECT_THAT(reports.Take(), IsEmpty());
    ofSecond.reset();
    GL::GetCurrent();
    EXPECT_THAT(reports.Take(), ElementsAre(kNotSelected));
}

TEST(ContextWrapper, ReportsAnInvalidKeyAndNeverThrowsFromItsDestructor)
{
    test::Reports reports;
    std::optional<qvGLContextWrapper> inert(std::in_place);
    // From here on any reported error throws. An exception leaving the destructor would end the
    // program, so the reset below must only write its report.
    VerifierUtil::GetErrorHandler().SetMode(test::ErrorMode::Throw);
    inert.reset();

    EXPECT_THAT(reports.Take(),
                ElementsAre("Cannot create an instance of qvGLContextWrapper without a valid OpenGL context\n",
                            "Cannot delete an instance of qvGLContextWrapper without a valid OpenGL context\n"));
    EXPECT_THROW(qvGLContextWrapper{}, misc::qvException);
}

TEST(GLLock, NestsAndKeepsOtherThreadsOut)
{
    std::atomic<int> inside = 0;
    const auto work = [&] {
        for (int round = 0; round < 50; ++round)
        {
            const GL::ScopedLock outer;
            // The inner lock is released at once, and that must not open the outer one to the
            // other thread.
            GL::ScopedLock{};
            // The counter reads 1 only while no other thread is inside; the sleep below gives the
            // other one time to get in if the lock fails.
            EXPECT_EQ(++inside, 1);
            ::Sleep(1);
            --inside;
        }
    };
    // The thread joins when it goes out of scope, before the counter and the lambda it uses are
    // destroyed.
    const std::jthread other(work);
    work();
}

} // namespace
