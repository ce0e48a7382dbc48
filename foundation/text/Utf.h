#pragma once

#include <cstddef>
#include <string>

namespace misc
{

enum UtfResult
{
    UtfOk = 0,
    UtfInputTruncated = 1,
    UtfOutputFull = 2,
    UtfInvalidInput = 3
};

// The lenient mode lets lone surrogates through. Neither mode accepts ill-formed UTF-8.
enum UtfMode
{
    UtfStrict = 0,
    UtfLenient = 1
};

// The range converters leave both positions after the last character converted. A value above U+10FFFF is the one
// fault that does not stop them.
UtfResult Utf16ToUtf32Range(const wchar_t*& in, const wchar_t* inEnd, char32_t*& out, char32_t* outEnd, UtfMode mode);
UtfResult Utf16ToUtf8Range(const wchar_t*& in, const wchar_t* inEnd, char*& out, char* outEnd, UtfMode mode);
UtfResult Utf32ToUtf16Range(const char32_t*& in, const char32_t* inEnd, wchar_t*& out, wchar_t* outEnd, UtfMode mode);
UtfResult Utf32ToUtf8Range(const char32_t*& in, const char32_t* inEnd, char*& out, char* outEnd, UtfMode mode);
UtfResult Utf8ToUtf16Range(const char*& in, const char* inEnd, wchar_t*& out, wchar_t* outEnd, UtfMode mode);
UtfResult Utf8ToUtf32Range(const char*& in, const char* inEnd, char32_t*& out, char32_t* outEnd, UtfMode mode);

// Whole strings, in the lenient mode. After a failure the output holds what was converted.
bool Utf8ToUtf32(const std::string& in, std::u32string& out);
bool Utf16ToUtf32(const std::wstring& in, std::u32string& out);
bool Utf32ToUtf16(const std::u32string& in, std::wstring& out);
bool Utf16ToUtf8(const std::wstring& in, std::string& out);
bool Utf32ToUtf8(const std::u32string& in, std::string& out);
bool Utf8ToUtf16(const std::string& in, std::wstring& out);
// Converts all of the input and cuts the output, so a fault after the NUL still counts.
bool Utf8ToUtf16UpToNul(const std::string& in, std::wstring& out);
bool Utf16ToUtf8UpToNul(const std::wstring& in, std::string& out);
// After a failure the output is empty.
bool Utf8BytesToUtf32(const char* bytes, std::size_t count, std::u32string& out);

// Single characters to strings, in the lenient mode. After a failure the output is empty.
bool CodePointToUtf16(char32_t codePoint, std::wstring& out);
bool CodePointToUtf8(char32_t codePoint, std::string& out);
bool Utf16UnitToUtf8(wchar_t unit, std::string& out);
bool Utf16PairToUtf8(const wchar_t* pair, std::string& out);

// These give the first character, and true when the input holds no more than that. Where there is none, the UTF-16
// forms leave the output alone and the UTF-8 form gives kNoCodePoint.
inline constexpr char32_t kNoCodePoint = 0xFFFFFFFF;
bool Utf16UnitToCodePoint(wchar_t unit, char32_t& out);
bool Utf16PairToCodePoint(const wchar_t* pair, char32_t& out);
bool Utf8CharToCodePoint(const char* bytes, std::size_t count, char32_t& out);

} // namespace misc
