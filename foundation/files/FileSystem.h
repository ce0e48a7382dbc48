// Questions about files and directories, and operations on whole ones. A function that answers with a bool reports
// failure by false.
#pragma once

#include "foundation/text/qvstring.h"

#include <cstdint>

namespace misc
{

// The size cut to 32 bits; -1 for a directory or a missing file. From 2 GiB on, ask FileExists and GetFileSize64.
int GetFileSize(const qvstring& path);
int GetFileSize(const wchar_t* path);
int GetFileSize(const char* path);

// -1 when the path cannot be examined.
std::int64_t GetFileSize64(const qvstring& path);

// False for a directory.
bool FileExists(const qvstring& path);

// Looks for an entry of that name, and so does not find the root of a drive.
bool DirectoryExists(const qvstring& path);

// Asks the C runtime, which takes a closing backslash only for a root.
bool IsDirectory(const qvstring& path);

// A junction, a symbolic link or another reparse point that stands for a directory.
bool IsDirectoryLink(const qvstring& path);

// Seconds since 1970 in UTC. When the path cannot be examined, the creation time is -1 and the other two throw.
std::int64_t GetFileCreationTime(const qvstring& path);
std::int64_t GetFileAccessTime(const qvstring& path);
std::int64_t GetFileModificationTime(const qvstring& path);

// Whether another handle keeps us from opening the file for ourselves alone. A missing file is free, and IsFileLocked
// creates it.
bool IsFileFree(const qvstring& path);
bool IsFileLocked(const qvstring& path);

// Whether a text stream can read the file: not one that begins with the mark of UTF-8.
bool IsFileReadable(const qvstring& path);

// False for a missing file.
bool IsFileWritable(const qvstring& path);

// The path begins with a backslash or holds a colon.
bool IsAbsolutePath(const qvstring& path);

// The path made absolute against the current directory; empty when it cannot be.
qvstring GetAbsolutePath(const qvstring& path);

// The path is a point or begins with a point and a backslash.
bool IsDotRelativePath(const qvstring& path);

// The text before the last backslash, or all of it.
qvstring GetParentPath(const qvstring& path);

// An absolute path is returned as it is.
qvstring JoinPath(const qvstring& base, const qvstring& path);

// True when the directory exists afterwards, and for an empty path.
bool CreateDirectories(const qvstring& path, bool lowerCase);

// An existing target is deleted first or, with `update`, copied into; `update` also leaves out what lies in ".svn"
// folders. Directories are created in lower case, and a directory link becomes an empty one. Nothing is changed when
// the source is missing, is the target or lies in it; a later failure leaves what was copied.
bool CopyDirectory(const qvstring& source, const qvstring& target, bool failIfExists, bool update);

// A directory link is removed, never what it leads to.
bool DeleteDirectory(const qvstring& path);

bool CopyFileTo(const qvstring& source, const qvstring& target, bool failIfExists);
bool MoveFileTo(const qvstring& source, const qvstring& target, bool failIfExists);
bool RemoveFile(const qvstring& path);

// True when both files have the same size and the same lines.
bool CompareTextFiles(const qvstring& first, const qvstring& second);

} // namespace misc
