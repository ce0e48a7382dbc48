#include "opengl/qvGLContextWrapper.h"

#include "opengl/qvGLFunctions.h"
#include "refine/qvErrorHandler.h"

#include <atomic>
#include <map>
#include <mutex>

namespace
{

struct Tables
{
    bool IsSelected(const qvGLContextKey& key) const
    {
        const auto entry = byContext.find(key);
        return entry != byContext.end() && &entry->second == selected;
    }

    std::mutex mutex;
    // Never shrinks, so a context that is selected again keeps what it has loaded.
    std::map<qvGLContextKey, qvGLFunctions> byContext;
    // The entry points read it without the mutex.
    std::atomic<qvGLFunctions*> selected = nullptr;
    std::uint32_t useCount = 0;
};

Tables& TheTables()
{
    static Tables tables;
    return tables;
}

} // namespace

qvGLContextWrapper::qvGLContextWrapper(const qvGLContextKey& key) : m_key(key)
{
    if (!key.IsValid())
    {
        VerifierUtil::ReportError("Cannot create an instance of qvGLContextWrapper without a valid OpenGL context");
        return;
    }

    Tables& tables = TheTables();
    const std::lock_guard lock(tables.mutex);
    if (tables.selected && !tables.IsSelected(key))
    {
        VerifierUtil::ReportError("Only one instance of qvGLContextWrapper is allowed to exist at any given moment");
        return;
    }
    tables.selected = &tables.byContext[key];
    ++tables.useCount;
    m_selected = true;
}

qvGLContextWrapper::~qvGLContextWrapper()
{
    if (!m_key.IsValid())
    {
        VerifierUtil::ReportErrorWithoutThrowing(
            "Cannot delete an instance of qvGLContextWrapper without a valid OpenGL context");
        return;
    }

    if (!m_selected)
        return;
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.mutex);
    if (tables.IsSelected(m_key) && --tables.useCount == 0)
        tables.selected = nullptr;
}

qvGLFunctions* qvGLContextWrapper::GetSelectedTable()
{
    return TheTables().selected;
}
