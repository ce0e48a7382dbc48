/*
 * Takes the verifier GUI from initialisation through attaching and freeing to destruction, against
 * the host objects of the fixture. An initialisation builds a list of controllers, an attach ties
 * a facade to a free controller, and a free gives that controller back. The tests watch this
 * shared state through the controller count, the live objects of guiService, the handlers of
 * hostFacade and the calls in the logs. The refusal tests note the state, expect an exception and
 * then compare the state again. Loaded libraries belong to the whole process, so the test that
 * loads copies of one also unloads them.
 */
#include "foundation/errors/qvException.h"
#include "foundation/resources/qvLocaleDefault.h"
#include "foundation/resources/qvResourceDll.h"
#include "platform/host_api/qvTextureDescriptor.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/qvVerifierGUIFacade.h"
#include "tests/qvVerifierGui/support/CapturedStepLog.h"
#include "tests/qvVerifierGui/support/PluginTest.h"
#include "tests/qvVerifierGui/support/ScriptedTexts.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Puts the folder into the search for libraries, after the program's own, in place of the current directory.
class ScopedDllDirectory
{
public:
    explicit ScopedDllDirectory(const std::filesystem::path& folder) { ::SetDllDirectoryW(folder.c_str()); }
    // A null argument brings back the default search order, not a folder that was set before, so
    // two of these must not be nested. The setting holds for the whole process and would otherwise
    // reach the tests that run later.
    ~ScopedDllDirectory() { ::SetDllDirectoryW(nullptr); }
    // A copy would reset the search order when it is destroyed, while the first object still
    // counts on its folder.
    ScopedDllDirectory(const ScopedDllDirectory&) = delete;
    ScopedDllDirectory& operator=(const ScopedDllDirectory&) = delete;
};

class LifeCycle : public test::PluginTest
{
protected:
    // Puts a descriptor into the verifier as if textures had been handed over, so that a test can
    // tell from a null pointer afterwards that the controller took it back.
    void HandOverTextures() { verifier.textures = &m_textures; }

private:
    qvTextureDescriptor m_textures{L"cut", 1, 1, L"uncut", 1, 1};
};

// Follows the list through the counts 0, 1, 3, 0 and 1. The controllers at the front survive each
// step, which the pointer kept in first proves, and shrinking to one leaves as many live objects
// as there were when only one had been built.
TEST_F(LifeCycle, ALaterInitialisationGrowsOrShrinksTheListFromTheBack)
{
    Initialise(0);
    EXPECT_EQ(GetControllerCount(), 0u);
    EXPECT_NE(RefreshImageSet, RefreshNeededImageSet);

    Initialise(1);
    const qvVerifierGUIController* first = &Controller();
    EXPECT_THAT(guiService.GetBoundPaneCommands(), ElementsAre(38940, 38941, 38942));
    const std::size_t objectsOfOne = guiService.CountLiveObjects();

    Initialise(3);
    const host::DockPane::Identity& pane = Pane(PaneKind::Measure, 2).GetIdentity();
    // Each instance takes three command ids in a row from 38940, and the measurement pane has the
    // last of the three. Instance 2 therefore gets 38940 + 2 * 3 + 2 = 38948, while the base id
    // stays that of instance 0, 38942.
    EXPECT_EQ(std::tuple(pane.commandId, pane.baseCommandId, pane.paneId, pane.firstInstance),
              std::tuple(38948u, 38942u, 590u, false));
    // A count of zero does not shrink a list that is already there; the three controllers stay.
    Initialise(0);
    EXPECT_EQ(GetControllerCount(), 3u);

    Initialise(1);
    EXPECT_EQ(&Controller(), first);
    // An index past the end or below zero gives null and does not throw.
    EXPECT_EQ(GetControllerByIndex(1), nullptr);
    EXPECT_EQ(GetControllerByIndex(-1), nullptr);
    EXPECT_EQ(guiService.CountLiveObjects(), objectsOfOne);
}

