#pragma once

#include "foundation/resources/qvResourceIntf.h"
#include "foundation/resources/qvResourceModule.h"
#include "foundation/text/qvstring.h"

#include <map>
#include <utility>

namespace misc
{

// The texts of a resource library. Its message map leads from a message number and a section to an entry of its string
// table, which is read in this object's language or else in the neutral one. A missing text throws.
class qvResourceDll final : public qvResourceIntf
{
public:
    // The message id and the section.
    using MessageKey = std::pair<unsigned int, qvstring>;
    using MessageMap = std::map<MessageKey, unsigned int>;

    // Without a language, it is that of the thread's locale.
    qvResourceDll();
    explicit qvResourceDll(const qvstring& path);
    qvResourceDll(const qvstring& path, unsigned int language);

    qvstring GetMessage(unsigned int messageId, const qvstring& section) override;

    // The default section is that of the first entry of the library's message map.
    qvstring GetMessage(unsigned int messageId) override;

    bool IsLoaded() const override { return m_module.GetHandle() != nullptr; }

    // A faulty message map throws and leaves the library loaded, with no entries.
    void Load(const qvstring& path);

    // Takes the given map instead of the library's own, and keeps the default section.
    void Load(const qvstring& path, const MessageMap& messageMap);

    void Unload();

    const qvstring& GetFileName() const { return m_module.GetFileName(); }
    const MessageMap& GetMessageMap() const { return m_messageMap; }

    // Throws when nothing is loaded.
    HMODULE GetModule() const;

private:
    void ParseMessageMap();
    qvstring FetchString(unsigned int stringId) const;

    unsigned int m_language;
    MessageMap m_messageMap;
    qvstring m_lastText;
    qvstring m_defaultSection;
    qvResourceModule m_module;
};

} // namespace misc
