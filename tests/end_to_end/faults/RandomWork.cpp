/*
 * Works the controls of two plug-in instances in a random but repeatable order and checks after
 * each step that the panels still agree with the host. The constructor looks up the widgets and
 * registers the panel actions; a test may add its own before it calls Run. Run draws one action at
 * a time by weight, runs it, and then checks both instances. The current index decides which
 * instance the panels, widgets and checks refer to, so actions must read it when they run. Choices
 * draw on one seeded generator, so an added or removed draw changes the rest of the sequence.
 */
#include "tests/end_to_end/faults/RandomWork.h"

#include "platform/host_api/qvQuorvexColorScheme.h"
#include "platform/windowing/MessageLoop.h"
#include "tests/end_to_end/faults/Rig.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

namespace test
{
namespace
{

using testing::AnyOf;
using testing::HasSubstr;

// An unset variable gives the fallback. Text that does not start with a number makes std::stoul
// throw out of the caller.
unsigned FromEnvironment(const char* name, unsigned otherwise)
{
    const char* const text = std::getenv(name);
    return text ? static_cast<unsigned>(std::stoul(text)) : otherwise;
}

// Reads only the control's own style bit, so a list inside a hidden pane still counts as shown.
// The checks need this, because panes are hidden at random.
bool IsShown(WindowRef control)
{
    return control.GetStyle() & WS_VISIBLE;
}

// IsWindowVisible also asks the parents, so a control in a hidden pane is not usable, as it would
// not be for a real user.
bool IsUsable(WindowRef control)
{
    return control.IsWindowVisible() && control.IsWindowEnabled();
}

} // namespace

// Both instances must have their panes by now, because their widgets are looked up here. The seed
// is declared before the generator in the class, so it is set when the generator takes it.
RandomWork::RandomWork(host::GuiService& guiService, host::Facade& facade, std::function<Instance(int)> getInstance,
                       ModalAnswers& user, std::filesystem::path folder)
    : m_guiService(guiService), m_facade(facade), m_getInstance(std::move(getInstance)), m_user(user),
      m_folder(std::move(folder)), m_seed(FromEnvironment("QV_RANDOM_SEED", 1)), m_random(m_seed)
{
    // The member itself is the loop counter because Colors() and Measure() build their panels from
    // it. The references are kept for good, so the widgets must outlive this object, even if a job
    // closes and opens again.
    for (m_index = 0; m_index < kInstanceCount; ++m_index)
    {
        m_widgets.push_back({Colors().Buttons(),
                             Measure().Buttons(),
                             Colors().Cells(),
                             Measure().Cells(),
                             Colors().List(),
                             Measure().List(),
                             {}});
        for (const int id : {IDC_POINT_LIST, IDC_DISTANCE_LIST, IDC_PART_LIST})
            m_widgets.back().measurements[id] = &Measure().List(id);
    }
    // The loop leaves the index at 2, one past the last entry of m_widgets.
    m_index = 0;

    AddOptionsActions();
    AddColorizationActions();
    AddMeasurementActions();
    Add("Turn to the other instance", 10, [this] {
        m_index = (m_index + 1) % kInstanceCount;
        // The panes may have been hidden or covered by other steps, and many actions do nothing on
        // an invisible control.
        for (const Panel& panel : {Options(), Colors(), Measure()})
        {
            panel.Pane().Show(true);
            panel.Pane().BringToFront();
        }
    });
    Add("Show or hide a pane", 2, [this] {
        const Panel panel = OneOf({Options(), Colors(), Measure()});
        // The command goes to the top-level window above the bar, wherever the pane sits at that
        // moment.
        WindowRef(::GetAncestor(panel.Bar().Handle(), GA_ROOT)).SendMessage(WM_COMMAND, panel.Command());
    });
}

// The total must stay the sum of all weights, or AnyAction could run past the end of the list. An
// action of weight 0 is never drawn.
void RandomWork::Add(const char* name, unsigned weight, std::function<void()> action)
{
    m_actions.push_back({name, weight, std::move(action)});
    m_totalWeight += weight;
}

void RandomWork::AddOptionsActions()
{
    Add("Move the accuracy slider", 10, [this] { Slide(Options().Bar(), IDC_ACCURACY_SLIDER, 1 + Below(40)); });
    Add("Choose an option", 20, [this] {
        const int id = OneOf({IDC_DATA_MODEL, IDC_FLUTE, IDC_SHAFT, IDC_ARBOR, IDC_HOLDER});
        const ComboBoxRef list(Control(Options().Bar(), id));
        list.SetCurSel(Below(list.GetCount()));
        // Setting the selection from code sends no notification, so the one that a user's choice
        // causes is sent by hand.
        Options().Bar().SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), list.Handle());
    });
    Add("Change the parameters", 5, [this] {
        // The answer is registered before the button is pressed, so that it is waiting when the
        // dialog opens. It ends with OK whatever was typed.
        m_user.OnNextDialog([this](HWND dialog) {
            Type(dialog,
                 OneOf(
                     {IDC_TARGET_OFFSET, IDC_THRESHOLD, IDC_SECTION_NORMAL_X, IDC_SECTION_NORMAL_Y, IDC_SECTION_SHIFT}),
                 AnyNumber());
            ClickButton(dialog, OneOf({IDC_SECTION_ENABLE, IDC_SHOW_FOR_UNCUT, IDC_DEFAULT}));
            if (Below(2))
                Slide(dialog, IDC_SECTION_SLIDER, Below(101));
            ClickButton(dialog, IDOK);
        });
        EXPECT_TRUE(Options().Press(ID_PARAMETERS));
    });
    Add("Save the stock", 1, [this] {
        const std::filesystem::path file = m_folder / OneOf({"stock.stl", "stock.wp"});
        // The name is free before each save. Removing a file that does not exist is no error.
        std::filesystem::remove(file);
        // The answer holds the file name by reference, so it must run before this action returns.
        m_user.OnNextDialog([&](HWND dialog) {
            TypeFileName(dialog, file.string());
            ClickButton(dialog, IDOK);
        });
        EXPECT_TRUE(Options().Press(ID_SAVE_STOCK));
    });
}

