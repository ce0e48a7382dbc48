/*
 * Checks the resources of qvVerifierTexts.dll against the ids that the plug-in's header declares:
 * icons, toolbars, dialogs, context menus and a command string. The fixture loads the library and
 * starts GDI+ for each test. Pictures stored as PNG or as bitmaps are both turned into the same
 * plain pixel form, so that an icon can be compared with its place in a toolbar strip.
 */
#include "qvVerifierGui/resources/ResourceIds.h"
#include "win32/Win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <objidl.h>
#include <shlwapi.h>

#include <gdiplus.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace
{

struct NamedIds
{
    const char* name;
    std::vector<int> ids;
};
// #macro keeps the spelling while the braces expand it, so NAMED(IMAGES_SAVE_STOCK) holds the text
// "IMAGES_SAVE_STOCK" for failure messages along with the ids behind it.
#define NAMED(macro)                                                                                                   \
    NamedIds                                                                                                           \
    {                                                                                                                  \
#macro,                                                                                                        \
        {                                                                                                              \
            macro                                                                                                      \
        }                                                                                                              \
    }

struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // ARGB, from the top row down

    // Cuts one square out of a strip of icons that are as wide as the strip is high. In a strip 16
    // high, cell 2 begins at column 32. The index must be within the strip: one too large runs on
    // into the next row, and at() throws only past the last pixel.
    std::vector<std::uint32_t> Cell(int index) const
    {
        std::vector<std::uint32_t> cell;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < height; ++x)
                cell.push_back(pixels.at(y * width + index * height + x));
        return cell;
    }
};

class Resources : public testing::Test
{
protected:
    // A fatal assertion is of use here and not in the constructor: when it fails in SetUp, the
    // test body does not run.
    void SetUp() override
    {
        ASSERT_NE(m_library, nullptr);
        const Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&m_gdiplus, &input, nullptr), Gdiplus::Ok);
    }

    // GDI+ may be shut down here because Png keeps its GDI+ bitmap local and returns plain pixels.
    ~Resources() override
    {
        Gdiplus::GdiplusShutdown(m_gdiplus);
        ::FreeLibrary(m_library);
    }

    // Empty if there is no such resource.
    template <typename T>
    std::span<const T> Find(int id, const wchar_t* type) const
    {
        const HRSRC found = ::FindResourceW(m_library, MAKEINTRESOURCEW(id), type);
        if (!found)
            return {};
        // The span points into the loaded library and needs no freeing, but it ends with
        // FreeLibrary. Its length counts elements of T: 12 bytes read as WORD give 6.
        return {static_cast<const T*>(::LockResource(::LoadResource(m_library, found))),
                ::SizeofResource(m_library, found) / sizeof(T)};
    }

    Image Png(int id) const
    {
        const auto bytes = Find<BYTE>(id, L"PNG");
        const auto release = [](IStream* stream) { stream->Release(); };
        // Declared before the bitmap and so released after it, since GDI+ goes on reading from the
        // stream while the bitmap exists.
        const std::unique_ptr<IStream, decltype(release)> stream(::SHCreateMemStream(bytes.data(), bytes.size()));
        Gdiplus::Bitmap bitmap(stream.get());

        Image image{static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()), {}};
        // Walks row by row from the top: at a width of 16, pixel 18 is column 2 of row 1.
        for (int i = 0; i < image.width * image.height; ++i)
        {
            Gdiplus::Color color;
            bitmap.GetPixel(i % image.width, i / image.width, &color);
            image.pixels.push_back(color.GetValue());
        }
        return image;
    }

    Image Bitmap(int id) const
    {
        // LR_CREATEDIBSECTION gives a bitmap whose pixels can be read through bmBits.
        const std::unique_ptr<void, decltype(&::DeleteObject)> bitmap(
            ::LoadImageW(m_library, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION), &::DeleteObject);
        BITMAP info{};
        // A missing bitmap or one of another depth yields an empty image, which then fails the
        // size checks of the callers.
        if (!::GetObjectW(bitmap.get(), sizeof info, &info) || info.bmBitsPixel != 32)
            return {};

        Image image{info.bmWidth, info.bmHeight, {}};
        // The rows lie in memory from the bottom up, so the last one is copied first to match the
        // order of Png. At 32 bits a row has no padding, and row y starts at y * width.
        for (int y = image.height - 1; y >= 0; --y)
        {
            const auto* row = static_cast<const std::uint32_t*>(info.bmBits) + y * image.width;
            image.pixels.insert(image.pixels.end(), row, row + image.width);
        }
        return image;
    }

    // The six ids from 1694 to 1699 are read as bitmaps, the others as PNG resources.
    Image CommandImage(int id) const { return id >= 1694 && id <= 1699 ? Bitmap(id) : Png(id); }

    HMODULE m_library = ::LoadLibraryW(L"qvVerifierTexts.dll");
    ULONG_PTR m_gdiplus = 0;
};

