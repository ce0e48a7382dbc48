/*
 * Turns an ini file from the ANSI code page into UTF-16 when a text is about to be written that
 * the code page cannot hold. The text is tested first, then the file's byte-order mark, so that a
 * file is rewritten only when it must be. The new content goes to a draft beside the file, which
 * then takes its place.
 */
#include "sample_host/library/IniEncoding.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/FileSystem.h"
#include "win32/Win32.h"

#include <array>
#include <fstream>
#include <iterator>

namespace host
{

namespace
{

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::array<std::string_view, 3> kByteOrderMarks = {kUtf16LeMark, "\xFE\xFF", "\xEF\xBB\xBF"};

bool HoldsWhole(const misc::qvstring& text)
{
    // A character that the code page lacks comes back from the round trip as another one, which
    // makes the texts differ.
    return misc::qvstring(text.ToAnsi()) == text;
}

std::string ReadBytes(const misc::qvstring& file)
{
    std::ifstream stream(file.GetCStr(), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

bool WriteBytes(const misc::qvstring& file, std::string_view bytes)
{
    // Binary, because text mode would put a carriage return before each byte 0A and so shift the
    // UTF-16 units.
    std::ofstream stream(file.GetCStr(), std::ios::binary | std::ios::trunc);
    // The flush brings out a write error while it can still be reported.
    return stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && stream.flush();
}

} // namespace

void WidenIniFileFor(const misc::qvstring& file, const misc::qvstring& text)
{
    if (HoldsWhole(text) || !misc::FileExists(file))
        return;
    const std::string narrow = ReadBytes(file);
    for (const std::string_view mark : kByteOrderMarks)
    {
        if (narrow.starts_with(mark))
            return;
    }

    // The profile functions read the file in the same code page.
    const std::wstring wide = misc::qvstring(narrow.data(), static_cast<int>(narrow.size())).GetWString();
    // Windows is little-endian, as UTF-16LE is.
    std::string bytes(kUtf16LeMark);
    // Each unit is two bytes, the low one first: a file with just "A" becomes FF FE 41 00.
    bytes.append(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
    // A draft, so that a failure leaves the file as it was.
    const misc::qvstring draft = file + L".utf16";
    if (!WriteBytes(draft, bytes) || !misc::MoveFileTo(draft, file, false))
    {
        ::DeleteFileW(draft.GetCStr());
        throw misc::qvException(0,
                                L"The settings file " + file + L" could not be made ready for the text " + text + L".");
    }
}

} // namespace host
