#include "qvVerifierGui/core/ShownNumbers.h"

#include <string>

misc::qvstring WithoutSignsOfZero(const misc::qvstring& text)
{
    constexpr wchar_t kDigitsAndPoint[] = L"0123456789.";
    std::wstring characters = text.GetWString();
    for (std::size_t sign = characters.find(L'-'); sign != std::wstring::npos; sign = characters.find(L'-', sign + 1))
    {
        const std::size_t start = sign + 1;
        const std::size_t end = std::min(characters.find_first_not_of(kDigitsAndPoint, start), characters.size());
        const std::wstring_view number = std::wstring_view(characters).substr(start, end - start);
        if (!number.empty() && number.find_first_of(L"123456789") == std::wstring_view::npos &&
            number.find(L'0') != std::wstring_view::npos)
            characters.erase(sign, 1);
    }
    return misc::qvstring(characters);
}
