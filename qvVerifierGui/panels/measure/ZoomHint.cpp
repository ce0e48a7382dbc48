/*
 * Builds the hint from fixed text pieces and the key combination, which appears in it twice. Mouse
 * buttons are named by the GUI's own texts, other keys by the host.
 */
#include "qvVerifierGui/panels/measure/ZoomHint.h"

#include "platform/host_api/qvQuorvexUtils.h"
#include "qvVerifierGui/core/GuiTexts.h"

namespace
{

// The masked bits are added to kTextModifiers to choose a text, so a further modifier bit would
// select an unrelated one.
constexpr unsigned kNamedModifiers = misc::kModifierShift | misc::kModifierCtrl | misc::kModifierAlt;

constexpr std::pair<unsigned, TextId> kMouseNames[] = {
    {misc::kKeyLeftMouse, kTextMouseLeft},
    {misc::kKeyRightMouse, kTextMouseRight},
    {misc::kKeyLeftRightMouse, kTextMouseLeftAndRight},
    {misc::kKeyMiddleMouse, kTextMouseMiddle},
    {misc::kKeyMouseWheel, kTextMouseWheel},
    {misc::kKeyDoubleLeftMouse, kTextMouseLeftDouble},
};

misc::qvstring NameOf(const misc::qvVKey& key)
{
    for (const auto& [code, name] : kMouseNames)
    {
        if (code == key.GetCode())
            return GetGUIText(name);
    }
    return qvQuorvexActionKeyBindingSerializer::GetVKeyName(key);
}

} // namespace

misc::qvstring MakeZoomHint(const misc::qvKeyCombination& pickKeys)
{
    // Without a valid key there is nothing to name, so a text of its own replaces the whole hint.
    if (!pickKeys.GetKey().IsValid())
        return GetGUIText(kTextHintNoKey);
    const misc::qvstring keys =
        GetGUIText(kTextModifiers + (pickKeys.GetModifiers() & kNamedModifiers)) + NameOf(pickKeys.GetKey());
    return GetGUIText(kTextHintStart) + keys + GetGUIText(kTextHintMiddle) + keys + GetGUIText(kTextHintEnd);
}
