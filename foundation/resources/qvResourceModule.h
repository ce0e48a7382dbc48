#pragma once

#include "foundation/text/qvstring.h"
#include "win32/Win32.h"

namespace misc
{

// A loaded library. A failure to load or unload throws, except from the destructor.
class qvResourceModule
{
public:
    qvResourceModule() = default;
    explicit qvResourceModule(const qvstring& fileName);
    ~qvResourceModule();
    qvResourceModule(const qvResourceModule&) = delete;
    qvResourceModule& operator=(const qvResourceModule&) = delete;

    void Load();
    void Unload();

    // When the new library cannot be loaded, none is, and the name is the new one.
    void Reload(const qvstring& fileName);

    const qvstring& GetFileName() const { return m_fileName; }

    // Null while nothing is loaded.
    HMODULE GetHandle() const { return m_handle; }

private:
    qvstring m_fileName;
    HMODULE m_handle = nullptr;
};

} // namespace misc
