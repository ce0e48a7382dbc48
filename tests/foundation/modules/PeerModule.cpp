/*
 * Wraps an error within a second module, so that exceptions cross a module border.
 */
#include "tests/foundation/modules/PeerModule.h"

#include "foundation/errors/CodedExceptions.h"

__declspec(dllexport) void WrapInPeerModule(misc::qvAutoPointer<misc::qvException>& error)
{
    error = qvcadcamException(qvcadcamException::kNullVector, error.Get()).Clone();
}
