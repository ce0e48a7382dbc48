#pragma once

#include "platform/host_api/KeltApi.h"

namespace host
{

// The switches behind qvQuorvexUtils and qvQuorvexUtilsForAutomation. Both start off.
QV_KELT_API void SetAutomationMode(bool on);
QV_KELT_API void SetAutomationExtraLogging(bool on);

} // namespace host
