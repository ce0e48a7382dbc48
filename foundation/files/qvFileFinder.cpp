#include "foundation/files/qvFileFinder.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/qvFileName.h"
#include "win32/Win32.h"

#include <algorithm>
#include <memory>

namespace misc
{
namespace
{

constexpr const wchar_t* kAnything = L"*";

using Order = bool (*)(const qvstring&, const qvstring&);

Order OrderOf(qvFileFinder::SortMode mode, const qvstring& caller)
{
    switch (mode)
    {
    case qvFileFinder::SortMode::ByName:
        return [](const qvstring& a, const qvstring& b) { return a < b; };
    case qvFileFinder::SortMode::BySize:
        return [](const qvstring& a, const qvstring& b) { return GetFileSize64(a) < GetFileSize64(b); };
    case qvFileFinder::SortMode::ByCreationTime:
        return [](const qvstring& a, const qvstring& b) { return GetFileCreationTime(a) < GetFileCreationTime(b); };
    }
    throw qvException(0, caller + L" -> Unknown sort mode");
}

// Visits the name and attributes of each directory, or of each file, that fits. False when nothing at all does.
template <typename Visit>
bool ForEachEntry(const qvstring& pattern, bool directories, Visit visit)
{
    WIN32_FIND_DATAW entry;
    const HANDLE first =
        ::FindFirstFileExW(pattern.GetCStr(), FindExInfoStandard, &entry,
                           directories ? FindExSearchLimitToDirectories : FindExSearchNameMatch, nullptr, 0);
    if (first == INVALID_HANDLE_VALUE)
        return false;

    const std::unique_ptr<void, decltype(&::FindClose)> search(first, &::FindClose);
    do
    {
        if (directories == ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0))
            visit(qvstring(entry.cFileName), entry.dwFileAttributes);
    } while (::FindNextFileW(search.get(), &entry));
    return true;
}

bool FitsPattern(const qvFileName& file, const qvFileName& pattern)
{
    if (!qvFileFinder::MatchPattern(file.GetName(), pattern.GetName()))
        return false;
    if (pattern.GetExtension() == kAnything)
        return !file.GetExtension().IsEmpty();
    return pattern.GetFileName() == kAnything ||
           qvFileFinder::MatchPattern(file.GetExtension(), pattern.GetExtension());
}

} // namespace

qvFileFinder::qvFileFinder(const qvstring& root)
{
    SetRoot(root);
}

qvFileFinder::qvFileFinder(const qvstring& root, const qvstring& pattern) : qvFileFinder(root)
{
    AddPattern(pattern);
}

bool qvFileFinder::IsMatching(const qvstring& path) const
{
    const qvFileName file(path);
    return std::ranges::any_of(m_patterns,
                               [&](const qvstring& pattern) { return FitsPattern(file, qvFileName(pattern)); });
}

bool qvFileFinder::MatchPattern(const qvstring& text, const qvstring& pattern)
{
    const std::wstring_view whole = pattern.GetWString();
    const std::size_t star = whole.find(L'*');
    if (star == whole.npos)
        return text == pattern;
    return text.GetWString().starts_with(whole.substr(0, star)) && text.GetWString().ends_with(whole.substr(star + 1));
}

void qvFileFinder::SetRoot(const qvstring& root)
{
    m_root = root;
    NormalizeDirectory(m_root, false);
}

bool qvFileFinder::Find(bool recursive, SortMode sortMode)
{
    if (m_patterns.empty())
        AddPattern(kAnything);
    for (const qvstring& pattern : m_patterns)
        ForEachEntry(m_root + pattern, false,
                     [&](const qvstring& name, DWORD attributes) { AddFoundEntry(name, attributes); });
    SortFiles(sortMode);

    qvFileFinder tree(m_root);
    if (!tree.FindDirectories(recursive))
        return !m_files.empty();

    for (const qvstring& directory : tree.m_directories)
    {
        if (!recursive || IsDirectoryLink(directory))
            continue;
        qvFileFinder below(directory);
        below.m_patterns = m_patterns;
        below.Find(false, SortMode::ByName);
        below.SortFiles(sortMode);
        MergeFiles(below.m_files, sortMode);
    }
    m_directories.splice(m_directories.end(), tree.m_directories);
    m_directories.sort();
    return !m_files.empty();
}

bool qvFileFinder::FindDirectories(bool recursive)
{
    const auto add = [&](const qvstring& name, DWORD attributes) {
        if (AddFoundEntry(name, attributes) == EntryKind::Directory && recursive)
            SearchSubdirectory(name);
    };
    return ForEachEntry(m_root + kAnything, true, add) && !m_directories.empty();
}

bool qvFileFinder::ContainsName(const qvstring& name)
{
    Find(true, SortMode::ByName);
    return std::ranges::any_of(m_files, [&](const qvstring& path) { return qvFileName(path).GetName() == name; });
}

void qvFileFinder::ClearResults()
{
    m_files.clear();
    m_directories.clear();
}

void qvFileFinder::SortFiles(SortMode mode)
{
    m_files.sort(OrderOf(mode, L"qvFileFinder::SortFiles"));
}

void qvFileFinder::MergeFiles(List& other, SortMode mode)
{
    m_files.merge(other, OrderOf(mode, L"qvFileFinder::MergeFiles"));
}

qvFileFinder::EntryKind qvFileFinder::AddFoundEntry(const qvstring& name, unsigned long attributes)
{
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
    {
        m_files.push_back(m_root + name);
        return EntryKind::File;
    }
    if (name == L"." || name == L"..")
        return EntryKind::Ignored;
    m_directories.push_back(m_root + name);
    return EntryKind::Directory;
}

void qvFileFinder::SearchSubdirectory(const qvstring& name)
{
    if (IsDirectoryLink(m_root + name))
        return;
    qvFileFinder below(m_root + name);
    below.FindDirectories(true);
    m_directories.splice(m_directories.end(), below.m_directories);
}

} // namespace misc
