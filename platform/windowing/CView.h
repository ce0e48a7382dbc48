#pragma once

#include "platform/windowing/CWnd.h"

// A child window that fills a cell of a frame or splitter and draws its own content.
class QV_WINDOWING_API CView : public CWnd
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    // A new view of the class, with a visible window. Throws when the class is no view that can be created.
    // The owner destroys the window before the object, so that the view's children get their WM_DESTROY.
    static std::unique_ptr<CView> CreateView(const CRuntimeClass& viewClass, WindowRef parent, const RECT& rect,
                                             UINT id = 0);

protected:
    const MessageMap& GetMessageMap() const override;
    virtual void OnDraw(HDC dc) = 0;

    void OnPaint();
    // A click makes the view the active one: it takes the focus, unless one of its children has it.
    LRESULT OnMouseActivate();
};
