// Drives qvVerifierGui.dll as a host does: by name, with none of its code linked in.
#include "foundation/errors/qvException.h"
#include "platform/host_api/qvQuorvexDeviationReport.h"
#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "platform/windowing/MessageLoop.h"
#include "tests/doubles/ScriptedHost.h"
#include "tests/support/Exported.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PrintText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class PluginDll : public testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(m_plugin, nullptr); }
    ~PluginDll() override { ::FreeLibrary(m_plugin); }

    void Initialise(const std::filesystem::path& resourceLibrary, std::uint64_t instanceCount)
    {
        EXPORTED(m_plugin, InitVerifierGUIFacade)(resourceLibrary.wstring(), m_host.frame.Handle(), instanceCount);
    }

    misc::qvException RefusalOf(const std::filesystem::path& resourceLibrary)
    {
        return test::Thrown<misc::qvException>([&] { Initialise(resourceLibrary, 1); });
    }

    qvQuorvexVerifierGUI* Attach(qvQuorvexVerifier& verifier, qvQuorvexView& view)
    {
        qvQuorvexVerifierGUI* gui = EXPORTED(m_plugin, CreateVerifierGUIFacade)();
        gui->AttachVerifier(&verifier, &view, 0, (m_folder / "job.nc").wstring());
        gui->RefreshFromHost();
        gui->OnVerifierReady();
        return gui;
    }

    qvQuorvexVerificationParams Stored(const char* file, const wchar_t* section = L"verifier") const
    {
        return {(m_folder / file).wstring(), section, true, false};
    }
    int StoredUnits(const char* file, const wchar_t* section) const
    {
        return Stored(file, section).GetDisplayUnitSystem();
    }

    const std::filesystem::path m_texts = test::BesideProgram("qvVerifierTexts.dll");
    test::TempFolder m_folder;
    test::ScriptedHost m_host{m_folder.Path().wstring()};
    test::ModalAnswers m_user;
    HMODULE m_plugin = ::LoadLibraryW(test::BesideProgram("qvVerifierGui.dll").c_str());
};

std::vector<std::string> ExportedNames(HMODULE module)
{
    const auto* base = reinterpret_cast<const char*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    const auto* nameOffsets = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);

    std::vector<std::string> names(exports->NumberOfFunctions);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        names.at(i) = base + nameOffsets[i];
    return names;
}

TEST_F(PluginDll, ExportsExactlyItsFiveFunctions)
{
    EXPECT_THAT(ExportedNames(m_plugin),
                testing::UnorderedElementsAre("InitVerifierGUIFacade", "CreateVerifierGUIFacade",
                                              "FreeVerifierGUIFacade", "DestroyVerifierGUIFacade",
                                              "GetVerifierCoreVersion"));
    EXPECT_EQ(EXPORTED(m_plugin, GetVerifierCoreVersion)(), 117964801u);
}

