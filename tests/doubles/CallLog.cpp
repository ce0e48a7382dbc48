/*
 * Writes each call down as text before running its scripted action, so a call whose action throws
 * is still in the log.
 */
#include "tests/doubles/CallLog.h"

#include "foundation/errors/qvException.h"

#include <algorithm>
#include <cstdio>

namespace test
{

void CallLog::Add(const char* name, const std::vector<std::string>& arguments)
{
    std::string list;
    for (const std::string& argument : arguments)
        list += (&argument == arguments.data() ? "" : ", ") + argument;
    m_calls.push_back(name + ("(" + list + ")"));

    // Copies run, since an action may change the script.
    if (m_onEvery)
        std::function{m_onEvery}();
    // Looked up after the general action, so an entry which that action sets or removes already
    // counts for this call.
    if (const auto scripted = m_script.find(name); scripted != m_script.end())
        std::function(scripted->second)();
}

CallLog::Calls CallLog::Only(const std::vector<std::string_view>& names) const
{
    Calls calls;
    for (const std::string& call : m_calls)
    {
        // Compares whole names: RefineRegions does not match SetRefineRegions(2).
        if (std::ranges::count(names, std::string_view(call).substr(0, call.find('('))) > 0)
            calls.push_back(call);
    }
    return calls;
}

void CallLog::Fail(const std::string& name)
{
    // Replaces an action set earlier with On for the same name.
    On(name, [name] { throw misc::qvException(0, name + " failed"); });
}

std::string CallLog::Text(double value)
{
    char text[32];
    // Six significant digits, so 0.1f gives 0.1 and 1234567 gives 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string CallLog::Text(const cadcam::qvTPoint3d<float>& point)
{
    return "{" + Text(point.x) + " " + Text(point.y) + " " + Text(point.z) + "}";
}

} // namespace test
