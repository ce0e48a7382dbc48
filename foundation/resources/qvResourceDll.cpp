#include "foundation/resources/qvResourceDll.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/resources/qvMsgMapEntryList.h"
#include "foundation/text/Conversions.h"

#include <optional>
#include <sstream>
#include <string_view>

namespace misc
{
namespace
{

constexpr WORD kMessageMapId = 12;
constexpr WORD kStringTableType = 6;
constexpr unsigned int kStringsPerBlock = 16;

unsigned int ThreadLanguage()
{
    return LANGIDFROMLCID(::GetThreadLocale());
}

// A resource's data, which is given back when the text has been taken out of it.
template <typename Char>
class ResourceData
{
public:
    ResourceData(HMODULE module, HRSRC resource) : m_loaded(::LoadResource(module, resource))
    {
        if (!m_loaded)
            throw qvmiscException(qvmiscException::kResourceNotLoaded);
        const void* data = ::LockResource(m_loaded);
        if (!data)
        {
            ::FreeResource(m_loaded);
            throw qvmiscException(qvmiscException::kResourceNotLocked);
        }
        m_data = {static_cast<const Char*>(data), ::SizeofResource(module, resource) / sizeof(Char)};
    }
    ~ResourceData() { ::FreeResource(m_loaded); }
    ResourceData(const ResourceData&) = delete;
    ResourceData& operator=(const ResourceData&) = delete;

    std::basic_string_view<Char> Get() const { return m_data; }

private:
    HGLOBAL m_loaded;
    std::basic_string_view<Char> m_data;
};

// Each string of a block is its length followed by that many characters. None when the block ends too early.
std::optional<std::wstring_view> StringOfBlock(std::wstring_view block, unsigned int index)
{
    while (!block.empty() && block.front() < block.size())
    {
        const std::wstring_view text = block.substr(1, block.front());
        if (index-- == 0)
            return text;
        block.remove_prefix(text.size() + 1);
    }
    return std::nullopt;
}

} // namespace

bool CheckResourceLoaded(const qvResourceIntf& source)
{
    if (!source.IsLoaded())
        throw qvmiscException(qvmiscException::kResourceDllNotInitialized);
    return true;
}

qvResourceDll::qvResourceDll() : m_language(ThreadLanguage()) {}

qvResourceDll::qvResourceDll(const qvstring& path) : qvResourceDll(path, ThreadLanguage()) {}

qvResourceDll::qvResourceDll(const qvstring& path, unsigned int language) : m_language(language), m_module(path)
{
    ParseMessageMap();
}

qvstring qvResourceDll::GetMessage(unsigned int messageId, const qvstring& section)
{
    CheckResourceLoaded(*this);
    const auto entry = m_messageMap.find({messageId, section});
    if (entry == m_messageMap.end())
        throw qvException(0, L"The message ID " + ToString(messageId) + L" from section " + section +
                                 L" was not found in the resource dll!");
    m_lastText = FetchString(entry->second);
    return m_lastText;
}

qvstring qvResourceDll::GetMessage(unsigned int messageId)
{
    CheckResourceLoaded(*this);
    if (!m_messageMap.contains({messageId, m_defaultSection}))
        throw qvException(0, L"The requested message (No. " + ToString(messageId) + L") doesn't exist!");
    return GetMessage(messageId, m_defaultSection);
}

void qvResourceDll::Load(const qvstring& path)
{
    m_module.Reload(path);
    m_messageMap.clear();
    m_defaultSection = qvstring();
    ParseMessageMap();
}

void qvResourceDll::Load(const qvstring& path, const MessageMap& messageMap)
{
    m_module.Reload(path);
    m_messageMap = messageMap;
}

void qvResourceDll::Unload()
{
    m_module.Unload();
    m_messageMap.clear();
}

HMODULE qvResourceDll::GetModule() const
{
    CheckResourceLoaded(*this);
    return m_module.GetHandle();
}

void qvResourceDll::ParseMessageMap()
{
    const HMODULE module = GetModule();
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(kMessageMapId), MessageMapResourceType.GetCStr());
    if (!resource)
        throw qvmiscException(qvmiscException::kResourceNotFound);

    const ResourceData<char> resourceData(module, resource);
    const std::string_view data = resourceData.Get();
    std::istringstream text{std::string(data.substr(0, data.find('\0')))};
    for (const qvMsgMapEntry& entry : qvMsgMapEntryList(text))
    {
        if (m_messageMap.empty())
            m_defaultSection = entry.GetSection();
        m_messageMap.try_emplace({entry.GetMessageId(), entry.GetSection()}, entry.GetStringId());
    }
}

qvstring qvResourceDll::FetchString(unsigned int stringId) const
{
    const HMODULE module = GetModule();
    const auto findBlock = [&](LANGID language) {
        const auto block = static_cast<WORD>(stringId / kStringsPerBlock + 1);
        return ::FindResourceExW(module, MAKEINTRESOURCEW(kStringTableType), MAKEINTRESOURCEW(block), language);
    };
    HRSRC resource = findBlock(static_cast<LANGID>(m_language));
    if (!resource)
        resource = findBlock(LANG_NEUTRAL);

    if (resource)
    {
        const ResourceData<wchar_t> block(module, resource);
        if (const auto text = StringOfBlock(block.Get(), stringId % kStringsPerBlock))
            return std::wstring(*text);
    }
    throw qvException(0, L"The message ID " + ToString(stringId) + L" was not found in the resource dll!");
}

} // namespace misc
