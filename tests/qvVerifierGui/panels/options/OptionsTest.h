#pragma once

#include "platform/windowing/Controls.h"
#include "qvVerifierGui/resources/ResourceIds.h"
#include "tests/qvVerifierGui/support/PluginTest.h"

#include <gmock/gmock.h>

namespace test
{

// The plug-in, seen from its options bar.
class OptionsTest : public PluginTest
{
protected:
    using Params = qvQuorvexVerificationParams;

    WindowRef OptionsBar() const { return Bar(PaneKind::Options); }
    void ClickCommand(UINT id) const { ASSERT_TRUE(Toolbar(PaneKind::Options).Click(id)); }
    std::string PathOf(const char* name) const { return (folder / name).string(); }

    static WindowRef Control(WindowRef dialog, int id) { return FindControl(dialog.Handle(), id); }
    static bool IsEnabled(WindowRef dialog, int id) { return Control(dialog, id).IsWindowEnabled(); }
    static bool IsTicked(WindowRef dialog, int id) { return Control(dialog, id).SendMessage(BM_GETCHECK); }
    static CString TextOf(WindowRef dialog, int id) { return Control(dialog, id).GetWindowText(); }
    static void Type(WindowRef dialog, int id, const CString& text) { Control(dialog, id).SetWindowText(text); }

    static void Slide(WindowRef dialog, int id, int position)
    {
        const WindowRef slider = Control(dialog, id);
        slider.SendMessage(TBM_SETPOS, TRUE, position);
        dialog.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), slider.Handle());
    }
};

} // namespace test
