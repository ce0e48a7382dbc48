#include "foundation/resources/qvResourceFile.h"

#include "foundation/errors/qvException.h"
#include "tests/foundation/files/FolderTest.h"
#include "tests/support/Thrown.h"

using namespace misc;
using testing::ElementsAre;
using File = qvResourceFile;

namespace
{

class ResourceFile : public test::FolderTest
{
protected:
    ResourceFile()
    {
        File::Reset();
        File::SetLatestVersion();
    }

    void Load(const std::string& bytes) const
    {
        Write("t", bytes);
        File::SetFile(L"t");
    }
};

qvstring ErrorOf(const std::function<void()>& action)
{
    return test::Thrown<qvException>(action).GetMessage();
}

std::vector<qvstring> Menu(unsigned int number)
{
    std::vector<qvstring> items(File::GetMenuItemCount(number));
    for (int index = 0; index < std::ssize(items); ++index)
        File::GetMenuItem(number, index, items[index]);
    return items;
}

} // namespace

TEST_F(ResourceFile, ReadsMessagesIntoSections)
{
    const std::string longText(5000, 'x');
    Load("( comment\r\n1 early\r\n\r\n \t\r\n[First one]\r\n1 \"Quoted. With {blanks}\"\r\n2 two words\r\n7.5 word\r\n"
         "3 old\r\n3 new\r\n4\r\n5 " +
         longText + "\r\n[\"Second one\"]\r\n12abc\ttext");

    const std::tuple<const char*, unsigned int, std::string> cases[] = {
        {" ", 1, "early"},      {"First", 1, "Quoted. With {blanks}"},
        {"First", 2, "two"},    {"First", 7, "5"},
        {"First", 3, "new"},    {"First", 4, ""},
        {"First", 5, longText}, {"Second one", 12, "text"},
    };
    for (const auto& [section, id, text] : cases)
        EXPECT_EQ(File::GetMessage(id, section), text);
    EXPECT_EQ(File::GetMessage(1), L"early");

    EXPECT_EQ(ErrorOf([] { File::GetMessage(1, L"first"); }), L"The requested section (first) doesn't exist!");
    EXPECT_EQ(ErrorOf([] { File::GetMessage(9, L"First"); }),
              L"The requested message (No. 9) doesn't exist in the specified section (First)!");
}

TEST_F(ResourceFile, ReadsMenuBlocks)
{
    Load(test::Utf16File(L"menu 2 {\r\nOpen,\r\n( comment\r\n\"\u010D as\" } \t\r\n"
                         L"menu 3{\r\n[Item]\r\n}\r\nmenu 0 {\r\n[Empty]\r\n[S]\r\n1 message"));
    EXPECT_EQ(File::GetMenuCount(), 2);
    EXPECT_THAT(Menu(2), ElementsAre(L"Open", L"\u010D as"));
    EXPECT_THAT(Menu(3), ElementsAre(L"[Item]", L""));
    EXPECT_EQ(File::GetMessage(1), L"message");

    EXPECT_EQ(ErrorOf([] { Menu(0); }), L"Don't have menu with this index.");
    qvstring item;
    for (const int index : {-1, 2})
        EXPECT_EQ(ErrorOf([&] { File::GetMenuItem(2, index, item); }), L"Don't have that many menu items in this menu");
}

TEST_F(ResourceFile, NamesAFaultyLineAndKeepsWhatCameBefore)
{
    for (const std::string line : {"abc text", " ( no comment", "[ ]", "[open", "{", "menu x {", "menu 1 2 {"})
    {
        EXPECT_EQ(ErrorOf([&] { Load("1 kept\n\n" + line + "\n2 lost"); }),
                  "Parse exception in file: t at line 3 (" + line + ")");
        EXPECT_EQ(File::GetMessage(1), L"kept");
        EXPECT_THROW(File::GetMessage(2), qvException);
    }

    File::ResetVersion();
    EXPECT_EQ(ErrorOf([] { File::SetVersion(2); }), L"Can't set version # higher than the known one.");
    EXPECT_EQ(ErrorOf([&] { Load("menu 2 {"); }), L"Parse exception in file: t at line 1 (menu 2 {)");
}

TEST_F(ResourceFile, KeepsItsTextsUntilAnotherFileOpensOrItIsReset)
{
    Load("[Old]\n1 old");
    EXPECT_THROW(File::SetFile(L"missing"), qvException);
    EXPECT_EQ(File::GetFile(), L"missing");
    EXPECT_EQ(File::GetMessage(1), L"old");

    Load("[New]\n1 new");
    EXPECT_EQ(File::GetMessage(1), L"new");
    EXPECT_THROW(File::GetMessage(1, L"Old"), qvException);

    File::Reset();
    EXPECT_EQ(File::GetFile(), L"");
    EXPECT_EQ(ErrorOf([] { File::GetMessage(1, L"New"); }), L"The resource file was not setup.");
    EXPECT_EQ(ErrorOf([] { File::GetMenuCount(); }), L"Accessing QV_NULL pointer");
}
