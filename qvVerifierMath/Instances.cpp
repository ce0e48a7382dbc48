// A member of a template is compiled only when it is used. This uses them all.
#include "qvVerifierMath/qvvMatrix4.h"
#include "qvVerifierMath/qvvQuaternion.h"

// An explicit instantiation compiles the members of the class it names but not those of its base
// classes, so the tuple, normed and vector bases have lines of their own. The operators and
// functions outside the classes are templates too and need theirs. The last line has no semicolon,
// because the use of the macro supplies it.
#define QV_INSTANTIATE_VECTOR(Vector, T, N)                                                                            \
    template class qvvTuple<Vector<T>, T, N>;                                                                          \
    template class qvvNormedTuple<Vector<T>, T, N>;                                                                    \
    template class qvvVectorBase<Vector<T>, T, N>;                                                                     \
    template class Vector<T>;                                                                                          \
    template Vector<T> operator*(T, const qvvTuple<Vector<T>, T, N>&);                                                 \
    template Vector<T> qvvMin(const qvvVectorBase<Vector<T>, T, N>&, const Vector<T>&);                                \
    template Vector<T> qvvMax(const qvvVectorBase<Vector<T>, T, N>&, const Vector<T>&);                                \
    template Vector<T> qvvClamp(const qvvVectorBase<Vector<T>, T, N>&, const Vector<T>&, const Vector<T>&);            \
    template Vector<T> qvvClamp(const qvvVectorBase<Vector<T>, T, N>&, const T&, const T&);                            \
    static_assert(qvvPlainValue<Vector<T>, T, N>)

// A matrix is a tuple of N rows, so Row is handed on as the type of the parts, while the closing
// assertion counts scalars: 3 rows of 3 make 9.
#define QV_INSTANTIATE_MATRIX(Matrix, Row, T, N)                                                                       \
    template class qvvTuple<Matrix<T>, T, N, Row<T>>;                                                                  \
    template class qvvMatrixBase<Matrix<T>, T, N, Row<T>>;                                                             \
    template class Matrix<T>;                                                                                          \
    static_assert(qvvPlainValue<Matrix<T>, T, (N) * (N)>)

// qvvVector4 and qvvQuaternion are written out because the vector macro would also name
// qvvVectorBase for them. The product of a row vector and a matrix is listed for three dimensions,
// where it is defined. A new function template outside the classes has to be added here or in the
// vector macro to be compiled by this list.
#define QV_INSTANTIATE(T)                                                                                              \
    template struct qvvReal<T>;                                                                                        \
    QV_INSTANTIATE_VECTOR(qvvVector2, T, 2);                                                                           \
    QV_INSTANTIATE_VECTOR(qvvVector3, T, 3);                                                                           \
    template class qvvTuple<qvvVector4<T>, T, 4>;                                                                      \
    template class qvvVector4<T>;                                                                                      \
    template class qvvTuple<qvvQuaternion<T>, T, 4>;                                                                   \
    template class qvvNormedTuple<qvvQuaternion<T>, T, 4>;                                                             \
    template class qvvQuaternion<T>;                                                                                   \
    QV_INSTANTIATE_MATRIX(qvvMatrix2, qvvVector2, T, 2);                                                               \
    QV_INSTANTIATE_MATRIX(qvvMatrix3, qvvVector3, T, 3);                                                               \
    QV_INSTANTIATE_MATRIX(qvvMatrix4, qvvVector4, T, 4);                                                               \
    template qvvVector3<T> operator*(const qvvVector3<T>&, const qvvMatrix3<T>&);                                      \
    static_assert(qvvPlainValue<qvvVector4<T>, T, 4> && qvvPlainValue<qvvQuaternion<T>, T, 4>)

// float is the stricter of the two types: a double that is not a constant narrows in a braced list
// for float and is rejected, but passes for double. A program may hold one such explicit
// instantiation definition for a given type, so the same list must not be repeated in another
// source.
QV_INSTANTIATE(float);
QV_INSTANTIATE(double);
