/*
 * Keeps two process-wide switches in file-scope variables: the host's setters write them, and the
 * query functions of the utility classes read them.
 */
#include "sample_host/library/Automation.h"

#include "platform/host_api/qvQuorvexUtils.h"

namespace
{

bool automationMode = false;
bool extraLogging = false;

} // namespace

void host::SetAutomationMode(bool on)
{
    automationMode = on;
}

void host::SetAutomationExtraLogging(bool on)
{
    extraLogging = on;
}

bool qvQuorvexUtils::IsAutomationModeEnabled()
{
    return automationMode;
}

bool qvQuorvexUtilsForAutomation::IsAutomationExtraLoggingEnabled()
{
    return extraLogging;
}
