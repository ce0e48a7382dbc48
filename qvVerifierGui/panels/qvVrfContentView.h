#pragma once

#include "platform/windowing/CView.h"

// The base of the views in the bars' splitters. One child window covers the view, and a click on it does not make the
// view the host's active one.
class qvVrfContentView : public CView
{
protected:
    // The child to keep as large as the view; none before it exists.
    virtual WindowRef GetContent() const = 0;

    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCTA& creation) override;
    void OnDraw(HDC) override {}

private:
    void OnSize(UINT sizeType, int width, int height);
    LRESULT OnMouseActivate() { return Default(); }
};
