// Handles, times and paths of files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/base.h"

namespace vantrel {

struct HandleCloser {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

// Opens a file so that others can only read it. Null on a failure, which GetLastError() then tells.
FileHandle openFile(const std::wstring& path, DWORD access, DWORD disposition);
inline FileHandle openForWriting(const std::wstring& path) {
    return openFile(path, GENERIC_WRITE, OPEN_EXISTING);
}

using FileTime = std::uint64_t;

// E_FAIL when the file's attributes cannot be read.
FileTime lastWriteTime(const std::wstring& path);

// Whatever links, drive letters or short names the two paths go through. False when either is missing.
bool sameFile(const std::wstring& a, const std::wstring& b);

// A junction or a symbolic link.
bool isLink(const std::wstring& path);

// The absolute form of a path in which Windows takes every name as written, at any length.
std::wstring literalPath(const std::wstring& path);
// That form for an open file, with every link followed.
std::wstring finalPath(const FileHandle& file);

}  // namespace vantrel
