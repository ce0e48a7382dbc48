#pragma once

namespace test
{

// From now on a crash that nothing handles, such as a trap of the undefined-behaviour checks, first writes its stack to
// the standard error: one line for each frame, with the module and the address that addr2line takes for that module.
void TraceCrashes();

} // namespace test
