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

CString CompletedStockPath(const CString& path, const CString& extension)
{
    const CString kept = path.substr(0, path.find_last_not_of(". ") + 1);
    return misc::qvFileName(kept).GetExtension().IsEmpty() ? kept + '.' + extension : kept;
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
