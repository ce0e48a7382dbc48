// What the dialogs that name a stock file, and the code that saves one, have in common.
#pragma once

#include "foundation/text/qvstring.h"
#include "platform/windowing/CString.h"

// What a file dialog for the stock starts with.
inline constexpr char kDefaultStockName[] = "stock";
inline constexpr char kDefaultStockExtension[] = "*.stl";

// Whether the extension is "stl", in whatever case. Any other file gets the host's own stock format.
bool IsStlExtension(misc::qvstring extension);
bool IsStlPath(const misc::qvstring& path);

// The path as typed, without white space at either end: with a blank behind it, an STL name would get the host's own
// format.
misc::qvstring TrimPath(misc::qvstring path);

// The path as the file system keeps it (without the dots and blanks at its end), with the extension given when its name
// has none, such as "dot." with a file type chosen: a path alone then still says which format it gets.
std::wstring CompletedStockPath(const std::wstring& path, const std::wstring& extension);

// The two file types of a stock, STL first.
CString BuildFileDialogFilter();

// Whether the verifier can export at the resolution.
bool IsUsableResolution(double resolution);

// The resolution in other units: 0, for none, when the verifier cannot export at it there.
double ScaleResolution(double resolution, double factor);

// The resolution that the user has typed. A text that is not wholly such a resolution (a comma, text behind the number,
// 0 or less, too large or too small for the verifier) gives a warning and the default.
double ReadTypedResolution(const std::wstring& text, double defaultResolution);
