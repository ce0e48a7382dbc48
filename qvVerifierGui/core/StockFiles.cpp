#include "qvVerifierGui/core/StockFiles.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/files/qvFileName.h"
#include "foundation/text/Conversions.h"
#include "qvVerifierGui/core/GuiTexts.h"

#include <cmath>
#include <optional>

namespace
{

std::optional<double> ParseFiniteNumber(const CString& text)
{
    try
    {
        double number = 0;
        misc::FromString(text, number);
        return std::isfinite(number) ? std::optional(number) : std::nullopt;
    }
    catch (const qvmiscException&)
    {
        return std::nullopt;
    }
}

} // namespace

bool IsStlExtension(misc::qvstring extension)
{
    misc::MakeLower(extension);
    return extension == L"stl";
}

bool IsStlPath(const misc::qvstring& path)
{
    return IsStlExtension(misc::qvFileName(path).GetExtension());
}

misc::qvstring TrimPath(misc::qvstring path)
{
    return path.Trim(L" \t\r\n\v\f");
}

std::wstring CompletedStockPath(const std::wstring& path, const std::wstring& extension)
{
    const std::wstring kept = path.substr(0, path.find_last_not_of(L". ") + 1);
    return misc::qvFileName(kept).GetExtension().IsEmpty() ? kept + L'.' + extension : kept;
}

CString BuildFileDialogFilter()
{
    return FormatCString("%s %s %s %s|", GetGUIText(kTextStlFiles).GetAnsiCStr(), "(*.stl)|*.stl|",
                         GetGUIText(kTextNativeStockFiles).GetAnsiCStr(), "(*.wp)|*.wp|");
}

double ReadTypedResolution(const CString& text, double defaultResolution)
{
    const std::optional<double> resolution = ParseFiniteNumber(text);
    if (!resolution)
        ShowWarning(L"Please use only numbers: ");
    return resolution.value_or(defaultResolution);
}
