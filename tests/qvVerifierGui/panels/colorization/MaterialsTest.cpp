/*
 * Checks the textured modes, which depend on two image files and on the machine kind, and the
 * flute colours, which tools borrow from the rows of the colour list. The texture tests add or
 * remove the images and follow the mode and the descriptor that the verifier is given. The flute
 * tests step through operations, toggle the flute button and read the colours of two tools from
 * the machine definition. In both, what was lent has to be taken back when the mode, the operation
 * or the job changes.
 */
#include "tests/qvVerifierGui/panels/colorization/ColorizationTest.h"

namespace test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

using Textures = ColorizationTest;

TEST_F(Textures, AStoredTexturedModeNeedsBothImagesAndTheRightDataModel)
{
    // Runs one full job: store the mode, attach, report ready, read the mode in use, free. Each
    // call therefore starts from the stored parameters and not from the mode of the call before.
    const auto modeAfterLoading = [&](ColorizationMode stored) {
        StoreParams([&](Params& params) { params.SetWorkpieceDrawModes(stored); });
        // Without RefreshFromHost, which a host need not call first.
        Attach().OnVerifierReady();
        const ColorizationMode mode = view.colorizationMode;
        // The textured entry is on offer only while it can be used, which makes eleven entries
        // instead of ten.
        EXPECT_EQ(Buttons().GetDropDownItems(ID_COLORIZATION_MODE).size(), IsTextured(mode) ? 11u : 10u);
        Free();
        return mode;
    };
    Initialise();
    EXPECT_EQ(modeAfterLoading(ColorizationMode::Default), OperationNumber);
    EXPECT_EQ(modeAfterLoading(TexturedWithCollisions), OperationNumber);
    AddTextures();
    EXPECT_EQ(modeAfterLoading(ColorizationMode::Default), Textured);
    EXPECT_EQ(modeAfterLoading(TexturedWithCollisions), TexturedWithCollisions);
    // The hook changes the machine kind just as it is asked for. Both images are still there, so
    // the machine kind alone rules the textured mode out.
    log.On("GetMachineKind", [&] { view.machineKind = MachineKind::ThreeAxis; });
    EXPECT_EQ(modeAfterLoading(Textured), OperationNumber);
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

TEST_F(Textures, OneDescriptorServesBothTexturedModesAndGoesWithThem)
{
    AddTextures();
    // Four different sizes, so that a mix-up of width and height, or of cut and uncut, shows in
    // the descriptor.
    StoreParams([](Params& params) {
        params.SetTextureCutWidth(1);
        params.SetTextureCutHeight(2);
        params.SetTextureUnCutWidth(3);
        params.SetTextureUnCutHeight(4);
    });
    Start();
    RestartWithNewVerifier();
    std::vector<misc::qvstring> files;
    Gui().GetTextureFiles(files);
    ASSERT_THAT(files, ElementsAre((folder / "wood_cut.bmp").wstring(), (folder / "wood_uncut.png").wstring()));

    Choose(Textured);
    ASSERT_TRUE(verifier.textures);
    EXPECT_EQ(*verifier.textures, qvTextureDescriptor(files[0], 1, 2, files[1], 3, 4));
    log.Clear();
    Click(ID_SHOW_COLLISIONS);
    EXPECT_EQ(view.colorizationMode, TexturedWithCollisions);
    EXPECT_TRUE(Buttons().GetButton(ID_SHOW_COLLISIONS).checked);
    // Switching the collisions on hands a descriptor over once, and the log shows that it is not a
    // null one.
    EXPECT_THAT(log.Only({"SetTextureDescriptor"}), ElementsAre("SetTextureDescriptor(textures)"));
    EXPECT_TRUE(hostFacade.GetVerificationService().GetSettings(0).textured);

    Choose(None);
    EXPECT_EQ(verifier.textures, nullptr);
    EXPECT_FALSE(hostFacade.GetVerificationService().GetSettings(0).textured);
}

TEST_F(Textures, TheNextJobGetsADescriptorOfItsOwn)
{
    AddTextures();
    Start();
    Choose(Textured);
    Free();
    // Stored between Free and Attach, so a descriptor kept from the first job would still have the
    // old width and not 77.
    StoreParams([](Params& params) { params.SetTextureCutWidth(77); });
    Attach();
    MakeReady();
    ASSERT_TRUE(verifier.textures);
    EXPECT_EQ(verifier.textures->cutWidth, 77);
}

TEST_F(Textures, ALostImageIsTakenFromTheVerifierAndTheModeFallsBackSilently)
{
    AddTextures();
    Start();
    Choose(Textured);
    std::filesystem::remove(folder / "wood_uncut.png");
    // Starts with an entry, to show that the call empties the list when an image is missing and
    // does not just add nothing.
    std::vector<misc::qvstring> files{L"stale"};
    Gui().GetTextureFiles(files);
    EXPECT_THAT(files, IsEmpty());
    EXPECT_EQ(verifier.textures, nullptr);

    Click(ID_SHOW_COLLISIONS);
    EXPECT_EQ(view.colorizationMode, OperationNumber);

    // The same when it is the entry that goes.
    AddTextures();
    Gui().RefreshFromHost();
    Choose(Textured);
    std::filesystem::remove(folder / "wood_cut.bmp");
    Gui().RefreshFromHost();
    EXPECT_EQ(view.colorizationMode, OperationNumber);
    // Position 2 in the drop-down is OperationNumber, after None and ToolNumber. The toolbar must
    // fall back together with the verifier.
    EXPECT_EQ(Buttons().GetDropDownIndex(ID_COLORIZATION_MODE), 2);
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

class FluteColors : public ColorizationTest
{
protected:
    // The colour a tool has while no row lends it one.
    static constexpr COLORREF kOwn = host::kDefaultFluteColor;

    std::vector<COLORREF> FlatAndBall()
    {
        return {hostFacade.GetMDef().GetFluteColor(L"Flat 10"), hostFacade.GetMDef().GetFluteColor(L"Ball 6")};
    }
    void GoToOperation(std::size_t index)
    {
        // The host's operation changes first, since the handler is told only that there was a
        // change and not which operation is now current.
        hostFacade.SetCurrentOperation(index);
        Notify(&qvQuorvexPluginNotificationHandler::OnChangedOperation);
    }
};

TEST_F(FluteColors, FollowTheOperationAndEveryToolGetsItsOwnBack)
{
    Start();
    const std::vector<COLORREF> rows = Swatches();
    GoToOperation(0);
    EXPECT_THAT(FlatAndBall(), ElementsAre(kOwn, kOwn));
    Click(ID_FLUTE_COLOR);
    // Operation 0 uses the flat tool, so only that one takes the colour of row 0.
    EXPECT_THAT(FlatAndBall(), ElementsAre(rows[0], kOwn));
    GoToOperation(1);
    GoToOperation(2);
    // Operation 1 coloured the ball from row 1, and it keeps that colour. Operation 2 uses the
    // flat tool again, whose colour moves from row 0 to row 2.
    EXPECT_THAT(FlatAndBall(), ElementsAre(rows[2], rows[1]));
    // The second click switches the colouring off and gives back the colours of both tools, not
    // only that of the current one.
    Click(ID_FLUTE_COLOR);
    EXPECT_THAT(FlatAndBall(), ElementsAre(kOwn, kOwn));

    Click(ID_FLUTE_COLOR);
    // A restart gives the colours back as well, although the button is still on.
    Notify(&qvQuorvexPluginNotificationHandler::OnBeginRestart);
    EXPECT_THAT(FlatAndBall(), ElementsAre(kOwn, kOwn));
}

TEST_F(FluteColors, FollowTheToolRowsThroughEditsModesAndRestarts)
{
    Start();
    Choose(ToolNumber);
    // Tool rows are sorted by number: the ball is tool 2 in row 0, and the flat is tool 5 in row
    // 1.
    const COLORREF ballRow = Swatches()[0];
    GoToOperation(1);
    Click(ID_FLUTE_COLOR);
    GoToOperation(2);
    PickColor(1, kOddColor);
    Click(ID_REFRESH_SCENE);
    EXPECT_THAT(FlatAndBall(), ElementsAre(kOddColor, ballRow));
    Choose(Length);
    // Length has no rows for tools, so there is nothing to borrow.
    EXPECT_THAT(FlatAndBall(), ElementsAre(kOwn, kOwn));

    RestartWithNewVerifier();
    Choose(ToolNumber);
    // The edited row and the button both outlast the restart. The ball has its own colour again,
    // as operation 1 has not been current since.
    EXPECT_THAT(FlatAndBall(), ElementsAre(kOddColor, kOwn));
}

TEST_F(FluteColors, AToolWithoutARowKeepsItsColor)
{
    Start();
    Choose(ToolNumber);
    // Only tool 2 gets a row. The flat tool of the current operation is number 5 and finds none.
    Controller().SetToolColors({{2, misc::qvColor(1, 0, 0)}});
    Click(ID_FLUTE_COLOR);
    EXPECT_THAT(FlatAndBall(), ElementsAre(kOwn, kOwn));
}

TEST_F(FluteColors, GoByToolJobsAndLegacyNumbers)
{
    const qvQuorvexTool flat(5, L"Flat 10", host::kFlatEndMill, 10);
    const qvQuorvexTool ball(2, L"Ball 6", host::kBallEndMill, 6);
    // The first operation lists the flat tool first but names the ball for its tool job, so the
    // ball is the one to be coloured.
    hostFacade.SetJob(
        {.operations = {{20, L"", {flat, ball}, {{L"Ball 6"}}}, {10, L"", {flat}}}, .machineFileName = {}});
    hostFacade.GetToolpathManager()->GetGraphicIniParams().SetOperationNumberLegacyMode(true);
    Start();
    Click(ID_FLUTE_COLOR);
    // In legacy mode the scheme is keyed by the operation's own number, here 20, and not by its
    // position in the job.
    EXPECT_THAT(FlatAndBall(), ElementsAre(kOwn, HostColors(OperationNumber).at(20)));
}

} // namespace
} // namespace test
