#pragma once

#include "platform/windowing/CWnd.h"

#include <limits>
#include <optional>
#include <string>

// The number that the whole text is, with blanks around it and a sign, in the C locale's form. Text behind the number,
// a comma for the point, infinity, not-a-number and a number beyond the range of a double give none.
QV_WINDOWING_API std::optional<double> ParseNumber(const CString& text);
// The same for a text as the user typed it, before a code page made another of it: so a character outside ASCII gives
// none too, where the conversion would make a 1 and a subscript two a 12.
QV_WINDOWING_API std::optional<double> ParseNumber(const std::wstring& text);

// One pass over the fields of a dialog, in one direction. A field that cannot be read shows a prompt, takes the focus
// and ends the pass: its member and those after it keep their values. A control that is missing throws.
class QV_WINDOWING_API DataExchange
{
public:
    enum class Direction
    {
        ToControls,
        ToMembers
    };

    DataExchange(WindowRef dialog, Direction direction) : m_dialog(dialog), m_direction(direction) {}

    bool Succeeded() const { return !m_failed; }

    void Text(int id, CString& value);
    // Whole, also what the code page cannot hold: for paths.
    void Text(int id, std::wstring& value);
    void Check(int id, int& state);

    // Shows the shortest text that reads back as the same value. The limits, both included, apply to reading only.
    void Float(int id, float& value, float minimum = std::numeric_limits<float>::lowest(),
               float maximum = std::numeric_limits<float>::max());

    // Subclasses the control with the object, unless that has a window already.
    void Control(int id, CWnd& object);

private:
    template <class Value, class Read, class Write>
    void ExchangeText(int id, Value& value, Read read, Write write);
    WindowRef Field(int id) const;
    void Refuse(WindowRef field, const CString& prompt);

    WindowRef m_dialog;
    Direction m_direction;
    bool m_failed = false;
};
