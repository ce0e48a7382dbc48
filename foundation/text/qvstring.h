#pragma once

#include "foundation/system/qvCompatibilityChecker.h"

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>

namespace misc
{

// UTF-16 text. Narrow arguments and results are in the system's ANSI code page, and what cannot be converted comes
// out empty.
class qvstring
{
public:
    qvstring() = default;
    qvstring(const wchar_t* text) : m_wide(text) {}
    qvstring(const wchar_t* text, std::size_t length) : m_wide(text, length) {}
    qvstring(const std::wstring& text) : m_wide(text) {}
    qvstring(std::wstring&& text) noexcept : m_wide(std::move(text)) {}
    qvstring(const char* text) : qvstring(text, kUpToNul) {}
    qvstring(const char* text, int length) : m_wide(AnsiToWide(text, length)) {}
    // Stops at the first NUL.
    qvstring(const std::string& text) : qvstring(text.c_str()) {}
    qvstring(const qvstring& other) : m_wide(other.m_wide) {}
    qvstring(qvstring&& other) noexcept : m_wide(std::move(other.m_wide)) {}

    qvstring& operator=(const qvstring& other);
    qvstring& operator=(qvstring&& other) noexcept;
    qvstring& operator=(const char* text);
    qvstring& operator=(const wchar_t* text);
    qvstring& operator=(wchar_t unit);
    qvstring& operator+=(const qvstring& other);
    qvstring& operator+=(const wchar_t* text);
    qvstring& operator+=(wchar_t unit);

    const std::wstring& GetWString() const { return m_wide; }
    const wchar_t* GetCStr() const { return m_wide.c_str(); }
    std::size_t GetLength() const { return m_wide.size(); }
    bool IsEmpty() const { return m_wide.empty(); }

    static constexpr int kUpToNul = -1;
    // A null text is empty.
    static std::wstring AnsiToWide(const char* text, int length);
    std::wstring ToWString() const { return m_wide; }
    std::string ToAnsi() const;
    // Stops at the first NUL.
    std::string ToUtf8() const;
    // Valid until the next call or the next change. It writes to the string, so threads cannot share the call.
    const char* GetAnsiCStr() const;

    // At most `count` code units. Throws std::out_of_range when the position is greater than the length.
    qvstring SubString(std::size_t position, std::size_t count = std::wstring::npos) const;

    // These remove, in place, the code units that occur in `set`.
    qvstring& Trim(const qvstring& set);
    qvstring& TrimLeft(const qvstring& set);
    qvstring& TrimRight(const qvstring& set);

    // By code unit, whatever the locale.
    friend bool operator==(const qvstring& left, const qvstring& right) { return left.m_wide == right.m_wide; }
    friend std::strong_ordering operator<=>(const qvstring& left, const qvstring& right)
    {
        return left.m_wide <=> right.m_wide;
    }

private:
    std::wstring m_wide;
    mutable std::string m_narrow;
};

qvstring operator+(const qvstring& left, const qvstring& right);
qvstring operator+(const qvstring& left, const wchar_t* right);
qvstring operator+(const wchar_t* left, const qvstring& right);

std::wostream& operator<<(std::wostream& stream, const qvstring& text);

} // namespace misc
