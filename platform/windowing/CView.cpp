#include "platform/windowing/CView.h"

#include "platform/windowing/MessageMap.h"

#include <stdexcept>

const CRuntimeClass CView::kRuntimeClass{"CView", &CWnd::kRuntimeClass};

std::unique_ptr<CView> CView::CreateView(const CRuntimeClass& viewClass, WindowRef parent, const RECT& rect, UINT id)
{
    std::unique_ptr<CWnd> object = viewClass.CreateObject();
    if (!dynamic_cast<CView*>(object.get()) || !object->Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, parent, id))
        throw std::runtime_error(FormatCString("Cannot create a view of class %s.", viewClass.name));
    return std::unique_ptr<CView>(static_cast<CView*>(object.release()));
}

const MessageMap& CView::GetMessageMap() const
{
    static const auto map = MessageMap::Of<CView>(CWnd::GetMessageMap(), on::Message(WM_PAINT, &CView::OnPaint),
                                                  on::Message(WM_MOUSEACTIVATE, &CView::OnMouseActivate));
    return map;
}

void CView::OnPaint()
{
    const PaintDC dc(Handle());
    OnDraw(dc);
}

LRESULT CView::OnMouseActivate()
{
    const LRESULT answer = Default();
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && !::IsChild(Handle(), ::GetFocus()))
        SetFocus();
    return answer;
}
