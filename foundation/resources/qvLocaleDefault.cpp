#include "foundation/resources/qvLocaleDefault.h"

#include "foundation/errors/qvException.h"
#include "foundation/resources/qvResourceDll.h"
#include "foundation/resources/qvResourceFile.h"

#include <iterator>

using misc::qvResourceFile;
using misc::qvstring;

namespace interact
{
namespace
{

ResourceSource selectedSource = ResourceSource::TextFile;

[[noreturn]] void ThrowUnknownSource()
{
    throw misc::qvException(0, L"Enum value undefined. Please revisit code.");
}

qvstring LanguageName(LCID locale)
{
    wchar_t name[100];
    return ::GetLocaleInfoW(locale, LOCALE_SENGLANGUAGE, name, std::size(name)) ? name : L"";
}

} // namespace

qvstring qvLocaleDefault::GetMessage(const qvstring& section, unsigned int messageId)
{
    switch (selectedSource)
    {
    case ResourceSource::TextFile:
        return qvResourceFile::GetMessage(messageId, section);
    case ResourceSource::ResourceDll:
        return GetResourceDll()->GetMessage(messageId, section);
    }
    ThrowUnknownSource();
}

int qvLocaleDefault::MessageBox(qvstring text, qvstring caption, unsigned int flags)
{
    if ((flags & MB_MISCMASK) != MB_HELP)
        return ShowMessageBox(text, caption, flags);

    const int answer = ShowMessageBox(text, caption, (flags & ~MB_HELP) | MB_CANCELTRYCONTINUE);
    if (answer == IDCANCEL)
        return IDNO;
    return answer == IDRETRY ? IDYES : answer;
}

int qvLocaleDefault::ShowMessageBox(qvstring text, qvstring caption, unsigned int flags)
{
    // Without an owner the program stays usable under the box: it could be closed, and the caller deleted, meanwhile.
    return ::MessageBoxW(::GetActiveWindow(), text.GetCStr(), caption.GetCStr(), flags);
}

misc::qvAutoPointer<qvLocaleIntf> CreateDefaultLocale()
{
    return misc::MakeAutoPointer<qvLocaleIntf, qvLocaleDefault>();
}

ResourceSource GetResourceSource()
{
    return selectedSource;
}

bool IsResourceSourceLoaded(const ResourceSource& source)
{
    switch (source)
    {
    case ResourceSource::TextFile:
        return qvResourceFile::IsLoaded();
    case ResourceSource::ResourceDll:
        // A library whose message map could not be read stays loaded, but has no texts.
        return GetResourceDll()->IsLoaded() && !GetResourceDll()->GetMessageMap().empty();
    }
    ThrowUnknownSource();
}

void SelectResourceSource(const ResourceSource& source, const qvstring& path, const bool& force)
{
    if (!force && IsResourceSourceLoaded(source))
        return;
    switch (source)
    {
    case ResourceSource::TextFile:
        qvResourceFile::SetLatestVersion();
        qvResourceFile::SetFile(path);
        break;
    case ResourceSource::ResourceDll:
        GetResourceDll()->Load(path);
        break;
    default:
        ThrowUnknownSource();
    }
    selectedSource = source;
}

qvstring GetResourceSourceName()
{
    switch (selectedSource)
    {
    case ResourceSource::TextFile:
        return qvResourceFile::GetFile();
    case ResourceSource::ResourceDll:
        return GetResourceDll()->GetFileName();
    }
    ThrowUnknownSource();
}

misc::qvResourceDll* GetResourceDll()
{
    static const auto library = misc::MakeAutoPointer<misc::qvResourceDll>();
    return library.Get();
}

qvstring GetSystemLanguageName()
{
    return LanguageName(::GetSystemDefaultLCID());
}

qvstring GetUserLanguageName()
{
    return LanguageName(::GetUserDefaultLCID());
}

qvstring GetDefaultLanguageName()
{
    return L"English";
}

} // namespace interact
