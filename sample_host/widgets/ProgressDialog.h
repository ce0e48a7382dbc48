#pragma once

#include "platform/host_api/qvIProgressDialogHandler.h"
#include "platform/windowing/CWnd.h"

#include <optional>

namespace host
{

// A small window over its owner with a message and a progress bar. It never takes the focus.
class ProgressDialog final : public qvIProgressDialogHandler, public CWnd
{
public:
    explicit ProgressDialog(const CWnd& owner) : m_owner(owner) {}

    void Show(bool show) override;
    void SetRange(int range) override;
    void SetPosition(int position) override;
    void Reset() override { SetPosition(0); }
    void SetMessage(const misc::qvstring& message) override;
    void Refresh() override;
    void Finish() override { Show(false); }
    void SetProgressMode(bool showPercentage) override;
    void SetCaption(const misc::qvstring& caption) override;

    // Starts afresh, and shows by itself if there is still progress to report after a moment.
    void Begin();

protected:
    const MessageMap& GetMessageMap() const override;

private:
    struct State
    {
        misc::qvstring caption;
        misc::qvstring message;
        int range = 100;
        int position = 0;
        bool showsPercentage = false;
    };

    void Build();

    const CWnd& m_owner;
    State m_state;
    // The tick count from which on the dialog is to show.
    std::optional<ULONGLONG> m_showAt;
    WindowRef m_messageLine;
    WindowRef m_percentage;
    WindowRef m_bar;
};

} // namespace host
