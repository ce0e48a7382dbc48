// Our own locale handler, and the choice of where its texts come from.
#pragma once

#include "foundation/resources/qvLocaleIntf.h"
#include "foundation/system/qvAutoPointer.h"
#include "foundation/text/qvstring.h"

namespace misc
{
class qvResourceDll;
}

namespace interact
{

class qvLocaleDefault : public qvLocaleIntf, public misc::Deletable
{
public:
    // From the selected source. A missing text throws.
    misc::qvstring GetMessage(const misc::qvstring& section, unsigned int messageId) override;

    // MB_HELP asks for the buttons Cancel, Try Again and Continue instead; Cancel then answers IDNO and Retry IDYES.
    int MessageBox(misc::qvstring text, misc::qvstring caption, unsigned int flags) override;

    virtual int ShowMessageBox(misc::qvstring text, misc::qvstring caption, unsigned int flags);
};

misc::qvAutoPointer<qvLocaleIntf> CreateDefaultLocale();

enum class ResourceSource : unsigned int
{
    TextFile = 0,
    ResourceDll = 1
};

// The text file, until another source is selected.
ResourceSource GetResourceSource();

// Whether the source holds texts, so that selecting it without `force` would leave it as it is.
bool IsResourceSourceLoaded(const ResourceSource& source);

// Loads the source and selects it. Without `force`, nothing at all happens when that source is loaded already. A failed
// load throws and keeps the selection.
void SelectResourceSource(const ResourceSource& source, const misc::qvstring& path, const bool& force);

// The path of the selected source.
misc::qvstring GetResourceSourceName();

// The one library object; never null.
misc::qvResourceDll* GetResourceDll();

// The languages' names in English.
misc::qvstring GetSystemLanguageName();
misc::qvstring GetUserLanguageName();
misc::qvstring GetDefaultLanguageName();

} // namespace interact
