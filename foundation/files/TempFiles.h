// Unique names and files. An extension may come with or without its point.
#pragma once

#include "foundation/text/qvstring.h"

namespace misc
{

// With a closing backslash. Throws when Windows knows none.
qvstring GetTempFolder(bool lowerCase);

// A path that no file or directory has yet: the directory in lower case, the prefix, then the time, the process and the
// thread as numbers. Nothing is created.
qvstring MakeUniqueFileName(const qvstring& directory, const qvstring& extension, const qvstring& prefix);
qvstring MakeTempFileName(const qvstring& extension = {});

// Creates an empty file of such a name and returns its path. Throws when it cannot be created.
qvstring CreateUniqueFile(const qvstring& directory, const qvstring& extension);
qvstring CreateTempFile(const qvstring& extension = {});

} // namespace misc