// Building the panes of 334 instances takes minutes, so the edge is shown by the check that the export makes first.
TEST(InstanceCount, TheLargestIsTheOneWhosePaneCommandsEndBelowTheChunkAction)
{
    EXPECT_NO_THROW(RequireInstanceCount(334));
    // Instance 333 is the last of 334, and its measurement pane gets 38940 + 333 * 3 + 2 = 39941.
    // One more instance would need ids up to 39944.
    EXPECT_EQ((PaneCommand{333, PaneKind::Measure}.GetId()), 39941u);
    // The second count is 1 when cut to 32 bits, so it is refused only if the check sees all 64
    // bits.
    for (const std::uint64_t count : {335ull, (1ull << 32) + 1})
    {
        const misc::qvException error = test::Thrown<misc::qvException>([&] { RequireInstanceCount(count); });
        EXPECT_EQ(error.GetMessage(), L"The verifier GUI takes at most 334 instances.") << count;
    }
}

// The call names both a count that is too large and another library. The error is the one about
// the count, with code 0, and the resource handle is still that of the first library, so the count
// is checked before the library is taken.
TEST_F(LifeCycle, ALargerCountIsRefusedAndChangesNothing)
{
    Initialise(2);
    Attach();
    const std::size_t objects = guiService.CountLiveObjects();
    const auto initialise = [&] {
        InitVerifierGUIFacade(test::BesideProgram("qvKeltApp.dll").wstring(), frame.Handle(), 335);
    };
    const misc::qvException error = test::Thrown<misc::qvException>(initialise);
    EXPECT_EQ(error.GetCode(), 0u);
    EXPECT_EQ(error.GetMessage(), L"The verifier GUI takes at most 334 instances.");

    EXPECT_EQ(GetControllerCount(), 2u);
    EXPECT_EQ(Controller().GetVerifier(), &verifier);
    EXPECT_EQ(guiService.CountLiveObjects(), objects);
    // While the guard lives, the current module state reports the handle of the resource library,
    // which is what the next line compares.
    const qvResourceHandleGuard resources;
    EXPECT_EQ(ModuleState::Current().GetResourceHandle(), ::GetModuleHandleW(L"qvVerifierTexts.dll"));
}

// Even without a controller an initialisation leaves two objects with the host's GUI service, so
// destroying has work to do when the list is empty.
TEST_F(LifeCycle, DestroyingTakesBackTheStateCallbacksThatACountOfZeroGave)
{
    Initialise(0);
    EXPECT_EQ(guiService.CountLiveObjects(), 2u);
    DestroyVerifierGUIFacade();
    EXPECT_EQ(guiService.CountLiveObjects(), 0u);
}

// Two attaches fill controllers 0 and 1, and Free lets go of the one attached last. Its controller
// must drop the verifier, the view and its handler, so that the third attach finds index 1 free
// and registers a handler again: the count goes 2, 1, 2.
TEST_F(LifeCycle, AFreedInstanceIsHandedOutAgainWithANewHandler)
{
    Initialise(2);
    Attach();
    Attach();
    EXPECT_EQ(Controller(1).GetVerifier(), &secondVerifier);
    EXPECT_THAT(secondLog.Only({"SetAttached", "SetActive"}), ElementsAre("SetAttached(true)", "SetActive(true)"));
    Controller(1).Activate(false);
    // Deactivating an instance does not remove its handler; only freeing it does.
    EXPECT_EQ(hostFacade.GetHandlerCount(), 2u);

    Free();
    EXPECT_EQ(Controller(1).GetVerifier(), nullptr);
    EXPECT_EQ(Controller(1).GetView(), nullptr);
    EXPECT_EQ(hostFacade.GetHandlerCount(), 1u);

    Attach();
    EXPECT_EQ(Controller(0).GetView(), &view);
    EXPECT_EQ(Controller(1).GetView(), &secondView);
    EXPECT_EQ(hostFacade.GetHandlerCount(), 2u);
}

// Walks through the ways in which an attach has no controller to take: nothing initialised, the
// only controller in use, and a facade that already has one. Freeing after a failed attach, or
// freeing null, must be harmless too.
TEST_F(LifeCycle, AnAttachThatCannotBeServedChangesNothing)
{
    DestroyVerifierGUIFacade();
    EXPECT_THROW(Attach(), misc::qvException);
    Free();

    Start();
    EXPECT_THROW(Attach(), misc::qvException);
    Free();
    FreeVerifierGUIFacade(nullptr);
    Initialise(2);
    // A second controller is free by now, so this is refused because the facade is attached
    // already. The empty second log shows that the new verifier was not even asked anything.
    EXPECT_THROW(Gui().AttachVerifier(&secondVerifier, &secondView, 0, L""), misc::qvException);

    EXPECT_EQ(GetAttachedCount(), 1u);
    EXPECT_EQ(Controller().GetVerifier(), &verifier);
    EXPECT_THAT(secondLog.All(), IsEmpty());
}

