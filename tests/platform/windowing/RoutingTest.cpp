/*
 * Checks how messages, commands and notifications find their handlers. A message map holds a
 * class's own entries and refers to the map of its base, so DerivedWindow can replace some of
 * BaseWindow's handlers and inherit the others. Notifications are offered to the control first and
 * then to its dialog, and posted messages go up the chain of parents before they are dispatched.
 * The handlers write to logs or paint a cell, and the tests compare the result.
 */
#include "platform/windowing/CListCtrl.h"
#include "tests/platform/windowing/TestWindows.h"

using namespace test;

namespace
{

constexpr UINT kCmdPlain = 500;
constexpr UINT kCmdOverridden = 501;
constexpr UINT kCmdUnhandled = 502;
constexpr UINT kCmdFirstOfRange = 510;
// Both ends belong to the range, so 510, 511 and 512 are handled, while 509 and 513 are not.
constexpr UINT kCmdLastOfRange = 512;

class BaseWindow : public CWnd
{
public:
    Log log;

protected:
    const MessageMap& GetMessageMap() const override
    {
        // Two commands share one handler here; the derived class replaces it for kCmdOverridden
        // alone.
        static const auto map = MessageMap::Of<BaseWindow>(
            CWnd::GetMessageMap(), on::Command(kCmdPlain, &BaseWindow::OnBase),
            on::Command(kCmdOverridden, &BaseWindow::OnBase), on::Size(&BaseWindow::OnSize),
            on::Mouse(WM_MOUSEMOVE, &BaseWindow::OnMouse), on::CtlColor(&BaseWindow::OnCtlColor));
        return map;
    }

private:
    void OnBase() { log.push_back("base"); }
    void OnSize(UINT, int width, int height) { log.push_back(FormatCString("size %d %d", width, height)); }
    void OnMouse(UINT, POINT point) { log.push_back(FormatCString("mouse %ld %ld", point.x, point.y)); }
    HBRUSH OnCtlColor(HDC, HWND, ControlType type)
    {
        // A null brush goes back to Windows as it is, so a control of another type gets the result
        // 0.
        return type == ControlType::ListBox ? ::GetSysColorBrush(COLOR_HIGHLIGHT) : nullptr;
    }
};

// With a base in front of the window class, a handler only finds its object if the address is adjusted.
struct Mixin
{
    virtual ~Mixin() = default;
    long long filler = 0;
};

class DerivedWindow : public Mixin, public BaseWindow
{
protected:
    const MessageMap& GetMessageMap() const override
    {
        static const auto map = MessageMap::Of<DerivedWindow>(
            BaseWindow::GetMessageMap(), on::Command(kCmdOverridden, &DerivedWindow::OnDerived),
            on::Control(CBN_SELENDOK, kCmdPlain, &DerivedWindow::OnDerived),
            on::CommandRange(kCmdFirstOfRange, kCmdLastOfRange, &DerivedWindow::OnRange),
            on::UpdateRange(kCmdFirstOfRange, kCmdLastOfRange, &DerivedWindow::OnUpdateRange));
        return map;
    }

private:
    void OnDerived() { log.push_back("derived"); }
    void OnRange(UINT id) { log.push_back(std::to_string(id)); }
    void OnUpdateRange(CommandUpdate& update)
    {
        // For 510 this sets the check and leaves the command enabled; for 512 it clears the check
        // and disables the command.
        update.SetCheck(update.Id() == kCmdFirstOfRange);
        if (update.Id() == kCmdLastOfRange)
            update.Enable(false);
    }
};

class SwatchList : public CListCtrl
{
protected:
    const MessageMap& GetMessageMap() const override
    {
        static const auto map = MessageMap::Of<SwatchList>(CListCtrl::GetMessageMap(),
                                                           on::Reflected(NM_CUSTOMDRAW, &SwatchList::OnCustomDraw));
        return map;
    }

private:
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw)
    {
        // A list view asks in stages: the whole list, then an item, then a cell. This answer asks
        // for the next finer stage, until the cell itself is about to be drawn.
        if (draw.nmcd.dwDrawStage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
            return CDRF_NOTIFYITEMDRAW;
        // Column 1 takes its colour from the row's item data. The other columns get the list's
        // colour explicitly, since a colour set for one cell may carry over to the next.
        draw.clrTextBk = draw.iSubItem == 1 ? static_cast<COLORREF>(draw.nmcd.lItemlParam) : GetBkColor();
        return CDRF_DODEFAULT;
    }
};

class ListDialog : public CDialog
{
public:
    SwatchList list;
    std::vector<int> checkedRows;

protected:
    const MessageMap& GetMessageMap() const override
    {
        static const auto map = MessageMap::Of<ListDialog>(
            CDialog::GetMessageMap(), on::Notify(LVN_ITEMCHANGED, IDC_ROWS, &ListDialog::OnItemChanged));
        return map;
    }

