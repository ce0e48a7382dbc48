#include "foundation/resources/qvMsgMapEntryList.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/files/qvFileName.h"
#include "tests/foundation/files/FolderTest.h"
#include "tests/support/Thrown.h"

#include <sstream>

using namespace misc;

namespace
{

using MessageMapFile = test::FolderTest;

std::string Entries(const std::string& text)
{
    std::istringstream stream(text);
    std::ostringstream entries;
    for (const qvMsgMapEntry& entry : qvMsgMapEntryList(stream))
        entries << entry.GetStringId() << ',' << entry.GetSection().ToAnsi() << ',' << entry.GetMessageId() << ';';
    return entries.str();
}

} // namespace

TEST(MessageMap, TakesTheLinesWithFourMarks)
{
    const std::pair<std::string, std::string> cases[] = {
        {"#2001#VerifierDlgs#1#", "2001,VerifierDlgs,1;"},
        {"1##S#2#\r\n\r\n# 3x#\"a b\" #4#\n", "1,S,2;3,a b ,4;"},
        {"#1#2#\n#1#A#B#2#\n#1#\"A#B\"#2#\n#1#A\r#2#", ""},
        {"#1#" + std::string(5000, 's') + "#2#\n#3#T#4#", "1," + std::string(5000, 's') + ",2;3,T,4;"},
    };
    for (const auto& [text, entries] : cases)
        EXPECT_EQ(Entries(text), entries);
}

TEST(MessageMap, RefusesAFaultyEntry)
{
    const std::pair<const char*, unsigned int> cases[] = {
        {"#1##2#", 3606}, {" #1#S#2#", 3606}, {"####", 3606}, {"#1#\"S#2#", 3606}, {"#x#S#2#", 2579}, {"#1#S#x#", 2579},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(test::Thrown<qvmiscException>([&] { Entries(text); }).GetCode(), code) << text;
}

TEST_F(MessageMapFile, IsReadInUtf16AndFindsTheFirstOfEqualEntries)
{
    const std::wstring text = std::wstring(5000, L'-') + L"\r\n#1#\u010D#5#\r\n#2#\u010D#5#\r\n#3#B#6#";
    const qvMsgMapEntryList entries(qvFileName(Write("map.txt", test::Utf16File(text))));
    ASSERT_NE(entries.Find(5, L"\u010D"), entries.end());
    EXPECT_EQ(entries.Find(5, L"\u010D")->GetStringId(), 1u);
    EXPECT_EQ(entries.Find(5, L"B"), entries.end());
}
