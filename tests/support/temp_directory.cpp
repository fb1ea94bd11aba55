#include "tests/support/temp_directory.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/com/error.h"

namespace fs = std::filesystem;

namespace test {

TempDirectory::TempDirectory() {
    GUID unique{};
    com::check(CoCreateGuid(&unique));
    path_ = fs::temp_directory_path() / (L"test" + std::to_wstring(unique.Data1));
    fs::create_directories(path_);
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::wstring TempDirectory::path(std::wstring_view name) const {
    return (fs::path(path_) / name).make_preferred();
}

std::wstring TempDirectory::write(std::wstring_view name, std::string_view bytes) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    com::require(stream << bytes << std::flush, STG_E_WRITEFAULT);
    return file;
}

std::string TempDirectory::read(std::wstring_view name) const {
    const std::ifstream stream(fs::path(path(name)), std::ios::binary);
    com::require(stream, STG_E_READFAULT);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

bool TempDirectory::exists(std::wstring_view name) const {
    return GetFileAttributesW(path(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace test
