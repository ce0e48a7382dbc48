/*
 * Gives a test files of its own on disk: a folder named by process id and a counter keeps parallel
 * test programs apart, and is deleted on destruction.
 */
#include "tests/support/TempFolder.h"

#include "win32/Win32.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace test
{

TempFolder::TempFolder()
{
    const std::string stem = "qvtest-" + std::to_string(::GetCurrentProcessId()) + "-";
    int attempt = 0;
    // create_directory returns false for a folder that exists, so after a taken "-0" comes "-1";
    // other errors throw.
    do
        m_path = fs::temp_directory_path() / (stem + std::to_string(attempt++));
    while (!fs::create_directory(m_path));
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports failure without throwing, which would end the program
    // in a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view bytes) const
{
    const fs::path file = (m_path / name).make_preferred();
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

fs::path BesideProgram(const fs::path& name)
{
    wchar_t program[MAX_PATH];
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    return fs::path(program).replace_filename(name);
}

} // namespace test
