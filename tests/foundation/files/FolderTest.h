#pragma once

#include "foundation/text/qvstring.h"
#include "tests/support/PrintText.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace test
{

// Runs a test in an empty current directory of its own.
class FolderTest : public testing::Test
{
protected:
    FolderTest() { std::filesystem::current_path(m_folder.Path()); }
    ~FolderTest() override { std::filesystem::current_path(m_before); }

    misc::qvstring FullPath(const std::filesystem::path& name) const { return (m_folder / name).wstring(); }

    misc::qvstring Write(const std::filesystem::path& name, std::string_view bytes = "") const
    {
        return m_folder.Write(name, bytes).wstring();
    }

private:
    const std::filesystem::path m_before = std::filesystem::current_path();
    const TempFolder m_folder;
};

// The bytes of a UTF-16 file with this text, behind its mark.
inline std::string Utf16File(std::wstring_view text)
{
    return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

} // namespace test
