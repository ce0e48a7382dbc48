#pragma once

#include "platform/host_api/qvIKeltToolbar.h"
#include "platform/windowing/Controls.h"
#include "sample_host/widgets/CommandCatalog.h"

namespace host
{

// Drop-downs at the left and buttons after them, in one row. The buttons show their captions when all of them fit.
class Toolbar final : public qvIKeltToolbar, public CWnd
{
public:
    static constexpr int kHeight = 28;

    struct Button
    {
        // 0 for a separator.
        UINT id = 0;
        std::wstring caption{};
        bool shown = true;
        bool enabled = true;
        bool checked = false;
        bool toggles = false;
        // 0 while the button has its command's own images.
        int imageSet = 0;
        // No window unless the button is a drop-down.
        ComboBoxRef dropDown{nullptr};
        int dropDownWidth = 0;
        // The entry in force, or -1. The control's own selection also follows the mouse and the keys in an open list.
        int chosen = -1;
    };

    // Throws when the current resource module has no toolbar of that id.
    Toolbar(const CommandCatalog& catalog, WindowRef parent, UINT resourceId, int width);
    ~Toolbar() override;

    HWND GetWindow() override { return Handle(); }
    void ShowButton(UINT commandId, bool show) override;
    bool IsButtonChecked(UINT commandId) override;
    void SetButtonImage(UINT commandId, int imageSet) override;
    void SetDropDownItems(UINT commandId, const std::vector<misc::qvstring>& items) override;
    void SelectDropDownIndex(UINT commandId, int index) override;
    int GetDropDownIndex(UINT commandId) override;
    void SetCaptionProvider(qvKeltCaptionProvider provider, bool first) override;
    void UpdateButtons() override;
    void Relayout() override;

    bool PreTranslateMessage(MSG& message) override;
    void OnIdleUpdate() override { UpdateButtons(); }
    // Asks the catalog again for the images of the buttons that have no image set.
    void ReloadIcons();

    // Null when the toolbar has no such button.
    const Button* FindButton(UINT commandId) const;
    // As the toolbar stands after its update handlers have run. Throws when it has no such button.
    const Button& GetButton(UINT commandId);
    std::vector<misc::qvstring> GetDropDownItems(UINT commandId) const;
    // In screen coordinates; empty for a hidden button.
    RECT GetButtonRect(UINT commandId) const;

    // These do what the user's mouse does. False when the button is hidden or disabled, or the entry is missing.
    bool Click(UINT commandId);
    bool Choose(UINT commandId, int index);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    Button* Find(UINT commandId);
    int IndexOf(const Button& button) const { return static_cast<int>(&button - m_buttons.data()); }
    void OnDropDown(Button& button, UINT code);
    void TakeChoice(Button& button);
    void SetIcons(const Button& button, const ButtonIcons& icons);
    void ShowState(const Button& button);
    // Returns the width that the buttons take.
    int FillButtonRow(bool withCaptions);
    void Paint();
    bool AnswerTipRequest(NMHDR& header);

    const CommandCatalog& m_catalog;
    std::vector<Button> m_buttons;
    // A button's images are at its index.
    IconList m_normalIcons;
    IconList m_hotIcons;
    IconList m_disabledIcons;
    WindowRef m_buttonRow;
    std::wstring m_tip;
    // The open list was left by a choice, not by Escape or a click beside it.
    bool m_choiceTaken = false;
};

} // namespace host
