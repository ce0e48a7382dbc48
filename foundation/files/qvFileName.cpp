#include "foundation/files/qvFileName.h"

#include <algorithm>
#include <cwctype>

namespace misc
{
namespace
{

constexpr wchar_t kSeparator = qvFileName::GetSeparator();
constexpr wchar_t kPoint = L'.';
constexpr std::size_t kNone = std::wstring::npos;

qvstring WithoutLeading(wchar_t character, const qvstring& text)
{
    return text.GetWString().starts_with(character) ? text.SubString(1) : text;
}

} // namespace

void MakeLower(qvstring& text)
{
    std::wstring lower = text.ToWString();
    for (wchar_t& character : lower)
        character = std::towlower(character);
    text = lower;
}

void MakeLowerIf(qvstring& text, bool lower)
{
    if (lower)
        MakeLower(text);
}

void NormalizeDirectory(qvstring& text, bool lower)
{
    MakeLowerIf(text, lower);
    std::wstring directory = text.ToWString();
    std::ranges::replace(directory, qvFileName::GetAlternativeSeparator(), kSeparator);
    if (!directory.empty() && !directory.ends_with(kSeparator))
        directory += kSeparator;
    text = directory;
}

qvFileName::qvFileName(const qvstring& fullPath, bool lowerCase) : m_lowerCase(lowerCase)
{
    Split(fullPath);
}

qvFileName::qvFileName(const qvstring& directory, const qvstring& name, const qvstring& extension, bool lowerCase)
    : m_lowerCase(lowerCase)
{
    SetDirectory(directory);
    SetName(name);
    SetExtension(extension);
}

qvFileName& qvFileName::operator=(const qvstring& fullPath)
{
    Split(fullPath);
    return *this;
}

qvstring qvFileName::GetFileName() const
{
    return m_extension.IsEmpty() ? m_name : m_name + L"." + m_extension;
}

qvstring qvFileName::GetFullPath() const
{
    return m_directory + GetFileName();
}

void qvFileName::SetDirectory(const qvstring& directory)
{
    m_directory = directory;
    NormalizeDirectory(m_directory, m_lowerCase);
}

void qvFileName::SetName(const qvstring& name)
{
    m_name = Lowered(name);
}

void qvFileName::SetExtension(const qvstring& extension)
{
    m_extension = Lowered(WithoutLeading(kPoint, extension));
}

void qvFileName::SetFileName(const qvstring& fileName)
{
    const qvstring text = Lowered(fileName);
    const std::size_t point = text.GetWString().rfind(kPoint);
    m_name = text.SubString(0, point);
    m_extension = point == kNone ? qvstring() : text.SubString(point + 1);
}

void qvFileName::AppendDirectory(const qvstring& text)
{
    SetDirectory(m_directory + WithoutLeading(kSeparator, text));
}

void qvFileName::AppendName(const qvstring& text)
{
    SetName(m_name + text);
}

void qvFileName::AppendExtension(const qvstring& text)
{
    m_extension = Lowered(m_extension + text);
}

void qvFileName::PrependDirectory(const qvstring& text)
{
    qvstring head = text;
    NormalizeDirectory(head, m_lowerCase);
    SetDirectory(head + WithoutLeading(kSeparator, m_directory));
}

void qvFileName::PrependName(const qvstring& text)
{
    SetName(text + m_name);
}

void qvFileName::PrependExtension(const qvstring& text)
{
    m_extension = Lowered(WithoutLeading(kPoint, text) + m_extension);
}

bool qvFileName::RemoveDirectoryPrefix(const qvstring& prefix)
{
    qvstring normalized = prefix;
    NormalizeDirectory(normalized, m_lowerCase);
    if (!m_directory.GetWString().starts_with(normalized.GetWString()))
        return false;
    m_directory = m_directory.SubString(prefix.GetLength());
    return true;
}

void qvFileName::Split(const qvstring& fullPath)
{
    // A copy, because the argument may be one of our own parts.
    std::wstring rest = fullPath.ToWString();
    if (rest.empty() || rest.ends_with(kSeparator))
        m_directory = rest;
    else
    {
        if (const std::size_t separator = rest.find_last_of(L"\\/"); separator != kNone)
        {
            m_directory = rest.substr(0, separator);
            rest.erase(0, separator + 1);
        }
        const std::size_t point = rest.rfind(kPoint);
        m_name = rest.substr(0, point);
        if (point != kNone)
            m_extension = rest.substr(point + 1);
    }
    NormalizeDirectory(m_directory, m_lowerCase);
    MakeLowerIf(m_name, m_lowerCase);
    MakeLowerIf(m_extension, m_lowerCase);
}

qvstring qvFileName::Lowered(qvstring text) const
{
    MakeLowerIf(text, m_lowerCase);
    return text;
}

} // namespace misc