void RandomWork::AddColorizationActions()
{
    Add("Choose a colorization", 50, [this] { std::ignore = Colors().Choose(static_cast<ColorEntry>(Below(11))); });
    Add("Press a colorization button", 70, [this] {
        Own().colorButtons.Click(
            OneOf({ID_REFRESH_SCENE, ID_AUTO_ADJUST, ID_RESET_COLORS, ID_SHOW_COLLISIONS, ID_FLUTE_COLOR}));
    });
    Add("Change the range", 200, [this] {
        host::Grid& grid = Own().range;
        const int row = Below(grid.GetRowCount());
        // Tries a choice first, then half the time a spin of -2 to 2, and types a number only when
        // neither was accepted.
        if (grid.IsWindowVisible() && !grid.Choose(row, 1, Below(3)) && !(Below(2) && grid.Spin(row, 1, Below(5) - 2)))
            grid.Type(row, 1, AnyNumber());
    });

    // Wraps an action that needs a row, and skips it when the list is unusable or empty. The list
    // is looked up at each run, so it follows the turn. The action is captured by value because
    // the parameter is gone by then.
    const auto addOnRow = [this](const char* name, unsigned weight, std::function<void(CListCtrl&, int)> action) {
        Add(name, weight, [this, action] {
            if (CListCtrl& list = Own().colors; IsUsable(list) && list.GetItemCount() > 0)
                action(list, Below(list.GetItemCount()));
        });
    };
    addOnRow("Use the colours' menu", 60, [this](CListCtrl&, int row) {
        const UINT command =
            OneOf({ID_INSERT_COLOR_ABOVE, ID_INSERT_COLOR_BELOW, ID_REMOVE_SELECTED_COLORS, ID_RESET_RANGE});
        Colors().UseMenu(IDC_COLOR_LIST, command, {row});
    });
    addOnRow("Edit a colour's row", 90, [this](CListCtrl& list, int row) {
        // The drawn column may ask for a colour, so an answer is ready during the edit and
        // withdrawn after it. Below(1 << 24) covers every 24-bit colour.
        m_guiService.GetAnswers().colour = [this](COLORREF) { return static_cast<COLORREF>(Below(1 << 24)); };
        const int column = Below(list.GetColumnCount());
        std::ignore = EditCell(list, row, column, AnyNumber());
        m_guiService.GetAnswers().colour = nullptr;
    });
    addOnRow("Tick a colour's row", 40, [](CListCtrl& list, int row) {
        // The list does not have check boxes in every state, and without them there is nothing to
        // tick.
        if (list.GetExtendedStyle() & LVS_EX_CHECKBOXES)
            list.SetCheck(row, !list.GetCheck(row));
    });
}

