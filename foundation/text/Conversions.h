// Numbers to text and back by the rules of printf and scanf, and text between the string types.
#pragma once

#include "foundation/text/qvstring.h"

#include <cstddef>
#include <string>

namespace misc
{

// A char is written as its number.
qvstring ToString(const char& value);
qvstring ToString(const short& value);
qvstring ToString(const unsigned short& value);
qvstring ToString(const int& value);
qvstring ToString(const unsigned int& value);
qvstring ToString(const long& value);
qvstring ToString(const unsigned long& value);
qvstring ToString(const long long& value);
qvstring ToString(const unsigned long long& value);
qvstring ToStringZeroPadded(unsigned int value, std::size_t width);

// Fixed notation, where 0 decimals means six. A text of more than 1023 characters throws qvmiscException.
qvstring ToString(const float& value, unsigned short decimals);
qvstring ToString(const double& value, unsigned short decimals);
// Without trailing zeros, unless `decimals` is 0.
qvstring ToStringTrimmed(const double& value, unsigned short decimals);
// Takes "0.0" for a text that is too long. `trim` holds for 0 decimals too.
qvstring ToStringSafe(float value, unsigned short decimals, bool trim);
qvstring ToStringSafe(double value, unsigned short decimals, bool trim);

// Such as "1.50 KB". The largest unit is GB.
qvstring ToByteSizeString(unsigned long long bytes);

// Ends the text before its trailing zeros, and before a point that they leave last. A text of zeros alone stays.
// Returns the new length.
std::size_t TrimTrailingZeros(wchar_t* text, std::size_t length);

// These skip white space before the number and ignore what follows it. When there is no number, or a 16-bit one is out
// of range, they throw qvmiscException and leave the target as it was.
void FromString(const qvstring& text, short& target);
void FromString(const qvstring& text, unsigned short& target);
void FromString(const qvstring& text, int& target);
void FromString(const qvstring& text, unsigned int& target);
void FromString(const qvstring& text, long& target);
void FromString(const qvstring& text, unsigned long& target);
void FromString(const qvstring& text, long long& target);
void FromString(const qvstring& text, unsigned long long& target);
void FromString(const qvstring& text, float& target);
void FromString(const qvstring& text, double& target);
void FromHexString(const qvstring& text, unsigned int& target);
// The first character itself, be it a blank.
void FromString(const qvstring& text, char& target);

// Narrow text is in the ANSI code page, except that MakeString(char) only widens the signed value.
qvstring MakeString(const std::string& text);
qvstring MakeString(const char* text);
qvstring MakeString(char character);
qvstring MakeString(const std::wstring& text);
qvstring MakeString(const wchar_t* text);
qvstring MakeString(const wchar_t* text, int length);
qvstring MakeString(wchar_t unit);
std::string ToStdString(const qvstring& text);
std::string ToStdString(const wchar_t* text, int length);
std::string ToStdString(wchar_t unit);
std::wstring ToStdWString(const qvstring& text);
std::wstring ToStdWString(const char* text, int length);
std::wstring ToStdWString(const wchar_t* text, int length);

// Both stop at the first NUL. Invalid UTF-8 throws qvException if asked to, and otherwise gives the text before it.
std::string ToUtf8String(const qvstring& text);
qvstring from_utf8(const std::string& utf8, bool throwOnFailure);

} // namespace misc
