// A member of a template is compiled only when it is used. This uses them all.
#include "qvVerifierGeom/qvvBox3.h"

#define QV_INSTANTIATE(Type, Count)                                                                                    \
    template struct Type<float>;                                                                                       \
    template struct Type<double>;                                                                                      \
    static_assert(qvvPlainValue<Type<float>, float, Count> && qvvPlainValue<Type<double>, double, Count>)

QV_INSTANTIATE(qvvBounds3, 6);
QV_INSTANTIATE(qvvAlignedBox2, 4);
QV_INSTANTIATE(qvvAlignedBox3, 6);
QV_INSTANTIATE(qvvBox2, 8);
QV_INSTANTIATE(qvvBox3, 15);
