#include "platform/windowing/DataExchange.h"

#include "platform/windowing/Feedback.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace
{

CString FloatText(float value)
{
    char text[64];
    // Adding zero turns -0 into 0.
    return {text, std::to_chars(text, std::end(text), value + 0.0f, std::chars_format::fixed).ptr};
}

// The whole text, blanks around it aside, and a finite number: from_chars takes no comma for a point, and no locale.
template <class Number>
std::optional<Number> ParseWhole(const CString& text)
{
    const CString number = TrimCString(text);
    const char* const first = number.data() + (number.starts_with('+') && !number.starts_with("+-") ? 1 : 0);
    const char* const last = number.data() + number.size();
    Number value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The text, when it is all ASCII.
std::optional<CString> AsciiText(const std::wstring& text)
{
    constexpr wchar_t kLastAscii = 0x7F;
    if (std::ranges::any_of(text, [](wchar_t unit) { return unit > kLastAscii; }))
        return std::nullopt;
    return CString(text.begin(), text.end());
}

} // namespace

std::optional<double> ParseNumber(const CString& text)
{
    return ParseWhole<double>(text);
}

std::optional<double> ParseNumber(const std::wstring& text)
{
    const std::optional<CString> ascii = AsciiText(text);
    return ascii ? ParseWhole<double>(*ascii) : std::nullopt;
}

template <class Value, class Read, class Write>
void DataExchange::ExchangeText(int id, Value& value, Read read, Write write)
{
    const WindowRef field = Field(id);
    if (m_failed)
        return;
    if (m_direction == Direction::ToMembers)
        value = (field.*read)();
    // Writing the same text again would move the caret.
    else if ((field.*read)() != value)
        (field.*write)(value);
}

void DataExchange::Text(int id, CString& value)
{
    ExchangeText(id, value, &WindowRef::GetWindowText, &WindowRef::SetWindowText);
}

void DataExchange::Text(int id, std::wstring& value)
{
    ExchangeText(id, value, &WindowRef::GetWideText, &WindowRef::SetWideText);
}

void DataExchange::Check(int id, int& state)
{
    const WindowRef field = Field(id);
    if (m_failed)
        return;
    if (m_direction == Direction::ToMembers)
        state = static_cast<int>(field.SendMessage(BM_GETCHECK));
    else
        field.SendMessage(BM_SETCHECK, state);
}

void DataExchange::Float(int id, float& value, float minimum, float maximum)
{
    if (m_direction == Direction::ToControls)
    {
        CString text = FloatText(value);
        Text(id, text);
        return;
    }
    // Read whole: the narrow text would have passed through the code page.
    std::wstring text;
    Text(id, text);
    if (m_failed)
        return;

    const std::optional<CString> ascii = AsciiText(text);
    const std::optional<float> entered = ascii ? ParseWhole<float>(*ascii) : std::nullopt;
    if (!entered)
        Refuse(Field(id), "Please enter a number.");
    else if (*entered < minimum || *entered > maximum)
        Refuse(Field(id), "Please enter a number from " + FloatText(minimum) + " to " + FloatText(maximum) + ".");
    else
        value = *entered;
}

void DataExchange::Control(int id, CWnd& object)
{
    if (!object.Handle())
        object.SubclassWindow(Field(id));
}

WindowRef DataExchange::Field(int id) const
{
    const WindowRef field = m_dialog.GetDlgItem(id);
    if (!field.Handle())
        throw std::logic_error(FormatCString("The dialog has no control %d.", id));
    return field;
}

void DataExchange::Refuse(WindowRef field, const CString& prompt)
{
    m_failed = true;
    ShowMessageBox(prompt);
    if (!field.IsWindowVisible())
        return;
    field.SetFocus();
    field.SendMessage(EM_SETSEL, 0, -1);
}
