#include "foundation/system/SystemErrorText.h"

#include "win32/Win32.h"

#include <iterator>

namespace misc
{

qvstring SystemErrorText(unsigned long code)
{
    wchar_t text[2048];
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                          MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, std::size(text), nullptr);
    return std::wstring(text, length);
}

} // namespace misc