// Two opposite mistakes are caught here. A picture with hardly anything in it fails the first
// count, which for size 16 needs more than 64 pixels that are not fully transparent. One that
// fills its whole square fails the second, which needs at least one pixel with an alpha below 64.
void ExpectIcon(const Image& image, int size)
{
    EXPECT_EQ(image.width, size);
    EXPECT_EQ(image.height, size);
    const auto painted = std::ranges::count_if(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 != 0; });
    EXPECT_GT(painted, size * size / 4) << "blank";
    EXPECT_TRUE(std::ranges::any_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 < 64; }))
        << "no transparent background";
}

TEST_F(Resources, EveryImageShowsAnIconOfItsSizeInItsOwnLook)
{
    const NamedIds sets[] = {
#include "AllImageSets.inc"
    };
    for (const auto& [name, ids] : sets)
    {
        SCOPED_TRACE(name);
        // Stops the test if a set has another length, because the sizes below go by position: the
        // first three ids are 16 pixels high, the last three 24.
        ASSERT_EQ(ids.size(), 6u);
        std::set<std::vector<std::uint32_t>> looks;
        for (std::size_t i = 0; i < ids.size(); ++i)
        {
            const Image image = CommandImage(ids[i]);
            ExpectIcon(image, i < 3 ? 16 : 24);
            // Equal pictures fall together in the set, so two ids with the same look make it
            // smaller than the list of ids.
            looks.insert(image.pixels);
        }
        EXPECT_EQ(looks.size(), ids.size());
    }

    const NamedIds panes[] = {
#include "AllPaneImages.inc"
    };
    for (const auto& [name, ids] : panes)
    {
        SCOPED_TRACE(name);
        ExpectIcon(Png(ids[0]), 16);
    }
}

TEST_F(Resources, AToolbarListsItsCommandsAndItsStripShowsThemInThatOrder)
{
    struct Button
    {
        WORD command;
        // In the order of the image sets: index 0 is the first picture of size 16 and index 3 the
        // first of size 24. These two are the ones compared with the strips.
        int images[6];
    };
    const struct
    {
        int id16;
        int id24;
        std::vector<Button> buttons;
    } toolbars[] = {
        {IDR_MAIN_TOOLBAR_16,
         IDR_MAIN_TOOLBAR_24,
         {{ID_OPTIONS_PANE, {IMAGES_OPTIONS_PANE}},
          {ID_COLORIZATION_PANE, {IMAGES_COLORIZATION_PANE}},
          {ID_MEASURE_PANE, {IMAGES_MEASURE_PANE}}}},
        {IDR_OPTIONS_TOOLBAR_16,
         IDR_OPTIONS_TOOLBAR_24,
         {{ID_SAVE_STOCK, {IMAGES_SAVE_STOCK}}, {ID_PARAMETERS, {IMAGES_PARAMETERS}}}},
        {IDR_COLORIZATION_TOOLBAR_16,
         IDR_COLORIZATION_TOOLBAR_24,
         {{ID_COLORIZATION_MODE, {IMAGES_COLORIZATION_MODE}},
          {ID_REFRESH_SCENE, {IMAGES_REFRESH_SCENE}},
          {ID_AUTO_ADJUST, {IMAGES_AUTO_ADJUST}},
          {ID_RESET_COLORS, {IMAGES_RESET_COLORS}},
          {ID_NO_ADJUSTMENT, {IMAGES_NO_ADJUSTMENT}},
          {ID_SHOW_COLLISIONS, {IMAGES_SHOW_COLLISIONS}},
          {ID_FLUTE_COLOR, {IMAGES_FLUTE_COLOR}}}},
        {IDR_MEASURE_TOOLBAR_16,
         IDR_MEASURE_TOOLBAR_24,
         {{ID_SELECTION_MODE, {IMAGES_SELECTION_MODE}},
          {ID_INCREASE_ZOOM, {IMAGES_INCREASE_ZOOM}},
          {ID_DECREASE_ZOOM, {IMAGES_DECREASE_ZOOM}},
          {ID_CHUNK_ACTION, {IMAGES_CHUNK_ACTION}},
          {ID_APPLY_EVALUATION, {IMAGES_APPLY_EVALUATION}},
          {ID_REMOVE_EVALUATED_PART, {IMAGES_REMOVE_EVALUATED_PART}},
          {ID_CHUNK_DETECTION, {IMAGES_CHUNK_DETECTION}}}},
    };
    const wchar_t* const toolbarType = MAKEINTRESOURCEW(241);

    for (const auto& [id16, id24, buttons] : toolbars)
        for (const WORD size : {16, 24})
        {
            const int id = size == 16 ? id16 : id24;
            SCOPED_TRACE(id);
            const Image strip = Bitmap(id);
            const auto count = static_cast<WORD>(buttons.size());
            // One cell per button and no spare ones. The assertion also keeps the Cell calls below
            // within the strip.
            ASSERT_EQ(strip.width, size * count);

            // The toolbar resource is a row of words: 1, the width and height of a button, the
            // number of buttons, then their commands. For the options toolbar at 16 that is 1, 16,
            // 16, 2, ID_SAVE_STOCK, ID_PARAMETERS. A separator would be an extra word and fail the
            // comparison.
            std::vector<WORD> expected{1, size, size, count};
            for (int i = 0; i < count; ++i)
            {
                expected.push_back(buttons[i].command);
                // Compared inside EXPECT_TRUE, so that a failure prints the index of the button
                // and not two lists of pixels.
                EXPECT_TRUE(strip.Cell(i) == CommandImage(buttons[i].images[size == 16 ? 0 : 3]).pixels) << i;
            }
            const auto words = Find<WORD>(id, toolbarType);
            EXPECT_EQ(std::vector(words.begin(), words.end()), expected);
        }
}

