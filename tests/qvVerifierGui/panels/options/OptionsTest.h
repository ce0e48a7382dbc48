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
};

} // namespace test
