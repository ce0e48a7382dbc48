#include "foundation/files/qvCodecvt.h"

#include <string_view>

namespace
{

constexpr std::ptrdiff_t kUnitSize = 2;
constexpr wchar_t kCtrlZ = 0x1A;

wchar_t UnitAt(const char* bytes)
{
    return static_cast<wchar_t>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
}

// The bytes that the next character takes; 0 when they have not all arrived.
std::ptrdiff_t NextCharacterSize(const char* from, const char* fromEnd)
{
    const std::ptrdiff_t available = fromEnd - from;
    if (available < kUnitSize)
        return 0;
    const std::ptrdiff_t size = UnitAt(from) == L'\r' ? 2 * kUnitSize : kUnitSize;
    return size <= available ? size : 0;
}

} // namespace

const std::string& qvASCIICodecvt::GetBomBytes() const
{
    static const std::string none;
    return none;
}

const misc::qvstring& qvASCIICodecvt::GetBomText() const
{
    static const misc::qvstring none;
    return none;
}

qvCodecvt::result qvUTF16LECodecvt::do_in(state_type&, const char* from, const char* fromEnd, const char*& fromNext,
                                          wchar_t* to, wchar_t* toEnd, wchar_t*& toNext) const
{
    fromNext = from;
    toNext = to;
    while (fromNext != fromEnd)
    {
        const std::ptrdiff_t size = NextCharacterSize(fromNext, fromEnd);
        if (size == 0 || toNext == toEnd)
            return partial;
        fromNext += size;
        *toNext++ = UnitAt(fromNext - kUnitSize);
    }
    return ok;
}

qvCodecvt::result qvUTF16LECodecvt::do_out(state_type&, const wchar_t* from, const wchar_t* fromEnd,
                                           const wchar_t*& fromNext, char* to, char* toEnd, char*& toNext) const
{
    toNext = to;
    for (fromNext = from; fromNext != fromEnd; ++fromNext)
    {
        if (const result outcome = PutChar(*fromNext, toNext, toEnd); outcome != ok)
            return outcome;
    }
    return ok;
}

qvCodecvt::result qvUTF16LECodecvt::do_unshift(state_type&, char* to, char*, char*& toNext) const
{
    toNext = to;
    return noconv;
}

int qvUTF16LECodecvt::do_length(state_type&, const char* from, const char* fromEnd, std::size_t maxCharacters) const
{
    const char* next = from;
    for (std::size_t count = 0; count < maxCharacters; ++count)
    {
        const std::ptrdiff_t size = NextCharacterSize(next, fromEnd);
        if (size == 0)
            break;
        next += size;
    }
    return static_cast<int>(next - from);
}

qvCodecvt::result qvUTF16LECodecvt::PutChar(wchar_t character, char*& to, char* toEnd) const
{
    if (character == kCtrlZ)
        return error;

    const std::wstring_view units = character == L'\n' ? L"\r\n" : std::wstring_view(&character, 1);
    if (toEnd - to < kUnitSize * std::ssize(units))
        return partial;
    for (const wchar_t unit : units)
    {
        *to++ = static_cast<char>(unit & 0xFF);
        *to++ = static_cast<char>(unit >> 8);
    }
    return ok;
}

namespace misc
{

std::vector<qvAutoPointer<qvCodecvt>> GetCodecvtList()
{
    return {MakeAutoPointer<qvCodecvt, qvASCIICodecvt>(), MakeAutoPointer<qvCodecvt, qvUTF16LECodecvt>()};
}

qvCodecvt* CreateCodecvt(Encoding encoding)
{
    switch (encoding)
    {
    case Encoding::EightBit:
        return new qvASCIICodecvt;
    case Encoding::Utf16LE:
        return new qvUTF16LECodecvt;
    }
    return nullptr;
}

bool BomStartsWith(const qvCodecvt& codecvt, const std::string& bytes)
{
    return codecvt.GetBomBytes().starts_with(bytes);
}

bool HasBomBytes(const qvCodecvt& codecvt, const std::string& bytes)
{
    return codecvt.GetBomBytes() == bytes;
}

} // namespace misc
