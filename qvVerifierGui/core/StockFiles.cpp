#include "qvVerifierGui/core/StockFiles.h"

#include "foundation/files/qvFileName.h"

bool IsStlPath(const misc::qvstring& path)
{
    misc::qvstring extension = misc::qvFileName(path).GetExtension();
    misc::MakeLower(extension);
    return extension == L"stl";
}
