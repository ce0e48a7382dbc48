#pragma once

#include "foundation/text/qvstring.h"

#include <cstdint>

namespace misc
{

// The key codes of the mouse, above those of Windows.
inline constexpr unsigned int kKeyLeftMouse = 256;
inline constexpr unsigned int kKeyRightMouse = 512;
inline constexpr unsigned int kKeyLeftRightMouse = 768;
inline constexpr unsigned int kKeyMiddleMouse = 1024;
inline constexpr unsigned int kKeyMouseWheel = 2048;
inline constexpr unsigned int kKeyDoubleLeftMouse = 4096;
inline constexpr unsigned int kKeyDoubleRightMouse = 6144;
inline constexpr unsigned int kKeyDoubleMiddleMouse = 8192;

inline constexpr std::uint16_t kModifierShift = 1;
inline constexpr std::uint16_t kModifierCtrl = 2;
inline constexpr std::uint16_t kModifierAlt = 4;
inline constexpr std::uint16_t kModifierExtended = 8;

// A virtual-key code, 0 for no key. The extended flag tells apart the keys that share a code with the keypad.
class qvVKey
{
public:
    constexpr qvVKey() = default;
    constexpr qvVKey(unsigned int code, bool extended) : m_code(code), m_extended(extended) {}

    constexpr unsigned int GetCode() const { return m_code; }
    constexpr bool IsExtended() const { return m_extended; }
    constexpr bool IsValid() const { return m_code != 0; }

    bool operator==(const qvVKey&) const = default;

private:
    unsigned int m_code = 0;
    bool m_extended = false;
};

// Case-sensitive. An unknown name gives no key.
qvVKey VKeyFromName(const qvstring& name);
// Empty for a key without a name.
qvstring VKeyToName(const qvVKey& key);

class qvKeyCombination
{
public:
    constexpr qvKeyCombination() = default;
    constexpr explicit qvKeyCombination(const qvVKey& key, std::uint16_t modifiers = 0)
        : m_key(key), m_modifiers(modifiers)
    {
    }
    // kModifierExtended makes the key an extended one, and stays in the mask.
    constexpr explicit qvKeyCombination(unsigned int code, std::uint16_t modifiers = 0)
        : m_key(code, (modifiers & kModifierExtended) != 0), m_modifiers(modifiers)
    {
    }

    const qvVKey& GetKey() const { return m_key; }
    std::uint16_t GetModifiers() const { return m_modifiers; }
    bool IsShiftDown() const { return (m_modifiers & kModifierShift) != 0; }
    bool IsCtrlDown() const { return (m_modifiers & kModifierCtrl) != 0; }
    bool IsAltDown() const { return (m_modifiers & kModifierAlt) != 0; }

    // The key is not extended afterwards, whatever the mask says.
    void SetKeyCode(unsigned int code) { m_key = {code, false}; }
    void SetModifiers(std::uint16_t modifiers) { m_modifiers = modifiers; }

    // Such as "Ctrl+Shift+Alt+A".
    qvstring GetText() const;

    static unsigned int CodeFromName(const qvstring& name);
    // The name of the key that is not extended.
    static qvstring NameFromCode(std::uint16_t code);

    bool operator==(const qvKeyCombination&) const = default;

private:
    qvVKey m_key;
    std::uint16_t m_modifiers = 0;
};

} // namespace misc
