#pragma once

#include "platform/host_api/qvIKeltGuiService.h"
#include "sample_host/widgets/Images.h"

#include <map>
#include <optional>
#include <vector>

namespace host
{

struct CommandTexts
{
    CString menuText;
    CString caption;
    CString toolTip;
};

// What the plug-in has told the host about its commands: their texts and their images.
class CommandCatalog
{
public:
    void AddTextCallback(qvKeltCommandTextCallback callback) { m_textCallbacks.push_back(callback); }
    void RemoveTextCallback(qvKeltCommandTextCallback callback);
    std::size_t CountTextCallbacks() const { return m_textCallbacks.size(); }
    void SetTexts(UINT commandId, CommandTexts texts) { m_texts[commandId] = std::move(texts); }
    // Empty for a command that nobody knows.
    CommandTexts GetTexts(UINT commandId) const;

    void SetImageCallback(qvKeltCommandImageCallback callback) { m_imageCallback = callback; }
    // From the current resource module; none when the command has no images there.
    std::optional<ButtonIcons> ReadIcons(UINT commandId) const;

    int RegisterImageSet(const qvKeltImageSet& images);
    // Null for a number that was never handed out.
    const ButtonIcons* FindImageSet(int number) const;

private:
    std::vector<qvKeltCommandTextCallback> m_textCallbacks;
    std::map<UINT, CommandTexts> m_texts;
    qvKeltCommandImageCallback m_imageCallback = nullptr;
    // Decoded when they are registered, because their module may be unloaded later.
    std::vector<ButtonIcons> m_imageSets;
};

} // namespace host