// The schemes are checked before anything is registered or written. Each round takes the scheme of
// one mode away and expects an error that names the mode's number, no handler, no new object and
// no settings file. The same facade then attaches once all schemes are there, so a refusal leaves
// it usable.
TEST_F(LifeCycle, AVerifierWithoutTheSchemeOfAModeIsRefusedAndTheFacadeMayAttachLater)
{
    using enum ColorizationMode;
    Initialise();
    const std::size_t objects = guiService.CountLiveObjects();
    const std::unique_ptr<qvQuorvexVerifierGUI, void (*)(qvQuorvexVerifierGUI*)> gui(CreateVerifierGUIFacade(),
                                                                                     FreeVerifierGUIFacade);
    const auto attach = [&] { gui->AttachVerifier(&verifier, &view, 0, (folder / "job.nc").wstring()); };
    for (const ColorizationMode mode : {Comparison, ToolNumber, OperationNumber, Length, HeightChange,
                                        OrientationChange, MarkParts, GougeExcess, RemovedMaterial})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        verifier.modeWithoutScheme = mode;
        const misc::qvException error = test::Thrown<misc::qvException>(attach);
        EXPECT_EQ(error.GetCode(), 0u);
        EXPECT_EQ(error.GetMessage(), L"The verifier has no colour scheme for colorization mode " +
                                          std::to_wstring(static_cast<int>(mode)) + L".");
        EXPECT_EQ(GetAttachedCount(), 0u);
        // Asked, and changed nothing.
        EXPECT_EQ(log.Count("GetColorScheme") + log.Count("GetHostFacade"), log.All().size());
        EXPECT_EQ(hostFacade.GetHandlerCount(), 0u);
        EXPECT_EQ(guiService.CountLiveObjects(), objects);
        EXPECT_FALSE(std::filesystem::exists(IniPath().GetWString()));
        log.Clear();
    }

    verifier.modeWithoutScheme = None;
    attach();
    EXPECT_EQ(Controller().GetVerifier(), &verifier);
    EXPECT_EQ(hostFacade.GetHandlerCount(), 1u);
}

