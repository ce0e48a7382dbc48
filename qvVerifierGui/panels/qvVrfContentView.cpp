/*
 * Keeps one child window as large as the view and leaves the painting to it.
 */
#include "qvVerifierGui/panels/qvVrfContentView.h"

#include "platform/windowing/MessageMap.h"

const MessageMap& qvVrfContentView::GetMessageMap() const
{
    static const auto map =
        MessageMap::Of<qvVrfContentView>(CView::GetMessageMap(), on::Size(&qvVrfContentView::OnSize),
                                         on::Message(WM_MOUSEACTIVATE, &qvVrfContentView::OnMouseActivate));
    return map;
}

bool qvVrfContentView::PreCreateWindow(CREATESTRUCTA& creation)
{
    // Keeps the view from painting over its child and its siblings.
    creation.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return CView::PreCreateWindow(creation);
}

void qvVrfContentView::OnSize(UINT, int width, int height)
{
    Default();
    // Size messages can also come before the child exists.
    if (const WindowRef content = GetContent(); content.IsWindow())
        content.Resize(width, height);
}
