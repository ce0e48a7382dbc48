#include "foundation/resources/qvResourceModule.h"

#include "foundation/errors/CodedExceptions.h"

namespace misc
{

qvResourceModule::qvResourceModule(const qvstring& fileName) : m_fileName(fileName)
{
    Load();
}

qvResourceModule::~qvResourceModule()
{
    if (m_handle)
        ::FreeLibrary(m_handle);
}

void qvResourceModule::Load()
{
    // A second count on the same library would never be given back.
    if (m_handle)
        return;
    m_handle = ::LoadLibraryW(m_fileName.GetCStr());
    if (!m_handle)
        throw qvException(qvmiscException::kFileNotLoaded,
                          L"The requested resource file (" + m_fileName + L") couldn't be loaded!");
}

void qvResourceModule::Unload()
{
    if (m_handle && !::FreeLibrary(m_handle))
        throw qvException(qvmiscException::kFileNotUnloaded,
                          L"Failed to unload the resource file :" + m_fileName + L"!");
    m_handle = nullptr;
}

void qvResourceModule::Reload(const qvstring& fileName)
{
    Unload();
    m_fileName = fileName;
    Load();
}

} // namespace misc
