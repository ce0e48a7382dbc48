/*
 * Prepares what the user enters for stock files: paths and their extensions, the file dialog's
 * filter, and resolutions, where 0 stands for the verifier's own choice.
 */
#include "qvVerifierGui/core/StockFiles.h"

#include "foundation/files/qvFileName.h"
#include "foundation/text/Conversions.h"
#include "platform/windowing/DataExchange.h"
#include "qvVerifierGui/core/GuiTexts.h"

#include <limits>
#include <optional>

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
    // Dots and spaces at the end go first, so with "stl" both "part" and "part. ." become
    // "part.stl", while "part.v2" keeps its extension. If nothing else is there, find_last_not_of
    // gives npos, and adding 1 wraps it to 0: an empty name.
    const std::wstring kept = path.substr(0, path.find_last_not_of(L". ") + 1);
    return misc::qvFileName(kept).GetExtension().IsEmpty() ? kept + L'.' + extension : kept;
}

CString BuildFileDialogFilter()
{
    // The last bar follows the one that ends "*.wp|", and this double bar closes the filter list.
    return FormatCString("%s %s %s %s|", GetGUIText(kTextStlFiles).GetAnsiCStr(), "(*.stl)|*.stl|",
                         GetGUIText(kTextNativeStockFiles).GetAnsiCStr(), "(*.wp)|*.wp|");
}

bool IsUsableResolution(double resolution)
{
    // The verifier takes it in single precision, where it must stay above 0: 0 asks for the verifier's own.
    return resolution > 0 && resolution <= std::numeric_limits<float>::max() && static_cast<float>(resolution) > 0;
}

double ScaleResolution(double resolution, double factor)
{
    const double scaled = resolution * factor;
    return IsUsableResolution(scaled) ? scaled : 0;
}

double ReadTypedResolution(const std::wstring& text, double defaultResolution)
{
    const std::optional<double> resolution = ParseNumber(text);
    if (resolution && IsUsableResolution(*resolution))
        return *resolution;
    ShowWarning(L"Please use only numbers: ");
    return defaultResolution;
}
