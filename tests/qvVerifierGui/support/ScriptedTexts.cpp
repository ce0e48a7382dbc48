/*
 * Puts a handler in front of the plug-in's own locale handler, which answers from the scripted
 * texts and otherwise falls back.
 */
#include "tests/qvVerifierGui/support/ScriptedTexts.h"

#include "foundation/errors/qvException.h"
#include "foundation/text/Conversions.h"
#include "qvVerifierGui/core/ControllerList.h"

namespace test
{

class ScriptedTexts::Handler : public interact::qvLocaleIntf, public misc::Deletable
{
public:
    explicit Handler(const ScriptedTexts& script) : m_script(script) {}

    misc::qvstring GetMessage(const misc::qvstring& section, unsigned number) override
    {
        // A text has three states: no entry falls back, an empty optional throws, and a wording is
        // returned.
        const misc::qvstring name = section + L" " + misc::ToString(number);
        const auto scripted = m_script.m_texts.find({section, number});
        if (scripted == m_script.m_texts.end())
            return GetControllerCount() > 0 ? m_script.m_previous->GetMessage(section, number) : name;
        if (!scripted->second)
            throw misc::qvException(0, name + L" is missing");
        return *scripted->second;
    }

    int MessageBox(misc::qvstring text, misc::qvstring caption, unsigned flags) override
    {
        return m_script.m_previous->MessageBox(text, caption, flags);
    }

private:
    // A reference, so Set and Remove take effect at once on the installed handler.
    const ScriptedTexts& m_script;
};

// The former handler is fetched before it is replaced, since both the fallback and the destructor
// need it.
ScriptedTexts::ScriptedTexts() : m_previous(GetLocaleHandler())
{
    InstallLocaleHandler(misc::MakeAutoPointer<interact::qvLocaleIntf, Handler>(*this));
}

ScriptedTexts::~ScriptedTexts()
{
    // Must happen before the members go, because the installed handler refers to them.
    InstallLocaleHandler(m_previous);
}

} // namespace test
