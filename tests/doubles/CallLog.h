#pragma once

#include "foundation/text/qvstring.h"
#include "platform/host_api/qvTPoint.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace test
{

// The calls that the doubles have received, in order, each as "Name(argument, argument)".
class CallLog
{
public:
    using Calls = std::vector<std::string>;

    // Notes the call, then runs what is scripted for it.
    template <class... Arguments>
    void Record(const char* name, const Arguments&... arguments)
    {
        Add(name, {Text(arguments)...});
    }

    const Calls& All() const { return m_calls; }
    // The calls of the named operations only.
    Calls Only(const std::vector<std::string_view>& names) const;
    std::size_t Count(std::string_view name) const { return Only({name}).size(); }
    void Clear() { m_calls.clear(); }

    // The action runs inside every call of the operation, before the call takes effect.
    void On(const std::string& name, std::function<void()> action) { m_script[name] = std::move(action); }
    // Every call of the operation throws a misc::qvException with the message "<name> failed".
    void Fail(const std::string& name);
    // The action runs inside every call of any operation, before what is scripted for that.
    void OnEvery(std::function<void()> action) { m_onEvery = std::move(action); }
    void ClearScript()
    {
        m_script.clear();
        m_onEvery = nullptr;
    }

private:
    void Add(const char* name, const std::vector<std::string>& arguments);

    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string Text(int value) { return std::to_string(value); }
    static std::string Text(double value);
    static std::string Text(const char* value) { return value; }
    static std::string Text(const misc::qvstring& value) { return value.ToUtf8(); }
    static std::string Text(const cadcam::qvTPoint3d<float>& point);
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    static std::string Text(Enum value)
    {
        return Text(static_cast<int>(value));
    }

    Calls m_calls;
    std::map<std::string, std::function<void()>, std::less<>> m_script;
    std::function<void()> m_onEvery;
};

} // namespace test
