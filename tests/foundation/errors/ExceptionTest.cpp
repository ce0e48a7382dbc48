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
    const qvAutoPointer<qvException> clone = static_cast<const qvException&>(original).Clone();
    EXPECT_TRUE(test::Thrown<Exception>([&] { clone->Throw(); }) == original) << typeid(Exception).name();
}

} // namespace

TEST(Exception, CarriesTheWholeChainOfCauses)
{
    const qvException first(1, L"first");
    const qvException second(2, L"second", &first);
    const qvException third(3, L"third", &second);

    EXPECT_EQ(first.FullText(), L"first");
    EXPECT_EQ(third.FullText(), L"third:\n second:\n  first");
    EXPECT_TRUE(third.HasCode(1) && third.HasCode(2) && third.HasCode(3));
    EXPECT_FALSE(second.HasCode(3));
    EXPECT_TRUE(second == qvException(2, L"second", &first));
    EXPECT_TRUE(second != qvException(2, L"second"));
}

TEST(Exception, EachCodedClassHasItsOwnTexts)
{
    EXPECT_EQ(qvmiscException(2576).GetMessage(), L"Conversion from value to string failed");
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

TEST(Exception, CloneAndThrowKeepTheClass)
{
    const qvException cause(1, L"cause");
    ExpectClassIsKept(qvException(2, L"plain", &cause));
    ExpectClassIsKept(qvmiscException(2576, &cause));
    ExpectClassIsKept(qvcadcamException(2189, &cause));
    ExpectClassIsKept(qvBaseRangeException(3, L"range", &cause));

    const auto clone = qvRangeException<float>(1, 2, 3, 0).Clone();
    const auto range = test::Thrown<qvRangeException<float>>([&] { clone->Throw(); });
    EXPECT_EQ(std::tuple(range.GetMinimum(), range.GetMaximum(), range.GetValue(), range.GetKind()),
              std::tuple(1.0f, 2.0f, 3.0f, Kind::AboveMaximum));
}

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
    const qvAutoPointer<qvException> ours = held;
    WrapInPeerModule(held);

    EXPECT_EQ(ours.GetUseCount(), 1u);
    EXPECT_TRUE(test::Thrown<qvcadcamException>([&] { held->Throw(); }) == qvcadcamException(2189, ours.Get()));
    EXPECT_THROW(held->Throw(), qvException);
}

TEST(Exception, ARangeErrorNamesTheViolatedBound)
{
    const std::tuple<float, Kind, const wchar_t*> cases[] = {
        {1.5f, Kind::AboveMaximum, L"Given value (1.50) is greater than allowed max value (1.00)"},
        {-0.25f, Kind::BelowMinimum, L"Given value (-0.25) is less than allowed min value (0.00)"},
        {0.5f, Kind::Neither, L"Given value (0.50) is out of range (0.00 , 1.00)"},
    };
    for (const auto& [value, kind, message] : cases)
    {
        const qvRangeException<float> error(0, 1, value, 2);
        EXPECT_EQ(error.GetKind(), kind);
        EXPECT_EQ(error.GetMessage(), message);
    }
}
