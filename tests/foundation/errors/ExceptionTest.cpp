/*
 * Checks the texts, cause chains and classes of the library's exceptions. Several tests clone an
 * exception through its base class and throw the clone, since a caller can only catch the derived
 * class if both steps keep it. Others pin the text of each code, the bounds of range errors and
 * the ownership of an exception that another module has wrapped.
 */
#include "foundation/errors/qvException.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/errors/qvRangeException.h"
#include "tests/foundation/modules/PeerModule.h"
#include "tests/support/PrintText.h"
#include "tests/support/Thrown.h"

#include <typeinfo>

using namespace misc;
using Kind = qvBaseRangeException::Kind;

namespace
{

template <class Exception>
void ExpectClassIsKept(const Exception& original)
{
    // The cast makes the call go through the base class, as it does for code that holds only a
    // qvException. The comparison then takes in what the thrown object carries.
    const qvAutoPointer<qvException> clone = static_cast<const qvException&>(original).Clone();
    EXPECT_TRUE(test::Thrown<Exception>([&] { clone->Throw(); }) == original) << typeid(Exception).name();
}

// Gives every exception class a function of the same signature, so that one table can hold them
// all.
template <class Exception>
qvstring MessageOf(unsigned int code)
{
    return Exception(code).GetMessage();
}

} // namespace

TEST(Exception, CarriesTheWholeChainOfCauses)
{
    const qvException first(1, L"first");
    const qvException second(2, L"second", &first);
    const qvException third(3, L"third", &second);

    EXPECT_EQ(first.FullText(), L"first");
    // The outermost message comes first, and each cause is indented by one more space.
    EXPECT_EQ(third.FullText(), L"third:\n second:\n  first");
    EXPECT_TRUE(third.HasCode(1) && third.HasCode(2) && third.HasCode(3));
    // The search runs from an exception to its causes, never back to what it caused.
    EXPECT_FALSE(second.HasCode(3));
    EXPECT_TRUE(second == qvException(2, L"second", &first));
    // The cause counts in a comparison, so equal codes and texts are not enough.
    EXPECT_TRUE(second != qvException(2, L"second"));
}

TEST(Exception, EachCodedClassHasItsOwnTexts)
{
    EXPECT_EQ(qvmiscException(2576).GetMessage(), L"Conversion from value to string failed");
    // Code 2141 has a row in two of the classes and none in this one, which therefore falls back
    // to the general text. The same number may mean different things in different classes.
    EXPECT_EQ(qvmiscException(2141).GetMessage(), L"Unknown error.");
    EXPECT_EQ(qvmeasuresException(2141).GetMessage(), L"Unknown Units");
    EXPECT_EQ(qvcadcamException(2141).GetMessage(), L"Invalid tool definition");
    EXPECT_EQ(qvcadcamException(2188).GetMessage(), L"Unknown error.");
    EXPECT_EQ(qvcadcamException(3507).GetMessage(),
              L"Found word 'end' but not detected any of \n keywords' : 'end solid', 'end loop' ,'end facet' ");

    const qvException cause(0, L"cause");
    EXPECT_EQ(qvcadcamException(qvcadcamException::kNullVector, &cause).FullText(),
              L"Can't normalize null vector.:\n cause");
}

// Callers match on these texts, so a code that loses its row, or takes another's, must show here.
TEST(Exception, EveryNamedCodeGivesItsText)
{
    using M = qvmiscException;
    using Message = qvstring (*)(unsigned int);
    // The local name misc hides the namespace in the rest of this test.
    const Message misc = MessageOf<qvmiscException>, cadcam = MessageOf<qvcadcamException>,
                  measures = MessageOf<qvmeasuresException>;
    const std::tuple<Message, unsigned int, qvstring> cases[] = {
        {misc, M::kValueToStringFailed, L"Conversion from value to string failed"},
        {misc, M::kStringTooBig, L"String too big. It can not be stored"},
        {misc, M::kStringToValueFailed, L"Conversion from string to value failed"},
        {misc, M::kFileNotLoaded, L"The requested file couldn't be loaded!"},
        {misc, M::kFileNotUnloaded, L"Failed to unload the resource file!"},
        {misc, M::kResourceNotLocked, L"Failed locking specified resource!"},
        {misc, M::kResourceNotLoaded, L"Failed loading specified resource!"},
        {misc, M::kResourceNotFound, L"The requested resource was not found!"},
        {misc, M::kInvalidMessageMapEntry, L"Invalid entry found while parsing custom resource QVMSGMAP!"},
        {misc, M::kResourceDllNotInitialized, L"Resource dll is not initialized!"},
        {misc, M::kValueOutOfRange, L"Value is out of range"},
        {misc, M::kUtf8NotSupported, L"UTF-8 encoding is not supported"},
        {cadcam, qvcadcamException::kNullVector, L"Can't normalize null vector."},
        {measures, qvmeasuresException::kUnknownUnits, L"Unknown Units"},
        {measures, qvmeasuresException::kUndefinedScaleFactor, L"Undefined ScaleFactor"},
    };
    // All rows share this one check, so the code in the message tells which of them failed.
    for (const auto& [message, code, text] : cases)
        EXPECT_EQ(message(code), text) << "code " << code;
}

