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
    // Windows takes either separator, and hosts write both, even in one path.
    const std::size_t separator = machineFile.GetWString().find_last_of(L"\\/");
    const bool hasFolder = separator != std::wstring::npos && separator > 0;
    const misc::qvstring folder = hasFolder ? machineFile.SubString(0, separator + 1) : misc::qvstring();

    const auto cut = FindImage(folder + L"wood_cut");
    const auto uncut = FindImage(folder + L"wood_uncut");
    return cut && uncut ? std::optional(TextureFiles{*cut, *uncut}) : std::nullopt;
}
