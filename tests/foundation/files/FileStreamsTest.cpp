/*
 * Writes files byte by byte and reads them through the streams, and the other way round, to fix
 * how encodings, marks and line ends are converted. In text mode the mark at the start of a file
 * decides how it is read, while binary mode passes the bytes through. The last two tests call the
 * UTF-16 converter directly, where the size of each piece of input and output can be chosen.
 */
#include "foundation/files/FileStreams.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/system/SystemErrorText.h"
#include "tests/foundation/files/FolderTest.h"
#include "tests/support/Thrown.h"
#include "win32/Win32.h"

using namespace misc;
using namespace std::string_literals;
using test::ReadBytes;
using test::Thrown;
using test::Utf16File;

namespace
{

using FileStreams = test::FolderTest;
using Lines = std::vector<qvstring>;

Lines ReadLines(const qvstring& path, std::ios::openmode mode = std::ios::in)
{
    qvIFStream stream(path, mode);
    Lines lines;
    for (qvstring line; GetLine(stream, line);)
        lines.push_back(line);
    // The loop ends at a read error just as at the end of the file, and only this check tells them
    // apart.
    EXPECT_FALSE(stream.bad());
    return lines;
}

} // namespace

TEST_F(FileStreams, ReadInTheEncodingOfTheMark)
{
    // Half a mark is text, so a lone FF must come back as a character. In UTF-16 a CR is swallowed
    // and the unit behind it kept unless it is a CR LF pair's LF, which ends the line: b CR CR c
    // becomes b CR c. A CR or half a unit at the very end is dropped.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a\r\nb", {L"a", L"b"}},
        {"\0a"s, {L"\0a"s}},
        {"\xFF", {L"\xFF"}},
        {"\xFFz", {L"\xFFz"}},
        {"\xEF\xBBz", {L"\xEF\xBBz"}},
        {Utf16File(L""), {}},
        {Utf16File(L"a\r\n\u010D\U0001F600\nc"), {L"a", L"\u010D\U0001F600", L"c"}},
        {Utf16File(L"a\rb\r\rc"), {L"ab\rc"}},
        {Utf16File(L"ends in CR\r"), {L"ends in CR"}},
        {Utf16File(L"ends in half a unit") + "x", {L"ends in half a unit"}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(ReadLines(Write("text", bytes)), lines) << testing::PrintToString(bytes);
}

TEST_F(FileStreams, RefuseUtf8AndReportAMissingFile)
{
    const qvstring utf8 = Write("utf8", "\xEF\xBB\xBFz");
    EXPECT_EQ(Thrown<qvmiscException>([&] { ReadLines(utf8); }).GetCode(), 8007u);
    EXPECT_EQ(Thrown<qvException>([] { ReadLines(L"missing"); }).GetMessage(),
              L"File: missing couldn't be opened." + SystemErrorText(ERROR_FILE_NOT_FOUND));

    // In binary mode a missing file shows only in the state of the stream, whereas the text mode
    // above throws.
    EXPECT_TRUE(qvIFStream(L"missing", std::ios::binary).fail());
    EXPECT_TRUE(qvOFStream(L"missing/file", std::ios::out, Encoding::Utf16LE).fail());
    EXPECT_TRUE(qvOFStream(L"file", std::ios::out, Encoding{2}).fail());
}

TEST_F(FileStreams, WriteTheMarkOnlyAtTheStartOfTheFile)
{
    const auto write = [](std::ios::openmode mode, Encoding encoding, const qvstring& text) {
        // The stream is a temporary and is closed at the end of this statement, so the bytes are
        // on disk before they are read.
        qvOFStream(L"\u010D", mode, encoding) << text;
        return ReadBytes(L"\u010D");
    };
    EXPECT_EQ(write(std::ios::app, Encoding::Utf16LE, L"a\nb"), Utf16File(L"a\r\nb"));
    EXPECT_EQ(write(std::ios::app, Encoding::Utf16LE, L"c"), Utf16File(L"a\r\nbc"));
    EXPECT_EQ(write(std::ios::trunc, Encoding::Utf16LE, L"d"), Utf16File(L"d"));
    EXPECT_EQ(write(std::ios::trunc, Encoding::EightBit, L"e\n"), "e\r\n");
    // Binary mode overrides the encoding: no mark, one byte for each character and no CR.
    EXPECT_EQ(write(std::ios::binary, Encoding::Utf16LE, L"f\n"), "f\n");
    EXPECT_EQ(ReadLines(Write("raw", "\xEF\xBB\xBF\r\n"), std::ios::binary), Lines{L"\xEF\xBB\xBF\r"});
}

TEST_F(FileStreams, FailAtARefusedCharacterAndKeepWhatCameBefore)
{
    {
        // The inner block closes the stream, which brings the text before the refused character
        // into the file.
        qvOFStream stream(L"text", std::ios::out, Encoding::Utf16LE);
        EXPECT_TRUE(stream << L"kept");
        EXPECT_FALSE(stream.put(L'\x1A'));
    }
    EXPECT_EQ(ReadBytes("text"), Utf16File(L"kept"));
}

TEST_F(FileStreams, CarryLineEndsAcrossBufferBoundaries)
{
    // Lines of three units put the boundary at each place within a CR LF.
    const Lines lines(5000, L"x");
    {
        qvOFStream stream(L"text", std::ios::out, Encoding::Utf16LE);
        for (const qvstring& line : lines)
            stream << line << L'\n';
    }
    // The mark takes 2 bytes and each line x CR LF takes 6, so 5000 lines make 30002 bytes.
    EXPECT_EQ(ReadBytes("text").size(), 2 + 6 * lines.size());
    EXPECT_EQ(ReadLines(L"text"), lines);
}

TEST_F(FileStreams, ReturnToAPositionInUtf16Text)
{
    qvIFStream stream(Write("text", Utf16File(L"one\r\ntwo three;four")));
    qvstring text;
    GetLine(stream, text);
    // The position lies behind a CR LF that was read as one character, so counting characters
    // would not lead back to the right byte.
    const auto second = stream.tellg();
    stream >> text;
    EXPECT_EQ(text, L"two");
    GetLine(stream.seekg(second), text, L';');
    EXPECT_EQ(text, L"two three");
}

TEST(Utf16Codecvt, GivesTheSameTextHoweverTheBytesAreCut)
{
    // Both bytes of U+0D0D equal a CR, which exposes a converter that looks at bytes instead of
    // units. The lone CR before c is dropped.
    const std::string bytes = Utf16File(L"a\r\n\r\n\u0D0Db\rc");
    const qvUTF16LECodecvt codecvt;
    for (std::size_t step = 1; step <= bytes.size(); ++step)
    {
        std::mbstate_t state{};
        wchar_t text[16] = {};
        wchar_t* to = text;
        const char* from = bytes.data();
        for (std::size_t given = 0; given < bytes.size();)
        {
            given = std::min(given + step, bytes.size());
            // What the converter leaves unread stays at from and is offered again with the next
            // bytes, while the state carries over the rest. A partial result is normal when a unit
            // is cut in half, so only an error fails.
            ASSERT_NE(codecvt.in(state, from, bytes.data() + given, from, to, std::end(text), to), codecvt.error);
        }
        // The mark is still there, as the converter itself does not remove it.
        EXPECT_STREQ(text, L"\uFEFFa\n\n\u0D0Dbc") << step;
    }
}

TEST(Utf16Codecvt, WritesNoHalfLineEnd)
{
    const std::wstring text = L"a\n";
    std::mbstate_t state{};
    // The a takes 2 of the 5 bytes. CR LF needs 4 and only 3 are left, so the converter must stop
    // before the line end instead of writing its CR alone.
    char bytes[5];
    const wchar_t* from = nullptr;
    char* to = nullptr;
    EXPECT_EQ(qvUTF16LECodecvt().out(state, text.data(), text.data() + 2, from, bytes, std::end(bytes), to),
              std::codecvt_base::partial);
    EXPECT_EQ(from - text.data(), 1);
    EXPECT_EQ(to - bytes, 2);
}
