#pragma once

#include "platform/windowing/Controls.h"
#include "qvVerifierGui/resources/ResourceIds.h"
#include "tests/qvVerifierGui/support/PluginTest.h"

#include <gmock/gmock.h>

namespace test
{

// Texts that are not wholly a resolution that the verifier can take: in another form, out of its range, or no number.
inline constexpr const char* kUnusableResolutions[] = {"2,5", "0,5", "-5",    "0",    "5 mm", "abc",
                                                       "inf", "nan", "1e999", "1e39", "1e-50"};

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
