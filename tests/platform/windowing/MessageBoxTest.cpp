/*
 * Checks that a message box stays within the width of the screen and changes nothing in its text
 * but the line breaks. Long texts are shown through ShowMessageBox, and ModalAnswers gives back
 * both the text as displayed and, by a callback, the window while it is up. The texts are paths
 * with long pieces that have no blanks, one name with no place to break at all, and ordinary
 * words.
 */
#include "platform/windowing/Feedback.h"
#include "tests/platform/windowing/TestWindows.h"

#include <algorithm>

using namespace test;

namespace
{

// Sixteen folders of 24 characters each, after the three of the drive, make a path of 387
// characters without a single blank.
constexpr int kFolders = 16;
constexpr const char* kFolder = "folder_with_a_long_name\\";

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// What a reader sees of the text, whichever lines it was broken into.
std::string Letters(std::string text)
{
    // Only line breaks are taken out, so a blank that was lost or a character that was added still
    // shows up as a difference.
    std::erase(text, '\n');
    return text;
}

RECT WorkArea(HWND window)
{
    MONITORINFO monitor{};
    // Windows rejects the structure unless its size is filled in first.
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

} // namespace

TEST(MessageBox, FitsOnTheScreenAndBreaksALongPathAfterItsFolders)
{
    const std::string folder = "Z:\\" + Repeated(kFolder, kFolders);
    const struct
    {
        const char* what;
        std::string text;
        // Tells whether a piece without blanks is too wide for a line. The words come to 960
        // characters, but they can wrap at their blanks, so no breaks need to be added.
        bool wordsTooWide;
    } cases[] = {
        {"a path", "The file " + folder + "stock.stl could not be written.", true},
        {"a name without a break", "The file " + folder + Repeated("n", 254) + ".stl could not be written.", true},
        {"words", Repeated("The stock could not be written. ", 30), false},
    };

    for (const auto& [what, text, wordsTooWide] : cases)
    {
        ModalAnswers user;
        RECT box{};
        RECT screen{};
        // The box has to be measured while it is up, because its window is gone once
        // ShowMessageBox returns.
        user.WhileBoxShows([&](HWND shown) {
            ::GetWindowRect(shown, &box);
            screen = WorkArea(shown);
        });
        ShowMessageBox(text, MB_OK | MB_ICONERROR);

        ASSERT_EQ(user.Boxes().size(), 1u) << what;
        EXPECT_LE(Width(box), Width(screen)) << what;
        EXPECT_GE(box.left, screen.left) << what;
        EXPECT_LE(box.right, screen.right) << what;
        const std::string shown = user.Boxes().front().text;
        EXPECT_EQ(Letters(shown), Letters(text)) << what;
        // More than one break is expected where a piece is too wide, and at most one where it is
        // not.
        EXPECT_EQ(std::ranges::count(shown, '\n') > 1, wordsTooWide) << what;
    }

    // A folder's name stays whole where the line can break after its separator.
    ModalAnswers user;
    ShowMessageBox(cases[0].text);
    const std::string shown = user.BoxTexts().front();
    int wholeFolders = 0;
    // A break inside a folder's name would hide that folder from the search, so finding all 16
    // means that each break fell elsewhere.
    for (std::size_t at = shown.find(kFolder); at != shown.npos; at = shown.find(kFolder, at + 1))
        ++wholeFolders;
    EXPECT_EQ(wholeFolders, kFolders) << shown;
}

TEST(MessageBox, LeavesATextThatFitsAsItIs)
{
    ModalAnswers user;
    // The break that is already in the text has to survive too.
    const std::string text = "Chunk removal is not supported.\nPlease switch to 5-axis mode.";
    ShowMessageBox(text);
    EXPECT_THAT(user.BoxTexts(), ElementsAre(text));
}
