/*
 * Checks how a window and its C++ object part company, whichever of them goes first. CellEditor
 * owns itself and is deleted at its window's last message; other objects outlive their window, are
 * deleted from within a handler, or let go of a control that lives on. Subclassing, a refused
 * creation and creation from a runtime class are covered too. The tests work under one parent
 * window, and the editors write to a shared log that shows what happened and in which order.
 */
#include "platform/windowing/Controls.h"
#include "platform/windowing/CView.h"
#include "tests/platform/windowing/TestWindows.h"

using namespace test;

namespace
{

// Ends when it loses the focus, and deletes itself at its last message.
class CellEditor : public CEdit
{
public:
    explicit CellEditor(Log& log) : m_log(log) {}
    ~CellEditor() override { m_log.push_back("deleted"); }

protected:
    const MessageMap& GetMessageMap() const override
    {
        static const auto map = MessageMap::Of<CellEditor>(
            CEdit::GetMessageMap(), on::Create(&CellEditor::OnCreate), on::Key(WM_CHAR, &CellEditor::OnChar),
            on::Message(WM_KILLFOCUS, &CellEditor::OnKillFocus), on::Message(WM_NCDESTROY, &CellEditor::OnNcDestroy));
        return map;
    }

private:
    int OnCreate(const CREATESTRUCTA& creation)
    {
        const int result = CEdit::OnCreate(creation);
        SetWindowText("1.5");
        // The focus must be held before it can be lost, which is what ends the editor. Selecting
        // the text lets the first key replace "1.5", so typing 7 leaves "7".
        SetFocus();
        SelectAll();
        return result;
    }

    void OnChar(UINT key)
    {
        if (key == VK_RETURN)
            GetParent().SetFocus();
        Default();
    }

    void OnKillFocus()
    {
        Default();
        // The text is read before DestroyWindow, because neither the window nor this object exists
        // afterwards.
        m_log.push_back(GetWindowText());
        DestroyWindow();
    }

    void OnNcDestroy()
    {
        // The default handling still needs the object, so it comes before the delete, and nothing
        // may follow that. WM_NCDESTROY is the last message a window receives, so no later one can
        // find the object gone.
        Default();
        delete this;
    }

    Log& m_log;
};

WindowRef OpenEditor(Log& log, WindowRef parent)
{
    // Nobody keeps the pointer: the editor deletes itself when its window goes. The caller gets a
    // plain handle, found by the child id 1.
    EXPECT_TRUE((new CellEditor(log))->Create(WS_CHILD | WS_VISIBLE, kSomeRect, parent, 1));
    return parent.GetDlgItem(1);
}

class PaintedView : public CView
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    HWND paintedWindow = nullptr;

protected:
    bool PreCreateWindow(CREATESTRUCTA& creation) override
    {
        // Added before the window exists; the view test looks for this style to see that the
        // override took part in the creation.
        creation.style |= WS_CLIPCHILDREN;
        return CView::PreCreateWindow(creation);
    }

    void OnDraw(HDC dc) override { paintedWindow = ::WindowFromDC(dc); }
};

// Names the base class, which IsDerivedFrom follows upwards, and the function that CreateView uses
// to make an object.
const CRuntimeClass PaintedView::kRuntimeClass{"PaintedView", &CView::kRuntimeClass, CRuntimeClass::Make<PaintedView>};

class Lifetime : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CreateTopLevel(parent)); }

    Log log;
    CWnd parent;
};

} // namespace

TEST_F(Lifetime, AnEditorMayEndItselfFromWithinItsOwnHandler)
{
    const WindowRef editor = OpenEditor(log, parent);
    editor.SendMessage(WM_CHAR, '7');
    // Return moves the focus to the parent, so the loss of focus, the destruction of the window
    // and the deletion of the object all happen before this call returns.
    editor.SendMessage(WM_CHAR, VK_RETURN);

    EXPECT_THAT(log, ElementsAre("7", "deleted"));
    EXPECT_FALSE(editor.IsWindow());
    EXPECT_EQ(CWnd::FromHandle(editor.Handle()), nullptr);
}

TEST_F(Lifetime, AnOpenEditorGoesOnceWithItsParent)
{
    OpenEditor(log, parent);
    parent.DestroyWindow();

    EXPECT_THAT(log, testing::Contains("deleted").Times(1));
}

