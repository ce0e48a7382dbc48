/*
 * Answers questions about command texts and images from what has been registered. Texts set
 * directly win; otherwise the callbacks are asked in order of registration, until one gives a
 * caption or a tool tip. Icons of a command are read on each request, those of an image set once.
 */
#include "sample_host/widgets/CommandCatalog.h"

#include "platform/windowing/ModuleState.h"

namespace host
{

void CommandCatalog::RemoveTextCallback(qvKeltCommandTextCallback callback)
{
    std::erase(m_textCallbacks, callback);
    // A plug-in that leaves does not take its image callback back, and its code may be unloaded next.
    if (m_textCallbacks.empty())
        m_imageCallback = nullptr;
}

CommandTexts CommandCatalog::GetTexts(UINT commandId) const
{
    if (const auto found = m_texts.find(commandId); found != m_texts.end())
        return found->second;
    for (const qvKeltCommandTextCallback callback : m_textCallbacks)
    {
        CommandTexts texts;
        callback(commandId, texts.caption, texts.toolTip);
        texts.menuText = texts.caption;
        if (!texts.caption.empty() || !texts.toolTip.empty())
            return texts;
    }
    return {};
}

std::optional<ButtonIcons> CommandCatalog::ReadIcons(UINT commandId) const
{
    if (!m_imageCallback)
        return std::nullopt;
    qvKeltImageIds ids{};
    m_imageCallback(commandId, false, ids);
    ButtonIcons icons = ReadButtonIcons(ModuleState::Current().GetResourceHandle(), ids.size16);
    return icons.normal.empty() ? std::nullopt : std::optional(std::move(icons));
}

int CommandCatalog::RegisterImageSet(const qvKeltImageSet& images)
{
    m_imageSets.push_back(ReadButtonIcons(ModuleState::Current().GetResourceHandle(), images.normal.size16));
    // The size after the insertion is the number, so the first set is 1 and FindImageSet subtracts
    // 1.
    return static_cast<int>(m_imageSets.size());
}

// The pointer holds only until the next RegisterImageSet, which may move the whole list.
const ButtonIcons* CommandCatalog::FindImageSet(int number) const
{
    return number >= 1 && number <= std::ssize(m_imageSets) ? &m_imageSets[number - 1] : nullptr;
}

} // namespace host
