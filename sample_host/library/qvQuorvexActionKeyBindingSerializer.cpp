/*
 * Gives a key the name that VKeyToName finds, or "key " and its code if that is empty.
 */
#include "foundation/system/qvKeyCombination.h"
#include "foundation/text/Conversions.h"
#include "platform/host_api/qvQuorvexUtils.h"

misc::qvstring qvQuorvexActionKeyBindingSerializer::GetVKeyName(const misc::qvVKey& key)
{
    const misc::qvstring name = misc::VKeyToName(key);
    return name.IsEmpty() ? L"key " + misc::ToString(key.GetCode()) : name;
}
