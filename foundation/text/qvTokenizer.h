#pragma once

#include "foundation/text/qvstring.h"

#include <cstddef>
#include <vector>

namespace misc
{

// Splits texts into tokens, which it does not trim. A quote that is never closed reaches to the end of the text.
//
// In any-of mode each delimiter character ends a token, each quote character opens or closes a quoted stretch, and
// empty tokens are dropped. In separator mode the separator and the quote are matched as whole texts, and only the
// first quoted stretch of a token counts as one.
class qvTokenizer
{
public:
    using Tokens = std::vector<qvstring>;

    // `splitAt` is the set of delimiters in any-of mode and the separator otherwise.
    qvTokenizer(const qvstring& splitAt, const qvstring& quotes, bool anyOf);

    // Any-of mode replaces the tokens held; separator mode adds to them.
    void Tokenize(const qvstring& text);

    std::size_t GetTokenCount() const { return m_tokens.size(); }
    // Throws std::out_of_range past the last token.
    const qvstring& GetToken(std::size_t index) const { return m_tokens.at(index); }
    qvstring& GetToken(std::size_t index) { return m_tokens.at(index); }
    const Tokens& GetTokens() const { return m_tokens; }
    Tokens::const_iterator Begin() const { return m_tokens.begin(); }
    Tokens::const_iterator End() const { return m_tokens.end(); }
    void ClearTokens() { m_tokens.clear(); }

    // These two also select their mode.
    void SetDelimiters(const qvstring& delimiters);
    void SetSeparator(const qvstring& separator);
    void SetQuotes(const qvstring& quotes) { m_quotes = quotes; }

private:
    void SplitAtDelimiters(const std::wstring& text);
    void SplitAtSeparator(const std::wstring& text);

    qvstring m_delimiters;
    qvstring m_separator;
    bool m_anyOf;
    qvstring m_quotes;
    Tokens m_tokens;
};

} // namespace misc
