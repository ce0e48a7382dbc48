#pragma once

#include "win32/Win32.h"

#include <stdexcept>
#include <string>

namespace test
{

// Gives this process an empty HKEY_CURRENT_USER of its own, below the real one, and removes it afterwards.
class PrivateRegistry
{
public:
    PrivateRegistry()
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
        if (::RegCreateKeyW(HKEY_CURRENT_USER, m_path.c_str(), &m_key) != ERROR_SUCCESS ||
            ::RegOverridePredefKey(HKEY_CURRENT_USER, m_key) != ERROR_SUCCESS)
            throw std::runtime_error("no private registry");
    }

    ~PrivateRegistry()
    {
        ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        ::RegCloseKey(m_key);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
    }

    PrivateRegistry(const PrivateRegistry&) = delete;
    PrivateRegistry& operator=(const PrivateRegistry&) = delete;

    // The bytes of a REG_BINARY value, or "none".
    std::string Bytes(const wchar_t* key, const wchar_t* name) const
    {
        char bytes[64];
        DWORD size = sizeof bytes;
        const LSTATUS code = ::RegGetValueW(m_key, key, name, RRF_RT_REG_BINARY, nullptr, bytes, &size);
        return code == ERROR_SUCCESS ? std::string(bytes, size) : "none";
    }

private:
    const std::wstring m_path = L"Software\\qvtest-" + std::to_wstring(::GetCurrentProcessId());
    HKEY m_key = nullptr;
};

} // namespace test
