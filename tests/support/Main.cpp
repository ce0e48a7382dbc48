#include "tests/support/CrashTrace.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // A crash that is seen once is found again only by its stack.
    test::TraceCrashes();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