TEST_F(PluginDll, ServesTwoInstancesFromLoadToUnload)
{
    Initialise(m_texts, 2);
    qvQuorvexVerifierGUI* first = Attach(m_host.verifier, m_host.view);
    qvQuorvexVerifierGUI* second = Attach(m_host.secondVerifier, m_host.secondView);
    m_host.guiService.RestoreLayout();
    m_host.frame.ShowWindow(SW_SHOW);
    MessageLoop::PumpPending();
    MessageLoop::UpdateWindows();
    EXPECT_THAT(m_host.frame.GetPaneMenuItems(),
                testing::AllOf(testing::SizeIs(6), testing::Each(testing::Field(&host::MenuItem::checked, true))));

    first->EnableGougeLabels(true);
    qvQuorvexDeviationReport report{
        {{.deviation = -0.5f, .operationNumber = 20, .toolNumber = 2}, {.instanceIndex = 1}}};
    m_host.hostFacade.Notify([&](host::Facade::Handler& handler) { handler.OnGougeReport(report); });
    ASSERT_THAT(m_host.LabelNames(m_host.view), ElementsAre("gouge_op1tool2"));
    EXPECT_THAT(m_host.Labels(m_host.view)[0].data.text.ToUtf8(), testing::HasSubstr("Deviation: -0.5"));
    EXPECT_THAT(m_host.LabelNames(m_host.secondView), ElementsAre("(gouge_)"));

    second->SetDisplayUnits(measures::kUnitsInch);
    second->SaveParams((m_folder / "copy.ini").wstring(), false);
    EXPECT_EQ(StoredUnits("copy.ini", L"verifier1"), measures::kUnitsInch);
    EXPECT_EQ(first->GetIniFilePath(), (m_folder / "job.ini").wstring());

    EXPORTED(m_plugin, FreeVerifierGUIFacade)(second);
    EXPORTED(m_plugin, FreeVerifierGUIFacade)(first);
    EXPECT_EQ(m_host.hostFacade.GetHandlerCount(), 0u);
    EXPECT_EQ(StoredUnits("job.ini", L"verifier"), measures::kUnitsMetric);
    EXPECT_EQ(StoredUnits("job.ini", L"verifier1"), measures::kUnitsInch);

    EXPORTED(m_plugin, DestroyVerifierGUIFacade)();
    EXPECT_EQ(m_host.guiService.CountLiveObjects(), 0u);
    EXPECT_THAT(m_host.frame.GetPaneMenuItems(), IsEmpty());
    EXPECT_THAT(m_user.BoxTexts(), IsEmpty());

    // Nothing that the host still holds may lead into the unloaded DLL.
    ::FreeLibrary(std::exchange(m_plugin, nullptr));
    EXPECT_EQ(::GetModuleHandleW(L"qvVerifierGui.dll"), nullptr);
    m_host.frame.RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    MessageLoop::UpdateWindows();
    m_host.guiService.SaveLayout();
}

// The lengths that a load hands over or keeps: the offset, the part points, a tolerance, a resolution.
struct LoadedLengths
{
    float offset = 0;
    std::vector<cadcam::qvTPoint3d<float>> partPoints;
    float fluteTolerance = 0;
    double resolution = 0;

    static LoadedLengths From(const qvQuorvexVerificationParams& params)
    {
        return {params.GetGEOffsetToTarget(), params.GetPartPoints(), params.GetFluteTolerance(),
                params.GetSTLResolutionForManualSave()};
    }
    LoadedLengths Times(float factor) const
    {
        LoadedLengths scaled = *this;
        scaled.offset *= factor;
        for (auto& point : scaled.partPoints)
            point = {point.x * factor, point.y * factor, point.z * factor};
        scaled.fluteTolerance *= factor;
        scaled.resolution *= factor;
        return scaled;
    }
};

void ExpectNear(const LoadedLengths& actual, const LoadedLengths& expected)
{
    const auto expectClose = [](double value, double wanted, const char* what) {
        EXPECT_NEAR(value, wanted, 1e-5 * std::abs(wanted)) << what;
    };
    expectClose(actual.offset, expected.offset, "offset");
    ASSERT_EQ(actual.partPoints.size(), expected.partPoints.size());
    for (std::size_t i = 0; i < actual.partPoints.size(); ++i)
    {
        for (const float cadcam::qvTPoint3d<float>::*axis :
             {&cadcam::qvTPoint3d<float>::x, &cadcam::qvTPoint3d<float>::y, &cadcam::qvTPoint3d<float>::z})
            expectClose(actual.partPoints[i].*axis, expected.partPoints[i].*axis, "part point");
    }
    expectClose(actual.fluteTolerance, expected.fluteTolerance, "flute tolerance");
    expectClose(actual.resolution, expected.resolution, "resolution");
}