// A verifier without a view, or the reverse, is refused, and so is a view that has no host facade.
// Passing null for both is a different case, which is accepted. The last attach shows that the
// same facade still works after three refusals.
TEST_F(LifeCycle, AnAttachWithoutAllTheHostsObjectsIsRefusedAndChangesNothing)
{
    Initialise();
    qvQuorvexVerifierGUI* gui = CreateVerifierGUIFacade();
    const auto attach = [&](qvQuorvexVerifier* withVerifier, qvQuorvexView* withView) {
        return test::Thrown<misc::qvException>(
                   [&] { gui->AttachVerifier(withVerifier, withView, 0, (folder / "job.nc").wstring()); })
            .GetMessage()
            .ToUtf8();
    };
    EXPECT_EQ(attach(&verifier, nullptr), "The verifier GUI takes a verifier and a view together.");
    EXPECT_EQ(attach(nullptr, &view), "The verifier GUI takes a verifier and a view together.");
    view.facade = nullptr;
    EXPECT_EQ(attach(&verifier, &view), "The view reports no host facade.");
    view.facade = &hostFacade;

    EXPECT_EQ(GetAttachedCount(), 0u);
    EXPECT_EQ(Controller().GetVerifier(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(IniPath().GetWString()));
    gui->AttachVerifier(&verifier, &view, 0, (folder / "job.nc").wstring());
    FreeVerifierGUIFacade(gui);
}

// The only controller belongs to the facade from Start, so the one created here stays unattached.
// Events from the host must pass without effect, as the host may send them at such a time, while
// calls that ask for a result or a change throw.
TEST_F(LifeCycle, AnUnattachedFacadeIgnoresEventsAndRefusesTheRest)
{
    using Gui = qvQuorvexVerifierGUI;
    Start();
    const std::unique_ptr<Gui, void (*)(Gui*)> gui(CreateVerifierGUIFacade(), FreeVerifierGUIFacade);
    for (const auto event : {&Gui::RefreshFromHost, &Gui::OnVerifierReady, &Gui::OnToolChange, &Gui::Deactivate})
        (*gui.*event)();

    std::vector<misc::qvstring> files;
    const std::function<void()> operations[] = {
        [&] { gui->OnPickPoint(0, 0, {}, 0, 0, 0, 0); },
        [&] { gui->EnableGougeLabels(true); },
        [&] { gui->EnableExcessLabels(true); },
        [&] { gui->SaveParams(IniPath(), false); },
        [&] { gui->ZoomIn(); },
        [&] { gui->ZoomOut(); },
        [&] { gui->RemoveAllParts(); },
        [&] { gui->ClearAll(); },
        [&] { gui->GetColorizationMode(); },
        [&] { gui->GetTextureFiles(files); },
        [&] { gui->GetIniFilePath(); },
        [&] { gui->SetChunkDetection(true); },
        [&] { gui->IsChunkDetectionOn(); },
        [&] { gui->SetDisplayUnits(measures::kUnitsInch); },
    };
    for (const auto& operation : operations)
        EXPECT_THROW(operation(), misc::qvException) << &operation - operations;
    EXPECT_THAT(log.All(), IsEmpty());
}

// The calls that need the verifier or the view throw; the others do nothing, or answer from the panels.
TEST_F(LifeCycle, AnInstanceAttachedWithNeitherVerifierNorViewRefusesWhatNeedsThem)
{
    using Gui = qvQuorvexVerifierGUI;
    Initialise();
    std::vector<misc::qvstring> files;
    // Each row gives a call and whether it needs the missing objects. SetDisplayUnits stands in
    // two rows because units that are in force already need no work, while a real change reaches
    // for the null pointer.
    const struct
    {
        const char* name;
        std::function<void(Gui&)> call;
        bool throws;
    } calls[] = {
        {"OnPickPoint", [](Gui& gui) { gui.OnPickPoint(0, 0, {}, 0, 0, 0, 0); }, false},
        {"EnableGougeLabels", [](Gui& gui) { gui.EnableGougeLabels(true); }, false},
        {"EnableExcessLabels", [](Gui& gui) { gui.EnableExcessLabels(true); }, false},
        {"IgnoredBoolEvent", [](Gui& gui) { gui.IgnoredBoolEvent(true); }, false},
        {"RefreshFromHost", [](Gui& gui) { gui.RefreshFromHost(); }, true},
        {"OnVerifierReady", [](Gui& gui) { gui.OnVerifierReady(); }, true},
        {"OnToolChange", [](Gui& gui) { gui.OnToolChange(); }, false},
        {"SaveParams", [&](Gui& gui) { gui.SaveParams(IniPath(), false); }, true},
        {"IgnoredEventA", [](Gui& gui) { gui.IgnoredEventA(); }, false},
        {"IgnoredEventB", [](Gui& gui) { gui.IgnoredEventB(); }, false},
        {"ZoomIn", [](Gui& gui) { gui.ZoomIn(); }, true},
        {"ZoomOut", [](Gui& gui) { gui.ZoomOut(); }, false},
        {"RemoveAllParts", [](Gui& gui) { gui.RemoveAllParts(); }, false},
        {"ClearAll", [](Gui& gui) { gui.ClearAll(); }, false},
        {"Deactivate", [](Gui& gui) { gui.Deactivate(); }, false},
        {"GetColorizationMode", [](Gui& gui) { gui.GetColorizationMode(); }, false},
        {"GetTextureFiles", [&](Gui& gui) { gui.GetTextureFiles(files); }, false},
        {"GetIniFilePath", [](Gui& gui) { gui.GetIniFilePath(); }, false},
        {"SetChunkDetection", [](Gui& gui) { gui.SetChunkDetection(true); }, false},
        {"IsChunkDetectionOn", [](Gui& gui) { gui.IsChunkDetectionOn(); }, false},
        {"SetDisplayUnits", [](Gui& gui) { gui.SetDisplayUnits(measures::kUnitsMetric); }, false},
        {"SetDisplayUnits to other units", [](Gui& gui) { gui.SetDisplayUnits(measures::kUnitsInch); }, true},
    };
    for (const auto& [name, call, throws] : calls)
    {
        // Each call gets a fresh facade, so that no call sees what an earlier one changed. There
        // is only one controller, so the facade has to be freed before the next round can attach.
        Gui* gui = CreateVerifierGUIFacade();
        gui->AttachVerifier(nullptr, nullptr, 0, (folder / "job.nc").wstring());
        if (throws)
            EXPECT_EQ(test::Thrown<misc::qvException>([&] { call(*gui); }).GetMessage(), L"Accessing QV_NULL pointer")
                << name;
        else
            EXPECT_NO_THROW(call(*gui)) << name;
        FreeVerifierGUIFacade(gui);
    }
    EXPECT_FALSE(std::filesystem::exists(IniPath().GetWString()));
}

// Destroying the facade layer under an attached instance must undo what the controller left with
// the host: the chunk handler, the registered handler and the textures. Otherwise the host would
// call or read through pointers to a deleted object.
TEST_F(LifeCycle, AControllerDeletedWhileAttachedLeavesNoPointerToItself)
{
    Start();
    Gui().SetChunkDetection(true);
    HandOverTextures();
    DestroyVerifierGUIFacade();
    EXPECT_FALSE(verifier.chunkHandler);
    EXPECT_EQ(hostFacade.GetHandlerCount(), 0u);
    EXPECT_EQ(verifier.textures, nullptr);

    // The facade that is left over has no hold on the controller that takes its one's place.
    Initialise();
    EXPECT_THROW(Gui().ZoomIn(), misc::qvException);
    log.Clear();
    Free();
    EXPECT_THAT(log.All(), IsEmpty());
}

// A directory in the place of the settings file makes the save fail. The exception still reaches
// the caller, but the controller is free and the host holds nothing of it by then.
TEST_F(LifeCycle, FreeingLetsGoOfTheHostEvenWhenTheSettingsCannotBeSaved)
{
    Start();
    HandOverTextures();
    std::filesystem::create_directory(IniPath().GetWString());
    EXPECT_THROW(Free(), misc::qvException);

    EXPECT_EQ(GetAttachedCount(), 0u);
    EXPECT_EQ(Controller().GetView(), nullptr);
    EXPECT_EQ(hostFacade.GetHandlerCount(), 0u);
    EXPECT_EQ(verifier.textures, nullptr);
}

// Without one of its texts the second controller cannot be finished. It stays in the list, so the
// count is 2, yet an attach is refused although the first controller is the only one in use. The
// log shows the inner step before the outer one, and the resource handle is put back despite the
// exception.
TEST_F(LifeCycle, AHalfBuiltInstanceIsLoggedNeverAttachedAndTakenDown)
{
    Start();
    test::ScriptedTexts texts;
    texts.Remove(kTextLabelUnitInch);
    const test::CapturedStepLog stepLog;
    const HINSTANCE resources = ModuleState::Current().GetResourceHandle();

    EXPECT_THROW(qvVerifierGUIFacade::InitVerifierGUI(frame.Handle(), 2), misc::qvException);
    EXPECT_EQ(stepLog.Text(), stepLog.Line(440, L"qvVerifierGUIController::CreateGUI") +
                                  stepLog.Line(130, L"qvVerifierGUIFacade::InitVerifierGUI"));
    EXPECT_EQ(ModuleState::Current().GetResourceHandle(), resources);
    EXPECT_EQ(GetControllerCount(), 2u);
    EXPECT_THROW(Attach(), misc::qvException);
}

// The texts stay with the library that was loaded first, while the resource handle moves on to the
// later one. A file that is no library fails to load and leaves the handle where it was.
TEST_F(LifeCycle, ALaterLibraryGivesTheWindowsButNotTheTexts)
{
    Initialise();
    const misc::qvstring title = GetGUIText(kTextOptionsTitle);
    const std::filesystem::path translated = test::BesideProgram("TestTextsGerman.dll");
    InitVerifierGUIFacade(translated.wstring(), frame.Handle(), 1);
    EXPECT_EQ(GetGUIText(kTextOptionsTitle), title);
    // Nor are its label formats checked, as they are not used.
    EXPECT_THAT(user.BoxTexts(), IsEmpty());

    // One that cannot be loaded changes nothing.
    EXPECT_THROW(LoadResourceModule(folder.Write("broken.dll", "no library").wstring()), misc::qvException);
    const qvResourceHandleGuard resources;
    EXPECT_EQ(ModuleState::Current().GetResourceHandle(), ::GetModuleHandleW(translated.c_str()));
}

// Each refused library comes with a count of 2, and the count staying at 1 shows that the library
// is checked before the list grows. The second instance is then built without naming a library,
// and its dialog and menu must still be found.
TEST_F(LifeCycle, ALaterLibraryWithoutTheTextsIsRefusedAsTheFirstWouldBe)
{
    Initialise();
    const interact::qvLocaleIntf* handler = GetLocaleHandler().Get();
    const std::pair<std::filesystem::path, unsigned> refused[] = {{test::BesideProgram("qvKeltApp.dll"), 3605},
                                                                  {folder.Write("broken.dll", "no library"), 3601}};
    for (const auto& [library, code] : refused)
    {
        const auto initialise = [&] { InitVerifierGUIFacade(library.wstring(), frame.Handle(), 2); };
        EXPECT_EQ(test::Thrown<misc::qvException>(initialise).GetCode(), code) << library;
        EXPECT_EQ(GetControllerCount(), 1u);
        EXPECT_EQ(GetLocaleHandler().Get(), handler);
    }

    // The panes, dialogs and menus that are built afterwards come from the first library.
    qvVerifierGUIFacade::InitVerifierGUI(frame.Handle(), 2);
    Attach();
    Attach();
    MakeReady(1);
    user.OnNextDialog([](HWND dialog) { EXPECT_NE(::GetDlgItem(dialog, IDC_SECTION_NORMAL_X), nullptr); });
    EXPECT_TRUE(PanelOf(PaneKind::Options, 1).Press(ID_PARAMETERS));
    EXPECT_NE(PanelOf(PaneKind::Colorization, 1).UseMenu(IDC_COLOR_LIST, 0), std::nullopt);
    const qvResourceHandleGuard resources;
    EXPECT_EQ(ModuleState::Current().GetResourceHandle(), ::GetModuleHandleW(L"qvVerifierTexts.dll"));
}

TEST_F(LifeCycle, LoadsTheResourceLibraryThatARelativePathNamesInTheCurrentDirectory)
{
    // A search for the library would find another file of each name: beside the program or in the searched folder. A
    // name with a folder in it is not taken for a module that is loaded already, as the texts' library is.
    const std::filesystem::path library = test::BesideProgram(L"qvVerifierTexts.dll");
    const std::filesystem::path here = folder / "here";
    const std::filesystem::path searched = folder / "searched";
    const ScopedDllDirectory search(searched);
    for (const std::filesystem::path& name : {library.filename(), "texts" / library.filename()})
    {
        SCOPED_TRACE(name.string());
        for (const std::filesystem::path& place : {here, searched})
            std::filesystem::create_directories((place / name).parent_path());
        std::filesystem::copy_file(library, searched / name);
        const test::ScopedCurrentDirectory current(here);
        const auto initialise = [&] { InitVerifierGUIFacade(name.wstring(), frame.Handle(), 1); };
        // At this point the file exists only in the searched folder, so an initialisation that
        // used the library search would succeed. This check has to come before the copy into the
        // current directory.
        EXPECT_EQ(test::Thrown<misc::qvException>(initialise).GetMessage(),
                  L"Verifier GUI resource .dll file was not found");

        std::filesystem::copy_file(library, here / name);
        initialise();
        const HMODULE checked = ::GetModuleHandleW((here / name).c_str());
        ASSERT_NE(checked, nullptr);
        // The texts, and the resource handle that the dialogs and menus come from.
        EXPECT_EQ(interact::GetResourceDll()->GetModule(), checked);
        {
            const qvResourceHandleGuard resources;
            EXPECT_EQ(ModuleState::Current().GetResourceHandle(), checked);
        }

        // Both let go of the copy, so that its folder can be removed and the next name chooses the texts anew.
        Destroy();
        interact::GetResourceDll()->Unload();
        GetResourceModuleHolder() = {};
        EXPECT_EQ(::GetModuleHandleW((here / name).c_str()), nullptr);
    }
}

// The caller has its own module state in force. The event must switch to the state of guiService
// for its duration and switch back even when it ends in an exception, which the verifier raises
// here from the middle of the event.
TEST_F(LifeCycle, TheHostsModuleStateHoldsDuringAnEventAndNoLonger)
{
    Start();
    ModuleState callers(nullptr);
    const ScopedModuleState scope(&callers);
    const ModuleState* seen = nullptr;
    log.On("SetGougesAfterFF", [&] {
        seen = &ModuleState::Current();
        throw std::range_error("");
    });
    EXPECT_THROW(Gui().OnVerifierReady(), std::range_error);
    EXPECT_EQ(seen, guiService.GetModuleState());
    EXPECT_EQ(&ModuleState::Current(), &callers);
}

} // namespace
