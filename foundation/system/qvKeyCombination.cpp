#include "foundation/system/qvKeyCombination.h"

#include "win32/Win32.h"

#include <algorithm>
#include <string_view>

namespace misc
{
namespace
{

// The host exchanges both by value.
static_assert(sizeof(qvVKey) == 8 && sizeof(qvKeyCombination) == 12);

struct NamedKey
{
    std::wstring_view name;
    unsigned int code;
    bool extended = false;

    qvVKey Key() const { return {code, extended}; }
};

constexpr bool kExtended = true;

// The first match wins: "+" names the same key as "=", which is that key's name.
constexpr NamedKey kNamedKeys[] = {
    {L"0", '0'},
    {L"1", '1'},
    {L"2", '2'},
    {L"3", '3'},
    {L"4", '4'},
    {L"5", '5'},
    {L"6", '6'},
    {L"7", '7'},
    {L"8", '8'},
    {L"9", '9'},
    {L"=", VK_OEM_PLUS},
    {L"-", VK_OEM_MINUS},
    {L"A", 'A'},
    {L"B", 'B'},
    {L"C", 'C'},
    {L"D", 'D'},
    {L"E", 'E'},
    {L"F", 'F'},
    {L"G", 'G'},
    {L"H", 'H'},
    {L"I", 'I'},
    {L"J", 'J'},
    {L"K", 'K'},
    {L"L", 'L'},
    {L"M", 'M'},
    {L"N", 'N'},
    {L"O", 'O'},
    {L"P", 'P'},
    {L"Q", 'Q'},
    {L"R", 'R'},
    {L"S", 'S'},
    {L"T", 'T'},
    {L"U", 'U'},
    {L"V", 'V'},
    {L"W", 'W'},
    {L"X", 'X'},
    {L"Y", 'Y'},
    {L"Z", 'Z'},
    {L"`", VK_OEM_3},
    {L"]", VK_OEM_6},
    {L"[", VK_OEM_4},
    {L"\\", VK_OEM_5},
    {L"Left\\", VK_OEM_102},
    {L"'", VK_OEM_7},
    {L";", VK_OEM_1},
    {L"/", VK_OEM_2},
    {L".", VK_OEM_PERIOD},
    {L",", VK_OEM_COMMA},
    {L"NumLock", VK_NUMLOCK, kExtended},
    {L"Num0", VK_NUMPAD0},
    {L"Num1", VK_NUMPAD1},
    {L"Num2", VK_NUMPAD2},
    {L"Num3", VK_NUMPAD3},
    {L"Num4", VK_NUMPAD4},
    {L"Num5", VK_NUMPAD5},
    {L"Num6", VK_NUMPAD6},
    {L"Num7", VK_NUMPAD7},
    {L"Num8", VK_NUMPAD8},
    {L"Num9", VK_NUMPAD9},
    {L"Num*", VK_MULTIPLY},
    {L"Num+", VK_ADD},
    {L"Num.", VK_DECIMAL},
    {L"Num-", VK_SUBTRACT},
    {L"Num/", VK_DIVIDE, kExtended},
    {L"F1", VK_F1},
    {L"F2", VK_F2},
    {L"F3", VK_F3},
    {L"F4", VK_F4},
    {L"F5", VK_F5},
    {L"F6", VK_F6},
    {L"F7", VK_F7},
    {L"F8", VK_F8},
    {L"F9", VK_F9},
    {L"F10", VK_F10},
    {L"F11", VK_F11},
    {L"F12", VK_F12},
    {L"Back", VK_BACK},
    {L"Caps", VK_CAPITAL},
    {L"Scroll", VK_SCROLL},
    {L"Insert", VK_INSERT, kExtended},
    {L"NumIns", VK_INSERT},
    {L"Clear", VK_CLEAR, kExtended},
    {L"NumClear", VK_CLEAR},
    {L"Tab", VK_TAB},
    {L"Enter", VK_RETURN},
    {L"NumEnter", VK_RETURN, kExtended},
    {L"Delete", VK_DELETE, kExtended},
    {L"NumDel", VK_DELETE},
    {L"Space", VK_SPACE},
    {L"PgUp", VK_PRIOR, kExtended},
    {L"NumPgUp", VK_PRIOR},
    {L"PgDn", VK_NEXT, kExtended},
    {L"NumPgDn", VK_NEXT},
    {L"Home", VK_HOME, kExtended},
    {L"NumHome", VK_HOME},
    {L"End", VK_END, kExtended},
    {L"NumEnd", VK_END},
    {L"UpArrw", VK_UP, kExtended},
    {L"NumUpArrw", VK_UP},
    {L"DnArrw", VK_DOWN, kExtended},
    {L"NumDnArrw", VK_DOWN},
    {L"LftArrw", VK_LEFT, kExtended},
    {L"NumLftArrw", VK_LEFT},
    {L"RtArrw", VK_RIGHT, kExtended},
    {L"NumRtArrw", VK_RIGHT},
    {L"lMouse", kKeyLeftMouse},
    {L"rMouse", kKeyRightMouse},
    {L"lrMouse", kKeyLeftRightMouse},
    {L"mMouse", kKeyMiddleMouse},
    {L"wMouse", kKeyMouseWheel},
    {L"dlMouse", kKeyDoubleLeftMouse},
    {L"drMouse", kKeyDoubleRightMouse},
    {L"dmMouse", kKeyDoubleMiddleMouse},
    {L"SbMove", 12288},
    {L"SbZero", 16384},
    {L"SbButtDwn", 20480},
    {L"SbButtUp", 24576},
    {L"+", VK_OEM_PLUS},
};

} // namespace

qvVKey VKeyFromName(const qvstring& name)
{
    const auto row = std::ranges::find(kNamedKeys, std::wstring_view(name.GetWString()), &NamedKey::name);
    return row == std::end(kNamedKeys) ? qvVKey() : row->Key();
}

qvstring VKeyToName(const qvVKey& key)
{
    const auto row = std::ranges::find(kNamedKeys, key, &NamedKey::Key);
    return row == std::end(kNamedKeys) ? qvstring() : qvstring(row->name.data(), row->name.size());
}

qvstring qvKeyCombination::GetText() const
{
    qvstring text;
    if (IsCtrlDown())
        text += L"Ctrl+";
    if (IsShiftDown())
        text += L"Shift+";
    if (IsAltDown())
        text += L"Alt+";
    return text + VKeyToName(m_key);
}

unsigned int qvKeyCombination::CodeFromName(const qvstring& name)
{
    return VKeyFromName(name).GetCode();
}

qvstring qvKeyCombination::NameFromCode(std::uint16_t code)
{
    return VKeyToName({code, false});
}

} // namespace misc