void RandomWork::AddMeasurementActions()
{
    Add("Choose a selection mode", 50, [this] { EXPECT_TRUE(Measure().Choose(static_cast<MeasureEntry>(Below(8)))); });
    Add("Press a measurement button", 150, [this] {
        Own().measureButtons.Click(OneOf({ID_INCREASE_ZOOM, ID_DECREASE_ZOOM, ID_CHUNK_ACTION, ID_CHUNK_DETECTION,
                                          ID_APPLY_EVALUATION, ID_REMOVE_EVALUATED_PART}));
    });
    Add("Remove measurements", 80, [this] {
        // Each row keeps a list together with its own two commands, so a menu never gets the
        // command of another list.
        const auto [id, removeSelected, removeAll] =
            OneOf<std::array<int, 3>>({{IDC_POINT_LIST, ID_REMOVE_SELECTED_POINTS, ID_REMOVE_ALL_POINTS},
                                       {IDC_DISTANCE_LIST, ID_REMOVE_SELECTED_DISTANCES, ID_REMOVE_ALL_DISTANCES},
                                       {IDC_PART_LIST, ID_REMOVE_SELECTED_PARTS, ID_REMOVE_ALL_PARTS}});
        const int rows = Own().measurements.at(id)->GetItemCount();
        // Removes the selection two times in three, and everything otherwise.
        const UINT command = Below(3) ? removeSelected : removeAll;
        // The two rows may be the same. In an empty list both are 0, and the menu is used all the
        // same.
        if (IsUsable(*Own().measurements.at(id)))
            Measure().UseMenu(id, command, {Below(rows), Below(rows)});
    });
    Add("Tick a part", 80, [this] {
        const CListCtrl& list = Own().parts;
        // For an empty list Below gives 0 without drawing from the generator, and the count check
        // then stops the tick.
        if (const int row = Below(list.GetItemCount()); IsUsable(list) && list.GetItemCount() > 0)
            list.SetCheck(row, !list.GetCheck(row));
    });
    Add("Change the direction", 80, [this] {
        host::Grid& grid = Own().direction;
        const int row = Below(grid.GetRowCount());
        if (grid.IsWindowVisible() && !grid.Choose(row, 1, Below(6)))
            grid.Type(row, 1, AnyNumber());
    });
}

// Three times in four gives an ordinary number. Otherwise it gives text that is hard to parse or
// store: empty, malformed, not finite, near the limits of float, or one above the largest int.
const char* RandomWork::AnyNumber()
{
    if (Below(4))
        return OneOf({"0", "0.05", "-0.05", "0.3", "-0.7", "1", "2", "3", "7", "-4", "12.5", "45", "90"});
    return OneOf(
        {"", " ", "x", "-", "1,5", "nan", "inf", "1e-7", "-1e-44", "1e9", "2.9e38", "-2.9e38", "1e99", "2147483648"});
}

// Walks the actions in order and takes each weight off the lot until it falls below zero. With the
// first weights 10 and 20, a lot of 12 leaves 2 and then -18, so the second action is taken. The
// lot is below the total, so one is always found.
const RandomWork::Action& RandomWork::AnyAction()
{
    int lot = Below(m_totalWeight);
    return *std::ranges::find_if(m_actions, [&](const Action& action) { return (lot -= action.weight) < 0; });
}

void RandomWork::Run(unsigned defaultSteps)
{
    // A box with one of these texts is a proper refusal of odd input; any other box fails the
    // step.
    const auto isRefusal =
        AnyOf(HasSubstr("Please "), HasSubstr("no target part"), HasSubstr("deviation from the target"));
    // Counted once before the first step, so each action must leave as many live objects as it
    // found.
    const std::size_t liveObjects = m_guiService.CountLiveObjects();
    const unsigned steps = FromEnvironment("QV_RANDOM_STEPS", defaultSteps);
    for (unsigned step = 1; step <= steps && !testing::Test::HasFailure(); ++step)
    {
        const Action& action = AnyAction();
        // Written before the action runs, so it names the instance that the step started on. The
        // seed and step are what it takes to repeat a failure.
        SCOPED_TRACE(FormatCString("Seed %u, step %u, instance %d: %s", m_seed, step, m_index, action.name));
        // An exception becomes a failure with its message, and the trace above tells which step
        // threw it.
        EXPECT_EQ(ErrorOf(action.run), "");
        // Work goes on faster than the windows are painted.
        if (step % 20 == 0)
        {
            MessageLoop::PumpPending();
            MessageLoop::UpdateWindows();
        }
        // Each also accepts an empty list, so a step without boxes passes.
        EXPECT_THAT(m_user.TakeBoxTexts(), testing::Each(isRefusal));

        EXPECT_EQ(m_guiService.CountLiveObjects(), liveObjects);
        EXPECT_EQ(m_facade.GetHandlerCount(), std::size_t{kInstanceCount});
        EXPECT_TRUE(m_facade.IsRenderingAutomatic());
        // As many turns as instances bring the index back to where it was, so the checks do not
        // change whose turn it is.
        for (int turn = 0; turn < kInstanceCount; ++turn)
        {
            m_index = (m_index + 1) % kInstanceCount;
            SCOPED_TRACE(m_index);
            CheckMeasurementBar();
            CheckColorizationBar();
        }
    }
}

