#include "foundation/text/Conversions.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/text/Utf.h"

#include <array>
#include <climits>
#include <cwchar>
#include <string_view>
#include <utility>

namespace misc
{
namespace
{

// Buffer sizes, the NUL included.
constexpr int kIntegerBuffer = 32;
constexpr int kFloatBuffer = 1024;

template <int Size = kIntegerBuffer, class Value>
qvstring Format(const wchar_t* format, Value value)
{
    wchar_t buffer[Size];
    // This runtime answers a buffer that is too small with the length that it would have needed.
    const int length = std::swprintf(buffer, Size, format, value);
    if (length < 0 || length >= Size)
        throw qvmiscException(qvmiscException::kValueToStringFailed);
    return {buffer, static_cast<std::size_t>(length)};
}

template <class Value>
Value Scan(const qvstring& text, const wchar_t* format)
{
    Value value{};
    if (std::swscanf(text.GetCStr(), format, &value) != 1)
        throw qvmiscException(qvmiscException::kStringToValueFailed);
    return value;
}

template <class Narrow, class Wide>
Narrow Narrowed(Wide value)
{
    if (!std::in_range<Narrow>(value))
        throw qvmiscException(qvmiscException::kValueOutOfRange);
    return static_cast<Narrow>(value);
}

qvstring Trimmed(const qvstring& number)
{
    std::wstring text = number.ToWString();
    text.resize(TrimTrailingZeros(text.data(), text.size()));
    return text;
}

} // namespace

qvstring ToString(const char& value)
{
    return Format(L"%d", value);
}

qvstring ToString(const short& value)
{
    return Format(L"%d", value);
}

qvstring ToString(const unsigned short& value)
{
    return Format(L"%u", value);
}

qvstring ToString(const int& value)
{
    return Format(L"%d", value);
}

qvstring ToString(const unsigned int& value)
{
    return Format(L"%u", value);
}

qvstring ToString(const long& value)
{
    return Format(L"%ld", value);
}

qvstring ToString(const unsigned long& value)
{
    return Format(L"%lu", value);
}

qvstring ToString(const long long& value)
{
    return Format(L"%lld", value);
}

qvstring ToString(const unsigned long long& value)
{
    return Format(L"%llu", value);
}

qvstring ToStringZeroPadded(unsigned int value, std::size_t width)
{
    const qvstring digits = ToString(value);
    return digits.GetLength() < width ? std::wstring(width - digits.GetLength(), L'0') + digits : digits;
}

qvstring ToString(const float& value, unsigned short decimals)
{
    return ToString(static_cast<double>(value), decimals);
}

qvstring ToString(const double& value, unsigned short decimals)
{
    const qvstring format = decimals == 0 ? qvstring(L"%f") : Format(L"%%.%df", decimals);
    return Format<kFloatBuffer>(format.GetCStr(), value);
}

qvstring ToStringTrimmed(const double& value, unsigned short decimals)
{
    const qvstring text = ToString(value, decimals);
    return decimals == 0 ? text : Trimmed(text);
}

qvstring ToStringSafe(float value, unsigned short decimals, bool trim)
{
    return ToStringSafe(static_cast<double>(value), decimals, trim);
}

qvstring ToStringSafe(double value, unsigned short decimals, bool trim)
{
    qvstring text;
    try
    {
        text = ToString(value, decimals);
    }
    catch (const qvException&)
    {
        text = L"0.0";
    }
    return trim ? Trimmed(text) : text;
}

qvstring ToByteSizeString(unsigned long long bytes)
{
    constexpr const wchar_t* kUnits[] = {L" Bytes", L" KB", L" MB", L" GB"};
    constexpr double kStep = 1024.0;

    double size = static_cast<double>(bytes);
    std::size_t unit = 0;
    for (; size >= kStep && unit + 1 < std::size(kUnits); ++unit)
        size /= kStep;
    return ToString(size, 2) + kUnits[unit];
}

std::size_t TrimTrailingZeros(wchar_t* text, std::size_t length)
{
    const std::size_t last = std::wstring_view(text, length).find_last_not_of(L'0');
    if (last == std::wstring_view::npos)
        return length;

    const std::size_t kept = text[last] == L'.' ? last : last + 1;
    if (kept < length)
        text[kept] = L'\0';
    return kept;
}

void FromString(const qvstring& text, short& target)
{
    target = Narrowed<short>(Scan<int>(text, L"%d"));
}

void FromString(const qvstring& text, unsigned short& target)
{
    target = Narrowed<unsigned short>(Scan<unsigned int>(text, L"%u"));
}

void FromString(const qvstring& text, int& target)
{
    target = Scan<int>(text, L"%d");
}

void FromString(const qvstring& text, unsigned int& target)
{
    target = Scan<unsigned int>(text, L"%u");
}

void FromString(const qvstring& text, long& target)
{
    target = Scan<long>(text, L"%ld");
}

void FromString(const qvstring& text, unsigned long& target)
{
    target = Scan<unsigned long>(text, L"%lu");
}

void FromString(const qvstring& text, long long& target)
{
    target = Scan<long long>(text, L"%lld");
}

void FromString(const qvstring& text, unsigned long long& target)
{
    target = Scan<unsigned long long>(text, L"%llu");
}

void FromString(const qvstring& text, float& target)
{
    target = Scan<float>(text, L"%f");
}

void FromString(const qvstring& text, double& target)
{
    target = Scan<double>(text, L"%lf");
}

void FromHexString(const qvstring& text, unsigned int& target)
{
    target = Scan<unsigned int>(text, L"%X");
}

void FromString(const qvstring& text, char& target)
{
    // In the locale that a host has set, one character may take several bytes.
    target = Scan<std::array<char, MB_LEN_MAX>>(text, L"%hc").front();
}

qvstring MakeString(const std::string& text)
{
    return text;
}

qvstring MakeString(const char* text)
{
    return text;
}

qvstring MakeString(char character)
{
    return MakeString(static_cast<wchar_t>(character));
}

qvstring MakeString(const std::wstring& text)
{
    return text;
}

qvstring MakeString(const wchar_t* text)
{
    return text;
}

qvstring MakeString(const wchar_t* text, int length)
{
    return ToStdWString(text, length);
}

qvstring MakeString(wchar_t unit)
{
    return {&unit, 1};
}

std::string ToStdString(const qvstring& text)
{
    return text.ToAnsi();
}

std::string ToStdString(const wchar_t* text, int length)
{
    return MakeString(text, length).ToAnsi();
}

std::string ToStdString(wchar_t unit)
{
    return MakeString(unit).ToAnsi();
}

std::wstring ToStdWString(const qvstring& text)
{
    return text.ToWString();
}

std::wstring ToStdWString(const char* text, int length)
{
    return qvstring::AnsiToWide(text, length);
}

std::wstring ToStdWString(const wchar_t* text, int length)
{
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

std::string ToUtf8String(const qvstring& text)
{
    return text.ToUtf8();
}

qvstring from_utf8(const std::string& utf8, bool throwOnFailure)
{
    std::wstring text;
    if (!Utf8ToUtf16UpToNul(utf8, text) && throwOnFailure)
    {
        throw qvException(0, L"misc::from_utf8: UTF8 -> qvstring conversioned failed "
                             L"(most likely cause: invalid UTF8 sequence)");
    }
    return text;
}

} // namespace misc
