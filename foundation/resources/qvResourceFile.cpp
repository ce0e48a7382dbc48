#include "foundation/resources/qvResourceFile.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/FileStreams.h"
#include "foundation/system/qvAutoPointer.h"
#include "foundation/text/Conversions.h"
#include "foundation/text/qvTokenizer.h"

#include <map>
#include <vector>

namespace misc
{
namespace
{

constexpr unsigned int kFirstVersionWithMenus = 1;
constexpr unsigned int kNoMenu = 0;

struct Texts
{
    std::map<qvstring, std::map<unsigned int, qvstring>> sections;
    qvstring defaultSection;
    std::map<unsigned int, std::vector<qvstring>> menus;
};

struct Store
{
    unsigned int version = 0;
    qvAutoPointer<qvstring> fileName;
    qvAutoPointer<Texts> texts;
    bool complete = false;
};

Store& TheStore()
{
    static Store store;
    return store;
}

std::vector<qvstring> Split(const qvstring& line, const qvstring& delimiters)
{
    qvTokenizer tokenizer(delimiters, L"\"", true);
    tokenizer.Tokenize(line);
    return tokenizer.GetTokens();
}

class LineParser
{
public:
    LineParser(Texts& texts, bool withMenus) : m_texts(texts), m_withMenus(withMenus) {}

    // False for a line that makes no sense.
    bool Parse(const qvstring& line)
    {
        const std::wstring& text = line.GetWString();
        if (text.empty() || text.starts_with(L'('))
            return true;
        try
        {
            if (m_menu != kNoMenu)
                AddMenuItem(line);
            else if (text.starts_with(L'[') && text.find(L']') != text.npos)
                return BeginSection(line);
            else if (!m_withMenus || !BeginMenu(line))
                AddMessage(line);
            return true;
        }
        catch (const qvException&)
        {
            return false;
        }
    }

private:
    bool BeginSection(const qvstring& line)
    {
        const auto tokens = Split(line, L" \t[]");
        if (tokens.empty())
            return false;
        m_section = tokens[0];
        return true;
    }

    bool BeginMenu(const qvstring& line)
    {
        if (line.GetWString().find(L'{') == std::wstring::npos)
            return false;
        const auto tokens = Split(line, L" \t{");
        if (tokens.size() != 2 || tokens[0] != L"menu")
            return false;
        FromString(tokens[1], m_menu);
        return true;
    }

    void AddMenuItem(qvstring line)
    {
        const auto tokens = Split(line, L" \t},");
        m_texts.menus[m_menu].push_back(tokens.empty() ? qvstring() : tokens[0]);
        if (line.TrimRight(L"\t").TrimRight(L" ").GetWString().ends_with(L'}'))
            m_menu = kNoMenu;
    }

    void AddMessage(const qvstring& line)
    {
        const auto tokens = Split(line, L" \t.");
        if (tokens.empty())
            return;
        unsigned long id = 0;
        FromString(tokens[0], id);
        if (m_texts.sections.empty())
            m_texts.defaultSection = m_section;
        m_texts.sections[m_section][id] = tokens.size() > 1 ? tokens[1] : qvstring();
    }

    Texts& m_texts;
    const bool m_withMenus;
    qvstring m_section = L" ";
    unsigned int m_menu = kNoMenu;
};

const std::vector<qvstring>& MenuItems(unsigned int menu)
{
    const auto& menus = TheStore().texts->menus;
    const auto items = menus.find(menu);
    if (items == menus.end())
        throw qvException(0, L"Don't have menu with this index.");
    return items->second;
}

} // namespace

void qvResourceFile::SetFile(const qvstring& path)
{
    TheStore().fileName = MakeAutoPointer<qvstring>(path);
    Load();
}

qvstring qvResourceFile::GetFile()
{
    return TheStore().fileName ? *TheStore().fileName : qvstring();
}

void qvResourceFile::Load()
{
    Store& store = TheStore();
    store.complete = false;
    if (!store.fileName)
        throw qvException(0, L"The resource file was not setup.");

    const qvstring& path = *store.fileName;
    qvIFStream stream(path);
    store.texts = MakeAutoPointer<Texts>();
    if (!stream.is_open())
        throw qvException(0, L"The requested resource file (" + path + L") doesn't exist!");

    LineParser parser(*store.texts, store.version >= kFirstVersionWithMenus);
    qvstring line;
    for (unsigned int number = 1; GetLine(stream, line) || stream.bad(); ++number)
    {
        if (stream.bad() || !parser.Parse(line))
            throw qvException(0, L"Parse exception in file: " + path + L" at line " + ToString(number) + L" (" + line +
                                     L")");
    }
    store.complete = true;
}

bool qvResourceFile::IsLoaded()
{
    return TheStore().complete;
}

void qvResourceFile::Reset()
{
    Store& store = TheStore();
    store.fileName = nullptr;
    store.texts = nullptr;
    store.complete = false;
}

const qvstring& qvResourceFile::GetMessage(unsigned int messageId, const qvstring& section)
{
    if (!TheStore().texts)
        Load();

    const auto& sections = TheStore().texts->sections;
    const auto messages = sections.find(section);
    if (messages == sections.end())
        throw qvException(0, L"The requested section (" + section + L") doesn't exist!");
    const auto message = messages->second.find(messageId);
    if (message == messages->second.end())
        throw qvException(0, L"The requested message (No. " + ToString(messageId) +
                                 L") doesn't exist in the specified section (" + section + L")!");
    return message->second;
}

const qvstring& qvResourceFile::GetMessage(unsigned int messageId)
{
    return GetMessage(messageId, TheStore().texts->defaultSection);
}

int qvResourceFile::GetMenuCount()
{
    return static_cast<int>(TheStore().texts->menus.size());
}

int qvResourceFile::GetMenuItemCount(unsigned int menu)
{
    return static_cast<int>(MenuItems(menu).size());
}

void qvResourceFile::GetMenuItem(unsigned int menu, int index, qvstring& text)
{
    const auto& items = MenuItems(menu);
    if (index < 0 || index >= std::ssize(items))
        throw qvException(0, L"Don't have that many menu items in this menu");
    text = items[index];
}

unsigned int qvResourceFile::GetVersion()
{
    return TheStore().version;
}

void qvResourceFile::SetVersion(unsigned int version)
{
    if (version > GetLatestVersion())
        throw qvException(0, L"Can't set version # higher than the known one.");
    TheStore().version = version;
}

} // namespace misc
