#include "foundation/files/IniFile.h"

#include "foundation/files/FileStreams.h"
#include "foundation/files/FileSystem.h"
#include "foundation/text/Conversions.h"
#include "win32/Win32.h"

namespace misc
{
namespace
{

// The largest double takes 317 characters, and one that is cut reads as another number.
constexpr unsigned int kNumberRoom = 320;

template <typename Real>
Real ReadIniReal(const qvstring& section, const qvstring& key, Real defaultValue, const qvstring& file)
{
    const qvstring text = ReadIniString(section, key, {}, file, kNumberRoom);
    Real value = defaultValue;
    if (!text.IsEmpty())
        FromString(text, value);
    return value;
}

} // namespace

qvstring ResolveIniFileName(const qvstring& file)
{
    if (file.GetWString().find_first_of(L"\\/") != std::wstring::npos)
        return file;
    std::wstring directory(::GetCurrentDirectoryW(0, nullptr), L'\0');
    ::GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
    return qvstring(directory.c_str()) + L"\\" + file;
}

int ReadIniInt(const qvstring& section, const qvstring& key, unsigned int defaultValue, const qvstring& file)
{
    return static_cast<int>(::GetPrivateProfileIntW(section.GetCStr(), key.GetCStr(), static_cast<INT>(defaultValue),
                                                    ResolveIniFileName(file).GetCStr()));
}

bool ReadIniBool(const qvstring& section, const qvstring& key, bool defaultValue, const qvstring& file)
{
    return ReadIniInt(section, key, defaultValue, file) == 1;
}

qvstring ReadIniString(const qvstring& section, const qvstring& key, const qvstring& defaultValue, const qvstring& file,
                       unsigned int size)
{
    std::wstring buffer(size, L'\0');
    ::GetPrivateProfileStringW(section.GetCStr(), key.GetCStr(), defaultValue.GetCStr(), buffer.data(), size,
                               ResolveIniFileName(file).GetCStr());
    return buffer.c_str();
}

double ReadIniDouble(const qvstring& section, const qvstring& key, double defaultValue, const qvstring& file)
{
    return ReadIniReal(section, key, defaultValue, file);
}

float ReadIniFloat(const qvstring& section, const qvstring& key, float defaultValue, const qvstring& file)
{
    return ReadIniReal(section, key, defaultValue, file);
}

bool WriteIniString(const qvstring& section, const qvstring& key, const qvstring& value, const qvstring& file)
{
    return WriteIniValue(section, key, MakeAutoPointer<qvstring>(value), ResolveIniFileName(file));
}

void WriteIniInt(const qvstring& section, const qvstring& key, int value, const qvstring& file)
{
    WriteIniString(section, key, ToString(value), file);
}

void WriteIniFloat(const qvstring& section, const qvstring& key, float value, const qvstring& file)
{
    WriteIniString(section, key, ToString(value, 0), file);
}

void WriteIniDouble(const qvstring& section, const qvstring& key, double value, const qvstring& file)
{
    WriteIniString(section, key, ToString(value, 0), file);
}

void DeleteIniKey(const qvstring& section, const qvstring& key, const qvstring& file)
{
    WriteIniValue(section, key, {}, ResolveIniFileName(file));
}

bool WriteIniValue(const qvstring& section, const qvstring& key, qvAutoPointer<qvstring> value,
                   const qvstring& resolvedFile)
{
    // Windows keeps a file in UTF-16 only if it finds the mark there.
    if (!FileExists(resolvedFile))
        qvOFStream(resolvedFile, std::ios::trunc, Encoding::Utf16LE).close();
    return ::WritePrivateProfileStringW(section.GetCStr(), key.GetCStr(), value.IsEmpty() ? nullptr : value->GetCStr(),
                                        resolvedFile.GetCStr());
}

} // namespace misc
