#pragma once

#include "foundation/text/qvstring.h"
#include "platform/host_api/KeltApi.h"

namespace misc
{
class qvVKey;
}

struct QV_KELT_API qvQuorvexUtils
{
    // Whether a script, and not a user, drives the host.
    static bool IsAutomationModeEnabled();
};

struct QV_KELT_API qvQuorvexUtilsForAutomation
{
    // Whether diagnostic lines are wanted on the standard output.
    static bool IsAutomationExtraLoggingEnabled();
};

struct QV_KELT_API qvQuorvexActionKeyBindingSerializer
{
    // The name of a key, to be shown.
    static misc::qvstring GetVKeyName(const misc::qvVKey& key);
};
