#include "foundation/files/FileSystem.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/FileStreams.h"
#include "foundation/files/qvFileFinder.h"
#include "foundation/files/qvFileName.h"
#include "win32/Win32.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace misc
{
namespace
{

constexpr wchar_t kSeparator = qvFileName::GetSeparator();

class ScopedFile
{
public:
    ScopedFile(const qvstring& path, DWORD access, DWORD sharing, DWORD disposition, DWORD flags)
        : m_handle(::CreateFileW(path.GetCStr(), access, sharing, nullptr, disposition, flags, nullptr))
    {
    }
    ~ScopedFile()
    {
        if (IsOpen())
            ::CloseHandle(m_handle);
    }
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

std::optional<struct _stat64> Examine(const qvstring& path)
{
    struct _stat64 status;
    return _wstat64(path.GetCStr(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool HasAttribute(const qvstring& path, DWORD attribute)
{
    const DWORD attributes = ::GetFileAttributesW(path.GetCStr());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute);
}

bool MeetsSharingViolation(const qvstring& path, DWORD disposition)
{
    const ScopedFile file(path, GENERIC_READ, 0, disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN);
    return !file.IsOpen() && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

qvstring AsDirectory(qvstring path, bool lowerCase = false)
{
    NormalizeDirectory(path, lowerCase);
    return path;
}

// The directories that the path leads through, from the outermost one to the last.
std::vector<qvstring> DirectoriesAlong(const qvstring& path)
{
    const std::wstring text = AsDirectory(path).ToWString();
    std::vector<qvstring> directories;
    for (std::size_t end = text.find(kSeparator); end != text.npos; end = text.find(kSeparator, end + 1))
        directories.emplace_back(text.substr(0, end + 1));
    return directories;
}

ScopedFile OpenDirectory(const qvstring& path)
{
    return {path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
            FILE_FLAG_BACKUP_SEMANTICS};
}

// Calls a function that, given too little room, tells how much it needs.
template <typename Query>
qvstring QueryPath(Query query)
{
    std::wstring path(query(nullptr, 0), L'\0');
    const DWORD length = query(path.data(), static_cast<DWORD>(path.size()));
    path.resize(length < path.size() ? length : 0);
    return path;
}

// The one spelling of an existing directory, with links and short names resolved.
qvstring FinalPath(const qvstring& directory)
{
    const ScopedFile file = OpenDirectory(directory);
    const qvstring path =
        QueryPath([&](wchar_t* text, DWORD room) { return ::GetFinalPathNameByHandleW(file.Get(), text, room, 0); });
    return AsDirectory(path.IsEmpty() ? GetAbsolutePath(directory) : path, true);
}

// Whether `inner` is `outer`, lies in it or is reached through it.
bool Holds(const qvstring& outer, const qvstring& inner)
{
    if (!HasAttribute(outer, FILE_ATTRIBUTE_DIRECTORY))
        return false;
    const qvstring root = FinalPath(outer);
    return std::ranges::any_of(DirectoriesAlong(GetAbsolutePath(inner)), [&](const qvstring& directory) {
        return FinalPath(directory).GetWString().starts_with(root.GetWString());
    });
}

} // namespace

int GetFileSize(const qvstring& path)
{
    return FileExists(path) ? static_cast<int>(GetFileSize64(path)) : -1;
}

int GetFileSize(const wchar_t* path)
{
    return GetFileSize(qvstring(path));
}

int GetFileSize(const char* path)
{
    return GetFileSize(qvstring(path));
}

std::int64_t GetFileSize64(const qvstring& path)
{
    const auto status = Examine(path);
    return status ? status->st_size : -1;
}

bool FileExists(const qvstring& path)
{
    return !HasAttribute(path, FILE_ATTRIBUTE_DIRECTORY) && Examine(path);
}

bool DirectoryExists(const qvstring& path)
{
    const qvstring name = path.GetWString().ends_with(kSeparator) ? GetParentPath(path) : path;
    WIN32_FIND_DATAW entry;
    const HANDLE search = ::FindFirstFileW(name.GetCStr(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
}

bool IsDirectory(const qvstring& path)
{
    const auto status = Examine(path);
    return status && (status->st_mode & _S_IFDIR);
}

bool IsDirectoryLink(const qvstring& path)
{
    // With a closing separator, the name would stand for what the link leads to.
    const qvstring name = GetAbsolutePath(path).TrimRight(L"\\");
    return HasAttribute(name, FILE_ATTRIBUTE_DIRECTORY) && HasAttribute(name, FILE_ATTRIBUTE_REPARSE_POINT);
}

std::int64_t GetFileCreationTime(const qvstring& path)
{
    const auto status = Examine(path);
    return status ? status->st_ctime : -1;
}

std::int64_t GetFileAccessTime(const qvstring& path)
{
    if (const auto status = Examine(path))
        return status->st_atime;
    throw qvException(0, L"File does not exist: " + path);
}

std::int64_t GetFileModificationTime(const qvstring& path)
{
    if (const auto status = Examine(path))
        return status->st_mtime;
    wchar_t reason[500] = {};
    _wcserror_s(reason, std::size(reason), errno);
    throw qvException(0, reason);
}

bool IsFileFree(const qvstring& path)
{
    return !MeetsSharingViolation(path, OPEN_EXISTING);
}

bool IsFileLocked(const qvstring& path)
{
    return MeetsSharingViolation(path, OPEN_ALWAYS);
}

bool IsFileReadable(const qvstring& path)
{
    try
    {
        return qvIFStream(path).good();
    }
    catch (...)
    {
        return false;
    }
}

bool IsFileWritable(const qvstring& path)
{
    // Binary, so that an empty file gets no byte-order mark.
    return FileExists(path) && qvOFStream(path, std::ios::app | std::ios::binary, Encoding::Utf16LE).good();
}

qvstring GetAbsolutePath(const qvstring& path)
{
    return QueryPath(
        [&](wchar_t* text, DWORD room) { return ::GetFullPathNameW(path.GetCStr(), room, text, nullptr); });
}

bool IsAbsolutePath(const qvstring& path)
{
    return path.GetWString().starts_with(kSeparator) || path.GetWString().find(L':') != std::wstring::npos;
}

bool IsDotRelativePath(const qvstring& path)
{
    return path.GetWString() == L"." || path.GetWString().starts_with(L".\\");
}

qvstring GetParentPath(const qvstring& path)
{
    return path.SubString(0, path.GetWString().rfind(kSeparator));
}

qvstring JoinPath(const qvstring& base, const qvstring& path)
{
    if (path.IsEmpty())
        return base;
    return IsAbsolutePath(path) ? path : AsDirectory(base) + path;
}

bool CreateDirectories(const qvstring& path, bool lowerCase)
{
    if (path.IsEmpty() || HasAttribute(path, FILE_ATTRIBUTE_DIRECTORY))
        return true;

    // Only the outcome counts: a drive, a server or a parent that exists cannot be created and need not be.
    for (const qvstring& directory : DirectoriesAlong(AsDirectory(path, lowerCase)))
        ::CreateDirectoryW(directory.GetCStr(), nullptr);
    return HasAttribute(path, FILE_ATTRIBUTE_DIRECTORY);
}

bool CopyDirectory(const qvstring& source, const qvstring& target, bool failIfExists, bool update)
{
    // A bare drive stands for its root here, as it does for the finder.
    const qvstring from = AsDirectory(source);
    if (!HasAttribute(from, FILE_ATTRIBUTE_DIRECTORY) || Holds(AsDirectory(target), from))
        return false;
    // DirectoryExists would miss a root, or a name with a closing slash, and let the copy overwrite what is there.
    if (failIfExists && HasAttribute(AsDirectory(target), FILE_ATTRIBUTE_DIRECTORY))
        return false;
    if (!update && DirectoryExists(target) && !DeleteDirectory(target))
        return false;
    if (!CreateDirectories(target, true))
        return false;

    qvFileFinder finder(from);
    finder.Find(true, qvFileFinder::SortMode::ByName);

    const auto isSkipped = [&](const qvstring& path) {
        return update && qvFileName(path, true).GetDirectory().GetWString().find(L".svn") != std::wstring::npos;
    };
    const auto inTarget = [&](const qvstring& path) {
        qvFileName name(path);
        name.RemoveDirectoryPrefix(from);
        name.PrependDirectory(target);
        return name.GetFullPath();
    };
    const auto copyDirectory = [&](const qvstring& path) {
        return isSkipped(path) || CreateDirectories(inTarget(path), true);
    };
    const auto copyFile = [&](const qvstring& path) {
        return isSkipped(path) || CopyFileTo(path, inTarget(path), false);
    };
    return std::ranges::all_of(finder.GetDirectories(), copyDirectory) &&
           std::ranges::all_of(finder.GetFiles(), copyFile);
}

bool DeleteDirectory(const qvstring& path)
{
    if (!DirectoryExists(path))
        return false;

    const auto removeDirectory = [](const qvstring& directory) { return ::RemoveDirectoryW(directory.GetCStr()) != 0; };
    if (IsDirectoryLink(path))
        return removeDirectory(path);

    qvFileFinder finder(path);
    finder.Find(true, qvFileFinder::SortMode::ByName);
    const auto& directories = finder.GetDirectories();
    return std::ranges::all_of(finder.GetFiles(), RemoveFile) &&
           std::all_of(directories.rbegin(), directories.rend(), removeDirectory) && removeDirectory(path);
}

bool CopyFileTo(const qvstring& source, const qvstring& target, bool failIfExists)
{
    return ::CopyFileW(source.GetCStr(), target.GetCStr(), failIfExists);
}

bool MoveFileTo(const qvstring& source, const qvstring& target, bool failIfExists)
{
    return CopyFileTo(source, target, failIfExists) && RemoveFile(source);
}

bool RemoveFile(const qvstring& path)
{
    return ::DeleteFileW(path.GetCStr());
}

bool CompareTextFiles(const qvstring& first, const qvstring& second)
{
    if (!FileExists(first) || !FileExists(second) || GetFileSize64(first) != GetFileSize64(second))
        return false;

    std::ifstream left(first.GetCStr());
    std::ifstream right(second.GetCStr());
    std::string leftLine;
    std::string rightLine;
    while (left.good() && right.good())
    {
        std::getline(left, leftLine);
        std::getline(right, rightLine);
        if (leftLine != rightLine)
            return false;
    }
    return left.eof() && right.eof();
}

} // namespace misc
