#pragma once

#include "platform/windowing/CWnd.h"
#include "platform/windowing/DataExchange.h"

#include <memory>
#include <optional>

// A window made from a dialog template of the current resource module. A template that is missing throws.
// Handlers return their results as in any other window.
class QV_WINDOWING_API CDialog : public CWnd
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    // A dialog for Create.
    CDialog() = default;
    // A dialog for DoModal. Without an owner it takes DefaultOwner().
    explicit CDialog(UINT templateId, WindowRef owner = {}) : m_templateId(templateId), m_owner(owner) {}

    // Creates a modeless dialog; false when Windows or a handler refuses. When a handler throws, no window is left.
    bool Create(UINT templateId, WindowRef parent);

    // Shows the dialog until it ends and returns its result: IDCANCEL when it is destroyed or the program quits, -1
    // when it cannot be created. An exception from one of its handlers closes it and is thrown from here.
    virtual int DoModal();

    // Ends DoModal with the result, or destroys a modeless dialog.
    void EndDialog(int result);

    // Each runs DoDataExchange, and meanwhile ignores the commands that the controls send. Without a window they do
    // nothing. False when a field was refused.
    bool ControlsToMembers();
    void MembersToControls();

    // Handles Tab, Enter, Escape, the arrow keys and mnemonics.
    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Names the dialog's fields, in order.
    virtual void DoDataExchange(DataExchange&) {}

    // Fills the controls from the members. True lets Windows put the focus on the first control.
    virtual bool OnInitDialog();

    // Ends the dialog if the controls can be read.
    virtual void OnOK();
    virtual void OnCancel();

    // The top-level window that a modal dialog belongs to; may be none.
    HWND GetModalOwner() const;

private:
    bool Exchange(DataExchange::Direction direction);

    UINT m_templateId = 0;
    WindowRef m_owner;
    bool m_exchanging = false;
    // Where EndDialog leaves the result while DoModal runs.
    std::weak_ptr<std::optional<int>> m_modalResult;
};
