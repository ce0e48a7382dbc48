#pragma once

#include "foundation/system/qvAutoPointer.h"
#include "foundation/text/qvstring.h"

#include <vector>

namespace misc
{

// The root of our errors. It is not a std::exception. Code 0 marks an error that has only its text.
class qvException
{
public:
    struct HistoryEntry
    {
        unsigned int code = 0;
        qvstring message;

        bool operator==(const HistoryEntry&) const = default;
    };
    // The causes, the direct one first.
    using History = std::vector<HistoryEntry>;

    qvException(unsigned int code, const qvstring& message, const qvException* previous = nullptr);
    qvException(const qvException&) = default;
    qvException& operator=(const qvException&) = default;
    virtual ~qvException();

    // Both keep the object's own class.
    [[noreturn]] virtual void Throw() const;
    virtual qvAutoPointer<qvException> Clone() const;

    unsigned int GetCode() const { return m_code; }
    const qvstring& GetMessage() const { return m_message; }
    const History& GetHistory() const { return m_history; }
    void SetCode(unsigned int code) { m_code = code; }
    void SetMessage(const qvstring& message) { m_message = message; }

    // Looks at the causes too.
    bool HasCode(unsigned int code) const;
    // The message, then the causes: one to a line, each indented one blank deeper.
    qvstring FullText() const;

    bool operator==(const qvException&) const = default;

protected:
    // What a derived class says until it has chosen its message.
    static constexpr const wchar_t* kUnknownError = L"Unknown error.";

private:
    qvstring m_message;
    unsigned int m_code;
    History m_history;
};

} // namespace misc