    // Attaches the list object to the control when the dialog is created; until then the object
    // has no window to work on.
    void DoDataExchange(DataExchange& exchange) override { exchange.Control(IDC_ROWS, list); }

private:
    void OnItemChanged(const NMLISTVIEW& change)
    {
        // The notification also reports changes of selection and focus, so only the bits of the
        // check box are compared. Rows inserted with an empty box do not count.
        if ((change.uNewState & LVIS_STATEIMAGEMASK) == CListCtrl::kCheckedState)
            checkedRows.push_back(change.iItem);
    }
};

class ListInDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog comes first, because its exchange attaches the list that the next lines set
        // up.
        ASSERT_TRUE(dialog.Create(IDD_FORM, {}));
        list.SetExtendedStyle(LVS_EX_CHECKBOXES);
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 60);
        list.InsertColumn(1, "Colour", LVCFMT_RIGHT, 40);
        for (int row = 0; row < 3; ++row)
            list.InsertItem(row, std::to_string(row));
    }

    ListDialog dialog;
    // Refers into dialog, so it has to be declared after it.
    SwatchList& list = dialog.list;
};

class Filter : public CWnd
{
public:
    Filter(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    bool PreTranslateMessage(MSG& message) override
    {
        // The offer is logged before the answer is given, so a filter that swallows the message
        // appears in the log as well.
        if (message.message == WM_APP)
            m_log.push_back(m_name);
        return swallows && message.message == WM_APP;
    }

    bool swallows = false;

private:
    Log& m_log;
    std::string m_name;
};

} // namespace

TEST(Routing, CommandsGoByIdAndCodeToTheMostDerivedHandler)
{
    const struct
    {
        UINT id;
        UINT code;
        // A menu sends code 0 and an accelerator 1, and both count as the command itself. Any
        // other code is a control's notification: CBN_SELENDOK has an entry of its own, while
        // CBN_DROPDOWN has none and must not fall back to the command's handler.
        Log expected;
    } cases[] = {{kCmdPlain, 0, {"base"}},
                 {kCmdPlain, 1, {"base"}}, // an accelerator
                 {kCmdPlain, CBN_SELENDOK, {"derived"}},
                 {kCmdPlain, CBN_DROPDOWN, {}},
                 {kCmdOverridden, 0, {"derived"}},
                 {kCmdFirstOfRange - 1, 0, {}},
                 {kCmdFirstOfRange, 0, {"510"}},
                 {kCmdLastOfRange, 0, {"512"}},
                 {kCmdLastOfRange + 1, 0, {}}};
    DerivedWindow window;
    ASSERT_TRUE(CreateTopLevel(window));
    for (const auto& [id, code, expected] : cases)
    {
        window.log.clear();
        // WM_COMMAND carries the id in the low word and the code in the high word.
        window.SendMessage(WM_COMMAND, MAKEWPARAM(id, code));
        EXPECT_EQ(window.log, expected) << id << ", " << code;
    }
}

TEST(Routing, ACommandIsEnabledByItsUpdateHandlerOrElseByHavingAHandler)
{
    // The window is never created: the answers come from the message maps and the update handlers
    // alone.
    DerivedWindow window;
    EXPECT_EQ(window.QueryCommand(kCmdPlain).Enabled(), true);
    // No update handler has spoken for this command, so its check mark is unknown rather than off.
    // For the last of the range it was set to false, which is an answer.
    EXPECT_EQ(window.QueryCommand(kCmdPlain).Checked(), std::nullopt);
    EXPECT_EQ(window.QueryCommand(kCmdUnhandled).Enabled(), false);
    EXPECT_EQ(window.QueryCommand(kCmdFirstOfRange).Enabled(), true);
    EXPECT_EQ(window.QueryCommand(kCmdFirstOfRange).Checked(), true);
    EXPECT_EQ(window.QueryCommand(kCmdLastOfRange).Enabled(), false);
    EXPECT_EQ(window.QueryCommand(kCmdLastOfRange).Checked(), false);
    EXPECT_THAT(window.log, IsEmpty()) << "asking must not run the command";
}

