#pragma once

#include "qvVerifierGui/core/GuiTexts.h"

#include <map>
#include <optional>
#include <string>

namespace test
{

// While it lives, the plug-in's texts come from here. One that is not scripted comes from the library if the plug-in
// is initialised, and else reads "VrfProcess 9".
class ScriptedTexts
{
public:
    ScriptedTexts();
    ~ScriptedTexts();
    ScriptedTexts(const ScriptedTexts&) = delete;
    ScriptedTexts& operator=(const ScriptedTexts&) = delete;

    void Set(TextId text, const misc::qvstring& wording) { m_texts[{text.section, text.number}] = wording; }
    // Asking for the text throws from now on.
    void Remove(TextId text) { m_texts[{text.section, text.number}] = std::nullopt; }

private:
    class Handler;

    misc::qvAutoPointer<interact::qvLocaleIntf> m_previous;
    std::map<std::pair<misc::qvstring, unsigned>, std::optional<misc::qvstring>> m_texts;
};

} // namespace test