TEST_F(PluginDll, AHostInInchesGetsInInchesWhatASettingsFileInMillimetresHolds)
{
    qvQuorvexVerificationParams written = Stored("job.ini");
    written.SetDisplayUnitSystem(measures::kUnitsMetric);
    written.SetGEOffsetToTarget(0.254f);
    written.SetPartPoints({{25.4f, 50.8f, 2.54f}, {76.2f, 0, 12.7f}});
    written.SetFluteTolerance(0.127f);
    written.SetSTLResolutionForManualSave(0.254);
    written.WriteToIni();
    const LoadedLengths millimetres = LoadedLengths::From(written);
    const LoadedLengths inches = millimetres.Times(1 / 25.4f);

    m_host.hostFacade.SetDisplayUnitSystem(measures::kUnitsInch);
    Initialise(m_texts, 1);
    qvQuorvexVerifierGUI* gui = Attach(m_host.verifier, m_host.view);
    // A host may still say its units after the load: nothing is converted twice.
    gui->SetDisplayUnits(measures::kUnitsInch);

    host::VerificationService& service = m_host.hostFacade.GetVerificationService();
    std::vector<cadcam::qvTPoint3d<float>> labelled;
    for (const host::Label& label : m_host.Labels(m_host.view))
        if (label.name.ToUtf8().starts_with("part_"))
            labelled.insert(labelled.end(), label.data.positions.begin(), label.data.positions.end());
    const std::vector<std::string> tolerances = m_host.log.Only({"SetFluteTolerance"});
    ASSERT_THAT(tolerances, testing::SizeIs(1));
    const float handedTolerance = std::stof(tolerances[0].substr(tolerances[0].find('(') + 1));
    ExpectNear({service.GetOffsetToTarget(0), labelled, handedTolerance, inches.resolution}, inches);
    gui->SaveParams((m_folder / "inches.ini").wstring(), false);
    EXPECT_EQ(Stored("inches.ini").GetDisplayUnitSystem(), measures::kUnitsInch);
    ExpectNear(LoadedLengths::From(Stored("inches.ini")), inches);

    // An ordinary change: the host converts its offset, the plug-in what it keeps.
    m_host.hostFacade.SetDisplayUnitSystem(measures::kUnitsMetric);
    service.SetOffsetToTarget(service.GetOffsetToTarget(0) * 25.4f, 0);
    gui->SetDisplayUnits(measures::kUnitsMetric);
    gui->SaveParams((m_folder / "millimetres.ini").wstring(), false);
    EXPECT_EQ(Stored("millimetres.ini").GetDisplayUnitSystem(), measures::kUnitsMetric);
    ExpectNear(LoadedLengths::From(Stored("millimetres.ini")), millimetres);

    EXPORTED(m_plugin, FreeVerifierGUIFacade)(gui);
    EXPORTED(m_plugin, DestroyVerifierGUIFacade)();
}

TEST_F(PluginDll, AMissingResourceLibraryIsRefusedAndCanBeMadeGood)
{
    const misc::qvException refusal = RefusalOf(m_folder / "missing.dll");
    EXPECT_EQ(refusal.GetMessage(), L"Verifier GUI resource .dll file was not found");
    EXPECT_EQ(refusal.GetCode(), 0u);
    EXPECT_EQ(m_host.guiService.CountLiveObjects(), 0u);

    Initialise(m_texts, 1);
    EXPECT_EQ(m_host.frame.GetPaneMenuItems().size(), 3u);
    EXPORTED(m_plugin, DestroyVerifierGUIFacade)();
}

TEST_F(PluginDll, AResourceLibraryInAFolderOutsideTheCodePageIsTaken)
{
    const std::filesystem::path texts = m_folder / L"\u6F22\u5B57 \u00DF" / "texts.dll";
    std::filesystem::create_directory(texts.parent_path());
    std::filesystem::copy_file(m_texts, texts);

    Initialise(texts, 1);
    EXPECT_EQ(m_host.frame.GetPaneMenuItems().size(), 3u);
    EXPORTED(m_plugin, DestroyVerifierGUIFacade)();
}

TEST_F(PluginDll, AFileThatIsNoLibraryIsRefused)
{
    EXPECT_EQ(RefusalOf(m_folder.Write("broken.dll", "no library")).GetCode(), 3601u);
    EXPORTED(m_plugin, DestroyVerifierGUIFacade)();
    EXPECT_EQ(m_host.guiService.CountLiveObjects(), 0u);
}

TEST_F(PluginDll, ALibraryWithoutTheTextsIsRefused)
{
    EXPECT_EQ(RefusalOf(test::BesideProgram("qvKeltApp.dll")).GetCode(), 3605u);
    EXPORTED(m_plugin, DestroyVerifierGUIFacade)();
    EXPECT_EQ(m_host.guiService.CountLiveObjects(), 0u);
}

} // namespace
