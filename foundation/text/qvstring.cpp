#include "foundation/text/qvstring.h"

#include "foundation/text/Utf.h"
#include "win32/Win32.h"

#include <ostream>
#include <stdexcept>

namespace misc
{

qvstring& qvstring::operator=(const qvstring& other)
{
    m_wide = other.m_wide;
    m_narrow.clear();
    return *this;
}

qvstring& qvstring::operator=(qvstring&& other) noexcept
{
    m_wide = std::exchange(other.m_wide, {});
    m_narrow.clear();
    return *this;
}

qvstring& qvstring::operator=(const char* text)
{
    m_wide = AnsiToWide(text, kUpToNul);
    return *this;
}

qvstring& qvstring::operator=(const wchar_t* text)
{
    m_wide = text;
    return *this;
}

qvstring& qvstring::operator=(wchar_t unit)
{
    m_wide = unit;
    return *this;
}

qvstring& qvstring::operator+=(const qvstring& other)
{
    m_wide += other.m_wide;
    return *this;
}

qvstring& qvstring::operator+=(const wchar_t* text)
{
    m_wide += text;
    return *this;
}

qvstring& qvstring::operator+=(wchar_t unit)
{
    m_wide += unit;
    return *this;
}

std::wstring qvstring::AnsiToWide(const char* text, int length)
{
    const int needed = text ? ::MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0) : 0;
    if (needed == 0)
        return {};

    std::wstring wide(needed, L'\0');
    wide.resize(::MultiByteToWideChar(CP_ACP, 0, text, length, wide.data(), needed));
    if (length == kUpToNul && !wide.empty())
        wide.pop_back();
    return wide;
}

std::string qvstring::ToAnsi() const
{
    const auto convert = [this](char* buffer, int size) {
        const int length = static_cast<int>(m_wide.size());
        return ::WideCharToMultiByte(CP_ACP, 0, m_wide.data(), length, buffer, size, nullptr, nullptr);
    };
    const int needed = convert(nullptr, 0);
    if (needed == 0)
        return {};

    std::string narrow(needed, '\0');
    narrow.resize(convert(narrow.data(), needed));
    return narrow;
}

std::string qvstring::ToUtf8() const
{
    std::string utf8;
    Utf16ToUtf8UpToNul(m_wide, utf8);
    return utf8;
}

const char* qvstring::GetAnsiCStr() const
{
    m_narrow = ToAnsi();
    return m_narrow.c_str();
}

qvstring qvstring::SubString(std::size_t position, std::size_t count) const
{
    if (position > m_wide.size())
        throw std::out_of_range("invalid string position");
    return m_wide.substr(position, count);
}

qvstring& qvstring::Trim(const qvstring& set)
{
    return TrimLeft(set).TrimRight(set);
}

qvstring& qvstring::TrimLeft(const qvstring& set)
{
    m_wide.erase(0, m_wide.find_first_not_of(set.m_wide));
    return *this;
}

qvstring& qvstring::TrimRight(const qvstring& set)
{
    const std::size_t last = m_wide.find_last_not_of(set.m_wide);
    m_wide.resize(last == std::wstring::npos ? 0 : last + 1);
    return *this;
}

qvstring operator+(const qvstring& left, const qvstring& right)
{
    return left.GetWString() + right.GetWString();
}

qvstring operator+(const qvstring& left, const wchar_t* right)
{
    return left.GetWString() + right;
}

qvstring operator+(const wchar_t* left, const qvstring& right)
{
    return left + right.GetWString();
}

std::wostream& operator<<(std::wostream& stream, const qvstring& text)
{
    return stream << text.GetWString();
}

} // namespace misc
