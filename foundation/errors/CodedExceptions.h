// The exceptions that choose their message by their code. A code without a text gives "Unknown error.".
#pragma once

#include "foundation/errors/qvException.h"

class qvmiscException : public misc::qvException
{
public:
    static constexpr unsigned int kValueToStringFailed = 2576;
    static constexpr unsigned int kStringTooBig = 2578;
    static constexpr unsigned int kStringToValueFailed = 2579;
    static constexpr unsigned int kFileNotLoaded = 3601;
    static constexpr unsigned int kFileNotUnloaded = 3602;
    static constexpr unsigned int kResourceNotLocked = 3603;
    static constexpr unsigned int kResourceNotLoaded = 3604;
    static constexpr unsigned int kResourceNotFound = 3605;
    static constexpr unsigned int kInvalidMessageMapEntry = 3606;
    static constexpr unsigned int kResourceDllNotInitialized = 3607;
    static constexpr unsigned int kValueOutOfRange = 8006;
    static constexpr unsigned int kUtf8NotSupported = 8007;

    explicit qvmiscException(unsigned int code, const misc::qvException* previous = nullptr);

    [[noreturn]] void Throw() const override;
    misc::qvAutoPointer<misc::qvException> Clone() const override;
};

class qvcadcamException : public misc::qvException
{
public:
    static constexpr unsigned int kNullVector = 2189;

    explicit qvcadcamException(unsigned int code, const misc::qvException* previous = nullptr);

    [[noreturn]] void Throw() const override;
    misc::qvAutoPointer<misc::qvException> Clone() const override;
};

// Its Clone gives a plain misc::qvException; CloneInto keeps the class.
class qvmeasuresException : public misc::qvException
{
public:
    static constexpr unsigned int kUnknownUnits = 2141;
    static constexpr unsigned int kUndefinedScaleFactor = 2146;

    explicit qvmeasuresException(unsigned int code, const misc::qvException* previous = nullptr);

    [[noreturn]] void Throw() const override;
    virtual void CloneInto(misc::qvAutoPointer<misc::qvException>& target) const;
};
