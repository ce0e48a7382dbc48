/*
 * Checks the wide string class: conversion from and to narrow text, the cached narrow copy,
 * substrings, trimming and ordering. Narrow text passes through the ANSI code page, where byte 80
 * is the euro sign, while UTF-8 has its own output method. Many cases embed a NUL to show where a
 * text is cut and where it is kept.
 */
#include "foundation/text/qvstring.h"

#include "tests/support/PrintText.h"

#include <gmock/gmock.h>

#include <sstream>

using misc::qvstring;
using namespace std::string_literals;

TEST(String, NarrowTextStopsAtNulUnlessALengthIsGiven)
{
    // The s suffix keeps the NUL inside the literal, so the string really holds 5 bytes.
    const std::string bytes = "ab\0cd"s;
    EXPECT_EQ(qvstring(bytes), L"ab");
    EXPECT_EQ(qvstring(bytes.data(), 5), L"ab\0cd"s);
    EXPECT_TRUE(qvstring(bytes.data(), 0).IsEmpty());
    EXPECT_TRUE(qvstring(static_cast<const char*>(nullptr)).IsEmpty());
}

TEST(String, OnlyUtf8OutputStopsAtNul)
{
    const qvstring text = L"a\0b"s;
    std::wostringstream stream;
    stream << text;
    EXPECT_EQ(stream.str(), L"a\0b"s);
    EXPECT_EQ(text.ToAnsi(), "a\0b"s);
    EXPECT_EQ(text.ToUtf8(), "a");
}

TEST(String, NarrowTextIsInTheAnsiCodePage)
{
    EXPECT_EQ(qvstring("\x80\xE9"), L"\u20AC\u00E9");
    // The code page has no such ideograph, so it becomes a question mark.
    EXPECT_EQ(qvstring(L"\u20AC\u65E5").ToAnsi(), "\x80?");
}

TEST(String, NarrowCopyFollowsEveryChange)
{
    qvstring text;
    EXPECT_STREQ(text.GetAnsiCStr(), "");
    text = "old";
    EXPECT_STREQ(text.GetAnsiCStr(), "old");
    // The source points into the string's own narrow copy, so assignment must read it before that
    // copy is replaced.
    text = text.GetAnsiCStr() + 1;
    text += L'!';
    EXPECT_STREQ(text.GetAnsiCStr(), "ld!");
    text = L'x';
    text += text;
    EXPECT_STREQ((L"<" + text + L">").GetAnsiCStr(), "<xx>");
}

TEST(String, SubStringClipsTheCountButNotThePosition)
{
    const qvstring text = L"abcd";
    EXPECT_EQ(text.SubString(1, 2), L"bc");
    EXPECT_EQ(text.SubString(2, 10), L"cd");
    // A position equal to the length is still valid and gives an empty string; one further throws.
    EXPECT_EQ(text.SubString(4, 1), L"");
    EXPECT_THAT([&] { text.SubString(5, 1); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("invalid string position")));
}

TEST(String, TrimmingTouchesOnlyTheEnds)
{
    EXPECT_EQ(qvstring(L" \ta \tb\t ").Trim(L" \t"), L"a \tb");
    EXPECT_EQ(qvstring(L" a ").TrimLeft(L" "), L"a ");
    EXPECT_EQ(qvstring(L" a ").TrimRight(L" "), L" a");
    EXPECT_EQ(qvstring(L" \t ").TrimLeft(L" \t"), L"");
    EXPECT_EQ(qvstring(L" \t ").TrimRight(L" \t"), L"");
}

TEST(String, OrdersByCodeUnit)
{
    EXPECT_LT(qvstring(L"ab"), qvstring(L"abc"));
    EXPECT_LT(qvstring(L"Z"), qvstring(L"a"));
    EXPECT_LT(qvstring(L"z"), qvstring(L"\uFFFD"));
    EXPECT_NE(qvstring(L"a\0b"s), qvstring(L"a\0c"s));
}
