/*
 * Checks both ways of splitting a text: at any one of several delimiter characters, or at a whole
 * separator string. Each table row builds a fresh tokenizer, and the last test reuses one to show
 * what survives a change of mode.
 */
#include "foundation/text/qvTokenizer.h"

#include "tests/support/PrintText.h"

using misc::qvTokenizer;
using Tokens = qvTokenizer::Tokens;

namespace
{

struct Split
{
    // Either a set of delimiter characters or one whole separator, depending on anyOf.
    const wchar_t* splitAt;
    const wchar_t* quotes;
    const wchar_t* text;
    Tokens tokens;
};

void ExpectSplits(bool anyOf, std::initializer_list<Split> splits)
{
    for (const Split& split : splits)
    {
        qvTokenizer tokenizer(split.splitAt, split.quotes, anyOf);
        tokenizer.Tokenize(split.text);
        EXPECT_EQ(tokenizer.GetTokens(), split.tokens) << split.text;
    }
}

} // namespace

TEST(Tokenizer, SplitsAtAnyDelimiterOutsideQuotes)
{
    // Runs of delimiters give no empty tokens, and an unclosed quote runs to the end. With two
    // quote characters the first opens and the second closes, even if it is also a delimiter: 'b|
    // closes at the bar, so c joins b.
    ExpectSplits(true, {
                           {L" \t", L"'", L" a \t'b c'd ", {L"a", L"b cd"}},
                           {L" ", L"'", L"''", {}},
                           {L" ", L"'", L"x 'y z", {L"x", L"y z"}},
                           {L"", L"'", L"a 'b'", {L"a b"}},
                           {L" ", L"<>", L"<a b> c", {L"a b", L"c"}},
                           {L"|", L"'|", L"a|'b|c|d", {L"a", L"bc", L"d"}},
                       });
}

TEST(Tokenizer, SplitsAtAWholeSeparatorOutsideTheFirstQuotedStretch)
{
    // Here an empty quoted piece does give an empty token. A last piece with no separator after it
    // keeps its quotes, as 'b' does, while ##c::#d## loses them. An empty separator leaves the
    // text whole, quotes included.
    ExpectSplits(false, {
                            {L",", L"'", L",a,,b,", {L"a", L"b"}},
                            {L",", L"'", L"p'x,y'q,z", {L"px,yq", L"z"}},
                            {L",", L"'", L"'x,y", {L"x,y"}},
                            {L",", L"'", L"'x,y'q", {L"x,yq"}},
                            {L",", L"'", L"'',z", {L"", L"z"}},
                            {L",", L"'", L"'a''b,c'", {L"a'b", L"c'"}},
                            {L",", L"'", L"a,'b'", {L"a", L"'b'"}},
                            {L",", L"", L"'a,b'", {L"'a", L"b'"}},
                            {L"::", L"##", L"a:b::##c::#d##::e", {L"a:b", L"c::#d", L"e"}},
                            {L"", L"'", L"'a',b", {L"'a',b"}},
                            {L"", L"'", L"", {}},
                        });
}

TEST(Tokenizer, OnlyTheSeparatorModeKeepsEarlierTokens)
{
    qvTokenizer tokenizer(L" ", L"", true);
    tokenizer.Tokenize(L"a b,c,d");
    tokenizer.SetSeparator(L",");
    tokenizer.Tokenize(tokenizer.GetToken(1));
    // Token 1 was split again and its parts were appended behind the two earlier tokens.
    EXPECT_EQ(tokenizer.GetTokens(), (Tokens{L"a", L"b,c,d", L"b", L"c", L"d"}));

    tokenizer.SetDelimiters(L"c");
    tokenizer.Tokenize(tokenizer.GetToken(1));
    // SetDelimiters returns to splitting at single characters, where Tokenize starts a new list:
    // b,c,d splits at c.
    EXPECT_EQ(tokenizer.GetTokens(), (Tokens{L"b,", L",d"}));
    EXPECT_THROW(tokenizer.GetToken(2), std::out_of_range);
}
