/*
 * Checks the lookup from a command number to its caption, tooltip and toolbar images, and from a
 * menu position to its text. ScriptedTexts replaces the text library with texts made of their
 * section and number, so a result shows which entry was looked up.
 */
#include "qvVerifierGui/core/CommandTable.h"

#include "tests/qvVerifierGui/support/ScriptedTexts.h"
#include "tests/support/PrintText.h"

#include <gtest/gtest.h>

namespace
{

// The host stores these numbers in its layouts, so they are written out here.
TEST(CommandTable, GivesEachCommandItsTextsAndImages)
{
    // Both ends of the image numbers are checked: the first small image of the normal set and the
    // last large one of the alternative set. Commands may share texts and images, as 38943 and
    // 39942 do. The last two rows have neither.
    const struct
    {
        UINT command;
        int text;
        UINT firstImage;
        UINT lastAlternativeImage;
    } cases[] = {
        {38816, 3, 1600, 1814},  {38817, 4, 1609, 1820},  {38825, 10, 1634, 1826}, {38826, 11, 1637, 1832},
        {38828, 9, 1644, 1746},  {38838, 1, 1682, 1844},  {38827, 9, 1641, 1743},  {38820, 8, 1688, 1850},
        {39943, 14, 1666, 1862}, {39944, 15, 1696, 1790}, {38821, 16, 1793, 1874}, {38823, 17, 1800, 1880},
        {39945, 18, 1699, 1886}, {39946, 19, 1903, 1914}, {39947, 20, 1915, 1926}, {38839, 24, 1927, 1932},
        {38943, 21, 1647, 1749}, {38941, 22, 1650, 1752}, {38945, 23, 1653, 1755}, {39942, 21, 1647, 1749},
        {38800, -1, ~0u, ~0u},   {38939, -1, ~0u, ~0u},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.command);
        EXPECT_EQ(CommandCaptionId(expected.command), expected.text);
        EXPECT_EQ(CommandToolTipId(expected.command), expected.text);
        // Starting from zero shows that ~0u for a command without images is really written.
        qvKeltImageIds images{};
        CommandImageIds(expected.command, false, images);
        EXPECT_EQ(images.size16.front(), expected.firstImage);
        CommandImageIds(expected.command, true, images);
        EXPECT_EQ(images.size24.back(), expected.lastAlternativeImage);
    }
}

TEST(CommandTable, TextsNeverFail)
{
    test::ScriptedTexts texts;
    // The caption still comes from the library, while the removed tooltip falls back to its
    // section and number. A command without texts gives empty ones.
    texts.Remove(kToolTipMeasurePane);
    EXPECT_EQ(CommandCaption(38942), L"VrfCommands 23");
    EXPECT_EQ(CommandToolTip(38942), L"ToolTips # 23");
    EXPECT_EQ(CommandCaption(38800), L"");
    EXPECT_EQ(CommandToolTip(38800), L"");
}

TEST(CommandTable, MenuItemsGoByPosition)
{
    const test::ScriptedTexts texts;
    const auto items = [](qvKeltMenuTextProvider provider) {
        misc::qvstring numbers;
        // Five positions are asked of each menu, more than any of them has, so a position past the
        // end must add nothing.
        for (UINT index = 0; index < 5; ++index)
            numbers += provider(index).TrimLeft(L"VrfContextMenu");
        return numbers;
    };
    EXPECT_EQ(items(ColorListMenuText), L" 5 6 7 8");
    EXPECT_EQ(items(PointListMenuText), L" 1 2");
    EXPECT_EQ(items(DistanceListMenuText), L" 3 4");
    EXPECT_EQ(items(PartListMenuText), L" 1 2");
}

} // namespace
