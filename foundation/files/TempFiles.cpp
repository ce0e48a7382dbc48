#include "foundation/files/TempFiles.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/qvFileName.h"
#include "foundation/text/Conversions.h"
#include "win32/Win32.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <omp.h>

#include <fstream>
#include <process.h>

namespace misc
{
namespace
{

// Differs between any two threads of the machine, and from one millisecond to the next.
qvstring UniqueStamp()
{
    namespace time = boost::posix_time;
    const time::ptime origin(boost::gregorian::date(1400, 1, 1));
    const auto milliseconds = static_cast<long>((time::microsec_clock::local_time() - origin).total_milliseconds());
    return ToString(milliseconds) + L"_" + ToString(_getpid()) + L"_" + ToString(::GetCurrentThreadId()) + L"_" +
           ToString(omp_get_thread_num());
}

} // namespace

qvstring GetTempFolder(bool lowerCase)
{
    wchar_t text[MAX_PATH];
    const DWORD length = ::GetTempPathW(MAX_PATH, text);
    if (length == 0 || length >= MAX_PATH)
        throw qvException(0, L"Cannot get temp folder");
    qvstring folder = text;
    NormalizeDirectory(folder, lowerCase);
    return folder;
}

qvstring MakeUniqueFileName(const qvstring& directory, const qvstring& extension, const qvstring& prefix)
{
    qvstring folder = directory;
    NormalizeDirectory(folder, true);
    const qvstring base = folder + prefix + UniqueStamp();
    const qvstring ending =
        extension.IsEmpty() || extension.GetWString().starts_with(L'.') ? extension : L"." + extension;

    qvstring path = base + ending;
    for (unsigned long counter = 0; FileExists(path) || DirectoryExists(path); ++counter)
        path = base + ToString(counter) + ending;
    return path;
}

qvstring MakeTempFileName(const qvstring& extension)
{
    return MakeUniqueFileName(GetTempFolder(false), extension, {});
}

qvstring CreateUniqueFile(const qvstring& directory, const qvstring& extension)
{
    const qvstring path = MakeUniqueFileName(directory, extension, {});
    if (!std::ofstream(path.GetCStr()))
        throw qvException(0, L"Cannot create file: " + path);
    return path;
}

qvstring CreateTempFile(const qvstring& extension)
{
    return CreateUniqueFile(GetTempFolder(false), extension);
}

} // namespace misc
