#include "foundation/resources/qvMsgMapEntryList.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/files/FileStreams.h"
#include "foundation/files/qvFileName.h"
#include "foundation/text/Conversions.h"
#include "foundation/text/qvTokenizer.h"

#include <algorithm>

namespace misc
{

const qvstring MessageMapResourceType = L"QVMSGMAP";

std::size_t CutAtCarriageReturn(char* buffer, std::size_t length)
{
    char* const end = std::find_if(buffer, buffer + length, [](char byte) { return byte == '\0' || byte == '\r'; });
    if (end != buffer + length)
        *end = '\0';
    return end - buffer;
}

qvMsgMapEntryList::qvMsgMapEntryList(std::istream& stream)
{
    ReadNarrow(stream);
}

qvMsgMapEntryList::qvMsgMapEntryList(const qvFileName& file)
{
    qvIFStream stream(file.GetFullPath());
    ReadWide(stream);
}

void qvMsgMapEntryList::ReadNarrow(std::istream& stream)
{
    for (std::string line; std::getline(stream, line);)
    {
        line.resize(CutAtCarriageReturn(line.data(), line.size()));
        AddLine(line);
    }
}

void qvMsgMapEntryList::ReadWide(std::wistream& stream)
{
    for (qvstring line; GetLine(stream, line);)
        AddLine(line);
}

void qvMsgMapEntryList::AddLine(const qvstring& line)
{
    if (IsEntryLine(line))
        m_entries.push_back(ParseEntry(line));
}

bool qvMsgMapEntryList::IsEntryLine(const qvstring& line)
{
    return std::ranges::count(line.GetWString(), L'#') == 4;
}

qvMsgMapEntry qvMsgMapEntryList::ParseEntry(const qvstring& line)
{
    qvTokenizer pieces(L"#", L"\"", true);
    pieces.Tokenize(line);
    if (pieces.GetTokenCount() != 3)
        throw qvmiscException(qvmiscException::kInvalidMessageMapEntry);

    unsigned long stringId = 0;
    unsigned long messageId = 0;
    FromString(pieces.GetToken(0), stringId);
    FromString(pieces.GetToken(2), messageId);
    return {stringId, pieces.GetToken(1), messageId};
}

qvMsgMapEntryList::const_iterator qvMsgMapEntryList::Find(unsigned int messageId, const qvstring& section) const
{
    return std::ranges::find_if(m_entries, [&](const qvMsgMapEntry& entry) {
        return entry.GetMessageId() == messageId && entry.GetSection() == section;
    });
}

} // namespace misc
