#include "foundation/files/FileStreams.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/system/SystemErrorText.h"
#include "win32/Win32.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace misc
{
namespace
{

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// An encoding with a mark translates the line ends itself, so the C runtime must not.
std::ios_base::openmode ModeFor(const qvCodecvt& codecvt, std::ios_base::openmode mode)
{
    return codecvt.HasBom() ? mode | std::ios_base::binary : mode;
}

} // namespace

void qvIFStream::Open(const qvstring& path, openmode mode)
{
    if (mode & binary)
    {
        open(path.GetCStr(), mode);
        return;
    }

    ImbueEncoding(Encoding::EightBit, *rdbuf());
    if (!rdbuf()->open(path.GetCStr(), in | binary))
    {
        const DWORD error = ::GetLastError();
        throw qvException(0, L"File: " + path + L" couldn't be opened." + SystemErrorText(error));
    }
    clear();
    const Encoding encoding = DetectEncoding(*this);
    close();

    const qvCodecvt& codecvt = *ImbueEncoding(encoding, *rdbuf());
    open(path.GetCStr(), ModeFor(codecvt, mode));
    SkipBom(*this, codecvt);
}

void qvOFStream::Open(const qvstring& path, openmode mode, Encoding encoding)
{
    if (mode & binary)
    {
        open(path.GetCStr(), mode);
        return;
    }

    const qvCodecvt* codecvt = is_open() ? nullptr : ImbueEncoding(encoding, *rdbuf());
    if (!codecvt)
    {
        setstate(failbit);
        return;
    }
    open(path.GetCStr(), ModeFor(*codecvt, mode));
    if (!(mode & app) || seekp(0, end).tellp() == pos_type(0))
        WriteBom(*this, *codecvt);
}

const qvCodecvt* ImbueEncoding(Encoding encoding, w_basic_filebuf<wchar_t>& buffer)
{
    qvCodecvt* codecvt = CreateCodecvt(encoding);
    buffer.pubimbue(std::locale(std::locale::classic(), codecvt));
    buffer.SetCodecvt(codecvt);
    return codecvt;
}

Encoding DetectEncoding(std::wistream& stream)
{
    if (!stream.good())
        return Encoding::EightBit;

    const std::wistream::pos_type start = stream.tellg();
    const auto codecvts = GetCodecvtList();
    std::optional<Encoding> found;
    std::string prefix;
    for (auto next = stream.peek(); next != std::wistream::traits_type::eof(); next = stream.peek())
    {
        prefix += static_cast<char>(next);
        if (prefix == kUtf8Bom)
            throw qvmiscException(qvmiscException::kUtf8NotSupported);

        const auto match =
            std::ranges::find_if(codecvts, [&](const auto& codecvt) { return BomStartsWith(*codecvt, prefix); });
        if (match == codecvts.end() && !kUtf8Bom.starts_with(prefix))
            break;
        if (match != codecvts.end() && HasBomBytes(**match, prefix))
            found = static_cast<Encoding>(match - codecvts.begin());
        stream.get();
    }
    if (!found)
        stream.seekg(start);
    return found.value_or(Encoding::EightBit);
}

void SkipBom(std::wistream& stream, const qvCodecvt& codecvt)
{
    for (std::size_t count = codecvt.GetBomText().GetLength(); count > 0; --count)
        stream.get();
}

void WriteBom(std::wostream& stream, const qvCodecvt& codecvt)
{
    if (!codecvt.GetBomText().IsEmpty())
        stream << codecvt.GetBomText();
}

std::wistream& GetLine(std::wistream& stream, qvstring& line)
{
    return GetLine(stream, line, stream.widen('\n'));
}

std::wistream& GetLine(std::wistream& stream, qvstring& line, wchar_t delimiter)
{
    std::wstring text;
    std::getline(stream, text, delimiter);
    line = text;
    return stream;
}

std::wistream& operator>>(std::wistream& stream, qvstring& word)
{
    std::wstring text;
    stream >> text;
    word = text;
    return stream;
}

} // namespace misc
