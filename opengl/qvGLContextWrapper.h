#pragma once

#include "opengl/qvGLContextKey.h"

class qvGLFunctions;

// Selects the function table of a context for its lifetime, for the whole process. Wrappers of one context may nest.
// One with an invalid key, or of another context than the selected one, is reported and does nothing.
class qvGLContextWrapper
{
public:
    qvGLContextWrapper() : qvGLContextWrapper(qvGLContextKey::FromCurrent()) {}
    explicit qvGLContextWrapper(const qvGLContextKey& key);
    ~qvGLContextWrapper();
    qvGLContextWrapper(const qvGLContextWrapper&) = delete;
    qvGLContextWrapper& operator=(const qvGLContextWrapper&) = delete;

private:
    friend qvGLFunctions;

    // Null when there is none.
    static qvGLFunctions* GetSelectedTable();

    qvGLContextKey m_key;
    // Only a wrapper that took part in the selection may end it.
    bool m_selected = false;
};