TEST_F(Lifetime, AHandlerMayDeleteItsObject)
{
    // Each message deletes the object at another stage: during creation, in an ordinary call, and
    // at two points of the destruction. The null checks below skip the steps for which the object
    // is already gone.
    for (const UINT message : {WM_CREATE, WM_APP, WM_DESTROY, WM_NCDESTROY})
    {
        auto window = std::make_unique<Scripted<CWnd>>();
        WindowRef handle;
        window->before[message] = [&] {
            // Kept before the reset, since the window can no longer be reached through the pointer
            // afterwards.
            handle = window->Handle();
            window.reset();
        };

        // Creation fails only if the object was deleted in the middle of it.
        EXPECT_EQ(CreateChild(*window, parent), message != WM_CREATE);
        if (window)
            window->SendMessage(WM_APP);
        if (window)
            window->DestroyWindow();

        EXPECT_EQ(window, nullptr) << message;
        EXPECT_FALSE(handle.IsWindow()) << message;
    }
}

TEST_F(Lifetime, AnObjectOutlivesItsWindowAndCanHaveAnother)
{
    CWnd child;
    ASSERT_TRUE(CreateChild(child, parent));
    // An object stands for one window at a time, so a second creation is refused while the first
    // window exists.
    EXPECT_THROW(CreateChild(child, parent), std::logic_error);

    parent.DestroyWindow();

    // Destroying the parent took the child window too, and the object let go of it, so it can be
    // created again, even as a top-level window.
    EXPECT_EQ(child.Handle(), nullptr);
    EXPECT_TRUE(CreateTopLevel(child));
}

TEST_F(Lifetime, ASubclassedControlOutlivesItsObjectAndKeepsWideText)
{
    constexpr const wchar_t* kText = L"\u0416 5";
    const HWND control = ::CreateWindowW(L"EDIT", L"", WS_CHILD, 0, 0, 50, 20, parent.Handle(), {}, {}, {});
    // The temporary object ends with this statement and has to put back the control's own window
    // procedure. Otherwise the next message would reach an object that is gone.
    CEdit().SubclassWindow(control);

    CEdit second;
    second.SubclassWindow(control);
    ::SetWindowTextW(control, kText);

    wchar_t text[8];
    ::GetWindowTextW(control, text, 8);
    EXPECT_STREQ(text, kText);
    // The control still belongs to second, and two objects may not share one window.
    EXPECT_THROW(CEdit().SubclassWindow(control), std::logic_error);
}

TEST_F(Lifetime, ACreationThatWindowsRefusesDoesNotCatchTheNextWindow)
{
    CWnd window;
    EXPECT_FALSE(window.Create("NoSuchClass", "", WS_CHILD, kSomeRect, parent));

    // If the failed creation had left its object waiting for a window, this unrelated control
    // would be taken for it.
    const HWND next = ::CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 5, 5, parent.Handle(), {}, {}, {});
    EXPECT_EQ(CWnd::FromHandle(next), nullptr);
}

TEST_F(Lifetime, AViewIsCreatedFromItsRuntimeClass)
{
    const std::unique_ptr<CView> view = CView::CreateView(PaintedView::kRuntimeClass, parent, kSomeRect);
    view->RedrawWindow();

    EXPECT_EQ(dynamic_cast<PaintedView&>(*view).paintedWindow, view->Handle());
    EXPECT_TRUE(view->GetStyle() & WS_CLIPCHILDREN);
    EXPECT_TRUE(view->GetRuntimeClass().IsDerivedFrom(CWnd::kRuntimeClass));
    EXPECT_FALSE(view->GetRuntimeClass().IsDerivedFrom(CDialog::kRuntimeClass));

    const CRuntimeClass noView{"NoView", &CWnd::kRuntimeClass, CRuntimeClass::Make<CWnd>};
    // The first class can make an object, but not one that is a view. CView's own class is refused
    // as well.
    EXPECT_THROW(CView::CreateView(noView, parent, kSomeRect), std::runtime_error);
    EXPECT_THROW(CView::CreateView(CView::kRuntimeClass, parent, kSomeRect), std::runtime_error);
}
