#include "foundation/text/Utf.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace misc
{
namespace
{

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kFirstHigh = 0xD800;
constexpr char32_t kFirstLow = 0xDC00;
constexpr char32_t kLastLow = 0xDFFF;
constexpr char32_t kFirstOfTwoUnits = 0x10000;

bool IsHigh(char32_t value)
{
    return value >= kFirstHigh && value < kFirstLow;
}

bool IsLow(char32_t value)
{
    return value >= kFirstLow && value <= kLastLow;
}

bool IsSurrogate(char32_t value)
{
    return IsHigh(value) || IsLow(value);
}

int Utf8Length(char32_t codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < kFirstOfTwoUnits ? 3 : 4;
}

struct Decoded
{
    UtfResult result;
    char32_t codePoint = 0;
    int length = 0;
};

Decoded DecodeUnit(char32_t unit, UtfMode mode)
{
    if (mode == UtfStrict && IsSurrogate(unit))
        return {UtfInvalidInput};
    return {UtfOk, unit, 1};
}

Decoded Decode(const char32_t* in, const char32_t*, UtfMode mode)
{
    return DecodeUnit(*in, mode);
}

Decoded Decode(const wchar_t* in, const wchar_t* end, UtfMode mode)
{
    if (IsHigh(in[0]))
    {
        if (end - in < 2)
            return {UtfInputTruncated};
        if (IsLow(in[1]))
            return {UtfOk, ((in[0] - kFirstHigh) << 10) + (in[1] - kFirstLow) + kFirstOfTwoUnits, 2};
    }
    return DecodeUnit(in[0], mode);
}

Decoded Decode(const char* in, const char* end, UtfMode)
{
    const auto lead = static_cast<unsigned char>(in[0]);
    if (lead < 0x80)
        return {UtfOk, lead, 1};

    // The leading ones announce the length, also for the illegal forms of five and six bytes.
    const int length = std::min(std::countl_one(lead), 6);
    if (end - in < length)
        return {UtfInputTruncated};
    if (length == 1)
        return {UtfInvalidInput};

    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        if ((in[i] & 0xC0) != 0x80)
            return {UtfInvalidInput};
        codePoint = (codePoint << 6) | (in[i] & 0x3F);
    }
    if (Utf8Length(codePoint) != length || codePoint > kMaxCodePoint || IsSurrogate(codePoint))
        return {UtfInvalidInput};
    return {UtfOk, codePoint, length};
}

// The encoders write a whole character or nothing. Their UtfInvalidInput does not stop a conversion.
UtfResult Encode(char32_t codePoint, char32_t*& out, char32_t* end, UtfMode)
{
    if (out == end)
        return UtfOutputFull;
    *out++ = codePoint;
    return UtfOk;
}

UtfResult Encode(char32_t codePoint, wchar_t*& out, wchar_t* end, UtfMode mode)
{
    if (codePoint > kMaxCodePoint && mode == UtfStrict)
        return UtfInvalidInput;
    if (codePoint > kMaxCodePoint || IsSurrogate(codePoint))
        codePoint = kReplacement;

    const int length = codePoint < kFirstOfTwoUnits ? 1 : 2;
    if (end - out < length)
        return UtfOutputFull;
    if (length == 1)
    {
        *out++ = static_cast<wchar_t>(codePoint);
        return UtfOk;
    }
    *out++ = static_cast<wchar_t>(kFirstHigh + ((codePoint - kFirstOfTwoUnits) >> 10));
    *out++ = static_cast<wchar_t>(kFirstLow + ((codePoint - kFirstOfTwoUnits) & 0x3FF));
    return UtfOk;
}

UtfResult Encode(char32_t codePoint, char*& out, char* end, UtfMode)
{
    const bool legal = codePoint <= kMaxCodePoint;
    if (!legal)
        codePoint = kReplacement;

    const int length = Utf8Length(codePoint);
    if (end - out < length)
        return UtfOutputFull;

    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    for (int i = length - 1; i > 0; --i, codePoint >>= 6)
        out[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    out[0] = static_cast<char>(kLeadMarks[length - 1] | codePoint);
    out += length;
    return legal ? UtfOk : UtfInvalidInput;
}

template <class In, class Out>
UtfResult ConvertRange(const In*& in, const In* inEnd, Out*& out, Out* outEnd, UtfMode mode)
{
    UtfResult result = UtfOk;
    while (in < inEnd)
    {
        const Decoded character = Decode(in, inEnd, mode);
        if (character.result != UtfOk)
            return character.result;

        const UtfResult written = Encode(character.codePoint, out, outEnd, mode);
        if (written == UtfOutputFull)
            return written;
        if (written != UtfOk)
            result = written;
        in += character.length;
    }
    return result;
}

// The most output units that one input unit can give.
template <class In, class Out>
constexpr std::size_t kGrowth = 1;
template <>
constexpr std::size_t kGrowth<wchar_t, char> = 3;
template <>
constexpr std::size_t kGrowth<char32_t, char> = 4;
template <>
constexpr std::size_t kGrowth<char32_t, wchar_t> = 2;

template <class In, class Out>
bool Convert(const In* in, std::size_t count, std::basic_string<Out>& out)
{
    out.resize(count * kGrowth<In, Out>);
    Out* position = out.data();
    const UtfResult result = ConvertRange(in, in + count, position, position + out.size(), UtfLenient);
    out.resize(position - out.data());
    return result == UtfOk;
}

template <class In, class Out>
bool ConvertAllOrNothing(const In* in, std::size_t count, std::basic_string<Out>& out)
{
    const bool converted = Convert(in, count, out);
    if (!converted)
        out.clear();
    return converted;
}

template <class In>
bool ConvertToCodePoint(const In* in, std::size_t count, char32_t& out)
{
    char32_t* position = &out;
    return ConvertRange(in, in + count, position, position + 1, UtfLenient) == UtfOk;
}

std::size_t LengthUpToNul(std::wstring_view text)
{
    return std::min(text.find(L'\0'), text.size());
}

} // namespace

UtfResult Utf16ToUtf32Range(const wchar_t*& in, const wchar_t* inEnd, char32_t*& out, char32_t* outEnd, UtfMode mode)
{
    return ConvertRange(in, inEnd, out, outEnd, mode);
}

UtfResult Utf16ToUtf8Range(const wchar_t*& in, const wchar_t* inEnd, char*& out, char* outEnd, UtfMode mode)
{
    return ConvertRange(in, inEnd, out, outEnd, mode);
}

UtfResult Utf32ToUtf16Range(const char32_t*& in, const char32_t* inEnd, wchar_t*& out, wchar_t* outEnd, UtfMode mode)
{
    return ConvertRange(in, inEnd, out, outEnd, mode);
}

UtfResult Utf32ToUtf8Range(const char32_t*& in, const char32_t* inEnd, char*& out, char* outEnd, UtfMode mode)
{
    return ConvertRange(in, inEnd, out, outEnd, mode);
}

UtfResult Utf8ToUtf16Range(const char*& in, const char* inEnd, wchar_t*& out, wchar_t* outEnd, UtfMode mode)
{
    return ConvertRange(in, inEnd, out, outEnd, mode);
}

UtfResult Utf8ToUtf32Range(const char*& in, const char* inEnd, char32_t*& out, char32_t* outEnd, UtfMode mode)
{
    return ConvertRange(in, inEnd, out, outEnd, mode);
}

bool Utf8ToUtf32(const std::string& in, std::u32string& out)
{
    return Convert(in.data(), in.size(), out);
}

bool Utf16ToUtf32(const std::wstring& in, std::u32string& out)
{
    return Convert(in.data(), in.size(), out);
}

bool Utf32ToUtf16(const std::u32string& in, std::wstring& out)
{
    return Convert(in.data(), in.size(), out);
}

bool Utf16ToUtf8(const std::wstring& in, std::string& out)
{
    return Convert(in.data(), in.size(), out);
}

bool Utf32ToUtf8(const std::u32string& in, std::string& out)
{
    return Convert(in.data(), in.size(), out);
}

bool Utf8ToUtf16(const std::string& in, std::wstring& out)
{
    return Convert(in.data(), in.size(), out);
}

bool Utf8ToUtf16UpToNul(const std::string& in, std::wstring& out)
{
    const bool converted = Utf8ToUtf16(in, out);
    out.resize(LengthUpToNul(out));
    return converted;
}

bool Utf16ToUtf8UpToNul(const std::wstring& in, std::string& out)
{
    return Convert(in.data(), LengthUpToNul(in), out);
}

bool Utf8BytesToUtf32(const char* bytes, std::size_t count, std::u32string& out)
{
    return ConvertAllOrNothing(bytes, count, out);
}

bool CodePointToUtf16(char32_t codePoint, std::wstring& out)
{
    return ConvertAllOrNothing(&codePoint, 1, out);
}

bool CodePointToUtf8(char32_t codePoint, std::string& out)
{
    return ConvertAllOrNothing(&codePoint, 1, out);
}

bool Utf16UnitToUtf8(wchar_t unit, std::string& out)
{
    return ConvertAllOrNothing(&unit, 1, out);
}

bool Utf16PairToUtf8(const wchar_t* pair, std::string& out)
{
    return ConvertAllOrNothing(pair, 2, out);
}

bool Utf16UnitToCodePoint(wchar_t unit, char32_t& out)
{
    return ConvertToCodePoint(&unit, 1, out);
}

bool Utf16PairToCodePoint(const wchar_t* pair, char32_t& out)
{
    return ConvertToCodePoint(pair, 2, out);
}

bool Utf8CharToCodePoint(const char* bytes, std::size_t count, char32_t& out)
{
    out = kNoCodePoint;
    return ConvertToCodePoint(bytes, count, out);
}

} // namespace misc