TEST(Routing, WindowMessagesArriveUnpacked)
{
    DerivedWindow window;
    // A popup without a frame has a client area as large as the window, so the resize below is
    // reported as exactly 120 by 80.
    ASSERT_TRUE(window.Create(nullptr, "", WS_POPUP, kSomeRect, {}));
    // Creating the window already sends a size message, which is not part of the test.
    window.log.clear();

    window.Resize(120, 80);
    // Each coordinate is packed into 16 bits and must be unpacked with its sign; otherwise -5
    // would arrive as 65531.
    window.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-5, 7));

    EXPECT_THAT(window.log, ElementsAre("size 120 80", "mouse -5 7"));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(window.SendMessage(WM_CTLCOLORLISTBOX)), ::GetSysColorBrush(COLOR_HIGHLIGHT));
    EXPECT_EQ(window.SendMessage(WM_CTLCOLORSTATIC), 0);
}

TEST(Routing, APostedMessageIsOfferedUpTheParentChainUntilOneTakesIt)
{
    Log log;
    Filter top(log, "top");
    Filter middle(log, "middle");
    Scripted<CWnd> leaf;
    ASSERT_TRUE(CreateTopLevel(top) && CreateChild(middle, top) && CreateChild(leaf, middle));
    // Runs when the message reaches the leaf itself, that is, after the filters above it have let
    // it pass.
    leaf.before[WM_APP] = [&] { log.push_back("dispatched"); };

    leaf.PostMessage(WM_APP);
    MessageLoop::PumpPending();
    // From now on middle takes the message, so neither top nor the leaf sees the second one, and
    // the log ends with a single "middle".
    middle.swallows = true;
    leaf.PostMessage(WM_APP);
    MessageLoop::PumpPending();

    EXPECT_THAT(log, ElementsAre("middle", "top", "dispatched", "middle"));
}

TEST_F(ListInDialog, ReflectedCustomDrawColoursTheCell)
{
    constexpr COLORREF kColour = RGB(10, 200, 30);
    list.SetItemData(1, kColour);

    const ClientDC screen(nullptr);
    // Made to match the screen, because a bitmap matching a fresh memory context would be black
    // and white.
    const GdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen, 300, 200));
    const std::unique_ptr<HDC__, decltype(&::DeleteDC)> dc(::CreateCompatibleDC(screen), ::DeleteDC);
    // Declared last, so that it ends first: a bitmap cannot be deleted while it is selected into a
    // context.
    const ScopedSelection selection(dc.get(), bitmap.get());
    // Has the list draw itself into the bitmap, so the test does not depend on what is visible on
    // the screen.
    list.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT | PRF_ERASEBKGND);

    const auto colourOf = [&](int column) {
        const RECT cell = list.GetSubItemRect(1, column, LVIR_LABEL);
        // Near the right edge and at half height, where neither cell has text: "1" stands at the
        // left of its column, and the colour cell is empty.
        return ::GetPixel(dc.get(), cell.right - 8, cell.top + Height(cell) / 2);
    };
    EXPECT_EQ(colourOf(1), kColour);
    EXPECT_EQ(colourOf(0), list.GetBkColor());
}

TEST_F(ListInDialog, ANotificationThatTheControlLeavesReachesTheDialog)
{
    // The list handles only the custom drawing itself, so this change of state goes on to the
    // dialog, where it is logged once for row 2.
    list.SetCheck(2, true);

    EXPECT_THAT(dialog.checkedRows, ElementsAre(2));
    EXPECT_TRUE(list.GetCheck(2));
    EXPECT_FALSE(list.GetCheck(1));
}

TEST_F(ListInDialog, GivesBackWhatItWasGiven)
{
    // Long enough to be cut off if the text were read through a small buffer of fixed size.
    const CString longText(1000, 'x');
    list.SetItemText(1, 1, longText);
    // Rows 0 and 2 are selected with a gap between them, so the search for selected rows has to go
    // on past row 1.
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    const RECT cell = list.GetSubItemRect(2, 0, LVIR_LABEL);

    EXPECT_EQ(list.GetItemText(1, 1), longText);
    EXPECT_EQ(list.GetColumnHeading(1), "Colour");
    EXPECT_EQ(list.GetColumnAlignment(1), LVCFMT_RIGHT);
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(0, 2));
    // Two pixels inside the label's corner, so the point surely belongs to row 2.
    EXPECT_EQ(list.HitTest({cell.left + 2, cell.top + 2}), 2);

    list.DeleteAllColumns();
    EXPECT_EQ(list.GetColumnCount(), 0);
}
