/*
 * Drives the application object from its start to its quit code, and checks that a library's
 * module state is kept apart from the program's. App passes its start on to a function that the
 * test sets, and UpdatedWindow does the same with its idle update, so a test can throw or quit
 * from inside Run. ModalAnswers is set up before Run and records the boxes that appear.
 */
#include "platform/windowing/CWinApp.h"
#include "tests/platform/windowing/TestWindows.h"

using namespace test;

namespace
{

class UpdatedWindow : public CWnd
{
public:
    void OnIdleUpdate() override { update(); }

    // Called without a check, so a test must set it before the loop can fall idle; an empty
    // function would throw an error of its own.
    std::function<void()> update;
};

class App : public CWinApp
{
public:
    App() : CWinApp("Sample") {}

    bool InitInstance() override { return init(); }
    CString DescribeCurrentError() const override { return "Described"; }

    std::function<bool()> init;
};

} // namespace

TEST(Application, UpdatesVisibleWindowsWhenIdleAndShowsALastingFaultOnce)
{
    const ModalAnswers user;
    UpdatedWindow shown;
    UpdatedWindow hidden;
    hidden.update = [] { ADD_FAILURE() << "A hidden window was updated."; };
    // The posted WM_NULL gives the loop something to do, after which it falls idle and updates
    // again. The third update asks to quit with 7. Every update throws, yet a single box is
    // expected.
    shown.update = [&, count = 0]() mutable {
        if (++count == 3)
            ::PostQuitMessage(7);
        shown.PostMessage(WM_NULL);
        throw Fault();
    };
    App app;
    app.init = [&] { return CreateTopLevel(shown) && hidden.Create(nullptr, "", WS_CHILD, kSomeRect, shown); };

    EXPECT_EQ(app.Run(), 7);

    ASSERT_THAT(user.BoxTexts(), ElementsAre("Described"));
    EXPECT_EQ(user.Boxes()[0].caption, "Sample");
}

TEST(Application, AFailedStartIsShownAndEndsTheProgram)
{
    const ModalAnswers user;
    App app;
    app.init = []() -> bool { throw Fault(); };

    EXPECT_EQ(app.Run(), 1);
    EXPECT_THAT(user.BoxTexts(), ElementsAre("Described"));
}

TEST(ModuleStates, ALibraryHasItsOwnApplicationObjectAndResources)
{
    const HMODULE library = ::LoadLibraryA("windowing_test_library.dll");
    ASSERT_TRUE(library);
    using Inspect = ModuleState* (*)(HINSTANCE*, bool*);
    const auto inspect = reinterpret_cast<Inspect>(reinterpret_cast<void*>(::GetProcAddress(library, "Inspect")));
    HINSTANCE resourcesAtInit = nullptr;
    // Read after FreeLibrary, so it has to outlive the library.
    bool exited = false;
    ModuleState* const state = inspect(&resourcesAtInit, &exited);
    EXPECT_EQ(resourcesAtInit, library);

    // The library's template is out of reach until its module state or its resource handle is put
    // in scope, and the program's own template is out of reach within the state's scope.
    EXPECT_THROW(CDialog().Create(IDD_OF_LIBRARY, {}), std::runtime_error);
    {
        const ScopedModuleState scope(state);
        EXPECT_TRUE(CDialog().Create(IDD_OF_LIBRARY, {}));
        EXPECT_THROW(CDialog().Create(IDD_FORM, {}), std::runtime_error);
    }
    {
        const ScopedResourceHandle resources(library);
        EXPECT_TRUE(CDialog().Create(IDD_OF_LIBRARY, {}));
    }
    EXPECT_TRUE(CDialog().Create(IDD_FORM, {}));

    ::FreeLibrary(library);
    EXPECT_TRUE(exited);
}
