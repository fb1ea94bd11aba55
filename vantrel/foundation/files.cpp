#include "vantrel/foundation/files.h"

#include <array>
#include <optional>

#include "platform/com/error.h"

namespace vantrel {
namespace {

FileHandle adopt(HANDLE file) { return FileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file); }

std::optional<std::array<DWORD, 3>> identityOf(const std::wstring& path) {
    // Asking for no access conflicts with nobody's sharing, and the flag lets a directory be opened.
    const FileHandle file =
        adopt(CreateFileW(path.c_str(), 0, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION found;
    if (!file || !GetFileInformationByHandle(file.get(), &found)) return std::nullopt;
    return std::array{found.dwVolumeSerialNumber, found.nFileIndexHigh, found.nFileIndexLow};
}

// Calls one of the functions that answer the room they need when given too little.
template <class Fill>
std::wstring pathFrom(const Fill& fill) {
    std::wstring path(fill(nullptr, 0), L'\0');
    const DWORD length = fill(path.data(), path.size());
    if (length == 0 || length >= path.size()) com::failWithLastError();
    path.resize(length);
    return path;
}

}  // namespace

FileHandle openFile(const std::wstring& path, DWORD access, DWORD disposition) {
    return adopt(CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, 0, nullptr));
}

FileTime lastWriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    com::require(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data), E_FAIL);
    return FileTime{data.ftLastWriteTime.dwHighDateTime} << 32 | data.ftLastWriteTime.dwLowDateTime;
}

bool sameFile(const std::wstring& a, const std::wstring& b) {
    const auto identity = identityOf(a);
    return identity && identity == identityOf(b);
}

bool isLink(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_REPARSE_POINT;
}

std::wstring literalPath(const std::wstring& path) {
    std::wstring full = pathFrom(
        [&](wchar_t* text, DWORD room) { return GetFullPathNameW(path.c_str(), room, text, nullptr); });
    if (full.starts_with(LR"(\\?\)") || full.starts_with(LR"(\\.\)")) return full;
    return full.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + full.substr(1) : LR"(\\?\)" + full;
}

std::wstring finalPath(const FileHandle& file) {
    return pathFrom(
        [&](wchar_t* text, DWORD room) { return GetFinalPathNameByHandleW(file.get(), text, room, 0); });
}

}  // namespace vantrel
