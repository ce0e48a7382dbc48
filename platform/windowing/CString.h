#pragma once

#include "platform/windowing/Export.h"

#include <string>
#include <string_view>

// The window library's text: narrow, in the ANSI code page.
using CString = std::string;

// Formats as printf does, at any length.
QV_WINDOWING_API CString FormatCString(const char* format, ...) __attribute__((format(gnu_printf, 1, 2)));

// The text without white space at either end.
QV_WINDOWING_API CString TrimCString(std::string_view text);

// The text in UTF-16, for the few places that must not lose what the code page cannot hold, such as paths.
QV_WINDOWING_API std::wstring WidenCString(std::string_view text);
