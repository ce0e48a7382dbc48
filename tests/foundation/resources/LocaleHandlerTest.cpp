/*
 * Checks where message texts come from and how message boxes are shown and answered. Texts come
 * from a resource library or a text file, and the selection is state of the whole process that
 * every handler reads. The fixture therefore resets it after each test. The box tests use either a
 * real box with an automatic answer or a mock that records the style asked for.
 */
#include "foundation/resources/qvLocaleDefault.h"

#include "foundation/errors/qvException.h"
#include "foundation/resources/qvResourceDll.h"
#include "foundation/resources/qvResourceFile.h"
#include "tests/foundation/files/FolderTest.h"
#include "tests/foundation/resources/Libraries.h"
#include "tests/foundation/system/BoxAnswerer.h"
#include "tests/support/Thrown.h"

using namespace interact;
using misc::qvException;
using misc::qvstring;
using test::Library;

namespace
{

class TextSource : public test::FolderTest
{
protected:
    // A source left loaded would make the next test's selections without force do nothing, so both
    // kinds are dropped here.
    ~TextSource() override
    {
        GetResourceDll()->Unload();
        misc::qvResourceFile::Reset();
    }

    qvLocaleDefault m_handler;
};

// Replaces the box by a mock and reports its own destruction, which shows whether the destructor
// of the derived class runs.
class ScriptedHandler : public qvLocaleDefault
{
public:
    ~ScriptedHandler() override { Destroyed(); }

    MOCK_METHOD(int, ShowMessageBox, (qvstring, qvstring, unsigned int), (override));
    MOCK_METHOD(void, Destroyed, ());
};

} // namespace

TEST_F(TextSource, ThatIsLoadedIsReplacedOnlyByForce)
{
    SelectResourceSource(ResourceSource::ResourceDll, Library("Main"), false);
    // A library is already loaded, so without force this one is ignored and the text still comes
    // from Main.
    SelectResourceSource(ResourceSource::ResourceDll, Library("Second"), false);
    EXPECT_EQ(m_handler.GetMessage(L"Main", 1), L"first of block 1");

    const qvstring file = Write("texts", "menu 1 {\n}\n[Main]\n1 file");
    SelectResourceSource(ResourceSource::TextFile, file, false);
    // The missing file raises no error, because a loaded text file keeps the name from being tried
    // at all.
    SelectResourceSource(ResourceSource::TextFile, L"missing", false);
    SelectResourceSource(ResourceSource::ResourceDll, Library("Second"), false);
    EXPECT_EQ(m_handler.GetMessage(L"Main", 1), L"file");
    EXPECT_EQ(GetResourceSourceName(), file);

    SelectResourceSource(ResourceSource::ResourceDll, Library("Second"), true);
    EXPECT_EQ(m_handler.GetMessage(L"Second", 1), L"from the second");
    EXPECT_EQ(GetResourceSourceName(), Library("Second"));

    EXPECT_EQ(test::Thrown<qvException>([] { SelectResourceSource(ResourceSource{2}, L"", true); }).GetMessage(),
              L"Enum value undefined. Please revisit code.");
}

TEST_F(TextSource, ThatFailedToLoadIsLoadedByTheNextSelection)
{
    // A failed load must not count as loaded, or the selection after the loop, made without force,
    // would be skipped.
    for (const qvstring& bad : {qvstring(L"missing"), Write("faulty", "1 half\nbad line")})
        EXPECT_THROW(SelectResourceSource(ResourceSource::TextFile, bad, false), qvException);
    SelectResourceSource(ResourceSource::TextFile, Write("texts", "[Main]\n1 file"), false);

    for (const qvstring& bad : {qvstring(L"missing.dll"), Library("Faulty")})
        EXPECT_THROW(SelectResourceSource(ResourceSource::ResourceDll, bad, false), qvException);
    // The failed libraries leave the earlier source in charge.
    EXPECT_EQ(GetResourceSource(), ResourceSource::TextFile);
    EXPECT_EQ(m_handler.GetMessage(L"Main", 1), L"file");

    SelectResourceSource(ResourceSource::ResourceDll, Library("Main"), false);
    EXPECT_EQ(m_handler.GetMessage(L"Main", 1), L"first of block 1");
}

TEST(LocaleHandler, ShowsARealBox)
{
    // The call below returns only when the box is closed, so the answerer must exist first.
    const test::BoxAnswerer user(IDNO);
    EXPECT_EQ(qvLocaleDefault().MessageBox(L"text", L"caption", MB_YESNO), IDNO);
    EXPECT_THAT(user.Boxes(), testing::ElementsAre("caption|text"));
}

TEST(LocaleHandler, TranslatesTheButtonsOfAHelpBoxOnly)
{
    struct Case
    {
        unsigned int asked, shown;
        int pressed, answered;
    };
    // Only a box with 0x4000 set, and not 0x8000 beside it, is changed: 0x4030 loses that bit and
    // gains 6, which makes 0x36. The extra buttons are translated back, cancel to no and retry to
    // yes, while continue passes through. The last two cases go through untouched.
    const Case cases[] = {
        {0x4030, 0x36, IDCANCEL, IDNO},     {0x4001, 0x07, IDRETRY, IDYES},   {0x4000, 0x06, IDCONTINUE, IDCONTINUE},
        {0xC000, 0xC000, IDRETRY, IDRETRY}, {0x31, 0x31, IDCANCEL, IDCANCEL},
    };
    // The nice mock keeps quiet about the Destroyed call at the end, which no expectation covers.
    testing::NiceMock<ScriptedHandler> handler;
    for (const auto& [asked, shown, pressed, answered] : cases)
    {
        EXPECT_CALL(handler, ShowMessageBox(qvstring(L"text"), qvstring(L"caption"), shown))
            .WillOnce(testing::Return(pressed));
        EXPECT_EQ(handler.MessageBox(L"text", L"caption", asked), answered);
    }
}

TEST(LocaleHandler, IsDestroyedAsItsOwnClassThroughTheInterface)
{
    auto handler = misc::MakeAutoPointer<qvLocaleIntf, ScriptedHandler>();
    EXPECT_CALL(static_cast<ScriptedHandler&>(*handler), Destroyed());
    // The object is deleted through a pointer to the interface, so the expected call comes only if
    // the destructor is virtual.
    handler = nullptr;
}

TEST(LocaleHandler, NamesTheLanguagesInEnglish)
{
    // The scripts start Wine in the C locale.
    EXPECT_EQ(GetSystemLanguageName(), L"English");
    EXPECT_EQ(GetUserLanguageName(), L"English");
}
