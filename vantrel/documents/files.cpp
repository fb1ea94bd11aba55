#include "vantrel/documents/files.h"

#include "platform/com/error.h"

namespace vantrel {

FileHandle openFile(const std::wstring& path, DWORD access, DWORD disposition) {
    const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, 0, nullptr);
    return FileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

FileTime lastWriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    com::require(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data), E_FAIL);
    return FileTime{data.ftLastWriteTime.dwHighDateTime} << 32 | data.ftLastWriteTime.dwLowDateTime;
}

bool isLink(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_REPARSE_POINT;
}

std::wstring literalPath(const std::wstring& path) {
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), full.size(), full.data(), nullptr);
    if (length == 0 || length >= full.size()) com::failWithLastError();
    full.resize(length);

    if (full.starts_with(LR"(\\?\)") || full.starts_with(LR"(\\.\)")) return full;
    return full.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + full.substr(1) : LR"(\\?\)" + full;
}

}  // namespace vantrel
