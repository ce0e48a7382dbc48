/*
 * Writes values of several types to an ini file and reads them back, checking both the bytes on
 * disk and the answers for missing, empty or malformed values. Numbers are stored as text, so
 * every reader has to convert, and the size of its buffer matters.
 */
#include "foundation/files/IniFile.h"

#include "foundation/errors/CodedExceptions.h"
#include "tests/foundation/files/FolderTest.h"
#include "tests/support/Thrown.h"

#include <cfloat>

using namespace misc;

using IniFile = test::FolderTest;

TEST_F(IniFile, IsCreatedInUtf16InTheCurrentDirectory)
{
    // The file does not exist yet. Windows writes ini files in the ANSI code page unless they
    // begin with a UTF-16 mark, so the mark must be there before the first value.
    EXPECT_TRUE(WriteIniString(L"s", L"text", L"\u010D\u65E5", L"a.ini"));
    WriteIniInt(L"s", L"int", -3, L"a.ini");
    WriteIniFloat(L"s", L"float", 1.25f, L"a.ini");
    WriteIniDouble(L"s", L"double", 0.5, L"a.ini");
    WriteIniInt(L"s", L"gone", 1, L"a.ini");
    DeleteIniKey(L"s", L"gone", L"a.ini");

    EXPECT_THAT(test::ReadBytes("a.ini"),
                testing::AllOf(testing::StartsWith("\xFF\xFE"),
                               testing::EndsWith(test::Utf16File(L"[s]\r\ntext=\u010D\u65E5\r\nint=-3\r\n"
                                                                 L"float=1.250000\r\ndouble=0.500000\r\n")
                                                     .substr(2))));
    EXPECT_EQ(ReadIniString(L"s", L"text", L"", L"a.ini", 10), L"\u010D\u65E5");
    EXPECT_EQ(ReadIniInt(L"s", L"int", 0, L"a.ini"), -3);
    EXPECT_EQ(ReadIniFloat(L"s", L"float", 0, L"a.ini"), 1.25f);
    EXPECT_EQ(ResolveIniFileName(L"sub/a.ini"), L"sub/a.ini");
    EXPECT_FALSE(WriteIniString(L"s", L"k", L"v", L"missing\\a.ini"));
}

TEST_F(IniFile, ReadsBackTheLongestNumberThatItWrites)
{
    // With six decimals this takes 317 characters: a minus, 309 digits, a point and 6 digits. The
    // reader's buffer must hold them all.
    WriteIniDouble(L"s", L"k", -DBL_MAX, L"a.ini");
    EXPECT_EQ(ReadIniDouble(L"s", L"k", 0, L"a.ini"), -DBL_MAX);
}

TEST_F(IniFile, ReadsDefaultsAndOddValues)
{
    const qvstring file = Write("a.ini", "[s]\r\none=1\r\ntwo=2\r\nempty=\r\nword=abcdef\r\n");
    EXPECT_TRUE(ReadIniBool(L"s", L"one", false, file));
    // A stored 2 reads as false even though the default is true.
    EXPECT_FALSE(ReadIniBool(L"s", L"two", true, file));
    EXPECT_TRUE(ReadIniBool(L"s", L"missing", true, file));
    EXPECT_EQ(ReadIniInt(L"s", L"one", 7, L"missing.ini"), 7);
    // The size includes the closing zero, so 4 leaves room for three letters.
    EXPECT_EQ(ReadIniString(L"s", L"word", L"", file, 4), L"abc");
    EXPECT_EQ(ReadIniString(L"s", L"word", L"", file, 0), L"");
    EXPECT_EQ(ReadIniDouble(L"s", L"empty", 2.5, file), 2.5);
    // An empty value falls back to the default, but text that is no number throws.
    EXPECT_EQ(test::Thrown<qvmiscException>([&] { ReadIniDouble(L"s", L"word", 0, file); }).GetCode(), 2579u);
}