// Compares the selection mode, the lists and the chunk handler of the current instance with what
// the host holds.
void RandomWork::CheckMeasurementBar() const
{
    using enum SelectionMode;
    // In the order of the drop-down's entries, because the entry's index picks the mode: index 2
    // must mean Zoom.
    constexpr SelectionMode kModes[] = {Point,        Distance,   Zoom,           ChunkDetection,
                                        ChunkRemoval, PartPoints, PartEvaluation, None};
    const auto [gui, verifier, view] = Current();
    const SelectionMode mode = verifier.GetSelectionMode();
    EXPECT_EQ(mode, kModes[Own().measureButtons.GetDropDownIndex(ID_SELECTION_MODE)]);

    const std::tuple<int, SelectionMode, const wchar_t*> lists[] = {{IDC_POINT_LIST, Point, L"point_"},
                                                                    {IDC_DISTANCE_LIST, Distance, L"distance_"},
                                                                    {IDC_PART_LIST, PartPoints, L"part_"}};
    for (const auto& [id, listMode, prefix] : lists)
    {
        const auto inGroup = [&](const host::Label& label) { return label.name.GetWString().starts_with(prefix); };
        // Each row must have one label in the host's store, matched by the prefix of its name and
        // counted for this view only.
        EXPECT_EQ(std::ranges::count_if(m_facade.GetLabelStore().GetLabels(view.GetName()), inGroup),
                  Own().measurements.at(id)->GetItemCount())
            << prefix;
        EXPECT_EQ(IsShown(*Own().measurements.at(id)), mode == listMode) << prefix;
    }

    const bool marksParts = gui.GetColorizationMode() == ColorizationMode::MarkParts;
    // Any one of four reasons calls for the handler. The equality works both ways, so a handler
    // that stays after the last reason has gone fails too.
    EXPECT_EQ(verifier.HasChunkDetectionHandler(), marksParts || gui.IsChunkDetectionOn() || mode == PartEvaluation ||
                                                       Own().measurements.at(IDC_PART_LIST)->GetItemCount() > 0);
    if (mode != PartEvaluation)
        return;
    // Evaluating a part requires the parts to be marked, with at most one of them ticked.
    EXPECT_TRUE(marksParts);
    int ticked = 0;
    for (int row = 0; row < Own().parts.GetItemCount(); ++row)
        ticked += Own().parts.GetCheck(row);
    EXPECT_LE(ticked, 1);
}

void RandomWork::CheckColorizationBar() const
{
    using enum ColorizationMode;
    // Also in the order of the drop-down. TexturedWithCollisions has no entry of its own and is
    // looked up as Textured below.
    constexpr ColorizationMode kModes[] = {
        None,   ToolNumber, OperationNumber, Comparison,  HeightChange, OrientationChange,
        Length, MarkParts,  RemovedMaterial, GougeExcess, Textured};
    const auto [gui, verifier, view] = Current();
    const ColorizationMode mode = gui.GetColorizationMode();
    const ColorizationMode entry = mode == TexturedWithCollisions ? Textured : mode;
    EXPECT_EQ(entry, kModes[Own().colorButtons.GetDropDownIndex(ID_COLORIZATION_MODE)]);
    // The comparison waits for a refresh.
    if (mode != Comparison)
    {
        EXPECT_EQ(view.GetColorizationMode(), mode);
    }

    const CListCtrl& list = Own().colors;
    EXPECT_EQ(IsShown(list), entry != None && entry != Textured);
    if (!IsShown(list))
        return;
    // Modes without a colour list have returned by now. Any other must have a scheme, since the
    // pointer is dereferenced at once.
    const qvQuorvexColorScheme& scheme = *verifier.GetColorScheme(mode);
    // The user may remove the last colour of any other list.
    if (mode != MarkParts && mode != RemovedMaterial && mode != GougeExcess)
    {
        EXPECT_GT(scheme.GetEntryCount(), 0);
    }
    for (int index = 0; index < scheme.GetEntryCount(); ++index)
    {
        float key = 0, red = 0, green = 0, blue = 0;
        scheme.GetEntry(index, &key, &red, &green, &blue);
        // AnyNumber types "nan", "inf" and "1e99" into these rows, and none of them may reach the
        // scheme as a key.
        EXPECT_TRUE(std::isfinite(key)) << index;
    }
}

} // namespace test
