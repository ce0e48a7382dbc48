// Wide streams over text files in 8-bit text or UTF-16.
#pragma once

#include "foundation/files/qvCodecvt.h"
#include "foundation/files/WideFileBuffer.h"
#include "foundation/text/qvstring.h"

namespace misc
{

// Reads a file in the encoding that its byte-order mark tells. In binary mode no mark is looked for.
class qvIFStream : public basic_ifstream_ex<wchar_t>
{
public:
    qvIFStream() = default;
    explicit qvIFStream(const qvstring& path, openmode mode = in) { Open(path, mode); }

    // Throws when a text file cannot be opened or begins with the mark of UTF-8.
    void Open(const qvstring& path, openmode mode = in);
};

// Writes a file in the given encoding, beginning with its byte-order mark. In binary mode the encoding is not used.
class qvOFStream : public basic_ofstream_ex<wchar_t>
{
public:
    qvOFStream() = default;
    qvOFStream(const qvstring& path, openmode mode, Encoding encoding) { Open(path, mode, encoding); }

    // A failure sets failbit. A file that is appended to gets the mark only while it is empty.
    void Open(const qvstring& path, openmode mode, Encoding encoding);
};

// Returns the new codecvt, which the buffer's locale owns; null for an unknown encoding.
const qvCodecvt* ImbueEncoding(Encoding encoding, w_basic_filebuf<wchar_t>& buffer);

// The stream must give one character for each byte. It is left behind the mark, or where it was if there is none.
// The mark of UTF-8 throws.
Encoding DetectEncoding(std::wistream& stream);

void SkipBom(std::wistream& stream, const qvCodecvt& codecvt);
void WriteBom(std::wostream& stream, const qvCodecvt& codecvt);

std::wistream& GetLine(std::wistream& stream, qvstring& line);
std::wistream& GetLine(std::wistream& stream, qvstring& line, wchar_t delimiter);
std::wistream& operator>>(std::wistream& stream, qvstring& word);

} // namespace misc
