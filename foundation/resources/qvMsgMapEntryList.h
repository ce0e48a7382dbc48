// The text of a resource library's message map. The line "#2001#VerifierDlgs#1#" says that entry 2001 of the string
// table holds message 1 of the section "VerifierDlgs".
#pragma once

#include "foundation/text/qvstring.h"

#include <iosfwd>
#include <list>

namespace misc
{

class qvFileName;

extern const qvstring MessageMapResourceType;

// Ends the text at its first carriage return and returns its length, looking at no more than `length` bytes.
std::size_t CutAtCarriageReturn(char* buffer, std::size_t length);

class qvMsgMapEntry
{
public:
    qvMsgMapEntry() = default;
    qvMsgMapEntry(unsigned int stringId, const qvstring& section, unsigned int messageId)
        : m_stringId(stringId), m_messageId(messageId), m_section(section)
    {
    }

    unsigned int GetStringId() const { return m_stringId; }
    unsigned int GetMessageId() const { return m_messageId; }
    const qvstring& GetSection() const { return m_section; }

private:
    unsigned int m_stringId = 0;
    unsigned int m_messageId = 0;
    qvstring m_section;
};

// The entries in the order of their lines. Other lines are passed over; a faulty entry line throws.
class qvMsgMapEntryList
{
public:
    using const_iterator = std::list<qvMsgMapEntry>::const_iterator;

    qvMsgMapEntryList() = default;
    explicit qvMsgMapEntryList(std::istream& stream);
    explicit qvMsgMapEntryList(const qvFileName& file);

    void ReadNarrow(std::istream& stream);
    void ReadWide(std::wistream& stream);
    void AddLine(const qvstring& line);

    // An entry line holds exactly four '#'.
    static bool IsEntryLine(const qvstring& line);
    static qvMsgMapEntry ParseEntry(const qvstring& line);

    // The first such entry, or the end.
    const_iterator Find(unsigned int messageId, const qvstring& section) const;

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    std::list<qvMsgMapEntry> m_entries;
};

} // namespace misc
