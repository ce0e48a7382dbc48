#include "qvVerifierGui/panels/colorization/WorkpieceTextures.h"

#include "foundation/files/FileSystem.h"

namespace
{

std::optional<misc::qvstring> FindImage(const misc::qvstring& pathWithoutExtension)
{
    for (const wchar_t* extension : {L".bmp", L".jpg", L".png"})
    {
        if (misc::qvstring path = pathWithoutExtension + extension; misc::FileExists(path))
            return path;
    }
    return std::nullopt;
}

} // namespace

std::optional<TextureFiles> FindTextureFiles(const misc::qvstring& machineFile)
{
    // Windows takes either separator, and hosts write both, even in one path. A separator in front is the root of the
    // current drive, and the drive alone, as in "C:machine.xml", stands for its own current directory.
    const std::size_t end = machineFile.GetWString().find_last_of(L"\\/:");
    const misc::qvstring folder = end != std::wstring::npos ? machineFile.SubString(0, end + 1) : misc::qvstring();

    const auto cut = FindImage(folder + L"wood_cut");
    const auto uncut = FindImage(folder + L"wood_uncut");
    return cut && uncut ? std::optional(TextureFiles{*cut, *uncut}) : std::nullopt;
}