TEST(Exception, CloneAndThrowKeepTheClass)
{
    const qvException cause(1, L"cause");
    ExpectClassIsKept(qvException(2, L"plain", &cause));
    ExpectClassIsKept(qvmiscException(2576, &cause));
    ExpectClassIsKept(qvcadcamException(2189, &cause));
    ExpectClassIsKept(qvBaseRangeException(3, L"range", &cause));

    // The value 3 lies above the maximum of 2, so the kind must be AboveMaximum. The fields are
    // compared one by one to show that each survives the clone and the throw.
    const auto clone = qvRangeException<float>(1, 2, 3, 0).Clone();
    const auto range = test::Thrown<qvRangeException<float>>([&] { clone->Throw(); });
    EXPECT_EQ(std::tuple(range.GetMinimum(), range.GetMaximum(), range.GetValue(), range.GetKind()),
              std::tuple(1.0f, 2.0f, 3.0f, Kind::AboveMaximum));
}

// Clone gives an object that is no longer a units error, and only CloneInto keeps the class. A
// change to either one shows here.
TEST(Exception, AUnitsErrorKeepsItsClassOnlyThroughCloneInto)
{
    const qvmeasuresException original(2146);
    qvAutoPointer<qvException> clone = original.Clone();
    EXPECT_FALSE(dynamic_cast<qvmeasuresException*>(clone.Get()));
    original.CloneInto(clone);
    EXPECT_THROW(clone->Throw(), qvmeasuresException);
}

TEST(Exception, KeepsItsClassAndOwnersAcrossModules)
{
    qvAutoPointer<qvException> held = qvmiscException(2576).Clone();
    // Shares the exception with held, so there are two owners until the peer module puts its own
    // exception into held.
    const qvAutoPointer<qvException> ours = held;
    WrapInPeerModule(held);

    // Back to one owner: held has let go, and the wrapper has not kept a share of the original.
    EXPECT_EQ(ours.GetUseCount(), 1u);
    // The peer's exception has the original as its cause, and must be caught here both by its own
    // class and by the base class.
    EXPECT_TRUE(test::Thrown<qvcadcamException>([&] { held->Throw(); }) == qvcadcamException(2189, ours.Get()));
    EXPECT_THROW(held->Throw(), qvException);
}

TEST(Exception, ARangeErrorNamesTheViolatedBound)
{
    // The bounds are 0 and 1. The value 1.5 breaks the upper one and -0.25 the lower, while 0.5
    // breaks neither and gets the general text with both bounds.
    const std::tuple<float, Kind, const wchar_t*> cases[] = {
        {1.5f, Kind::AboveMaximum, L"Given value (1.50) is greater than allowed max value (1.00)"},
        {-0.25f, Kind::BelowMinimum, L"Given value (-0.25) is less than allowed min value (0.00)"},
        {0.5f, Kind::Neither, L"Given value (0.50) is out of range (0.00 , 1.00)"},
    };
    for (const auto& [value, kind, message] : cases)
    {
        // The last argument sets the decimals in the message, so 2 prints 1.5 as 1.50.
        const qvRangeException<float> error(0, 1, value, 2);
        EXPECT_EQ(error.GetKind(), kind);
        EXPECT_EQ(error.GetMessage(), message);
    }
}
