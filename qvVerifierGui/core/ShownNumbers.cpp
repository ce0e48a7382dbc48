#include "qvVerifierGui/core/ShownNumbers.h"

#include <string>
#include <string_view>

namespace
{

// Whether the number that starts at `start` has digits, all of them zeros.
bool IsZero(std::wstring_view characters, std::size_t start)
{
    bool digits = false;
    for (std::size_t at = start; at < characters.size(); ++at)
    {
        const wchar_t character = characters[at];
        if (character == L'0')
            digits = true;
        else if (character >= L'1' && character <= L'9')
            return false;
        else if (character != L'.')
            break;
    }
    return digits;
}

} // namespace

misc::qvstring WithoutSignsOfZero(misc::qvstring text)
{
    const std::wstring_view characters = text.GetWString();
    // Filled only once a sign is dropped: most lines keep theirs, and go back as they came.
    std::wstring kept;
    std::size_t copied = 0;
    // One plain pass: the labels come by the hundred thousand.
    for (std::size_t sign = 0; sign < characters.size(); ++sign)
    {
        if (characters[sign] == L'-' && IsZero(characters, sign + 1))
        {
            kept.append(characters.substr(copied, sign - copied));
            copied = sign + 1;
        }
    }
    if (copied == 0)
        return text;
    kept.append(characters.substr(copied));
    return misc::qvstring(std::move(kept));
}
