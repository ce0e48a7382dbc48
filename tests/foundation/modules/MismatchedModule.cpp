// A module that is built for release against the checked library.
#define NDEBUG

#include "foundation/text/qvstring.h"
