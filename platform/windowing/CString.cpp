#include "platform/windowing/CString.h"

#include "win32/Win32.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

CString FormatCString(const char* format, ...)
{
    std::va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);

    CString text(std::max(length, 0), '\0');
    va_start(values, format);
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    va_end(values);
    return text;
}

CString TrimCString(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos)
        return {};
    return CString(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::wstring WidenCString(std::string_view text)
{
    const int size = static_cast<int>(text.size());
    std::wstring wide(size ? ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0) : 0, L'\0');
    if (!wide.empty())
        ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}