// Creating a dialog fails if its template uses a window class that is not registered, so the
// common controls are initialised before the first one.
TEST_F(Resources, EveryTemplateMakesADialogAndEveryControlIsInOne)
{
    ::InitCommonControls();
    // An invisible window that owns the dialogs. Destroying it at the end destroys them too, so
    // they need no clean-up of their own.
    const HWND parent = ::CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    std::vector<HWND> dialogs;
    for (const int id :
         {IDD_OPTIONS_BAR, IDD_MEASURE_BAR, IDD_COLORIZATION_BAR, IDD_COLOR_LIST, IDD_SAVE_STOCK, IDD_PARAMETERS})
    {
        dialogs.push_back(::CreateDialogParamW(m_library, MAKEINTRESOURCEW(id), parent, nullptr, 0));
        EXPECT_NE(dialogs.back(), nullptr) << id;
    }

    const NamedIds controls[] = {
#include "AllControls.inc"
    };
    // One dialog that holds the control is enough. If a dialog could not be made, its handle is
    // null and GetDlgItem finds nothing in it, so its controls are reported by name as well.
    for (const NamedIds& control : controls)
        EXPECT_TRUE(std::ranges::any_of(dialogs, [&](HWND dialog) { return ::GetDlgItem(dialog, control.ids[0]); }))
            << control.name;
    ::DestroyWindow(parent);
}

// The items get their texts by position, so another order would put "Remove all" on the wrong command.
TEST_F(Resources, ContextMenusHoldTheirCommandsInTheOrderOfTheirTexts)
{
    const std::pair<int, std::vector<UINT>> menus[] = {
        {IDR_COLOR_LIST_MENU,
         {ID_INSERT_COLOR_ABOVE, ID_INSERT_COLOR_BELOW, ID_REMOVE_SELECTED_COLORS, ID_RESET_RANGE}},
        {IDR_POINT_LIST_MENU, {ID_REMOVE_SELECTED_POINTS, ID_REMOVE_ALL_POINTS}},
        {IDR_DISTANCE_LIST_MENU, {ID_REMOVE_SELECTED_DISTANCES, ID_REMOVE_ALL_DISTANCES}},
        {IDR_PART_LIST_MENU, {ID_REMOVE_SELECTED_PARTS, ID_REMOVE_ALL_PARTS}},
    };
    for (const auto& [id, expected] : menus)
    {
        const HMENU menu = ::LoadMenuW(m_library, MAKEINTRESOURCEW(id));
        // A context menu is stored as a menu whose first entry is the popup, and the commands are
        // in that popup.
        const HMENU popup = ::GetSubMenu(menu, 0);
        std::vector<UINT> commands;
        // GetMenuItemID gives 0 for a separator, so one added to a menu would show up as a
        // difference. Destroying the outer menu afterwards takes the popup with it.
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i)
            commands.push_back(::GetMenuItemID(popup, i));
        EXPECT_EQ(commands, expected) << id;
        ::DestroyMenu(menu);
    }
}

TEST_F(Resources, ThePlugInsStringsSurviveBesideTheLibrarysTexts)
{
    // Filled with zeros, so that a string which cannot be loaded compares as empty text.
    char text[100] = {};
    ::LoadStringA(m_library, ID_SAVE_STOCK, text, sizeof text);
    EXPECT_STREQ(text, "Save stock\nSave");
}

} // namespace
